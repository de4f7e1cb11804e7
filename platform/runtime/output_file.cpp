#include "platform/runtime/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/runtime/host.h"
#include "platform/runtime/kept_files.h"

namespace palko {

OutputFile::OutputFile(std::filesystem::path target)
    : target_(std::move(target)), place_(landing_place(target_)), shown_(target_) {
  refuse_kept("it would replace ");
  // Renaming onto the place, and not onto the name, keeps a link and gets round no write protection.
  if (struct stat replaced{}; ::stat(place_.c_str(), &replaced) == 0) {
    shown_ = place_;
    if (!S_ISREG(replaced.st_mode)) {
      throw std::runtime_error("cannot write " + shown_.string() + ": not a regular file");
    }
    if (::access(place_.c_str(), W_OK) != 0) fail();
    // The draft is never readable by more than the file it replaces, even while it is being written.
    permissions_ = replaced.st_mode & 0777;
  }
  try {
    draft_.emplace(place_.parent_path(), permissions_.value_or(0666));
  } catch (const std::system_error& failure) {
    errno = failure.code().value();
    fail();
  }
}

void OutputFile::write(std::string_view bytes) {
  constexpr size_t kBufferSize = 1 << 16;
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) flush();
}

void OutputFile::commit() {
  flush();
  if (permissions_ && ::fchmod(draft_->descriptor(), *permissions_) != 0) fail();
  if (::fsync(draft_->descriptor()) != 0) fail();
  // A descriptor opened meanwhile, or a link made, may have led the name elsewhere.
  refuse_kept("it now leads to ");
  if (std::rename(draft_->path().c_str(), place_.c_str()) != 0) fail();
  draft_->taken();
}

void OutputFile::flush() {
  for (std::string_view rest = buffer_; !rest.empty();) {
    const ssize_t written = ::write(draft_->descriptor(), rest.data(), rest.size());
    if (written < 0 && errno != EINTR) fail();
    if (written > 0) rest.remove_prefix(written);
  }
  buffer_.clear();
}

void OutputFile::refuse_kept(const char* why) const {
  const KeptFiles* kept = host().kept_files;
  if (!kept) return;
  for (const std::filesystem::path& name : {target_, place_}) {
    if (const auto what = kept->find(name)) {
      throw std::runtime_error("cannot write " + target_.string() + ": " + why + *what +
                               (draft_ ? ", which is left as it was" : ""));
    }
  }
}

void OutputFile::fail() const {
  throw std::runtime_error("cannot write " + shown_.string() + ": " + std::strerror(errno));
}

}  // namespace palko

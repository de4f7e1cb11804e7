#include "platform/runtime/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace palko {

OutputFile::OutputFile(std::filesystem::path target) : target_(std::move(target)) {
  if (std::error_code unknown; std::filesystem::exists(target_, unknown)) {
    // Renaming would replace a link or a device, and get round a file's write protection.
    target_ = std::filesystem::canonical(target_);
    if (!std::filesystem::is_regular_file(target_)) {
      throw std::runtime_error("cannot write " + target_.string() + ": not a regular file");
    }
    if (::access(target_.c_str(), W_OK) != 0) fail();
    struct stat replaced {};
    if (::stat(target_.c_str(), &replaced) != 0) fail();
    // The draft is never readable by more than the file it replaces, even while it is being written.
    permissions_ = replaced.st_mode & 07777;
  }
  draft_ = target_.string() + ".draft" + std::to_string(::getpid());
  descriptor_ = ::open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions_.value_or(0666));
  if (descriptor_ < 0) fail();
  interrupted_.emplace(draft_);
}

OutputFile::~OutputFile() {
  ::close(descriptor_);
  if (!draft_.empty()) ::unlink(draft_.c_str());
  interrupted_.reset();
}

void OutputFile::write(std::string_view bytes) {
  constexpr size_t kBufferSize = 1 << 16;
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) flush();
}

void OutputFile::commit() {
  flush();
  if (permissions_ && ::fchmod(descriptor_, *permissions_) != 0) fail();
  if (::fsync(descriptor_) != 0 || std::rename(draft_.c_str(), target_.c_str()) != 0) fail();
  interrupted_.reset();
  draft_.clear();
}

void OutputFile::flush() {
  for (std::string_view rest = buffer_; !rest.empty();) {
    const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) fail();
    if (written > 0) rest.remove_prefix(written);
  }
  buffer_.clear();
}

void OutputFile::fail() const {
  throw std::runtime_error("cannot write " + target_.string() + ": " + std::strerror(errno));
}

}  // namespace palko

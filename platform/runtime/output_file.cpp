#include "platform/runtime/output_file.h"

#include <fcntl.h>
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
  // Renaming onto the place, and not onto the name, keeps a link and gets round no write protection. A name
  // may lead to a file that has no place in a folder, as /dev/stdout does to a pipe.
  struct stat replaced {};
  if (::stat(place_.c_str(), &replaced) == 0) {
    shown_ = place_;
  } else if (::stat(target_.c_str(), &replaced) != 0) {
    replaced.st_mode = 0;
  }
  if (replaced.st_mode != 0) {
    if (!S_ISREG(replaced.st_mode)) {
      throw std::runtime_error("cannot write " + shown_.string() + ": not a regular file");
    }
    if (::access(shown_.c_str(), W_OK) != 0) fail();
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
  land();
}

// The signals are held from the exchange until what it displaced is judged: an interruption would remove the
// file under the draft's name, which may be the census then.
void OutputFile::land() {
  constexpr int kTries = 100;
  const HeldInterruptions held;
  const int folder = draft_->folder();
  for (int tries = 0; tries < kTries; ++tries) {
    bool exchanged = false;
    if (::renameat2(folder, draft_->name(), AT_FDCWD, place_.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) {
        exchanged = ::renameat2(folder, draft_->name(), AT_FDCWD, place_.c_str(), RENAME_EXCHANGE) == 0;
        if (!exchanged && errno == ENOENT) continue;  // the file that stood there went meanwhile
      }
      if (!exchanged && refuses_rename_flags(errno)) return land_without_flags();
      if (!exchanged) fail();
    }
    if (const auto what = kept_at_landing(exchanged)) {
      // Back as they were: the kept file at the place, the draft under its own name, which is removed.
      const std::string refusal = "cannot write " + target_.string() + ": it now leads to " + *what;
      if (::renameat2(AT_FDCWD, place_.c_str(), folder, draft_->name(),
                      exchanged ? RENAME_EXCHANGE : RENAME_NOREPLACE) != 0) {
        const std::string left = draft_->path();
        draft_->kept();
        throw std::runtime_error(refusal + ", which is left as " + left);
      }
      throw std::runtime_error(refusal + ", which is left as it was");
    }
    if (exchanged) ::unlinkat(folder, draft_->name(), 0);
    return draft_->kept();
  }
  fail();
}

// A link never replaces a file; where the file system makes none, or a file stands at the place, a rename
// does.
void OutputFile::land_without_flags() {
  if (!draft_->link_as(place_) && ::renameat(draft_->folder(), draft_->name(), AT_FDCWD, place_.c_str()) != 0)
    fail();
  draft_->kept();
}

std::optional<std::string> OutputFile::kept_at_landing(bool exchanged) const {
  const KeptFiles* kept = host().kept_files;
  if (struct stat displaced{};
      exchanged && ::fstatat(draft_->folder(), draft_->name(), &displaced, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(displaced.st_mode)) return "a folder";
    if (const auto what = kept ? kept->find(FileIdentity{displaced.st_dev, displaced.st_ino}) : std::nullopt)
      return what;
  }
  // The files beside the database are known by their names, which now lead to the draft.
  return kept ? kept->find(place_) : std::nullopt;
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

/*
 * Ties the lock to an open descriptor: closing that descriptor lets go of it, and -1 stands for
 * holding nothing.
 */
#include "platform/db/sqlite/writer_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/db/driver.h"

namespace palko::sqlite {

WriterLock::WriterLock(const std::string& file)
    : descriptor_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)) {
  if (descriptor_ < 0) throw DatabaseError(std::strerror(errno));
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // Kept before `close`, which may overwrite `errno`.
  const int cause = errno;
  ::close(descriptor_);
  throw DatabaseError(cause == EWOULDBLOCK ? "another palko is writing its tables" : std::strerror(cause));
}

// The source is left with -1, so only one destructor closes the descriptor.
WriterLock::WriterLock(WriterLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

WriterLock::~WriterLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace palko::sqlite

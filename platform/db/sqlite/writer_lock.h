// One writing connection to a database file at a time, across processes.
//
// The lock is the kernel's lock on the whole file (flock), which SQLite's own byte-range locks don't see: a
// connection that doesn't take it reads and writes as before, and waits only for SQLite's locks. The kernel
// lets go of it when the process ends, however it ends, so nothing is left to remove by hand.
#pragma once

#include <string>

namespace palko::sqlite {

class WriterLock {
 public:
  // Holds nothing.
  WriterLock() = default;
  // Takes the lock without waiting. Throws `DatabaseError` when another connection holds it.
  explicit WriterLock(const std::string& file);
  WriterLock(WriterLock&& other) noexcept;
  WriterLock& operator=(WriterLock&&) = delete;
  // Must come after every SQLite connection of this process to the file is closed: closing any descriptor of
  // a file drops the locks that the process holds on it, SQLite's included.
  ~WriterLock();

 private:
  int descriptor_ = -1;
};

}  // namespace palko::sqlite

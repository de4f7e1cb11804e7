/*
 * Reduces the system's status of a name or an open descriptor to device and inode.
 */
#include "platform/runtime/file_identity.h"

#include <sys/stat.h>

namespace palko {

std::optional<FileIdentity> identity_of(const std::filesystem::path& name) {
  struct stat status {};
  // Any failure gives nothing, a folder that may not be searched as well as a missing file.
  if (::stat(name.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<FileIdentity> identity_of(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace palko

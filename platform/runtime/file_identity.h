// A file known by itself rather than by a name: the device that holds it and its number there. Every name of
// the file, hard links and links that lead to it included, gives the same identity, and a file keeps its
// identity when it is renamed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace palko {

struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// The file that `name` leads to now, through every link; nothing when there is none.
std::optional<FileIdentity> identity_of(const std::filesystem::path& name);
// The file that the descriptor is open on.
std::optional<FileIdentity> identity_of(int descriptor);

}  // namespace palko

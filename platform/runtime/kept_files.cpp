#include "platform/runtime/kept_files.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace palko {
namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one name.
constexpr int kMostLinks = 40;

// The place itself with every link resolved, or as near as the parts that exist allow.
fs::path resolved(const fs::path& place) {
  if (const std::unique_ptr<char, decltype(&std::free)> real(::realpath(place.c_str(), nullptr), std::free);
      real) {
    return real.get();
  }
  std::error_code unknown;
  const fs::path near = fs::weakly_canonical(place, unknown);
  return unknown ? place.lexically_normal() : near;
}

struct Identity {
  dev_t device;
  ino_t inode;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> identity(const fs::path& place) {
  struct stat status {};
  if (::stat(place.c_str(), &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

}  // namespace

fs::path landing_place(const fs::path& name) {
  std::error_code unknown;
  fs::path place = fs::absolute(name, unknown);
  for (int links = 0; links < kMostLinks; ++links) {
    const fs::path last = place.filename();
    // "folder/", "folder/." and ".." name a folder, which is resolved as a whole.
    if (last.empty() || last == "." || last == "..") return resolved(place);
    const fs::path folder = resolved(place.parent_path());
    place = folder / last;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(place.c_str(), target, sizeof target);
    if (length < 0) return place;                            // no link, or nothing there yet
    place = folder / fs::path(std::string(target, length));  // an absolute target replaces the folder
  }
  return place;
}

void KeptFiles::add(const fs::path& file, std::string what) { files_.emplace_back(file, std::move(what)); }

std::optional<std::string> KeptFiles::find(const fs::path& name) const {
  const fs::path place = landing_place(name);
  const std::optional<Identity> written = identity(place);
  for (const auto& [file, what] : files_) {
    const fs::path kept = landing_place(file);
    if (kept == place || (written && identity(kept) == written)) return what;
  }
  return std::nullopt;
}

}  // namespace palko

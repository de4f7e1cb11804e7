#include "platform/runtime/kept_files.h"

#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <utility>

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

void KeptFiles::add(const fs::path& file, std::string what) {
  files_.push_back({.name = file, .what = std::move(what)});
}

void KeptFiles::add(FileIdentity file, std::string what) {
  files_.push_back({.identity = file, .what = std::move(what)});
}

void KeptFiles::add_beside(FileIdentity file, std::string suffix, std::string what) {
  files_.push_back({.identity = file, .suffix = std::move(suffix), .what = std::move(what)});
}

std::optional<std::string> KeptFiles::find(const fs::path& name) const {
  const fs::path place = landing_place(name);
  const std::string leaf = place.filename().string();
  const std::optional<FileIdentity> written = identity_of(place);
  const std::optional<FileIdentity> folder = identity_of(place.parent_path());
  // The same place: the same folder and the same name in it, or the same path where the folder isn't there.
  const auto same_place = [&](const fs::path& kept) {
    return kept == place || (folder && kept.filename() == leaf && identity_of(kept.parent_path()) == folder);
  };
  for (const Kept& kept : files_) {
    if (kept.name) {
      const fs::path kept_place = landing_place(*kept.name);
      if (written ? identity_of(kept_place) == written : same_place(kept_place)) return kept.what;
    } else if (kept.suffix.empty()) {
      if (written == kept.identity) return kept.what;
    } else if (leaf.size() > kept.suffix.size() && leaf.ends_with(kept.suffix)) {
      const std::string beside = leaf.substr(0, leaf.size() - kept.suffix.size());
      if (identity_of(place.parent_path() / beside) == kept.identity) return kept.what;
    }
  }
  return std::nullopt;
}

std::optional<std::string> KeptFiles::find(FileIdentity file) const {
  for (const Kept& kept : files_) {
    if (kept.name ? identity_of(landing_place(*kept.name)) == file
                  : kept.suffix.empty() && kept.identity == file)
      return kept.what;
  }
  return std::nullopt;
}

}  // namespace palko

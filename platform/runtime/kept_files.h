// The files that no output may replace, such as a command's database, and where a write to a name lands. A
// file is known by itself, not by its name: a hard or a symbolic link to one of them is that file, and so is
// a descriptor's name under /proc or /dev/fd while the descriptor is open on it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace palko {

// Where a file that is written under `name` lands: its folder with every link resolved, and the name in it
// after the links that the name itself is, even one to a file that is not yet made. A name whose folder
// isn't there is only made absolute.
std::filesystem::path landing_place(const std::filesystem::path& name);

class KeptFiles {
 public:
  // `what` names the file in refusals, such as "the database".
  void add(const std::filesystem::path& file, std::string what);
  // What a file written under `name` would replace of them; nothing when it is none of them. Both are
  // looked at as they are now: the same file where both exist, the same landing place where one doesn't.
  std::optional<std::string> find(const std::filesystem::path& name) const;

 private:
  std::vector<std::pair<std::filesystem::path, std::string>> files_;
};

}  // namespace palko

// The files that no output may replace, such as a command's database, and where a write to a name lands. A
// file is known by itself, not by its name: a hard or a symbolic link to one of them is that file, and so is
// a descriptor's name under /proc or /dev/fd while the descriptor is open on it. A name where no file is yet
// is known by its folder, itself known by its identity, and its own name in it: a folder that is mounted
// again elsewhere is the same folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/file_identity.h"

namespace palko {

// Where a file that is written under `name` lands: its folder with every link resolved, and the name in it
// after the links that the name itself is, even one to a file that is not yet made. A name whose folder
// isn't there is only made absolute.
std::filesystem::path landing_place(const std::filesystem::path& name);

class KeptFiles {
 public:
  // `what` names the file in refusals, such as "the database".
  //
  // A file by a name, which is looked at again each time: the file that it leads to then, or where a file
  // written under it would land.
  void add(const std::filesystem::path& file, std::string what);
  // A file by itself, whatever its names lead to.
  void add(FileIdentity file, std::string what);
  // The files beside it, made or not: in any folder, the name of a name of `file` there followed by
  // `suffix`, such as "c.db-journal" beside "c.db" or beside a hard link "h.db" of it.
  void add_beside(FileIdentity file, std::string suffix, std::string what);

  // What a file written under `name` would replace of them; nothing when it is none of them. Everything is
  // looked at as it is now.
  std::optional<std::string> find(const std::filesystem::path& name) const;
  // Which of them `file` is, by itself: one known by itself, or one whose name leads to it now. The files
  // beside one are known by their names only.
  std::optional<std::string> find(FileIdentity file) const;

 private:
  struct Kept {
    std::optional<std::filesystem::path> name;  // else known by `identity`
    FileIdentity identity{};
    std::string suffix;  // for the files beside `identity`
    std::string what;
  };
  std::vector<Kept> files_;
};

}  // namespace palko

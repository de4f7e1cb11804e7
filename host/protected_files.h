// The files that a command must not write: its database with the files that SQLite keeps beside it, and what
// the command has written already. A file is known by itself, not by its name, so a link to one of them, hard
// or symbolic, is that file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace palko {

class ProtectedFiles {
 public:
  explicit ProtectedFiles(const std::filesystem::path& database);

  // What `file` is of them, such as "the database"; nothing when it is none of them.
  std::optional<std::string> find(const std::filesystem::path& file) const;
  void add(const std::filesystem::path& file, std::string what);

 private:
  std::vector<std::pair<std::filesystem::path, std::string>> files_;
};

// Why an export may not go to `base` followed by `extension`: `base` names a folder, or the file is one of
// `files`. Nothing when it may.
std::optional<std::string> export_refusal(const std::filesystem::path& base, const std::string& extension,
                                          const ProtectedFiles& files);

}  // namespace palko

#include "host/protected_files.h"

namespace palko {
namespace {

namespace fs = std::filesystem;

// SQLite keeps these beside the database, under its name with the link resolved.
constexpr std::pair<const char*, const char*> kCompanions[] = {
    {"-journal", "the database's journal"},
    {"-wal", "the database's log"},
    {"-shm", "the database's shared memory"},
};

// The place that a name leads to, through every link and "..".
fs::path resolved(const fs::path& file) {
  std::error_code unknown;
  fs::path place = fs::weakly_canonical(file, unknown);
  return unknown ? fs::absolute(file, unknown).lexically_normal() : place;
}

// Either the same file now, or the same place, for a file that is yet to be made.
bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code unknown;
  return fs::equivalent(a, b, unknown) || resolved(a) == resolved(b);
}

}  // namespace

ProtectedFiles::ProtectedFiles(const fs::path& database) {
  add(database, "the database");
  for (const auto& [suffix, what] : kCompanions) {
    add(database.string() + suffix, what);
    add(resolved(database).string() + suffix, what);
  }
}

std::optional<std::string> ProtectedFiles::find(const fs::path& file) const {
  for (const auto& [kept, what] : files_) {
    if (same_file(file, kept)) return what;
  }
  return std::nullopt;
}

void ProtectedFiles::add(const fs::path& file, std::string what) {
  files_.emplace_back(file, std::move(what));
}

std::optional<std::string> export_refusal(const fs::path& base, const std::string& extension,
                                          const ProtectedFiles& files) {
  if (base.empty()) return "the export needs a file name";
  const fs::path name = base.filename();
  // The extension alone would make a hidden file in that folder.
  if (name.empty() || name == "." || name == "..")
    return "the export needs a file name, not the folder " + base.string();
  if (const auto what = files.find(base.string() + extension)) return "the export would replace " + *what;
  return std::nullopt;
}

}  // namespace palko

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

}  // namespace

KeptFiles protected_files(const fs::path& database) {
  KeptFiles files;
  files.add(database, "the database");
  for (const auto& [suffix, what] : kCompanions) {
    files.add(database.string() + suffix, what);
    files.add(landing_place(database).string() + suffix, what);
  }
  return files;
}

std::optional<std::string> export_refusal(const fs::path& base, const std::string& extension,
                                          const KeptFiles& files) {
  if (base.empty()) return "the export needs a file name";
  const fs::path name = base.filename();
  // The extension alone would make a hidden file in that folder.
  if (name.empty() || name == "." || name == "..")
    return "the export needs a file name, not the folder " + base.string();
  if (const auto what = files.find(base.string() + extension)) return "the export would replace " + *what;
  return std::nullopt;
}

}  // namespace palko

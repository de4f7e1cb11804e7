/*
 * Gathers the files that a command's output must not hit, and turns a clash with one of them into
 * the text of a refusal. `protected_files` builds the collection by identity and by name, and
 * `export_refusal` looks the finished export name up in it.
 */
#include "host/protected_files.h"

namespace palko {
namespace {

namespace fs = std::filesystem;

// The database keeps these beside itself, under its name with the link resolved.
constexpr std::pair<const char*, const char*> kCompanions[] = {
    {"-journal", "the database's journal"},
    {"-wal", "the database's log"},
    {"-shm", "the database's shared memory"},
};

}  // namespace

KeptFiles protected_files(const fs::path& database, std::optional<FileIdentity> opened) {
  KeptFiles files;
  // The identity handed in goes before a lookup by path, so an open database stays the kept one
  // even if its name now leads elsewhere.
  if (const auto census = opened ? opened : identity_of(database)) {
    files.add(*census, "the database");
    for (const auto& [suffix, what] : kCompanions) files.add_beside(*census, suffix, what);
  } else {
    files.add(database, "the database");
  }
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
  // The extension is appended as text: base "a.b" with ".csv" is looked up as "a.b.csv".
  if (const auto what = files.find(base.string() + extension)) return "the export would replace " + *what;
  return std::nullopt;
}

}  // namespace palko

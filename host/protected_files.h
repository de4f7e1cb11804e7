// The files that a command must not write: its database with the files that SQLite keeps beside it, and what
// the command has written already (`KeptFiles`, which the platform's outputs consult too).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/runtime/kept_files.h"

namespace palko {

// The database, its journal, its log and its shared memory. The database is the file `opened` once it is
// open, and until then the file that its name leads to; the others are the files of those names beside it
// under any of its names, and beside the name given and the one that it leads to.
KeptFiles protected_files(const std::filesystem::path& database,
                          std::optional<FileIdentity> opened = std::nullopt);

// Why an export may not go to `base` followed by `extension`: `base` names a folder, or the file is one of
// `files`. Nothing when it may.
std::optional<std::string> export_refusal(const std::filesystem::path& base, const std::string& extension,
                                          const KeptFiles& files);

}  // namespace palko

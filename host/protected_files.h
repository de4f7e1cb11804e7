// The files that a command must not write: its database with the files that SQLite keeps beside it, and what
// the command has written already (`KeptFiles`, which the platform's outputs consult too).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/runtime/kept_files.h"

namespace palko {

// The database, its journal, its log and its shared memory.
KeptFiles protected_files(const std::filesystem::path& database);

// Why an export may not go to `base` followed by `extension`: `base` names a folder, or the file is one of
// `files`. Nothing when it may.
std::optional<std::string> export_refusal(const std::filesystem::path& base, const std::string& extension,
                                          const KeptFiles& files);

}  // namespace palko

// The engine's own report file: all that a retrieval brought, so that it gives the same pages again without
// a database. Counts and lengths are u32, little-endian.
//
//   file:      "PALKO REPORT 1" LF | report
//   report:    text name | text definition entry | list of arguments | list of rows | list of nested reports
//   argument:  "L" list of doubles, or "V" value
//   row:       list of values
//   value:     "-" for null, "N" double, "T" text, or "D" ISO text
//   text:      length | bytes
//   list:      count | items
#pragma once

#include <filesystem>

#include "platform/report/report.h"

namespace palko::report {

// Throws `Error` when the file is missing, foreign or damaged.
Report read_report_file(const std::filesystem::path& file);

}  // namespace palko::report

// Saves the rows of a report in the file format of another program.
#pragma once

#include <filesystem>

#include "platform/report/report.h"

namespace palko::report {

enum class FileFormat {
  Excel = 0,
  Text = 1,
  Csv = 2,
  Sylk = 3,
  Wks = 4,
  Wk1 = 5,
  Dif = 6,
  Dbase2 = 7,
  Dbase3 = 8,
  Sql = 9,
  ReportFile = 11,
  Metafile = 12,
  Html = 13,
};

enum class Headings { Without, With };

// Writes the filtered, sorted rows with all of their result columns. The headings are the columns' names;
// dBASE, SQL, the report file and the metafile always have theirs.
//
// Throws `Error` when the file can't be written, or when the format can't hold a row, column, value or
// character. No partial file is then left, and an existing one stays whole.
void save_rows_as(const Report& report, const std::filesystem::path& file, FileFormat format,
                  Headings headings);

}  // namespace palko::report

// One writer for each file format. Each throws `BeyondFormat` rather than drop or cut anything.
#pragma once

#include "platform/report/export/limits.h"
#include "platform/report/export/sheet.h"
#include "platform/runtime/output_file.h"

namespace palko::report {

void write_excel(const Sheet& sheet, OutputFile& out);
void write_text(const Sheet& sheet, OutputFile& out);
void write_csv(const Sheet& sheet, OutputFile& out);
// A text cell holds up to 255 characters, all of them in Latin-1.
void write_sylk(const Sheet& sheet, OutputFile& out);
// Takes up to 256 columns and 2048 lines, a heading line included, and 239 ASCII characters in a
// text cell.
void write_wks(const Sheet& sheet, OutputFile& out);
// Has the bounds of `write_wks`, but with 8192 lines.
void write_wk1(const Sheet& sheet, OutputFile& out);
void write_dif(const Sheet& sheet, OutputFile& out);
void write_dbase2(const Sheet& sheet, OutputFile& out);
void write_dbase3(const Sheet& sheet, OutputFile& out);
void write_sql(const Sheet& sheet, OutputFile& out);
// Saves the report's snapshot, with its arguments and nested reports, so the sheet's heading line
// plays no part.
void write_report_file(const Sheet& sheet, OutputFile& out);
void write_metafile(const Sheet& sheet, OutputFile& out);
void write_html(const Sheet& sheet, OutputFile& out);

}  // namespace palko::report

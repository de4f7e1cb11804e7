/*
 * Looks up the writer for a format in a table, lets it write the sheet into an output file, and
 * commits that file once the writer has returned.
 */
#include "platform/report/export/save_rows.h"

#include <algorithm>

#include "platform/report/export/writers.h"

namespace palko::report {
namespace {

// `name` opens an error message, hence its article and capital letter.
struct Writer {
  FileFormat format;
  const char* name;
  void (*write)(const Sheet&, OutputFile&);
};

constexpr Writer kWriters[] = {
    {FileFormat::Excel, "An Excel worksheet", write_excel},
    {FileFormat::Text, "A text file", write_text},
    {FileFormat::Csv, "A CSV file", write_csv},
    {FileFormat::Sylk, "A SYLK file", write_sylk},
    {FileFormat::Wks, "A WKS worksheet", write_wks},
    {FileFormat::Wk1, "A WK1 worksheet", write_wk1},
    {FileFormat::Dif, "A DIF file", write_dif},
    {FileFormat::Dbase2, "A dBASE II file", write_dbase2},
    {FileFormat::Dbase3, "A dBASE III file", write_dbase3},
    {FileFormat::Sql, "An SQL file", write_sql},
    {FileFormat::ReportFile, "A report file", write_report_file},
    {FileFormat::Metafile, "A metafile", write_metafile},
    {FileFormat::Html, "An HTML table", write_html},
};

}  // namespace

void save_rows_as(const Report& report, const std::filesystem::path& file, FileFormat format,
                  Headings headings) {
  const Writer* writer = std::ranges::find(kWriters, format, &Writer::format);
  // Reached by a number cast to the enum, such as 10, which has no entry. No output file has been
  // opened yet.
  if (writer == std::end(kWriters)) {
    throw Error("There is no file format " + std::to_string(static_cast<int>(format)));
  }
  try {
    OutputFile out(file);
    writer->write(Sheet(report, headings), out);
    // An exception from the writer skips this, so half-written output is not committed.
    out.commit();
  } catch (const BeyondFormat& limit) {
    // The exception's text is only a predicate: "An SQL file" and "cannot hold the control
    // character U+0000" make one sentence.
    throw Error(std::string(writer->name) + " " + limit.what());
  } catch (const std::runtime_error& failure) {
    throw Error(failure.what());
  }
}

}  // namespace palko::report

// Comma-separated values (RFC 4180) and tab-separated text, in UTF-8.
//
//   code,name,pupils CR LF
//   "0901","A ""new"" school, Pune",120 CR LF
#include "platform/report/export/formula_guard.h"
#include "platform/report/export/writers.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

struct Dialect {
  char separator;
  bool quotes_codes;  // the only sign that "0901" is no number
};

// Judges the raw text, before any apostrophe or doubled quote is added. With quoted codes a
// leading digit is enough, so "0901" gets quotes in CSV and none in tab-separated text.
bool needs_quotes(std::string_view text, Dialect dialect) {
  for (const char c : text) {
    if (c == dialect.separator || c == '"' || c == '\r' || c == '\n') return true;
  }
  return dialect.quotes_codes && !text.empty() && text[0] >= '0' && text[0] <= '9';
}

void append_text(std::string& line, std::string_view text, Dialect dialect) {
  const bool quoted = needs_quotes(text, dialect);
  if (quoted) line += '"';
  // The apostrophe goes inside the quotes, so that a reader still finds it as the first character
  // of the cell after it has removed them.
  if (reads_as_formula(text)) line += '\'';
  if (text.find('"') == text.npos) {
    line += text;
  } else {
    line += replace_all(text, "\"", "\"\"");
  }
  if (quoted) line += '"';
}

void write_delimited(const Sheet& sheet, Dialect dialect, OutputFile& out) {
  std::string line;
  for (size_t y = 0; y < sheet.line_count(); ++y) {
    const Row& cells = sheet.line(y);
    line.clear();
    for (size_t x = 0; x < cells.size(); ++x) {
      if (x > 0) line += dialect.separator;
      // Numbers and dates skip the quoting and the formula guard, so a number stays bare and can
      // be told from a quoted code.
      if (cells[x].is_text()) {
        append_text(line, cells[x].text(), dialect);
      } else {
        line += cells[x].to_string();
      }
    }
    // Only a row of at most one cell can end up empty, because a second cell brings a separator.
    if (line.empty()) line = "\"\"";  // Readers skip an empty line.
    out.write(line += "\r\n");
  }
}

}  // namespace

void write_csv(const Sheet& sheet, OutputFile& out) {
  write_delimited(sheet, {.separator = ',', .quotes_codes = true}, out);
}

void write_text(const Sheet& sheet, OutputFile& out) {
  write_delimited(sheet, {.separator = '\t', .quotes_codes = false}, out);
}

}  // namespace palko::report

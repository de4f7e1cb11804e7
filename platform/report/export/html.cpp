// An HTML page with one table, in UTF-8.
#include "platform/report/export/formula_guard.h"
#include "platform/report/export/writers.h"

namespace palko::report {
namespace {

// Spreadsheets that open the page take a cell of this style as text, whatever it looks like.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<style>
table { border-collapse: collapse; font-family: sans-serif; }
th, td { border: 1px solid silver; padding: 2px 6px; }
td { text-align: right; }
td.text { text-align: left; white-space: pre-wrap; mso-number-format: "\@"; }
</style>
)";

// Characters outside printable ASCII become decimal references, so é is written as &#233; and a
// line break as &#10;. A control character other than tab, line feed and carriage return makes
// code_points throw.
std::string escaped(std::string_view text) {
  std::string html;
  for (const char32_t c : code_points(text, {Charset::Unicode})) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c >= ' ' && c < 0x7F ? std::string(1, c) : "&#" + std::to_string(c) + ";";
    }
  }
  return html;
}

}  // namespace

void write_html(const Sheet& sheet, OutputFile& out) {
  out.write(kHead);
  // The head is left open by the constant so that the title can still go into it.
  out.write("<title>" + escaped(sheet.report().definition().name) + "</title>\n</head>\n<body>\n<table>\n");
  for (size_t y = 0; y < sheet.line_count(); ++y) {
    out.write("<tr>");
    for (const Value& cell : sheet.line(y)) {
      // The guard comes before the escaping, since it has to judge the text as a reader will see
      // it, not its entities.
      const std::string content = escaped(guarded_text(cell));
      // Headings do not get the text style, so for them the apostrophe alone marks a formula as
      // text.
      out.write(sheet.is_heading(y) ? "<th>" + content + "</th>"
                                    : (cell.is_text() ? "<td class=\"text\">" : "<td>") + content + "</td>");
    }
    out.write("</tr>\n");
  }
  out.write("</table>\n</body>\n</html>\n");
}

}  // namespace palko::report

// DIF, in Latin-1: header topics of three lines each, then values of two lines each.
//
//   TABLE    VECTORS    TUPLES    DATA      -1,0    0,120    1,0       -1,0
//   0,1      0,columns  0,rows    0,0       BOT     V        "Pune"    EOD
//   "name"   ""         ""        ""        a row   number   text      the end
//
// The format has no dates, so they go as ISO text, and no way to break a line inside a text.
#include "platform/report/export/formula_guard.h"
#include "platform/report/export/writers.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

std::string text_line(std::string_view text) {
  return '"' + replace_all(single_bytes(text, {Charset::Latin1, "\t"}), "\"", "\"\"") + "\"\r\n";
}

std::string topic(const std::string& name, size_t number, std::string_view text = "") {
  return name + "\r\n0," + std::to_string(number) + "\r\n" + text_line(text);
}

}  // namespace

void write_dif(const Sheet& sheet, OutputFile& out) {
  out.write(topic("TABLE", 1, sheet.report().definition().name) + topic("VECTORS", sheet.columns().size()) +
            topic("TUPLES", sheet.line_count()) + topic("DATA", 0));
  for (size_t y = 0; y < sheet.line_count(); ++y) {
    out.write("-1,0\r\nBOT\r\n");
    for (const Value& cell : sheet.line(y)) {
      out.write(cell.is_number() ? "0," + cell.to_string() + "\r\nV\r\n"
                                 : "1,0\r\n" + text_line(guarded_text(cell)));
    }
  }
  out.write("-1,0\r\nEOD\r\n");
}

}  // namespace palko::report

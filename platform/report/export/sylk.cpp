// SYLK, in Latin-1: one record a line.
//
//   ID;PPalko
//   P;PGeneral         the number formats, counted from 0
//   F;P1;Y2;X3         the format of the cell in row 2, column 3
//   C;Y2;X3;K40451     its value; a text stands in quotes
//   E
#include "platform/report/export/writers.h"

namespace palko::report {
namespace {

std::string text_field(std::string_view text) {
  const std::string bytes = single_bytes(text, {Charset::Latin1});
  require_at_most(255, "characters in a cell", bytes.size());
  std::string field = "\"";
  for (const char c : bytes) {
    if (c == ';') {
      field += ";;";
    } else if (c == '\n' || c == '\r') {
      field += {'\x1B', ' ', static_cast<char>('0' + c)};  // The escape, then the two halves of the byte.
    } else {
      field += c;
    }
  }
  return field + '"';
}

}  // namespace

void write_sylk(const Sheet& sheet, OutputFile& out) {
  out.write("ID;PPalko\r\nP;PGeneral\r\nP;Pyyyy-mm-dd\r\nP;Pyyyy-mm-dd hh:mm:ss\r\n");
  out.write("B;Y" + std::to_string(sheet.line_count()) + ";X" + std::to_string(sheet.columns().size()) +
            "\r\n");
  sheet.for_each_filled_cell([&](const Value& cell, size_t x, size_t y) {
    const std::string place = ";Y" + std::to_string(y + 1) + ";X" + std::to_string(x + 1);
    if (cell.is_date()) out.write((has_time(cell.date()) ? "F;P2" : "F;P1") + place + "\r\n");
    const std::string value =
        cell.is_text() ? text_field(cell.text()) : number_to_string(worksheet_number(cell));
    out.write("C" + place + ";K" + value + "\r\n");
  });
  out.write("E\r\n");
}

}  // namespace palko::report

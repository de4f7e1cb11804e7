// The WKS and WK1 worksheets, in ASCII. They differ in their version and in their number of rows.
//
//   BOF version | RANGE | a NUMBER or LABEL for each cell | EOF
//   cell:  u8 format | u16 column | u16 row | a double, or "'" text NUL
#include "platform/report/export/packed.h"
#include "platform/report/export/writers.h"

namespace palko::report {
namespace {

constexpr int kBof = 0x00, kEof = 0x01, kRange = 0x06, kNumber = 0x0E, kLabel = 0x0F;
constexpr int kDefaultFormat = 0xFF, kDayMonthYear = 0xF2;

struct Version {
  int code;
  size_t rows;
};

std::string cell_record(const Value& cell, size_t x, size_t y) {
  const std::string head = packed<1>(cell.is_date() ? kDayMonthYear : kDefaultFormat) + packed<2>(x, y);
  if (!cell.is_text()) {
    return worksheet_record(kNumber, head + packed_double(worksheet_number(cell)));
  }
  const std::string text = single_bytes(cell.text(), {Charset::Ascii});
  require_at_most(239, "characters in a cell", text.size());
  return worksheet_record(kLabel, head + '\'' + text + '\0');
}

void write_worksheet(const Sheet& sheet, Version version, OutputFile& out) {
  const size_t width = sheet.columns().size(), height = sheet.line_count();
  require_at_most(256, "columns", width);
  require_at_most(version.rows, "rows", height);
  out.write(worksheet_record(kBof, packed<2>(version.code)));
  out.write(worksheet_record(
      kRange, width && height ? packed<2>(0, 0, width - 1, height - 1) : packed<2>(-1, 0, 0, 0)));
  sheet.for_each_filled_cell(
      [&](const Value& cell, size_t x, size_t y) { out.write(cell_record(cell, x, y)); });
  out.write(worksheet_record(kEof));
}

}  // namespace

void write_wks(const Sheet& sheet, OutputFile& out) {
  write_worksheet(sheet, {.code = 0x0404, .rows = 2048}, out);
}
void write_wk1(const Sheet& sheet, OutputFile& out) {
  write_worksheet(sheet, {.code = 0x0406, .rows = 8192}, out);
}

}  // namespace palko::report

// An Excel workbook of one worksheet (BIFF8), as the stream "Workbook" of a compound file.
//
//   BOF | code page | window | fonts | formats | cell styles | where the sheet begins | shared texts | EOF
//   BOF | dimensions | a NUMBER or a reference to a shared text for each cell | window | EOF
#include <unordered_map>

#include "platform/report/export/compound_file.h"
#include "platform/report/export/packed.h"
#include "platform/report/export/writers.h"

namespace palko::report {
namespace {

constexpr int kBof = 0x809, kEof = 0x0A, kCodePage = 0x42, kBookWindow = 0x3D, kFont = 0x31, kFormat = 0x41E,
              kCellStyle = 0xE0, kNamedStyle = 0x293, kSheetPlace = 0x85, kSharedTexts = 0xFC,
              kContinue = 0x3C, kDefaultWidth = 0x55, kDimensions = 0x200, kNumber = 0x203,
              kSharedText = 0xFD, kSheetWindow = 0x23E;
constexpr size_t kLongestRecord = 8224;

constexpr int kGeneral = 0, kAsText = 49, kDay = 164, kMoment = 165;
// The first 15 styles are reserved, and no cell refers to them.
enum CellStyle { kNumberStyle = 15, kTextStyle, kDayStyle, kMomentStyle };

std::string utf16(std::string_view text) {
  std::string bytes;
  for (const char32_t c : code_points(text, {Charset::Unicode})) {
    bytes += c < 0x10000 ? packed<2>(c) : packed<2>(0xD800 + ((c - 0x10000) >> 10), 0xDC00 + (c & 0x3FF));
  }
  return bytes;
}

// Its length in `Width` bytes, the mark for one byte a character, and the characters.
template <size_t Width>
std::string ascii(std::string_view text) {
  return (packed<Width>(text.size()) + '\0').append(text);
}

// Every distinct text once. The texts must outlive it.
class SharedTexts {
 public:
  size_t number_of(std::string_view text) {
    ++uses_;
    const auto [known, is_new] = numbers_.try_emplace(text, numbers_.size());
    if (is_new) append(utf16(text));
    return known->second;
  }

  std::string records() const {
    std::string bytes =
        worksheet_record(kSharedTexts, packed<4>(uses_, numbers_.size()) + bodies_[0].substr(8));
    for (size_t i = 1; i < bodies_.size(); ++i) bytes += worksheet_record(kContinue, bodies_[i]);
    return bytes;
  }

 private:
  // Only a text that is too long for a record of its own is split; each piece repeats the mark for UTF-16.
  void append(std::string_view units) {
    require_at_most(32767, "characters in a cell", units.size() / 2);
    if (bodies_.back().size() + 3 + units.size() > kLongestRecord) bodies_.emplace_back();
    bodies_.back() += packed<2>(units.size() / 2);
    while (true) {
      size_t size = std::min(units.size(), (kLongestRecord - bodies_.back().size() - 1) / 2 * 2);
      if (size < units.size() && (units[size - 1] & 0xFC) == 0xD8)
        size -= 2;  // Keeps a surrogate pair whole.
      bodies_.back().append("\1").append(units.substr(0, size));
      units.remove_prefix(size);
      if (units.empty()) return;
      bodies_.emplace_back();
    }
  }

  std::unordered_map<std::string_view, size_t> numbers_;
  size_t uses_ = 0;
  std::vector<std::string> bodies_{std::string(8, '\0')};  // The first begins with room for the two counts.
};

std::string beginning(int kind) {
  return worksheet_record(kBof, packed<2>(0x600, kind, 0x0DBB, 1996) + packed<4>(0, 6));
}

std::string style_record(int format, int parent_and_flags) {
  return worksheet_record(kCellStyle,
                          packed<2>(0, format, parent_and_flags, 0x20, format == kGeneral ? 0 : 0x400) +
                              packed<4>(0, 0) + packed<2>(0x20C0));
}

std::string book_settings() {
  std::string bytes = beginning(0x05) + worksheet_record(kCodePage, packed<2>(1200)) +
                      worksheet_record(kBookWindow, packed<2>(0, 0, 16000, 9000, 0x38, 0, 0, 1, 600));
  for (int i = 0; i < 4; ++i) {
    bytes += worksheet_record(kFont, packed<2>(200, 0, 0x7FFF, 400, 0, 0, 0) + ascii<1>("Arial"));
  }
  bytes += worksheet_record(kFormat, packed<2>(kDay) + ascii<2>("yyyy-mm-dd"));
  bytes += worksheet_record(kFormat, packed<2>(kMoment) + ascii<2>("yyyy-mm-dd hh:mm:ss"));
  for (int i = 0; i < kNumberStyle; ++i) bytes += style_record(kGeneral, 0xFFF5);
  for (const int format : {kGeneral, kAsText, kDay, kMoment}) bytes += style_record(format, 0x0001);
  return bytes + worksheet_record(kNamedStyle, packed<2>(0x8000, 0xFF00));
}

std::string cell_record(const Value& cell, size_t x, size_t y, SharedTexts& texts) {
  if (cell.is_text()) {
    return worksheet_record(kSharedText,
                            packed<2>(y, x, +kTextStyle) + packed<4>(texts.number_of(cell.text())));
  }
  const int style = !cell.is_date() ? kNumberStyle : has_time(cell.date()) ? kMomentStyle : kDayStyle;
  return worksheet_record(kNumber, packed<2>(y, x, style) + packed_double(worksheet_number(cell)));
}

std::string worksheet(const Sheet& sheet, SharedTexts& texts) {
  constexpr int kWideEnoughForDates = 18;
  std::string bytes = beginning(0x10) + worksheet_record(kDefaultWidth, packed<2>(kWideEnoughForDates)) +
                      worksheet_record(kDimensions, packed<4>(0, sheet.line_count()) +
                                                        packed<2>(0, sheet.columns().size(), 0));
  sheet.for_each_filled_cell(
      [&](const Value& cell, size_t x, size_t y) { bytes += cell_record(cell, x, y, texts); });
  bytes += worksheet_record(kSheetWindow, packed<2>(0x6B6, 0, 0, 64, 0, 0, 0, 0, 0)) + worksheet_record(kEof);
  return bytes;
}

std::string sheet_place(size_t offset) {
  return worksheet_record(kSheetPlace, packed<4>(offset) + packed<2>(0) + ascii<1>("Report"));
}

}  // namespace

void write_excel(const Sheet& sheet, OutputFile& out) {
  require_at_most(256, "columns", sheet.columns().size());
  require_at_most(65536, "rows", sheet.line_count());
  SharedTexts texts;
  const std::string cells = worksheet(sheet, texts);
  const std::string before = book_settings(), after = texts.records() + worksheet_record(kEof);
  const size_t offset = before.size() + sheet_place(0).size() + after.size();
  write_compound_file("Workbook", before + sheet_place(offset) + after + cells, out);
}

}  // namespace palko::report

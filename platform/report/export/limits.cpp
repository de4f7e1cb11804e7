/*
 * Checks counts, characters and dates against the limits of a format, and reports what does not
 * fit by throwing BeyondFormat. Text is decoded from UTF-8 one character at a time, and each is
 * held against the repertoire before it is kept. Narrowing to single bytes builds on that check,
 * so it has none of its own. No state is kept between calls.
 */
#include "platform/report/export/limits.h"

#include <bit>
#include <cstdio>

namespace palko::report {
namespace {

// Takes the first character off the text.
char32_t take_character(std::string_view& text) {
  const unsigned char lead = text[0];
  // The leading one bits give the length, and a single one marks a byte that cannot begin a
  // character. For é, the bytes C3 A9, there are two: C3 leaves 3, A9 adds 0x29, and 3 * 64 + 41
  // is 233.
  const size_t ones = std::countl_one(lead), length = std::max<size_t>(ones, 1);
  bool valid = ones != 1 && ones <= 4 && length <= text.size();
  char32_t character = lead & (0x7F >> ones);
  for (size_t i = 1; valid && i < length; ++i) {
    valid = (text[i] & 0xC0) == 0x80;
    character = character << 6 | (text[i] & 0x3F);
  }
  if (!valid || character > 0x10FFFF) throw BeyondFormat("cannot hold a text that is not valid UTF-8");
  text.remove_prefix(length);
  return character;
}

// Control characters are looked up first, so even Unicode admits just the listed ones.
bool has(Repertoire repertoire, char32_t character) {
  if (character < 0x20) return repertoire.controls.find(character) != std::string_view::npos;
  if (character < 0x7F || repertoire.charset == Charset::Unicode) return true;
  return repertoire.charset == Charset::Latin1 && character >= 0xA0 && character <= 0xFF;
}

}  // namespace

void require_at_most(size_t limit, std::string_view things, size_t needed) {
  if (needed <= limit) return;
  throw BeyondFormat("holds at most " + std::to_string(limit) + " " + std::string(things) +
                     ", and this report needs " + std::to_string(needed));
}

std::u32string code_points(std::string_view text, Repertoire repertoire) {
  std::u32string characters;
  for (std::string_view rest = text; !rest.empty();) {
    // Taken before the next call shortens the rest, so that the message can quote what precedes
    // the character.
    const std::string_view before = text.substr(0, text.size() - rest.size());
    const char32_t character = take_character(rest);
    if (!has(repertoire, character)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
      if (character < 0x20) {
        throw BeyondFormat(std::string("cannot hold the control character ") + code + " after \"" +
                           std::string(before) + "\"");
      }
      throw BeyondFormat(std::string("holds only ") +
                         (repertoire.charset == Charset::Ascii ? "ASCII" : "Latin-1") +
                         " characters, and \"" + std::string(text) + "\" has " + code);
    }
    characters += character;
  }
  return characters;
}

std::string single_bytes(std::string_view text, Repertoire repertoire) {
  const std::u32string characters = code_points(text, repertoire);
  // The check has kept each character at or below 0xFF, so none loses bits here.
  return {characters.begin(), characters.end()};
}

double worksheet_number(const Value& value) {
  if (value.is_number()) return value.number();
  const DateTime& date = value.date();
  // Worksheets disagree on earlier days, since some take 1900 for a leap year.
  if (date < DateTime{1900, 3, 1}) {
    throw BeyondFormat("holds no date before 1900-03-01, and this report has " + date.iso());
  }
  const long days = date.day_number() - DateTime{1899, 12, 30}.day_number();
  // The divisor is a double, which keeps the fraction: 1900-03-01 18:00 gives 61.75.
  return days + (date.hour * 3600 + date.minute * 60 + date.second) / 86400.0;
}

}  // namespace palko::report

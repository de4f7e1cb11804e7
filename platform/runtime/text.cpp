/*
 * Maps case, cuts, joins and counts UTF-8 text held as plain bytes. ASCII case goes byte by byte
 * through `mapped`, while `letters_mapped` decodes each character, maps it in a UTF-8 locale and
 * encodes it again. Characters are counted by their first bytes, without decoding. The functions
 * that return a string_view give a part of the caller's text, which must outlive it.
 */
#include "platform/runtime/text.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace palko {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// Continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool begins_character(char c) { return (c & 0xC0) != 0x80; }

std::string mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

// The byte offset of the character at `index`, or the text's size when there are fewer characters.
// The index counts down only at first bytes: in "école", index 1 gives offset 2, as "é" takes two
// bytes.
size_t offset_of_character(std::string_view text, size_t index) {
  for (size_t offset = 0; offset < text.size(); ++offset) {
    if (begins_character(text[offset]) && index-- == 0) return offset;
  }
  return text.size();
}

// The case of every letter that Unicode gives one; only ASCII where the system lacks its UTF-8 locale.
locale_t unicode() {
  // Made once, at the first call, and kept for the life of the program.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

// Decodes one character at `at` and moves past it; nothing for bytes that are no UTF-8.
bool decode(std::string_view text, size_t& at, char32_t& character) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  // The leading bits of the first byte tell the length: 110 for two bytes, 1110 for three, 11110
  // for four. A continuation byte in first place gives 0.
  const size_t length = first < 0x80       ? 1
                        : first >> 5 == 6  ? 2
                        : first >> 4 == 14 ? 3
                        : first >> 3 == 30 ? 4
                                           : 0;
  if (length == 0 || at + length > text.size()) return false;
  // The mask keeps the payload bits, five of them for two bytes. "é" is C3 A9: 3, shifted by six
  // bits and joined with 0x29, gives 0xE9.
  character = length == 1 ? first : first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    // `at` has not moved yet, so a failure leaves it at the first byte.
    if ((byte(at + i) & 0xC0) != 0x80) return false;
    character = character << 6 | (byte(at + i) & 0x3F);
  }
  at += length;
  return true;
}

void encode(char32_t character, std::string& text) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | character >> 6);
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | character >> 12);
    text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | character >> 18);
    text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

std::string letters_mapped(std::string_view text, char (*ascii)(char), wint_t (*map)(wint_t, locale_t)) {
  // Plain ASCII text is settled first and never asks for the locale.
  if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }) || !unicode())
    return mapped(text, ascii);
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    char32_t character = 0;
    const size_t start = at;
    if (decode(text, at, character)) {
      encode(static_cast<char32_t>(map(static_cast<wint_t>(character), unicode())), result);
    } else {
      // Copies just one byte and resumes at the next, so a stray byte does not swallow the valid
      // characters behind it.
      result += text[start];
      at = start + 1;
    }
  }
  return result;
}

}  // namespace

std::string letters_upper(std::string_view text) { return letters_mapped(text, upper, towupper_l); }
std::string letters_lower(std::string_view text) { return letters_mapped(text, lower, towlower_l); }

std::string to_lower(std::string_view text) { return mapped(text, lower); }
std::string to_upper(std::string_view text) { return mapped(text, upper); }
bool same_name(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, lower, lower); }

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // In a blank text nothing is found: the minimum turns npos into the size, and below npos + 1
  // wraps to 0, which gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // After the last piece `end` is npos, so the step removes npos + 1 = 0 bytes and the loop ends.
  // An empty text gives one empty piece.
  for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
  }
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever. What has been put in is not searched again, so `to`
  // may contain `from`, as in `sql_literal`.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string sql_literal(std::string_view text) { return '\'' + replace_all(text, "'", "''") + '\''; }

size_t character_count(std::string_view text) { return std::ranges::count_if(text, begins_character); }

std::string_view characters(std::string_view text, size_t first, size_t count) {
  // The second offset is counted in the shortened text, which makes `count` a length: "école" from
  // 1 for 2 gives "co".
  text.remove_prefix(offset_of_character(text, first));
  return text.substr(0, offset_of_character(text, count));
}

}  // namespace palko

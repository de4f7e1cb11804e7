/*
 * Reads and writes dates by walking a format from left to right, one element at a time. Both
 * directions look the elements up in one table, which ties each code to a field of `DateTime`.
 * Reading takes the text and the format apart side by side and judges the date only at the end,
 * whereas subtracting needs no format.
 */
#include "platform/db/dialect/dates.h"

#include <cctype>

#include "platform/db/driver.h"
#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

// `width` is the most digits that are read and the exact number written; for a named element it is
// the length that the written name is cut or padded to.
struct Element {
  std::string_view code;
  int DateTime::*field;
  size_t width;
  bool named = false;
};

// A code stands before any that it begins with.
constexpr Element kElements[] = {
    {"YYYY", &DateTime::year, 4},       {"YY", &DateTime::year, 2},   {"MONTH", &DateTime::month, 9, true},
    {"MON", &DateTime::month, 3, true}, {"MM", &DateTime::month, 2},  {"DD", &DateTime::day, 2},
    {"HH24", &DateTime::hour, 2},       {"MI", &DateTime::minute, 2}, {"SS", &DateTime::second, 2},
};

bool is_punctuation(char c) { return std::string_view(" -/,.;:").find(c) != std::string_view::npos; }
bool begins_with(std::string_view text, std::string_view word) {
  return same_name(text.substr(0, word.size()), word);
}

const Element& first_element(std::string_view format) {
  for (const Element& element : kElements) {
    if (begins_with(format, element.code)) return element;
  }
  throw DatabaseError("date format not recognised: " + std::string(format));
}

void skip_punctuation(std::string_view& text) {
  while (!text.empty() && is_punctuation(text[0])) text.remove_prefix(1);
}

// These two give -1, which no field allows, when the text doesn't begin with what they take.
int take_month(std::string_view& text) {
  for (int month = 0; month < 12; ++month) {
    // The full name is tried first: if only Sep were taken from September, the rest of the word
    // would be left to spoil what follows.
    for (std::string_view name : {kMonths[month], kMonths[month].substr(0, 3)}) {
      if (!begins_with(text, name)) continue;
      text.remove_prefix(name.size());
      return month + 1;
    }
  }
  return -1;
}

// Takes up to `width` digits but is content with fewer, so DD reads 5 as well as 05, and YYYYMMDD
// splits 20240305 without punctuation.
int take_number(std::string_view& text, size_t width) {
  int number = 0;
  size_t digits = 0;
  for (; digits < width && digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
    number = number * 10 + (text[digits] - '0');
  }
  text.remove_prefix(digits);
  return digits > 0 ? number : -1;
}

std::string month_name(int month, size_t width, std::string_view code_as_written) {
  std::string name(kMonths[month - 1]);
  name.resize(width, ' ');
  if (std::islower(code_as_written[0])) return to_lower(name);
  return std::islower(code_as_written[1]) ? name : to_upper(name);
}

bool is_last_day(DateTime date) {
  // 28 February is a last day in 2023, when the 29th isn't valid, but not in 2024.
  ++date.day;
  return !date.valid();
}

}  // namespace

DateTime read_date(std::string_view text, std::string_view format, const DateTime& today) {
  DateTime date{today.year, today.month};
  std::string_view rest = trimmed(text);
  for (skip_punctuation(format); !format.empty(); skip_punctuation(format)) {
    const Element& element = first_element(format);
    format.remove_prefix(element.code.size());
    date.*element.field = element.named ? take_month(rest) : take_number(rest, element.width);
    // In 2025, 24 becomes 2024. A failed read must stay at -1, as adding the century would make it
    // the valid year 1999.
    if (element.code == "YY" && date.year >= 0) date.year += today.year / 100 * 100;
    // Whatever punctuation the text has here, or none, matches the format's. Nothing is skipped
    // once the format is used up, so a trailing slash is refused.
    if (!format.empty()) skip_punctuation(rest);
  }
  if (!rest.empty() || !date.valid()) throw DatabaseError("not a valid date: " + std::string(text));
  return date;
}

std::string write_date(const DateTime& date, std::string_view format) {
  std::string text;
  while (!format.empty()) {
    if (is_punctuation(format[0])) {
      text += format[0];
      format.remove_prefix(1);
      continue;
    }
    const Element& element = first_element(format);
    // Adding 10000 keeps the leading zeros: month 3 gives 10003, whose last two digits are 03.
    // Names don't take this way, as 5 less the width of MONTH would wrap around.
    const std::string digits = std::to_string(10000 + date.*element.field);
    text += element.named ? month_name(date.month, element.width, format) : digits.substr(5 - element.width);
    format.remove_prefix(element.code.size());
  }
  return text;
}

double months_between(const DateTime& later, const DateTime& earlier) {
  const int months = (later.year - earlier.year) * 12 + later.month - earlier.month;
  if (later.day == earlier.day || (is_last_day(later) && is_last_day(earlier))) return months;
  const auto days = [](const DateTime& date) {
    return date.day + (date.hour * 3600 + date.minute * 60 + date.second) / 86400.0;
  };
  // 15 March less 1 January is 2 + 14 / 31, about 2.45.
  return months + (days(later) - days(earlier)) / 31;
}

}  // namespace palko::dialect

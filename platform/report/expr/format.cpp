/*
 * Turns values into the text that is shown. `format_value` judges by the characters of a format
 * whether it is meant for numbers or for dates, and falls back to the plain text when the value is
 * of another kind. `code_label` works apart from that and searches a table of labels by the
 * value's text.
 */
#include "platform/report/expr/format.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/text.h"

namespace palko::report {
namespace {

constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

// The pattern's last group of digits is used once, and the one before it from there on.
void group_digits(std::string& digits, std::string_view pattern) {
  const std::vector<std::string> groups = split(pattern, ',');
  if (groups.size() < 2) return;
  // With "#,##,##0" the last group has 3 digits and the repeated one 2, so 1234567 becomes
  // 12,34,567. With only two groups, as in "#,##0", the last one repeats: 1,234,567.
  const size_t repeated = groups[groups.size() - (groups.size() > 2 ? 2 : 1)].size();
  for (size_t end = digits.size(), size = groups.back().size(); size > 0 && end > size; size = repeated) {
    end -= size;
    digits.insert(end, ",");
  }
}

std::string format_number(double number, std::string_view format) {
  const size_t point = format.find('.');
  const size_t decimals = point == std::string_view::npos ? 0 : format.size() - point - 1;
  // Rounding comes before the split, so that a carry reaches the whole part: 9.996 with "0.00"
  // gives 10.00.
  const double rounded = round_decimal(number, static_cast<int>(decimals));
  std::vector<std::string> halves = split(number_to_string(std::abs(rounded)), '.');
  group_digits(halves.front(), format.substr(0, point));
  halves.resize(decimals > 0 ? 2 : 1);
  // Fills up what the number's own text leaves out: 1234.5 with "#,##0.00" has the halves 1234 and
  // 5, and becomes 1,234.50.
  if (decimals > 0) halves.back().resize(decimals, '0');
  // The sign follows the rounded number, so -0.004 with "0.00" shows as 0.00 without a minus.
  return (rounded < 0 ? "-" : "") + join(halves, ".");
}

std::string padded(int number, size_t width) {
  const std::string digits = std::to_string(number);
  // Never cuts: 7 in width 2 gives 07, while 12 in width 1 stays 12.
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string format_date(const DateTime& date, std::string_view format) {
  constexpr std::string_view kHalfOfDay = "am/pm";
  const std::string pattern = to_lower(format);
  // On the twelve-hour clock, 0 and 12 both become 12, and 13 becomes 1.
  const int hour = pattern.find(kHalfOfDay) == std::string::npos ? date.hour : (date.hour + 11) % 12 + 1;
  std::string text;
  bool after_hour = false;
  for (size_t at = 0, run = 0; at < pattern.size(); at += run) {
    const char letter = pattern[at];
    run = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
    if (pattern.compare(at, kHalfOfDay.size(), kHalfOfDay) == 0) {
      text += date.hour < 12 ? "AM" : "PM";
      // Steps over the whole marker, or its m's would be read as months or minutes.
      run = kHalfOfDay.size();
    } else if (letter == 'y') {
      text += padded(run > 2 ? date.year : date.year % 100, run);
    } else if (letter == 'm' && run > 2) {
      text += kMonths[date.month - 1].substr(0, run == 3 ? 3 : std::string_view::npos);
    } else if (letter == 'm') {
      // One or two m's are the month until an hour has been written, and the minute after that:
      // "mm hh:mm" has both.
      text += padded(after_hour ? date.minute : date.month, run);
    } else if (letter == 'd') {
      text += padded(date.day, run);
    } else if (letter == 'h') {
      text += padded(hour, run);
      after_hour = true;
    } else if (letter == 's') {
      text += padded(date.second, run);
    } else {
      // Taken from the format, since the pattern has lost its capitals.
      text += format.substr(at, run);
    }
  }
  return text;
}

}  // namespace

std::string format_value(const Value& value, std::string_view format) {
  if (format.empty() || same_name(format, "[general]")) return value.to_string();
  const bool for_numbers = format.find_first_not_of("#0,.") == std::string_view::npos;
  if (value.is_number() && for_numbers) return format_number(value.number(), format);
  // The check for validity also protects `format_date`, which uses the month as an index into
  // `kMonths`.
  if (value.is_date() && value.date().valid() && !for_numbers) return format_date(value.date(), format);
  return value.to_string();
}

std::optional<std::string> code_label(std::string_view code_table, const Value& value) {
  if (code_table.empty() || value.is_null()) return std::nullopt;
  const std::string wanted = value.to_string();
  // A label may hold a slash, so each pair is found by its tab.
  for (size_t start = 0, tab; (tab = code_table.find('\t', start)) != std::string_view::npos;) {
    // The code ends at the first slash after its tab, or at the table's end if the last slash is
    // left out. In "n/a\t9/" the label is therefore "n/a" and the code "9".
    const size_t end = std::min(code_table.find('/', tab), code_table.size());
    if (code_table.substr(tab + 1, end - tab - 1) == wanted) {
      return std::string(code_table.substr(start, tab - start));
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace palko::report

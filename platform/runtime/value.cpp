/*
 * Converts dates and numbers to and from text and does decimal rounding on doubles.
 * `to_decimal_precision` is the common step of printing and rounding: it goes through 15-digit
 * text, so that noise in the last binary digits neither shows nor tips a rounding. Dates are
 * checked by `valid`, which `from_iso` applies before it returns one.
 */
#include "platform/runtime/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/runtime/text.h"

namespace palko {
namespace {

std::chrono::year_month_day calendar_day(const DateTime& date) {
  return std::chrono::year(date.year) / date.month / date.day;
}

// Drops the binary noise beyond the 15 digits that a double always holds.
double to_decimal_precision(double number) {
  std::array<char, 32> text{};
  // One digit before the point and 14 after it make 15.
  const char* end = std::to_chars(text.begin(), text.end(), number, std::chars_format::scientific, 14).ptr;
  std::from_chars(text.begin(), end, number);
  return number;
}

}  // namespace

DateTime DateTime::now() {
  const std::time_t moment = std::time(nullptr);
  std::tm local{};
  localtime_r(&moment, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<DateTime> DateTime::from_iso(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  // The short form leaves the three time fields at 0, which is midnight.
  if (text.size() != 10 && text.size() != kShape.size()) return std::nullopt;
  std::array<int, 6> fields{};
  for (size_t i = 0, field = 0; i < text.size(); ++i) {
    // A digit extends the current field, and a separator moves on to the next. The shape fixes
    // each position, so "2010-9-30" is refused by its length and "2010/09/30" by its slash.
    if (kShape[i] == '0' && text[i] >= '0' && text[i] <= '9') {
      fields[field] = fields[field] * 10 + (text[i] - '0');
    } else if (text[i] == kShape[i] || (kShape[i] == ' ' && text[i] == 'T')) {
      ++field;
    } else {
      return std::nullopt;
    }
  }
  const DateTime date{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  return date.valid() ? std::optional(date) : std::nullopt;
}

std::string DateTime::iso() const {
  std::array<char, 80> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  const bool midnight = hour == 0 && minute == 0 && second == 0;
  return {text.data(), midnight ? 10U : 19U};
}

bool DateTime::valid() const {
  const auto within = [](int field, int least, int most) { return field >= least && field <= most; };
  // The ranges come first because the calendar types hold only small numbers for month and day.
  // The calendar then refuses such days as 30 February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && calendar_day(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

long DateTime::day_number() const {
  return std::chrono::sys_days(calendar_day(*this)).time_since_epoch().count();
}

std::string Value::to_string() const {
  if (is_text()) return text();
  if (is_number()) return number_to_string(number());
  return is_date() ? date().iso() : "";
}

std::string number_to_string(double number) {
  // Below 1e18 the number fits a long long, and the cast also turns -0 into "0".
  if (number == std::trunc(number) && std::abs(number) < 1e18) {
    return std::to_string(static_cast<long long>(number));
  }
  // Fixed notation of a very large or very small double takes more than 300 characters.
  std::array<char, 400> text{};
  return {
      text.begin(),
      std::to_chars(text.begin(), text.end(), to_decimal_precision(number), std::chars_format::fixed).ptr};
}

std::optional<double> parse_number(std::string_view text) {
  text = trimmed(text);
  // from_chars accepts a minus but no plus. "+-5" keeps its plus and is therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up. from_chars also reads "inf" and "nan", which the last test
  // turns away.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

double round_decimal(double number, int digits) {
  // Adding 0.0 turns -0 into 0 and changes no other number.
  if (digits >= 0 && number == std::trunc(number)) return number + 0.0;
  const double scale = std::pow(10.0, std::abs(static_cast<double>(digits)));
  // Negative digits round before the point: 1234 with -2 becomes 12.34, then 12, then 1200.
  const double shifted = digits >= 0 ? number * scale : number / scale;
  // From 1e15 on, 15 digits leave no room for a fraction. The negated test also returns NaN as it
  // came.
  if (!(std::abs(shifted) < 1e15)) return number;
  // 1.005 times 100 is 100.49999999999999 in binary; at 15 digits it is 100.5, which rounds to 101
  // and gives 1.01.
  const double whole = std::round(to_decimal_precision(shifted));
  if (whole == 0) return 0;
  return digits >= 0 ? whole / scale : whole * scale;
}

double decimal_sum(double a, double b) {
  const double sum = a + b, larger = std::max(std::abs(a), std::abs(b));
  // Zero has no logarithm, and an infinite or NaN sum can't be rounded.
  if (larger == 0 || !std::isfinite(sum)) return sum;
  // The decimal place of the larger operand's 15th digit: 14 for 2.05, 12 for 250, and negative
  // from 1e15 on.
  const int places = 14 - static_cast<int>(std::floor(std::log10(larger)));
  // Beyond these bounds the scale would come near the limits of a double, so the sum stays
  // unrounded.
  if (places < -300 || places > 300) return sum;
  const double scale = std::pow(10.0, std::abs(places));
  const double rounded = places >= 0 ? std::round(sum * scale) / scale : std::round(sum / scale) * scale;
  return rounded + 0.0;
}

}  // namespace palko

// The one value type of statements, expressions and report rows: null, a number, a text or a date.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace palko {

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static DateTime now();
  // Reads "2010-09-30" or "2010-09-30 14:05:00"; nothing if that is no moment of the years 1 to 9999.
  static std::optional<DateTime> from_iso(std::string_view text);
  // The same two forms, the short one at midnight.
  std::string iso() const;
  bool valid() const;
  // Days since 1970-01-01.
  long day_number() const;

  // The checker of our lint takes the defaulted comparison's own zero for a null pointer.
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Numbers are doubles, so whole numbers are exact up to 2^53 and no count wraps.
class Value {
 public:
  Value() = default;
  template <class Number>
  requires std::is_arithmetic_v<Number> Value(Number number) : held_(static_cast<double>(number)) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
  Value(DateTime date) : held_(date) {}
  template <class T>
  Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

  bool is_null() const { return std::holds_alternative<std::monostate>(held_); }
  bool is_number() const { return std::holds_alternative<double>(held_); }
  bool is_text() const { return std::holds_alternative<std::string>(held_); }
  bool is_date() const { return std::holds_alternative<DateTime>(held_); }

  // Each of these three requires the value to be of that kind.
  double number() const { return std::get<double>(held_); }
  const std::string& text() const { return std::get<std::string>(held_); }
  const DateTime& date() const { return std::get<DateTime>(held_); }

  double number_or(double fallback) const { return is_number() ? number() : fallback; }
  // Any value as plain text: "" for null, `number_to_string` for a number, ISO for a date.
  std::string to_string() const;

  // Sameness, not SQL's comparison: null equals null, and a number never equals a text.
  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, double, std::string, DateTime> held_;
};

inline const Value kNull;

using Row = std::vector<Value>;

// The decimal text of a number to 15 significant digits (a whole number in full), without an exponent, a
// trailing zero or "-0".
std::string number_to_string(double number);

// The number that a text spells, blanks around it allowed; nothing if it spells none.
std::optional<double> parse_number(std::string_view text);

// Rounds half away from zero on the decimal value: 2.675 gives 2.68 and -1.75 gives -1.8. Never gives -0.
double round_decimal(double number, int digits);

// The sum as decimal arithmetic gives it, to the 15 digits that the larger operand holds: 2.05 - 2 is 0.05,
// not 0.0499999999999998, so that rounding it afterwards goes the right way.
double decimal_sum(double a, double b);

}  // namespace palko

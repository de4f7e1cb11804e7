/*
 * Works out operators and plain functions on values that are already evaluated. Calls enter
 * through operate, which settles IsNull, And and Or before it gives null for a null first operand,
 * and then passes most other work to a helper. Helpers that need numbers read them through
 * as_number, whose empty result stands for anything that isn't a number and ends in them as null.
 * No state is kept between calls.
 */
#include "platform/report/expr/operations.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "platform/report/expr/format.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using enum Operation;

// Binary noise mustn't decide a comparison or a sign: 0.1 + 0.2 is 0.3, and 100 - ( 33.3 + 66.7 ) is 0.
bool same_decimal(double a, double b) {
  // The tolerance grows with the operands, so a tiny number still differs from 0: for 1e-20 and 0
  // it is 1e-35.
  return std::abs(a - b) <= 1e-15 * std::max(std::abs(a), std::abs(b));
}

std::partial_ordering compare(const Value& a, const Value& b) {
  if (a.is_text() && b.is_text()) return a.text() <=> b.text();
  if (a.is_date() && b.is_date()) return a.date() <=> b.date();
  // Two texts were compared as texts above, so '10' is less than '9', while '10' is greater than
  // the number 9. A date against a number has no order.
  const auto x = as_number(a), y = as_number(b);
  if (!x || !y) return std::partial_ordering::unordered;
  return same_decimal(*x, *y) ? std::partial_ordering::equivalent : *x <=> *y;
}

Value comparison(Operation operation, const Value& a, const Value& b) {
  const std::partial_ordering order = compare(a, b);
  if (order == std::partial_ordering::unordered) return kNull;
  if (std::is_lt(order)) return operation == Less || operation == LessOrEqual || operation == Unequal;
  if (std::is_gt(order)) return operation == Greater || operation == GreaterOrEqual || operation == Unequal;
  return operation == Equal || operation == LessOrEqual || operation == GreaterOrEqual;
}

Value arithmetic(Operation operation, const Value& a, const Value& b) {
  const auto x = as_number(a), y = as_number(b);
  if (!x || !y) return kNull;
  const double result = operation == Add        ? decimal_sum(*x, *y)
                        : operation == Subtract ? decimal_sum(*x, -*y)
                        : operation == Multiply ? *x * *y
                        : operation == Divide
                            ? *x / *y
                            : round_decimal(*x, static_cast<int>(std::clamp(*y, -15.0, 15.0)));
  // A division by zero gives an infinity or NaN, which becomes null here. Adding 0.0 turns -0 into
  // 0.
  return std::isfinite(result) ? Value(result + 0.0) : kNull;
}

Value part_of(const std::string& text, std::optional<double> start, std::optional<double> length) {
  if (!start || !length) return kNull;
  const auto within = [&](double count) {
    // Clamped before the cast, because converting a negative or too large double to size_t is
    // undefined.
    return static_cast<size_t>(std::clamp(count, 0.0, static_cast<double>(text.size())));
  };
  return characters(text, within(*start - 1), within(*length));
}

Value right_part_of(const std::string& text, std::optional<double> length) {
  if (!length) return kNull;
  // The length is truncated here as part_of will do: for 5 characters and a length of 2.5 the
  // start is 4, where 3.5 would lose the last character.
  return part_of(text, static_cast<double>(character_count(text)) - std::trunc(*length) + 1, length);
}

// A number within noise of a whole number counts as that number, so 3.0000000000000004 gives 3,
// not 4.
Value ceiling(std::optional<double> number) {
  if (!number) return kNull;
  const double nearest = std::round(*number);
  return (same_decimal(*number, nearest) ? nearest : std::ceil(*number)) + 0.0;
}

}  // namespace

std::optional<double> as_number(const Value& value) {
  if (value.is_number()) return value.number();
  return value.is_text() ? parse_number(value.text()) : std::nullopt;
}

bool is_true(const Value& value) { return as_number(value).value_or(0) != 0; }

bool is_false(const Value& value) { return as_number(value) == 0.0; }

Value operate(Operation operation, const Value& first, const Value& second, const Value& third) {
  if (operation == IsNull) return first.is_null();
  if (operation == And || operation == Or) {
    const auto decides = operation == And ? is_false : is_true;
    if (decides(first) || decides(second)) return operation == Or;
    // Null and 0 was already settled as 0 above, while null and 1 stays null.
    return first.is_null() || second.is_null() ? kNull : Value(operation == And);
  }
  if (first.is_null()) return kNull;
  switch (operation) {
    case Add:
      // Text on either side joins: '1' + 2 gives the text 12, while 1 + 2 goes on to arithmetic.
      if (!second.is_null() && (first.is_text() || second.is_text())) {
        return first.to_string() + second.to_string();
      }
      [[fallthrough]];
    case Subtract:
    case Multiply:
    case Divide:
    case Round:
      return arithmetic(operation, first, second);
    case String:
      return format_value(first, second.to_string());
    case Number:
      return as_number(first);
    case Mid:
      return part_of(first.to_string(), as_number(second), as_number(third));
    case Left:
      return part_of(first.to_string(), 1, as_number(second));
    case Right:
      return right_part_of(first.to_string(), as_number(second));
    case Ceiling:
      return ceiling(as_number(first));
    default:
      // Only comparisons may arrive here. If, In or an aggregate must be worked out by the caller,
      // since comparison would answer it with 0 or null.
      return comparison(operation, first, second);
  }
}

}  // namespace palko::report

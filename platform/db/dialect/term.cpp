/*
 * Builds SQL fragments together with the kind of their value, and inserts the conversions that a
 * change of kind needs. `converted` is the centre: `make_comparable` and `make_alike` choose a
 * common kind for several terms and pass each through it, while `stored_as` adds the rounding that
 * a column's type asks for. Literals are converted during translation where possible, the rest by
 * functions called when the statement runs.
 */
#include "platform/db/dialect/term.h"

#include <cmath>

#include "platform/db/driver.h"
#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

Term to_number(const Term& term) {
  // A literal '12' becomes a bare 12 here; a column, or a literal that doesn't parse, is left to
  // the function at run time.
  if (term.literal.is_text()) {
    if (const auto number = parse_number(term.literal.text())) return literal(*number);
  }
  return call("palko_to_number", {term}, Kind::Number);
}

Term to_text(const Term& term) {
  if (term.kind == Kind::Date) return call("palko_date_to_text", {term, literal("DD-MON-YY")}, Kind::Text);
  if (term.kind != Kind::Whole) return call("palko_to_text", {term}, Kind::Text);
  // A whole literal becomes a quoted text, 5 turning into '5', with no cast to run.
  if (term.literal.is_number()) return literal(term.sql);
  return {"CAST(" + term.sql + " AS TEXT)", Kind::Text};
}

}  // namespace

std::string quoted_name(std::string_view name) { return '"' + replace_all(name, "\"", "\"\"") + '"'; }

std::string comma_list(const Terms& terms) {
  std::string list;
  for (const Term& term : terms) list += (list.empty() ? "" : ", ") + term.sql;
  return list;
}

Term literal(const Value& value) {
  if (value.is_null()) return {.sql = "NULL", .always_null = true};
  Term term{.never_null = true, .literal = value};
  if (value.is_number()) {
    const double number = value.number();
    term.sql = number_to_string(number);
    // 3.0 is Whole and 2.5 is Number; from 1e18 up a value counts as Number even without a
    // fraction.
    term.kind = number == std::trunc(number) && std::abs(number) < 1e18 ? Kind::Whole : Kind::Number;
  } else {
    term.sql = sql_literal(value.text());
    term.kind = Kind::Text;
  }
  return term;
}

Term call(std::string_view function, const Terms& arguments, Kind result) {
  return {std::string(function) + "(" + comma_list(arguments) + ")", result};
}

Term null_if_empty(const Term& text) { return {"nullif(" + text.sql + ", '')", Kind::Text}; }

Term as_decimal(const Term& number) {
  return number.kind == Kind::Number ? call("palko_decimal", {number}, Kind::Number) : number;
}

Term converted(const Term& term, Kind kind) {
  if (kind == Kind::Unknown || term.sql == "NULL") return term;
  if (term.kind != Kind::Unknown && alike(term.kind, kind)) return term;
  if (kind == Kind::Text) return to_text(term);
  // Text was dealt with above, so the target is a number or a date, and a term of either sort that
  // is not alike must be the other one.
  if (term.kind == Kind::Date || is_numeric(term.kind)) {
    throw DatabaseError("inconsistent types: a date and a number do not mix");
  }
  return kind == Kind::Date ? call("palko_to_date", {term}, Kind::Date) : to_number(term);
}

void make_comparable(Terms& terms) {
  Kind common = Kind::Unknown;
  for (const Term& term : terms) {
    // Text never sets the common kind. When all terms are text it stays Unknown, and `converted`
    // then changes nothing.
    if (term.kind != Kind::Unknown && term.kind != Kind::Text) common = term.kind;
  }
  for (Term& term : terms) term = converted(term, common);
}

Kind make_alike(Terms& terms) {
  Kind common = Kind::Unknown;
  for (const Term& term : terms) common = either(common, term.kind);
  for (Term& term : terms) {
    term = converted(term, common);
    // A Whole common kind can still widen: beside 1, a term of unknown kind turns into a
    // `palko_to_number` call, which may give a fraction, so the result is Number.
    common = either(common, term.kind);
  }
  return common;
}

Term stored_as(const Term& term, const Type& type) {
  const Term value = converted(term, type.kind());
  // Only a value that may have a fraction is rounded: NUMBER(12,2) rounds to 2 places and
  // NUMBER(5) to 0, while a bare NUMBER keeps the value as it is.
  if (value.kind != Kind::Number || (type.kind() != Kind::Whole && !type.scale)) return value;
  return call("palko_round", {value, literal(type.scale.value_or(0))}, type.kind());
}

}  // namespace palko::dialect

// A translated expression: SQLite's text for it, and what is known of its value. The conversions that the
// server makes by itself are spelled out here, and only where the kinds call for one, because an operand
// left bare is one that an index can serve.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dialect/types.h"
#include "platform/runtime/value.h"

namespace palko::dialect {

struct Term {
  // How tightly the text binds. SQLite's parser has a short stack, so no bracket is printed without need.
  enum class Rank { Or, And, Not, Comparison, Sum, Product, Atom };

  std::string sql;
  Kind kind = Kind::Unknown;
  Rank rank = Rank::Atom;
  bool never_null = false;
  bool always_null = false;  // the NULL literal, or an input bound to NULL
  Value literal{};           // null unless the term is a literal

  // The text, fit to be an operand of that rank.
  std::string at(Rank needed) const { return rank < needed ? "(" + sql + ")" : sql; }
  std::string operand() const { return at(Rank::Sum); }
};

using Terms = std::vector<Term>;

std::string quoted_name(std::string_view name);
std::string comma_list(const Terms& terms);

Term literal(const Value& value);
Term call(std::string_view function, const Terms& arguments, Kind result);
// For a text that may come out empty, which the server takes as NULL.
Term null_if_empty(const Term& text);
// Drops the binary noise that arithmetic on fractions leaves, so that 0.07 * 100 is 7.
Term as_decimal(const Term& number);

// Throws `DatabaseError` where the server has no conversion: between dates and numbers.
Term converted(const Term& term, Kind kind);
// Converts all of them to the kind in which they are compared: text gives way to a number or a date.
void make_comparable(Terms& terms);
// Converts all of them to the kind of the first that has one, and gives the kind of any one of them.
Kind make_alike(Terms& terms);
// As a column of that type holds it: converted, and rounded to the column's scale.
Term stored_as(const Term& term, const Type& type);

}  // namespace palko::dialect

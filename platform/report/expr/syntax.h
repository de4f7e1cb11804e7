// The expression language of computed fields, filters and graphs, as a tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace palko::report {

// clang-format off
enum class Operation {
  Literal, Name,
  Column, Argument, Field,  // what a name becomes once it is resolved
  Add, Subtract, Multiply, Divide,
  Equal, Unequal, Less, LessOrEqual, Greater, GreaterOrEqual, In, And, Or,
  If, IsNull, String, Number, Mid, Left, Right, Round, Ceiling,
  Sum, Count, Avg,
  GetRow, Page, PageCount, Today,
};
// clang-format on

struct Node {
  Operation operation = Operation::Literal;
  Value value{};  // a literal, or a name in lower case
  std::vector<Node> operands{};
  size_t level = 0;  // the group level that an aggregate ranges over; 0 for all rows
  size_t slot = 0;   // which column, argument, field or aggregate, once resolved

  bool is_aggregate() const;
  bool contains_aggregate() const;
};

// Whether the whole text is one comment. Such an expression is null.
bool is_commented_out(std::string_view expression);

// Throws `Error` when the text is malformed.
Node parse_expression(std::string_view expression);

}  // namespace palko::report

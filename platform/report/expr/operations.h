// The operators and functions whose result depends on their operands alone.
// A truth value is 1 or 0. A null operand gives null, and so does a division by zero.
#pragma once

#include "platform/report/expr/syntax.h"

namespace palko::report {

// A number, or the number that a text spells.
std::optional<double> as_number(const Value& value);

// Null is neither true nor false.
bool is_true(const Value& value);
bool is_false(const Value& value);

// Operands that the operation doesn't have are null.
Value operate(Operation operation, const Value& first, const Value& second, const Value& third = kNull);

}  // namespace palko::report

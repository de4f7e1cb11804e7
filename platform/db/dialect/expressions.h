// Translates values and conditions.
#pragma once

#include "platform/db/dialect/scope.h"

namespace palko::dialect {

Term translate(const Expression& expression, Scope& scope);
Terms translate(const Expressions& expressions, Scope& scope);

// " WHERE a AND b" for the keyword "WHERE"; empty without conditions.
std::string clause(std::string_view keyword, const Terms& conditions);

// Whether it has the same value for every row.
bool is_constant(const Expression& expression);

}  // namespace palko::dialect

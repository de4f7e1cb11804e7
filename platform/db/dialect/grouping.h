// The server refuses a column that is neither grouped nor aggregated, where SQLite would take its value
// from any row of the group.
#pragma once

#include "platform/db/dialect/scope.h"

namespace palko::dialect {

bool has_aggregate(const Expression& expression);

// Throws `DatabaseError` unless the expression has one value for each group of those keys.
void require_grouped(const Expression& expression, const Expressions& keys, const Scope& scope);

}  // namespace palko::dialect

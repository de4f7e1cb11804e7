// Rewrites the server's outer joins. The conditions that mark a table with (+) join it; the unmarked ones
// filter the joined rows afterwards.
#pragma once

#include <string>

#include "platform/db/dialect/scope.h"

namespace palko::dialect {

// " FROM ... WHERE ..." for a scope that holds a table for each of `from`. Marks the optional ones there.
std::string from_and_where(const std::vector<Source>& from, const Expressions& where, Scope& scope);

}  // namespace palko::dialect

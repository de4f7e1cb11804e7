// The server's functions, each in terms of SQLite's own where those give the same answer. The "palko_"
// functions that stand in for the rest are supplied by the driver.
#pragma once

#include <string_view>

#include "platform/db/dialect/term.h"

namespace palko::dialect {

// Names are in upper case.
bool is_aggregate(std::string_view name);

// Throws `DatabaseError` for an unknown function, or for arguments that it doesn't take.
Term function_call(std::string_view name, Terms arguments);
// Count without arguments counts rows.
Term aggregate_call(std::string_view name, const Terms& arguments, bool distinct);

}  // namespace palko::dialect

// Reads a statement of the server's dialect.
#pragma once

#include <string_view>

#include "platform/db/dialect/syntax.h"

namespace palko::dialect {

// Throws `DatabaseError` at the first thing that it doesn't understand, and at nesting beyond all reason.
Statement parse(std::string_view statement);

}  // namespace palko::dialect

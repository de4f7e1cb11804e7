// The tables that the server has without anyone making them: DUAL, USER_OBJECTS and USER_TAB_COLUMNS.
#pragma once

#include <optional>
#include <string_view>

#include "platform/db/dialect/scope.h"

namespace palko::dialect {

// The table with its present rows written out; nothing for any other name.
std::optional<ScopeTable> dictionary_table(std::string_view name, Context& context);

}  // namespace palko::dialect

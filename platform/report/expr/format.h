// Display formats and code tables: how a value is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace palko::report {

// A number goes through a format such as "0.00" or "#,##,##0", rounded half away from zero, and a date
// through one such as "dd, mmmm yyyy hh:mm AM/PM". A value that the format isn't meant for is shown plain, as
// it is by
// "[general]" and the empty format. Null shows as nothing.
std::string format_value(const Value& value, std::string_view format);

// The label that a code table ("Yes\t1/No\t0/") has for the value, if any.
std::optional<std::string> code_label(std::string_view code_table, const Value& value);

}  // namespace palko::report

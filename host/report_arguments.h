// A report's arguments as the user writes them: TYear=2010-11 TMgt=1,2,3.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/report/report.h"

namespace palko {

// The two sides of NAME=VALUE. Throws `UsageError` for any other word.
std::pair<std::string, std::string> split_assignment(const std::string& word);

// The values in the definition's order. Names match in any case, and a number that is left out is null.
// Throws `UsageError` for an unknown or repeated name, a value of the wrong type and a missing text.
std::vector<report::ArgumentValue> parse_report_arguments(const report::Definition& definition,
                                                          const std::vector<std::string>& words);

}  // namespace palko

// Checks of what the user typed. Each throws `UsageError` before any file is touched.
#pragma once

#include <stdexcept>
#include <string>

namespace palko {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Of the form 2009-10: a year and the last two digits of the next.
void check_academic_year(const std::string& text);
// Two letters or digits.
void check_state_code(const std::string& text);

}  // namespace palko

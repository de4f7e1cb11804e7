/*
 * Rejects malformed arguments by throwing `UsageError` with the typed text quoted.
 */
#include "host/usage.h"

#include <algorithm>
#include <cctype>

namespace palko {

void check_academic_year(const std::string& text) {
  const auto is_digit = [](unsigned char c) { return std::isdigit(c) != 0; };
  // The tests before `stoi` leave it only digits to read, so it can't throw. 1999-00 passes: (1999
  // + 1) % 100 is 0.
  if (text.size() != 7 || text[4] != '-' || std::ranges::count_if(text, is_digit) != 6 ||
      (std::stoi(text) + 1) % 100 != std::stoi(text.substr(5))) {
    throw UsageError("'" + text + "' is no academic year of the form 2009-10");
  }
}

void check_state_code(const std::string& text) {
  if (text.size() != 2 || !std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; })) {
    throw UsageError("'" + text + "' is no state code of two letters or digits");
  }
}

}  // namespace palko

// Spreadsheets guess the type of a cell of CSV, text, DIF or HTML from its look, and run one that looks like
// a formula. An apostrophe in front of it tells them that it is text.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace palko::report {

// A name that merely begins with a sign calls nothing, and stays as it is.
inline bool reads_as_formula(std::string_view text) {
  if (text.empty()) return false;
  const bool is_sign = text[0] == '+' || text[0] == '-' || text[0] == '@';
  return text[0] == '=' || (is_sign && text.find_first_of("(|!") != text.npos);
}

inline std::string guarded_text(const Value& cell) {
  const std::string text = cell.to_string();
  return reads_as_formula(text) ? '\'' + text : text;
}

}  // namespace palko::report

// What a retrieved list shows, line by line.
#pragma once

#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {

inline report::Report retrieve_list(Census& census, const std::string& name) {
  report::ArgumentValue managements = kNull;
  if (name.ends_with("_g")) managements = report::NumberList{1, 2};
  return census.retrieve("cardcalc", name, {kYear, kNull, managements, kNull});
}

// The texts of a band at a row, with "|" between them. A hidden one is empty.
inline std::string shown(const report::Report& list, const report::Band& band, size_t row) {
  std::vector<std::string> texts;
  for (const report::Object& object : band.objects) {
    if (std::holds_alternative<report::Line>(object.kind)) continue;
    texts.push_back(list.is_visible(object, {row}) ? list.display_text(object, {row}) : "");
  }
  return join(texts, "|");
}

inline std::string detail(const report::Report& list, size_t row) {
  return shown(list, list.definition().detail, row);
}
inline std::string summary(const report::Report& list) { return shown(list, list.definition().summary, 0); }

// An expression's value in every row, with blanks between them.
inline std::string values(const report::Report& list, const std::string& expression) {
  std::vector<std::string> texts;
  for (size_t row = 0; row < list.rows().size(); ++row)
    texts.push_back(list.evaluate(expression, {row}).to_string());
  return join(texts, " ");
}

}  // namespace palko

// What a retrieved district report holds, in a form that a test can compare at a glance.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {

// The named columns or expressions of every row, one line a row, with blanks between the values.
inline std::vector<std::string> lines_of(const report::Report& report, const std::string& columns) {
  std::vector<std::string> lines;
  for (size_t row = 0; row < report.rows().size(); ++row) {
    std::vector<std::string> values;
    for (const std::string& column : expand(columns))
      values.push_back(report.evaluate(column, {row}).to_string());
    lines.push_back(join(values, " "));
  }
  return lines;
}

// What the objects of a band show at a row, with "|" between them; lines and empty texts are left out.
inline std::string shown_in(const report::Report& report, const report::Band& band, size_t row = 0) {
  std::vector<std::string> texts;
  for (const report::Object& object : band.objects) {
    if (std::holds_alternative<report::Line>(object.kind) || !report.is_visible(object, {row})) continue;
    const std::string text(trimmed(report.display_text(object, {row})));
    if (!text.empty()) texts.push_back(text);
  }
  return join(texts, "|");
}

}  // namespace palko

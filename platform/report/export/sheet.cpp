/*
 * Turns the column names into a heading row and into identifiers that fit a format's longest name.
 */
#include "platform/report/export/sheet.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/text.h"

namespace palko::report {

Sheet::Sheet(const Report& report, Headings headings)
    : report_(report), heading_lines_(headings == Headings::With ? 1 : 0) {
  // Filled even without headings, since `heading_lines_` alone decides whether `line` gives it
  // out.
  for (const ResultColumn& column : columns()) headings_.emplace_back(column.name);
}

std::vector<std::string> Sheet::field_names(size_t longest) const {
  std::vector<std::string> names;
  for (const ResultColumn& column : columns()) {
    std::string stem = to_upper(column.name);
    std::ranges::replace_if(
        stem, [](unsigned char c) { return c > 127 || !std::isalnum(c); }, '_');
    // An empty name gets its F here too, as its `stem[0]` is the terminating null.
    if (!std::isalpha(stem[0])) stem.insert(0, "F");
    std::string name = stem.substr(0, longest);
    // With `longest` at 10, two columns called "Customer name" become CUSTOMER_N and CUSTOMER_2:
    // the stem is cut further to make room for the suffix.
    for (int count = 2; std::ranges::find(names, name) != names.end(); ++count) {
      const std::string suffix = "_" + std::to_string(count);
      name = stem.substr(0, longest - suffix.size()) + suffix;
    }
    names.push_back(name);
  }
  return names;
}

}  // namespace palko::report

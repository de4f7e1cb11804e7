/*
 * Turns brace patterns into lists of names by recursion: the first brace of a pattern gives way to
 * each of its choices in turn, and each result is expanded again until no complete brace is left.
 * A finished name goes straight to the shared list.
 */
#include "platform/runtime/names.h"

#include <sstream>

#include "platform/runtime/text.h"

namespace palko {
namespace {

void spell_out(const std::string& pattern, Names& names) {
  const size_t open = pattern.find('{');
  const size_t close = pattern.find('}', open);
  // Covers a missing "{" too: a search from npos finds nothing.
  if (close == std::string::npos) return names.push_back(pattern);

  const auto choose = [&](const std::string& choice) {
    spell_out(std::string(pattern).replace(open, close - open + 1, choice), names);
  };
  for (const std::string& choice : split(pattern.substr(open + 1, close - open - 1), ',')) {
    if (const size_t dots = choice.find(".."); dots != std::string::npos) {
      const int last = std::stoi(choice.substr(dots + 2));
      // stoi stops at the dots, so "8..10" starts at 8. A range that runs downwards adds no name.
      for (int n = std::stoi(choice); n <= last; ++n) choose(std::to_string(n));
    } else {
      choose(choice);
    }
  }
}

}  // namespace

Names expand(std::string_view patterns) {
  Names names;
  std::istringstream words{std::string(patterns)};
  for (std::string pattern; words >> pattern;) spell_out(pattern, names);
  return names;
}

std::string listed(const Names& names, std::string_view form, std::string_view separator) {
  Names items;
  for (const std::string& name : names) items.push_back(replace_all(form, "$", name));
  return join(items, separator);
}

}  // namespace palko

/*
 * Turns the words of a command line into the values that a report takes. The words are gathered by
 * lower-cased name in a map seeded from the definition, then read back in the definition's order
 * and converted by type. The user may therefore write them in any order.
 */
#include "host/report_arguments.h"

#include <map>

#include "host/usage.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

using report::ArgumentType;

report::ArgumentValue parse_value(const report::Argument& argument, const std::string& text) {
  if (argument.type == ArgumentType::Text) {
    if (text.empty()) throw UsageError("the argument " + argument.name + " is missing");
    // Only the end of the name counts: TYear and prev_year are checked, a name like year_from is
    // not.
    if (to_lower(argument.name).ends_with("year")) check_academic_year(text);
    return Value(text);
  }
  // Text has returned or thrown by now, so an empty number or list becomes null, whether left out
  // or written as "TMgt=".
  if (text.empty()) return kNull;

  const auto number = [&](const std::string& piece) {
    if (const auto parsed = parse_number(piece)) return *parsed;
    throw UsageError("the argument " + argument.name + " is given '" + piece + "', which is no number");
  };
  if (argument.type == ArgumentType::Number) return Value(number(text));
  report::NumberList list;
  for (const std::string& piece : split(text, ',')) list.push_back(number(piece));
  return list;
}

}  // namespace

std::pair<std::string, std::string> split_assignment(const std::string& word) {
  const size_t sign = word.find('=');
  // Only the first sign splits: A=b=c gives A and b=c. An empty value passes here.
  if (sign == 0 || sign == std::string::npos)
    throw UsageError("'" + word + "' is not of the form NAME=VALUE");
  return {word.substr(0, sign), word.substr(sign + 1)};
}

std::vector<report::ArgumentValue> parse_report_arguments(const report::Definition& definition,
                                                          const std::vector<std::string>& words) {
  std::map<std::string, std::optional<std::string>> given;
  // Makes an empty slot for each argument. A name without a slot is unknown, and a filled slot
  // shows a repeat, even if it was filled with an empty value.
  for (const report::Argument& argument : definition.arguments) given[to_lower(argument.name)];
  for (const std::string& word : words) {
    const auto [name, text] = split_assignment(word);
    const auto slot = given.find(to_lower(name));
    if (slot == given.end()) throw UsageError(definition.name + " has no argument " + name);
    if (slot->second) throw UsageError("the argument " + name + " is given twice");
    slot->second = text;
  }

  std::vector<report::ArgumentValue> values;
  for (const report::Argument& argument : definition.arguments) {
    values.push_back(parse_value(argument, given[to_lower(argument.name)].value_or("")));
  }
  return values;
}

}  // namespace palko

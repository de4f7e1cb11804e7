/*
 * Reads declared types into a name, a size and a scale, prints them back, and sorts them into
 * kinds. Both directions between names and kinds use one table, in which the order matters.
 */
#include "platform/db/dialect/types.h"

#include <utility>

#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace palko::dialect {
namespace {

// The first name of a kind is its plainest.
constexpr std::pair<std::string_view, Kind> kTypeNames[] = {
    {"NUMBER", Kind::Number}, {"INTEGER", Kind::Whole}, {"VARCHAR2", Kind::Text}, {"DATE", Kind::Date},
    {"VARCHAR", Kind::Text},  {"CHAR", Kind::Text},     {"TEXT", Kind::Text},     {"REAL", Kind::Number},
};

std::optional<int> small_number(std::string_view text) {
  const auto number = parse_number(text);
  // The range is tested before the cast, which would be undefined for a number too big for an int.
  // A negative number gives nothing.
  return number && *number >= 0 && *number < 1e9 ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace

Type Type::from_text(std::string_view declared) {
  const size_t open = declared.find('(');
  Type type{to_upper(trimmed(declared.substr(0, open)))};
  if (open == declared.npos) return type;
  // For number(12,2) the name is NUMBER, the size 12 and the scale 2.
  const auto sizes = split(declared.substr(open + 1, declared.find(')') - open - 1), ',');
  if (!sizes.empty()) type.size = small_number(sizes[0]);
  if (sizes.size() > 1) type.scale = small_number(sizes[1]);
  return type;
}

Type Type::of(Kind kind) {
  for (const auto& [name, its_kind] : kTypeNames) {
    if (its_kind == kind) return {std::string(name)};
  }
  return {};
}

std::string Type::text() const {
  if (!size) return name;
  return name + "(" + std::to_string(*size) + (scale ? "," + std::to_string(*scale) : "") + ")";
}

Kind Type::kind() const {
  // NUMBER(5) and NUMBER(5,0) are Whole, but a bare NUMBER may hold fractions and falls through to
  // the table.
  if (name == "NUMBER" && size && scale.value_or(0) == 0) return Kind::Whole;
  for (const auto& [its_name, kind] : kTypeNames) {
    if (its_name == name) return kind;
  }
  return Kind::Unknown;
}

}  // namespace palko::dialect

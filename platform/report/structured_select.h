// The structured select notation: a retrieve statement as a list of clauses, which the engine turns into SQL.
//
//   STRUCTURED(
//     TABLE("Orders") TABLE("Towns")
//     COLUMN("Orders.Id") COMPUTED("Upper( Towns.Name )" "Town")
//     JOIN("Orders.Town" "=" "Towns.Id" "right")
//     CONDITION("Orders.Year" "=" ":Year" "And")
//     ORDER("Orders.Id" "ascending")
//     ARGUMENT("Year" "text") )
//
// A double quote inside a text is doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/report/model.h"

namespace palko::report {

struct StructuredSelect {
  // A table-qualified column or, with an alias, a computed column.
  struct Item {
    std::string expression{}, alias{};
    bool operator==(const Item&) const = default;
  };
  // The side whose row may be missing.
  enum class Outer { None, Left, Right };
  struct Join {
    std::string left{}, right{};
    Outer outer = Outer::None;
    std::string comparison = "=";
    bool operator==(const Join&) const = default;
  };
  struct Condition {
    std::string left{}, comparison{}, right{};
    std::string connective = "And";  // to the next condition
    bool operator==(const Condition&) const = default;
  };

  std::vector<std::string> tables{};
  std::vector<Item> columns{};
  std::vector<Join> joins{};
  std::vector<Condition> conditions{};
  std::vector<SortKey> order{};
  std::vector<Argument> arguments{};
  bool operator==(const StructuredSelect&) const = default;

  static bool is_notation(std::string_view statement);
  // Throws `Error` when the text is malformed.
  static StructuredSelect parse(std::string_view notation);
  // What a definition keeps as its statement.
  std::string notation() const;
  // The joins hold whatever the connectives between the conditions are.
  std::string sql() const;
};

}  // namespace palko::report

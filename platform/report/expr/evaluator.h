// The values of one definition's expressions over its rows. An expression is parsed once, and an aggregate
// is computed once for each of its ranges.
#pragma once

#include <unordered_map>

#include "platform/report/expr/syntax.h"
#include "platform/report/report.h"
#include "platform/report/rows.h"

namespace palko::report {

// A name means a named computed field, else a result column, else an argument. Inside a field's own
// expression its name skips the field, so a field can stand in for the column of the same name.
class Evaluator {
 public:
  // Refuses fields that refer to themselves or to nothing. What it is given must outlive it.
  Evaluator(const Definition& definition, const Rows& rows, const std::vector<ArgumentValue>& arguments);

  // Throws `Error` unless the expression is sound.
  void check(const std::string& expression) { resolved(expression); }
  Value evaluate(const std::string& expression, const Place& place);
  Value field(const std::string& name, const Place& place);

  // Must follow every change of the rows or the arguments.
  void forget_results();

 private:
  // The size of a tree with every field that it names written out.
  struct Extent {
    size_t nodes = 1, depth = 1;
  };
  struct Field {
    enum class Stage { Parsed, Resolving, Resolved };
    Node tree;
    Stage stage = Stage::Parsed;
    Extent extent{};
  };

  const Node& resolved(const std::string& expression);
  Extent resolve(Node& node, std::string_view owner, size_t depth);
  Extent resolve_name(Node& node, std::string_view owner, size_t depth);
  Extent resolve_field(const std::string& name, size_t depth);

  Value value_of(const Node& node, const Place& place);
  Value membership(const Node& node, const Place& place);
  Value aggregate(const Node& node, size_t row);

  const Definition& definition_;
  const Rows& rows_;
  const std::vector<ArgumentValue>& arguments_;
  std::vector<Field> fields_;
  std::unordered_map<std::string, size_t> field_slots_;
  std::unordered_map<std::string, Node> expressions_;
  // For each aggregate, its results by the first row of their range.
  std::vector<std::unordered_map<size_t, Value>> aggregates_;
  // One moment for the whole report, so that its pages agree.
  DateTime today_ = DateTime::now();
};

}  // namespace palko::report

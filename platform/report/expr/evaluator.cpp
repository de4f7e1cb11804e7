/*
 * Computes expressions in two stages. Resolving walks a parsed tree once, replaces its names by
 * the positions of fields, columns and arguments, gives each aggregate a slot for its results, and
 * refuses circles and oversized trees. Evaluating then follows those positions without looking up
 * names. The constructor resolves the computed fields, while other expressions are resolved at
 * their first use and kept by their text.
 */
#include "platform/report/expr/evaluator.h"

#include <algorithm>

#include "platform/report/contents.h"
#include "platform/report/expr/operations.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

// Fields that name fields can multiply; beyond these bounds the stack or the user's patience would run out.
constexpr size_t kMostNodes = 100'000;
constexpr size_t kMostDepth = 1'200;

// Sizes can double from field to field. If each field adds the one before it to itself, starting
// from a literal, they run 1, 5, 13, 29, and the fifteenth after the literal would have 131,069
// nodes and is refused.
void require_bounded(size_t nodes, size_t depth) {
  if (nodes > kMostNodes || depth > kMostDepth) throw Error("an expression is too involved");
}

}  // namespace

Evaluator::Evaluator(const Definition& definition, const Rows& rows,
                     const std::vector<ArgumentValue>& arguments)
    : definition_(definition), rows_(rows), arguments_(arguments) {
  for (const Object* object : objects_of(definition)) {
    const auto* computed = std::get_if<Computed>(&object->kind);
    if (!computed || object->name.empty()) continue;
    // The slot is the field's coming position, so it must be taken before the push. Of two fields
    // with the same name the first keeps it, as `emplace` doesn't overwrite.
    field_slots_.emplace(to_lower(object->name), fields_.size());
    fields_.push_back({parse_expression(computed->expression)});
  }
  // Waits until all fields are parsed, since one may name a later one. From here on `fields_` no
  // longer grows, so references into it hold.
  for (const auto& [name, slot] : field_slots_) resolve_field(name, 0);
}

Value Evaluator::evaluate(const std::string& expression, const Place& place) {
  return value_of(resolved(expression), place);
}

Value Evaluator::field(const std::string& name, const Place& place) {
  const auto found = field_slots_.find(to_lower(name));
  if (found == field_slots_.end()) throw Error("there is no computed field " + name);
  return value_of(fields_[found->second].tree, place);
}

void Evaluator::forget_results() {
  // The maps are emptied but not removed, because resolved trees keep their slots as indexes into
  // `aggregates_`.
  for (auto& results : aggregates_) results.clear();
  today_ = DateTime::now();
}

const Node& Evaluator::resolved(const std::string& expression) {
  if (const auto known = expressions_.find(expression); known != expressions_.end()) return known->second;
  Node tree = parse_expression(expression);
  resolve(tree, "", 0);
  // Kept only after it has resolved, so a faulty expression throws at each use. The reference
  // outlasts later insertions, which don't move the elements of an `unordered_map`.
  return expressions_.emplace(expression, std::move(tree)).first->second;
}

Evaluator::Extent Evaluator::resolve(Node& node, std::string_view owner, size_t depth) {
  // Bounds this recursion itself, before any size is known. The check in the loop bounds the later
  // evaluation, where a field that was resolved earlier counts with its stored extent.
  require_bounded(0, depth);
  if (node.operation == Operation::Name) return resolve_name(node, owner, depth);
  if (node.is_aggregate()) {
    if (node.level > definition_.groups.size())
      throw Error("there is no group " + std::to_string(node.level));
    node.slot = aggregates_.size();
    aggregates_.emplace_back();
  }
  Extent extent;
  for (Node& operand : node.operands) {
    const Extent inner = resolve(operand, owner, depth + 1);
    extent = {extent.nodes + inner.nodes, std::max(extent.depth, inner.depth + 1)};
    require_bounded(extent.nodes, extent.depth);
  }
  return extent;
}

Evaluator::Extent Evaluator::resolve_name(Node& node, std::string_view owner, size_t depth) {
  // A copy, since the node that holds the name is overwritten below while the name is still
  // needed.
  const std::string name = node.value.text();
  const auto column = position_of(definition_.columns, name);
  const auto argument = position_of(definition_.arguments, name);
  // The field "price" with the expression "price * 2" reads the column price. Without such a
  // column or argument, the name leads back to the field, and `resolve_field` reports the circle.
  if (field_slots_.contains(name) && (name != owner || !(column || argument))) {
    node = {.operation = Operation::Field, .slot = field_slots_.at(name)};
    const Extent inner = resolve_field(name, depth + 1);
    require_bounded(inner.nodes, inner.depth + 1);
    return {inner.nodes + 1, inner.depth + 1};
  }
  if (!column && !argument) throw Error("there is no column, computed field or argument " + name);
  if (!column && definition_.arguments[*argument].type == ArgumentType::NumberList) {
    throw Error("the number list " + name + " can't be used in an expression");
  }
  node = {.operation = column ? Operation::Column : Operation::Argument,
          .slot = column ? *column : *argument};
  return {};
}

Evaluator::Extent Evaluator::resolve_field(const std::string& name, size_t depth) {
  Field& field = fields_[field_slots_.at(name)];
  // With a = b + 1 and b = a, resolving a starts b, which comes back to a while that is still at
  // this stage.
  if (field.stage == Field::Stage::Resolving) throw Error("the computed field " + name + " refers to itself");
  if (field.stage == Field::Stage::Parsed) {
    field.stage = Field::Stage::Resolving;
    field.extent = resolve(field.tree, name, depth);
    field.stage = Field::Stage::Resolved;
  }
  return field.extent;
}

Value Evaluator::value_of(const Node& node, const Place& place) {
  const auto operand = [&](size_t index) {
    return index < node.operands.size() ? value_of(node.operands[index], place) : Value();
  };
  switch (node.operation) {
    case Operation::Literal:
      return node.value;
    case Operation::Column:
      return rows_.value(place.row, node.slot);
    case Operation::Argument:
      // An argument that was not supplied counts as null. `std::get` would throw on a number list,
      // but `resolve_name` refuses arguments of that type.
      return node.slot < arguments_.size() ? std::get<Value>(arguments_[node.slot]) : kNull;
    case Operation::Field:
      return value_of(fields_[node.slot].tree, place);
    case Operation::If:
      // Only the chosen branch is evaluated, so an error in the other one doesn't surface.
      return operand(is_true(operand(0)) ? 1 : 2);
    case Operation::In:
      return membership(node, place);
    case Operation::Sum:
    case Operation::Count:
    case Operation::Avg:
      return aggregate(node, place.row);
    case Operation::GetRow:
      return place.row < rows_.all().size() ? place.row + 1 : 0;
    case Operation::Page:
      return place.page;
    case Operation::PageCount:
      return place.page_count;
    case Operation::Today:
      return today_;
    default:
      return operate(node.operation, operand(0), operand(1), operand(2));
  }
}

Value Evaluator::membership(const Node& node, const Place& place) {
  const Value sought = value_of(node.operands.front(), place);
  Value found = false;
  for (size_t i = 1; i < node.operands.size() && !is_true(found); ++i) {
    // Folded through `operate` rather than in a bool, so that comparisons with null follow its
    // rules for Equal and Or.
    found =
        operate(Operation::Or, found, operate(Operation::Equal, sought, value_of(node.operands[i], place)));
  }
  return found;
}

// Nulls are passed over: a range without a value has the sum 0 and no mean.
Value Evaluator::aggregate(const Node& node, size_t row) {
  const auto [first, end] = rows_.range(node.level, row);
  // The reference stays valid while the operand is evaluated, even if that holds aggregates: slots
  // are added in `resolve` only.
  auto& results = aggregates_[node.slot];
  if (const auto known = results.find(first); known != results.end()) return known->second;

  long double sum = 0;
  size_t count = 0;
  for (size_t at = first; at < end; ++at) {
    // Only the row is passed on. The result is kept by its range and reused on other pages, so it
    // has no page of its own.
    const Value value = value_of(node.operands.front(), {.row = at});
    count += !value.is_null();
    if (node.operation != Operation::Count) sum += as_number(value).value_or(0);
  }
  // The values 4, null and 8 have the count 2, the sum 12 and the mean 6.
  if (node.operation == Operation::Avg) return results[first] = count > 0 ? Value(sum / count) : kNull;
  return results[first] = node.operation == Operation::Sum ? Value(sum) : Value(count);
}

}  // namespace palko::report

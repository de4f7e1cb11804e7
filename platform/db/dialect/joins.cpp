/*
 * Builds FROM and WHERE, turning conditions marked with (+) into LEFT JOINs. `sort_conditions`
 * gives each marked condition to the table that it marks and keeps the others as filters.
 * `from_and_where` adds the joins written out in the query, then places the tables one by one,
 * each after those that its marked conditions read.
 */
#include "platform/db/dialect/joins.h"

#include <algorithm>

#include "platform/db/dialect/expressions.h"
#include "platform/db/driver.h"

namespace palko::dialect {
namespace {

using Tables = std::set<size_t>;

// An empty `on` means that the table isn't outer-joined.
struct Join {
  Expressions on;
  Tables after;  // the other tables that `on` reads
};

// Takes the marks off a condition, noting the tables of its marked and its unmarked columns.
void unmark(Expression& expression, const Scope& scope, Tables& marked, Tables& unmarked) {
  if (expression.is == Expression::Is::Column) {
    if (const auto place = scope.find(expression)) {
      (expression.outer ? marked : unmarked).insert(place->table);
      expression.outer = false;
    }
  }
  const size_t marked_before = marked.size();
  for (Expression& operand : expression.operands) unmark(operand, scope, marked, unmarked);
  if (expression.is == Expression::Is::Or && marked.size() > marked_before) {
    throw DatabaseError("(+) is not allowed in an operand of OR");
  }
}

// Gives a join for each table, and leaves the conditions that belong to none in `filters`.
std::vector<Join> sort_conditions(const Expressions& where, const Scope& scope, Expressions& filters) {
  std::vector<Join> joins(scope.tables.size());
  // Each condition is copied, as `unmark` changes it. A.Id = B.Id(+) goes to the join of B, with A
  // in its `after`; B.Kind(+) = 5 goes to the same join, and stays there because the first ties B
  // to A.
  for (Expression condition : where) {
    Tables marked, unmarked;
    unmark(condition, scope, marked, unmarked);
    if (marked.size() > 1) throw DatabaseError("a condition may mark only one table with (+)");
    if (marked.empty()) {
      filters.push_back(std::move(condition));
    } else {
      joins[*marked.begin()].on.push_back(std::move(condition));
      joins[*marked.begin()].after.merge(unmarked);
    }
  }
  // Marks that tie a table to no other make no outer join.
  for (Join& join : joins) {
    if (!join.after.empty()) continue;
    filters.insert(filters.end(), join.on.begin(), join.on.end());
    join.on.clear();
  }
  return joins;
}

}  // namespace

std::string from_and_where(const std::vector<Source>& from, const Expressions& where, Scope& scope) {
  Expressions filters;
  std::vector<Join> joins = sort_conditions(where, scope, filters);
  // `from` and `scope.tables` must list the same tables in the same order. `optional` has to be
  // set for all of them before the placing below, which chooses by it.
  for (size_t t = 0; t < from.size(); ++t) {
    for (const Expression& condition : from[t].left_join_on) joins[t].on.push_back(condition);
    scope.tables[t].optional = !joins[t].on.empty();
  }

  std::string sql;
  Tables placed;
  // Places the first table of the wanted sort that is ready, or returns false if none is.
  // `includes` needs both sides sorted, as sets are.
  const auto place_next = [&](bool optional) {
    for (size_t t = 0; t < joins.size(); ++t) {
      const ScopeTable& table = scope.tables[t];
      if (table.optional != optional || placed.contains(t) || !std::ranges::includes(placed, joins[t].after))
        continue;
      sql += placed.empty() ? " FROM " : optional ? " LEFT JOIN " : ", ";
      sql += table.sql + " AS " + table.alias + clause("ON", translate(joins[t].on, scope));
      placed.insert(t);
      return true;
    }
    return false;
  };
  // Plain tables wait for nothing, so they all come before the first LEFT JOIN. Each turn places
  // one table or throws: with A.X(+) = B.X and B.Y(+) = A.Y, each waits for the other.
  while (placed.size() < joins.size()) {
    if (!place_next(false) && !place_next(true))
      throw DatabaseError("tables cannot be outer-joined to each other");
  }
  return sql + clause("WHERE", translate(filters, scope));
}

}  // namespace palko::dialect

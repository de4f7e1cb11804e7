/*
 * Checks a grouped query by walking each expression from the outside in, and stops at the first
 * part that is an aggregate or equals a key.
 */
#include "platform/db/dialect/grouping.h"

#include <algorithm>

#include "platform/db/dialect/functions.h"
#include "platform/db/driver.h"
#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

using Is = Expression::Is;

bool aggregates(const Expression& expression) {
  return expression.is == Is::Call && is_aggregate(expression.name);
}

// Any two placeholders count as the same: a key repeated in the select list is bound twice.
bool same(const Expression& a, const Expression& b, const Scope& scope) {
  // Columns are compared by the place they resolve to, so a name with its table's alias can equal
  // the bare one.
  if (a.is != b.is) return false;
  if (a.is == Is::Placeholder) return true;
  if (!same_name(a.name, b.name) || a.operators != b.operators || a.value != b.value) return false;
  if (a.is == Is::Column) return scope.find(a) == scope.find(b);
  return std::ranges::equal(a.operands, b.operands, [&](auto& x, auto& y) { return same(x, y, scope); });
}

}  // namespace

bool has_aggregate(const Expression& expression) { return expression.contains(aggregates); }

void require_grouped(const Expression& expression, const Expressions& keys, const Scope& scope) {
  if (aggregates(expression)) return;
  // The whole expression is tried before its operands: grouped by Upper( Name ), Upper( Name ) ||
  // 'x' passes while Name alone is refused.
  if (std::ranges::any_of(keys, [&](const Expression& key) { return same(expression, key, scope); })) return;
  // A column that this scope doesn't have is let through.
  if (expression.is == Is::Column && scope.find(expression)) {
    throw DatabaseError("not a GROUP BY expression: " + expression.name);
  }
  for (const Expression& operand : expression.operands) require_grouped(operand, keys, scope);
}

}  // namespace palko::dialect

// Translates queries.
#pragma once

#include <string>
#include <vector>

#include "platform/db/dialect/scope.h"

namespace palko::dialect {

struct TranslatedQuery {
  std::string sql;              // calls its results c1, c2, ...
  std::vector<Column> columns;  // under the dialect's names
  bool one_row = false;         // it aggregates without groups

  // Throws `DatabaseError` unless it has that many columns.
  void expect_width(size_t width) const;
  Term result(size_t column) const;
  // Like `result`, but the statement fails when there is more than one row.
  Term only_result(size_t column) const;
  // A SELECT of terms that are made of those results.
  std::string selecting(const Terms& terms) const;
};

TranslatedQuery translate(const Query& query, Context& context, Scope* enclosing);

// A table, a view or an inline view under a new alias.
ScopeTable scope_table(const Source& source, Context& context, Scope* enclosing);

}  // namespace palko::dialect

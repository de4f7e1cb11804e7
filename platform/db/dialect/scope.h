// The names that an expression can see: the tables of its own SELECT, then those of the enclosing ones.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/dialect/term.h"
#include "platform/db/dialect/translate.h"

namespace palko::dialect {

// What the parts of one statement share.
struct Context {
  Catalog& catalog;
  const std::vector<Kind>& inputs;
  int aliases = 0;
  bool read_dictionary = false;

  // Throws `DatabaseError` when there is none.
  Relation relation(const std::string& name) const;
  // An alias that nothing else in the statement has.
  std::string new_alias(const std::string& stem) {
    return quoted_name(stem + "_" + std::to_string(++aliases));
  }
};

struct ScopeTable {
  std::string name;   // as the statement calls it
  std::string alias;  // as the translation calls it; empty where columns stand bare
  std::string sql;    // what is read
  std::vector<Column> columns;
  std::vector<std::string> column_sql;
  bool optional = false;  // on the outer side of a join

  static ScopeTable of(const Relation& relation);
};

struct Scope {
  struct Place {
    size_t table, column;
    bool operator==(const Place&) const = default;
  };

  Context& context;
  Scope* enclosing = nullptr;
  std::vector<ScopeTable> tables{};

  // ROWNUM counts rows before they are grouped or sorted, so a SELECT that uses it reads its tables through
  // a subquery. This is that subquery's alias, and these are the columns that it must pass on.
  std::string numbered_rows{};
  std::set<std::string> passed_on{};

  // Among this scope's own tables. Throws `DatabaseError` when two have the column.
  std::optional<Place> find(const Expression& column) const;
  Term term(Place place);
  // Looks in the enclosing scopes too. Throws `DatabaseError` when no table has the column.
  Term resolve(const Expression& column);
};

// Throws `DatabaseError` when the relation has no such column.
const Column& column_of(const Relation& relation, const std::string& name);

}  // namespace palko::dialect

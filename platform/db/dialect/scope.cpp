/*
 * Turns column names into the SQL text that reads them. Resolution starts with the tables of the
 * present SELECT and moves outward one enclosing scope at a time, so an inner name hides an outer
 * one. A column found becomes a term that carries its kind and whether it can be NULL. Names that
 * lead nowhere, or to two columns of one scope, end in a `DatabaseError`.
 */
#include "platform/db/dialect/scope.h"

#include "platform/db/driver.h"
#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

[[noreturn]] void refuse_column(const std::string& qualifier, const std::string& name) {
  throw DatabaseError("no such column: " + (qualifier.empty() ? name : qualifier + "." + name));
}

}  // namespace

Relation Context::relation(const std::string& name) const {
  std::optional<Relation> found = catalog.find(name);
  if (!found) throw DatabaseError("no such table or view: " + name, Refusal::NoSuchObject);
  return std::move(*found);
}

ScopeTable ScopeTable::of(const Relation& relation) {
  // `alias` stays empty, so `Scope::term` prints these columns without a qualifier.
  ScopeTable table{.name = relation.name, .sql = quoted_name(relation.name), .columns = relation.columns};
  for (const Column& column : relation.columns) table.column_sql.push_back(quoted_name(column.name));
  return table;
}

std::optional<Scope::Place> Scope::find(const Expression& column) const {
  std::optional<Place> found;
  for (size_t t = 0; t < tables.size(); ++t) {
    if (!column.qualifier.empty() && !same_name(column.qualifier, tables[t].name)) continue;
    for (size_t c = 0; c < tables[t].columns.size(); ++c) {
      if (!same_name(column.name, tables[t].columns[c].name)) continue;
      // The search goes on after a match, because only a full pass over the tables can tell that
      // an unqualified name is ambiguous.
      if (found) throw DatabaseError("ambiguous column: " + column.name);
      found = {t, c};
    }
  }
  return found;
}

Term Scope::term(Place place) {
  const ScopeTable& table = tables[place.table];
  const Column& column = table.columns[place.column];
  std::string sql = (table.alias.empty() ? "" : table.alias + ".") + table.column_sql[place.column];
  if (!numbered_rows.empty()) {
    // The whole text becomes a column name of the subquery: "T_1"."ID" is read as
    // alias."""T_1"".""ID""". `passed_on` grows as terms are made, so the subquery's own list is
    // complete only after the last of them.
    passed_on.insert(sql);
    sql = numbered_rows + "." + quoted_name(sql);
  }
  // An outer join can give NULL even for a NOT NULL column.
  return {.sql = sql, .kind = column.type.kind(), .never_null = column.not_null && !table.optional};
}

Term Scope::resolve(const Expression& column) {
  if (const auto place = find(column)) return term(*place);
  if (!enclosing) refuse_column(column.qualifier, column.name);
  return enclosing->resolve(column);
}

// The result points into `relation`, which must outlive it.
const Column& column_of(const Relation& relation, const std::string& name) {
  for (const Column& column : relation.columns) {
    if (same_name(column.name, name)) return column;
  }
  refuse_column(relation.name, name);
}

}  // namespace palko::dialect

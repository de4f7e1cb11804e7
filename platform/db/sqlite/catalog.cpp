/*
 * Answers the translator's questions about tables and views from SQLite's own schema. A query on
 * the schema finds the relation, and a second one lists its columns.
 */
#include "platform/db/sqlite/catalog.h"

#include "platform/db/dialect/term.h"

namespace palko::sqlite {
namespace {

// The definition is selected for views alone, and its presence is what marks a relation as a view.
// GLOB takes the underscore literally, where LIKE would match any character.
const std::string kRelations =
    "SELECT name, iif(type = 'view', sql, NULL) FROM sqlite_schema "
    "WHERE type IN ('table', 'view') AND name NOT GLOB 'sqlite_*'";

std::string text_at(const Compiled& row, int column) {
  return std::string(text_of(sqlite3_column_value(row.get(), column)));
}

// Describes the present row of `kRelations`.
dialect::Relation described(sqlite3* database, const Compiled& row) {
  const std::string view_definition = text_at(row, 1);
  dialect::Relation relation{.name = text_at(row, 0), .is_view = !view_definition.empty()};
  const std::vector<dialect::Type> view_types = dialect::view_column_types(view_definition);
  const Compiled columns =
      compile(database, "PRAGMA table_info(" + dialect::quoted_name(relation.name) + ")");
  for (size_t i = 0; step(columns.get()); ++i) {
    relation.columns.push_back(
        {.name = text_at(columns, 1),
         .type = i < view_types.size() ? view_types[i] : dialect::Type::from_text(text_at(columns, 2)),
         .not_null = text_at(columns, 3) == "1"});
  }
  return relation;
}

}  // namespace

std::optional<dialect::Relation> Catalog::find(std::string_view name) {
  // The name is recorded whether or not a relation is found.
  const Value wanted = names_asked_.emplace_back(name);
  // Case is ignored in the search, but the relation returned has the name as stored.
  const Compiled row = compile(database_, kRelations + " AND name = ?1 COLLATE NOCASE");
  bind(row.get(), 1, wanted);
  return step(row.get()) ? std::optional(described(database_, row)) : std::nullopt;
}

std::vector<dialect::Relation> Catalog::all() {
  std::vector<dialect::Relation> relations;
  const Compiled row = compile(database_, kRelations + " ORDER BY upper(name)");
  while (step(row.get())) relations.push_back(described(database_, row));
  return relations;
}

}  // namespace palko::sqlite

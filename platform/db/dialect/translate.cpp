/*
 * Writes the SQLite text of a whole statement, one overload of `text` for each kind of body. Names
 * go through the catalog first, then expressions are translated in a scope that holds the written
 * table, and values bound for a column are converted to its type. Tables get CHECK constraints
 * that hold their columns to their kinds. Views carry their column types in a comment, which
 * `view_column_types` reads back from the stored definition.
 */
#include "platform/db/dialect/translate.h"

#include <algorithm>

#include "platform/db/dialect/expressions.h"
#include "platform/db/dialect/queries.h"
#include "platform/db/driver.h"
#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

// `text(const CreateView&)` writes these marks and `view_column_types` searches for them, so views
// already stored in a database depend on their exact spelling.
constexpr std::string_view kTypesOpen = " /* types: ", kTypesClose = " */";

using Columns = std::vector<Column>;

std::string name_list(const Names& names) {
  Names quoted;
  for (const std::string& name : names) quoted.push_back(quoted_name(name));
  return "(" + join(quoted, ", ") + ")";
}

// No names stand for all of the table's columns.
Columns written_columns(const Relation& table, const Names& names) {
  if (names.empty()) return table.columns;
  Columns columns;
  // The column comes from the table, so later text has the table's spelling of the name, and an
  // unknown name throws.
  for (const std::string& name : names) columns.push_back(column_of(table, name));
  return columns;
}

Names names_of(const Columns& columns) {
  Names names;
  for (const Column& column : columns) names.push_back(column.name);
  return names;
}

// SQLite lets the last of two values for one column win.
void require_distinct(const Names& names) {
  std::set<std::string> seen;
  for (const std::string& name : names) {
    // SQLite ignores case in column names, so id and ID count as one.
    if (!seen.insert(to_upper(name)).second) throw DatabaseError("duplicate column: " + name);
  }
}

// The query's results as those columns hold them.
std::string stored_results(const TranslatedQuery& query, Term (TranslatedQuery::*result)(size_t) const,
                           const Columns& columns) {
  // The width is checked before the loop asks for a result per column. `result` is the member
  // function to ask with: INSERT takes every row, while UPDATE passes `only_result` to refuse a
  // second one.
  query.expect_width(columns.size());
  Terms values;
  for (size_t i = 0; i < columns.size(); ++i)
    values.push_back(stored_as((query.*result)(i), columns[i].type));
  return query.selecting(values);
}

// Only SQLite's own functions appear here, so that any program can write to the file.
std::string kind_check(const Column& column) {
  const auto check = [&](const std::string& rule, std::string_view test) {
    // The rule is part of the constraint's name, which SQLite puts in its message when the check
    // fails.
    return " CONSTRAINT " + quoted_name(column.name + " must be " + rule) + " CHECK (" +
           replace_all(test, "$", quoted_name(column.name)) + ")";
  };
  // SQLite sorts numbers before texts and texts before blobs, so the first test refuses numbers
  // and the empty text, and the second refuses blobs. NULL passes, since a CHECK fails only when
  // it is false.
  if (column.type.kind() == Kind::Text) return check("text, and not empty", "$ > '' AND $ < x''");
  if (column.type.kind() == Kind::Date)
    return check("a date", "$ IS date($, '+0 days') OR $ IS datetime($, '+0 days')");
  return check("a number", "$ < ''");  // Every number sorts before every text.
}

// Good for one statement only: the scope, the alias counter and the result kinds build up in its
// members and are not reset.
class StatementTranslator {
 public:
  StatementTranslator(const std::vector<Kind>& inputs, Catalog& catalog) : context_{catalog, inputs} {}

  Translation translated(const Statement& statement) {
    // The text must be made first, because making it fills `results_` and sets `read_dictionary`.
    std::string sql = std::visit([&](const auto& body) { return text(body); }, statement.body);
    return {std::move(sql), results_, !context_.read_dictionary};
  }

 private:
  std::string text(const Query& query) {
    const TranslatedQuery rows = translate(query, context_, nullptr);
    for (const Column& column : rows.columns) results_.push_back(column.type.kind());
    return rows.sql;
  }

  std::string text(const Insert& insert) {
    const Relation table = context_.relation(insert.table);
    const Columns columns = written_columns(table, insert.columns);
    require_distinct(insert.columns);
    const std::string head =
        "INSERT INTO " + quoted_name(table.name) + " " + name_list(names_of(columns)) + " ";
    if (const auto* query = std::get_if<Query>(&insert.rows)) {
      return head + stored_results(translate(*query, context_, nullptr), &TranslatedQuery::result, columns);
    }
    // `scope_` has no tables during an INSERT, so there is no column here for a name to resolve
    // to.
    Terms values = translate(std::get<Expressions>(insert.rows), scope_);
    // A wrong number of values is left as it is, and SQLite refuses it because the column list is
    // always written out.
    for (size_t i = 0; i < std::min(values.size(), columns.size()); ++i)
      values[i] = stored_as(values[i], columns[i].type);
    return head + "VALUES (" + comma_list(values) + ")";
  }

  std::string text(const Update& update) {
    const Relation table = context_.relation(update.target.table);
    // The target must be in scope before any value or condition that names its columns is
    // translated.
    const std::string target = enter(update.target);
    Names settings, written;
    for (const auto& [names, value] : update.assignments) {
      const Columns columns = written_columns(table, names);
      written.insert(written.end(), names.begin(), names.end());
      if (columns.size() == 1) {
        settings.push_back(quoted_name(names[0]) + " = " +
                           stored_as(translate(value, scope_), columns[0].type).sql);
      } else {
        // The subquery gets `scope_` as its enclosing scope, so it can refer to the row being
        // updated.
        const TranslatedQuery row = translate(*value.query, context_, &scope_);
        settings.push_back(name_list(names) + " = (" +
                           stored_results(row, &TranslatedQuery::only_result, columns) + ")");
      }
    }
    // Checked over all assignments together, so that SET a = 1, (b, A) = (...) is refused too.
    require_distinct(written);
    return "UPDATE " + target + " SET " + join(settings, ", ") +
           clause("WHERE", translate(update.where, scope_));
  }

  std::string text(const Delete& deletion) {
    const std::string target = enter(deletion.target);
    return "DELETE FROM " + target + clause("WHERE", translate(deletion.where, scope_));
  }

  std::string text(const CreateTable& table) {
    Names lines;
    for (const auto& [column, default_value] : table.members) {
      std::string line =
          quoted_name(column.name) + " " + column.type.text() + (column.not_null ? " NOT NULL" : "");
      if (default_value)
        line += " DEFAULT (" + stored_as(translate(*default_value, scope_), column.type).sql + ")";
      lines.push_back(line + kind_check(column));
    }
    // SQLite accepts WITHOUT ROWID only for a table that has a primary key.
    const bool keyed = !table.primary_key.empty();
    if (keyed) lines.push_back("PRIMARY KEY " + name_list(table.primary_key));
    return "CREATE TABLE " + quoted_name(table.name) + " (\n  " + join(lines, ",\n  ") + "\n)" +
           (keyed ? " WITHOUT ROWID" : "");
  }

  std::string text(const CreateIndex& index) {
    // `ScopeTable::of` gives no alias, which matters because SQLite refuses qualified column names
    // in an index.
    scope_.tables.push_back(ScopeTable::of(context_.relation(index.table)));
    return (index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quoted_name(index.name) + " ON " +
           scope_.tables[0].sql + " (" + comma_list(translate(index.keys, scope_)) + ")";
  }

  std::string text(const CreateView& view) {
    const TranslatedQuery rows = translate(view.query, context_, nullptr);
    // Known only after the query is translated. The stored text would freeze what the dictionary
    // said at that moment.
    if (context_.read_dictionary) throw DatabaseError("a view cannot read the dictionary");
    const Names names = view.columns.empty() ? names_of(rows.columns) : view.columns;
    // The names may come from the statement and the types come from the query, so their numbers
    // must agree.
    rows.expect_width(names.size());
    if (std::ranges::count(names, "") > 0) throw DatabaseError("every expression of a view needs an alias");
    require_distinct(names);
    Names types;
    for (const Column& column : rows.columns)
      types.push_back(column.type.kind() == Kind::Unknown ? "" : column.type.text());
    // SQLite keeps the text of a CREATE VIEW with its comments, so the types survive in the
    // schema.
    return "CREATE VIEW " + quoted_name(view.name) + " " + name_list(names) + std::string(kTypesOpen) +
           join(types, ";") + std::string(kTypesClose) + " AS " + rows.sql;
  }

  std::string text(const Drop& drop) {
    // The lookup throws for a missing name and supplies the stored spelling of a present one.
    return (drop.is_view ? "DROP VIEW " : "DROP TABLE ") + quoted_name(context_.relation(drop.name).name);
  }

  std::string text(const Analyze&) { return "ANALYZE"; }
  std::string text(const UseRollbackSegment&) { return ""; }

  // Brings the written table into scope.
  std::string enter(const Source& target) {
    // The reference is good only until `tables` grows again, so the text is built from it at once.
    const ScopeTable& table = scope_.tables.emplace_back(scope_table(target, context_, nullptr));
    return table.sql + " AS " + table.alias;
  }

  // `scope_` keeps a reference to `context_`, so a copy of this object would still use the first
  // one's context.
  Context context_;
  Scope scope_{context_};
  std::vector<Kind> results_;
};

}  // namespace

Translation translate(const Statement& statement, const std::vector<Kind>& inputs, Catalog& catalog) {
  return StatementTranslator(inputs, catalog).translated(statement);
}

std::vector<Type> view_column_types(std::string_view definition) {
  const size_t open = definition.find(kTypesOpen);
  // With no types given, the catalog falls back on what SQLite says of the columns.
  if (open == definition.npos) return {};
  definition.remove_prefix(open + kTypesOpen.size());
  std::vector<Type> types;
  for (const std::string& type : split(definition.substr(0, definition.find(kTypesClose)), ';'))
    types.push_back(Type::from_text(type));
  return types;
}

}  // namespace palko::dialect

/*
 * Writes a Select statement and its list of result columns from the same select items. The item
 * functions pair an expression with a typed column, the Query methods append to the query's lists
 * and return it for chaining, and sql() joins the lists into clauses. define() takes statement and
 * columns from the same items in the same order, so the nth column describes the nth selected
 * expression.
 */
#include "reportkit/query.h"

#include "platform/runtime/text.h"

namespace palko::reportkit {
namespace {

// The name is what follows the last dot, so a computed expression with a dot in it needs an alias
// to get a usable one.
Item item(std::string expression, std::string alias, report::ResultColumn column) {
  column.database_name = to_lower(alias.empty() ? expression : alias);
  column.name = split(column.database_name, '.').back();
  return {std::move(expression), std::move(alias), std::move(column)};
}

}  // namespace

Item Item::named(std::string result_column) const {
  Item changed = *this;
  changed.column.name = std::move(result_column);
  return changed;
}

Item Item::coded(std::string code_table) const {
  Item changed = *this;
  changed.column.code_table = std::move(code_table);
  return changed;
}

Item Item::key() const {
  Item changed = *this;
  changed.grouped = true;
  return changed;
}

Item number_item(std::string expression, std::string alias) {
  return item(std::move(expression), std::move(alias), {.type = report::ColumnType::Number});
}

Item text_item(std::string expression, int width, std::string alias) {
  return item(std::move(expression), std::move(alias),
              {.type = report::ColumnType::Text, .width = width + 1});
}

Item decimal_item(std::string expression, std::string alias, int decimals) {
  return item(std::move(expression), std::move(alias),
              {.type = report::ColumnType::Decimal, .decimals = decimals});
}

Item date_item(std::string expression, std::string alias) {
  return item(std::move(expression), std::move(alias), {.type = report::ColumnType::DateTime});
}

// (+) marks the joined table's side, and both equations need it: one without the mark would drop
// the very rows that the other keeps.
Names school_keys(const std::string& to, const Join& join) {
  const std::string mark = join.outer ? "(+)" : "";
  return {to + ".Ac_Year = " + join.table + ".Ac_Year" + mark,
          to + ".SchCd = " + join.table + ".SchCd" + mark};
}

Query& Query::select(const Items& more) {
  items = items + more;
  return *this;
}

Query& Query::from(const Names& more) {
  tables = tables + more;
  return *this;
}

Query& Query::where(const Names& more) {
  conditions = conditions + more;
  return *this;
}

// The table's name goes into From and also before its columns in the equations, so it can't carry
// an alias.
Query& Query::join(const std::string& to, const Join& join) {
  return from({join.table}).where(school_keys(to, join));
}

std::string Query::sql() const {
  Names selected, keys = group_only;
  for (const Item& item : items) {
    selected.push_back(item.alias.empty() ? item.expression : item.expression + " " + item.alias);
    if (item.grouped) keys.push_back(item.expression);
  }
  std::string text =
      (distinct ? "Select Distinct " : "Select ") + listed(selected) + " From " + listed(tables);
  // Conditions are joined as they stand: one that contains an Or must bring its own brackets, or
  // And binds part of it to its neighbour.
  if (!conditions.empty()) text += " Where " + listed(conditions, "$", " And ");
  if (!keys.empty()) text += " Group By " + listed(keys);
  return text;
}

std::string Query::as_view(const std::string& alias) const { return "( " + sql() + " ) " + alias; }

Definition define(std::string name, const Query& query) {
  Definition definition{.name = std::move(name), .arguments = query.arguments, .statement = query.sql()};
  for (const Item& item : query.items) definition.columns.push_back(item.column);
  for (const std::string& column : query.sort) definition.sort.push_back({column});
  return definition;
}

}  // namespace palko::reportkit

/*
 * Writes the server's built-in tables into the statement itself as literal rows, so that nothing
 * is stored for them. `dictionary_table` gathers the rows from the catalog, and `written_out`
 * turns rows and column names into a table that a query can read from. The two are matched by
 * position only.
 */
#include "platform/db/dialect/dictionary.h"

#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

// The lengths that the server gives where the declaration has none.
constexpr int kNumberLength = 22, kDateLength = 7, kLongestText = 4000;

// The text columns come before the numeric ones, and each row must list its values in that order.
ScopeTable written_out(std::string_view texts, std::string_view numbers, const std::vector<Row>& rows) {
  ScopeTable table;
  for (const std::string& name : expand(texts)) table.columns.push_back({name, Type::of(Kind::Text)});
  for (const std::string& name : expand(numbers)) table.columns.push_back({name, Type::of(Kind::Whole)});
  // SQLite itself names the columns of VALUES column1, column2 and so on.
  while (table.column_sql.size() < table.columns.size()) {
    table.column_sql.push_back("column" + std::to_string(table.column_sql.size() + 1));
  }
  Names printed;
  for (const Row& row : rows) {
    Terms values;
    for (const Value& value : row) values.push_back(literal(value));
    printed.push_back("(" + comma_list(values) + ")");
  }
  // VALUES can't be without rows, so an empty table is a SELECT with the same column names that
  // returns none.
  table.sql = rows.empty() ? "(SELECT " + listed(table.column_sql, "NULL AS $") + " LIMIT 0)"
                           : "(VALUES " + join(printed, ", ") + ")";
  return table;
}

Row described(const Relation& relation, const Column& column, size_t position) {
  const Type& type = column.type;
  Row row = {to_upper(relation.name), to_upper(column.name), column.not_null ? "N" : "Y"};
  if (is_numeric(type.kind())) {
    row.insert(row.end(), {"NUMBER", kNumberLength, type.size, type.kind() == Kind::Whole ? 0 : type.scale});
  } else if (type.kind() == Kind::Date) {
    row.insert(row.end(), {"DATE", kDateLength, kNull, kNull});
  } else {
    row.insert(row.end(),
               {type.name == "CHAR" ? "CHAR" : "VARCHAR2", type.size.value_or(kLongestText), kNull, kNull});
  }
  // The last of eight values, counted from 1.
  row.emplace_back(position);
  return row;
}

}  // namespace

std::optional<ScopeTable> dictionary_table(std::string_view name, Context& context) {
  if (same_name(name, "DUAL")) return written_out("Dummy", "", {{"X"}});
  const bool objects = same_name(name, "USER_OBJECTS");
  if (!objects && !same_name(name, "USER_TAB_COLUMNS")) return std::nullopt;

  // From here on the SQL holds a copy of the catalog as it is now, which the flag records. DUAL is
  // the same whatever the catalog holds, and has returned before.
  context.read_dictionary = true;
  std::vector<Row> rows;
  for (const Relation& relation : context.catalog.all()) {
    if (objects) {
      rows.push_back({to_upper(relation.name), relation.is_view ? "VIEW" : "TABLE"});
    } else {
      for (size_t i = 0; i < relation.columns.size(); ++i)
        rows.push_back(described(relation, relation.columns[i], i + 1));
    }
  }
  if (objects) return written_out("Object_{Name,Type}", "", rows);
  return written_out("Table_Name Column_Name Nullable Data_Type", "Data_{Length,Precision,Scale} Column_Id",
                     rows);
}

}  // namespace palko::dialect

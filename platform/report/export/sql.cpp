// SQL statements, in UTF-8: a CREATE TABLE named after the report, then an INSERT for each row.
#include <algorithm>

#include "platform/report/export/writers.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

constexpr size_t kLongestName = 128;

std::string identifier(std::string_view name) {
  return '"' + replace_all(to_lower(name), "\"", "\"\"") + '"';
}

std::string column_type(const Sheet& sheet, size_t x) {
  const ResultColumn& column = sheet.columns()[x];
  if (column.type == ColumnType::DateTime) return "TIMESTAMP";
  if (column.type != ColumnType::Text) return "NUMERIC";
  size_t width = std::max(column.width - 1, 1);
  for (const Row& row : sheet.rows()) width = std::max(width, character_count(row[x].to_string()));
  return "VARCHAR(" + std::to_string(width) + ")";
}

std::string literal(const Value& value) {
  if (value.is_null()) return "NULL";
  const std::string text = value.to_string();
  if (text.find('\0') != text.npos) throw BeyondFormat("cannot hold the control character U+0000");
  // A carriage return before a line's end would be taken for a part of that end.
  return value.is_number() ? text : replace_all(sql_literal(text), "\r\n", "\r' || '\n");
}

}  // namespace

void write_sql(const Sheet& sheet, OutputFile& out) {
  const std::string table = identifier(sheet.report().definition().name);
  std::vector<std::string> items = sheet.field_names(kLongestName);
  for (size_t x = 0; x < items.size(); ++x) items[x] = identifier(items[x]) + " " + column_type(sheet, x);
  out.write("CREATE TABLE " + table + " (\n  " + join(items, ",\n  ") + "\n);\n");
  for (const Row& row : sheet.rows()) {
    std::ranges::transform(row, items.begin(), literal);
    out.write("INSERT INTO " + table + " VALUES (" + join(items, ", ") + ");\n");
  }
}

}  // namespace palko::report

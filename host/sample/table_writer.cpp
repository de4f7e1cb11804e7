/*
 * Builds a table's insert statement once from column patterns and runs it for each row.
 */
#include "host/sample/table_writer.h"

#include "host/statements.h"
#include "platform/runtime/names.h"

namespace palko {

TableWriter::TableWriter(Connection& db, std::string_view table, std::string_view columns) : db_(db) {
  const Names names = expand(columns);
  // Columns and inputs are both made from `names`, so they keep the same order.
  insert_ = "Insert Into " + std::string(table) + " ( " + listed(names) + " ) Values ( " +
            listed(names, ":v") + " )";
}

void TableWriter::add(const Row& row) { require(db_, db_.execute_insert(insert_, row)); }

void TableWriter::add_joined(std::initializer_list<Row> pieces) {
  Row row;
  // Just the order of the values counts, not where one piece ends.
  for (const Row& piece : pieces) row.insert(row.end(), piece.begin(), piece.end());
  add(row);
}

}  // namespace palko

/*
 * Runs statements on a connection and turns each failure into an exception through `require`.
 */
#include "host/statements.h"

#include "platform/db/driver.h"

namespace palko {

void require(Connection& db, bool succeeded) {
  if (succeeded) return;
  db.failure_reported();
  throw DatabaseError(db.sql_error_text);
}

std::vector<Row> select_rows(Connection& db, std::string_view select, const Row& inputs) {
  Cursor cursor = db.declare_cursor(select);
  require(db, db.open_cursor(cursor, inputs));
  std::vector<Row> rows;
  for (Row row; db.fetch_cursor(cursor, row);) rows.push_back(row);
  // The loop ends on a failure as well as after the last row, and just the status tells them
  // apart.
  require(db, db.sql_status == Connection::kNoRow);
  db.close_cursor(cursor);
  return rows;
}

void replace_view(Connection& db, const std::string& name, const std::string& select) {
  // A view that doesn't exist yet is no failure. If the creation then fails, the old view is
  // already gone.
  require(db, db.execute_immediate("Drop View " + name) || db.expect_refusal(Refusal::NoSuchObject));
  require(db, db.execute_immediate("Create View " + name + " As " + select));
}

}  // namespace palko

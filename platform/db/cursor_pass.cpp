#include "platform/db/cursor_pass.h"

#include <optional>

namespace palko {
namespace {

// Shows the report of a failed check, with `row_name` after its literal, and stops where the check says so.
void report(const StatusCheck& check, const std::string& row_name = {},
            const std::optional<std::string>& text = std::nullopt) {
  if (check.literal.empty()) return;
  ErrorReport variant = check.variant;
  if (text) variant.text = text;
  variant.then = Then::GoOn;  // `stop_function` tells the host.
  error_report(check.literal + row_name, variant);
  if (check.variant.then == Then::Stop) stop_function();
}

}  // namespace

void check_status(const StatusCheck& check) {
  if (connection().sql_status != Connection::kOk) report(check);
}

bool for_each_row(std::string_view select, const Row& inputs, const PassChecks& checks,
                  const std::function<void(const Row&)>& take) {
  Connection& db = connection();
  Cursor cursor = db.declare_cursor(select);
  check_status(checks.before_open);
  if (!cursor.declaration_error().empty()) report(checks.declaration, {}, cursor.declaration_error());
  db.open_cursor(cursor, inputs);
  check_status(checks.open);
  Row row;
  bool fetched = db.fetch_cursor(cursor, row);
  check_status(checks.first_fetch);
  for (; fetched; fetched = db.fetch_cursor(cursor, row)) {
    take(row);
    if (db.sql_status != Connection::kOk) report(checks.write, checks.name_row ? checks.name_row(row) : "");
  }
  const bool complete = db.sql_status == Connection::kNoRow;
  // The failure is settled before the close, which clears the status that names it.
  if (!complete && checks.failed_read == FailedRead::Settled) db.failure_reported();
  db.close_cursor(cursor);
  return complete;
}

bool update_pass(std::string_view select, const Row& inputs, const PassChecks& checks,
                 std::string_view update) {
  Connection& db = connection();
  bool written = true;
  const bool read = for_each_row(select, inputs, checks,
                                 [&](const Row& row) { written &= db.execute_update(update, row); });
  const bool committed = db.commit_transaction();
  return read && written && committed;
}

}  // namespace palko

#include "platform/db/cursor_pass.h"

namespace palko {
namespace {

// Unwinds to `stoppable_function`.
struct Stopped {};

}  // namespace

bool stoppable_function(const std::function<void()>& body) {
  bool finished = false;
  computing_function([&] {
    try {
      body();
      finished = true;
    } catch (const Stopped&) {
      finished = false;
    }
  });
  return finished;
}

void stop_function() {
  host_services().function_stopped();
  throw Stopped{};
}

void check_status(const StatusCheck& check) {
  if (check.literal.empty() || connection().sql_status == Connection::kOk) return;
  error_report(check.literal, check.variant);
  if (check.variant.then == Then::Stop) throw Stopped{};
}

bool for_each_row(std::string_view select, const Row& inputs, const PassChecks& checks,
                  const std::function<void(const Row&)>& take) {
  Connection& db = connection();
  Cursor cursor = db.declare_cursor(select);
  check_status(checks.before_open);
  db.open_cursor(cursor, inputs);
  check_status(checks.open);
  Row row;
  bool fetched = db.fetch_cursor(cursor, row);
  check_status(checks.first_fetch);
  for (; fetched; fetched = db.fetch_cursor(cursor, row)) {
    take(row);
    check_status(checks.write);
  }
  const bool complete = db.sql_status == Connection::kNoRow;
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

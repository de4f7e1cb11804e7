#include "cardcalc/reportcard/pass.h"

namespace palko {

Then run_pass(const Pass& pass) {
  Connection& db = connection();
  const Failures& failures = pass.failures;

  Cursor cursor = db.declare_cursor(pass.select);
  if (!cursor.declaration_error().empty()) {
    error_report("Error in  declaring " + pass.labels.cursor,
                 {.text = cursor.declaration_error(), .flag = failures.declaration});
  }
  if (!db.open_cursor(cursor, pass.inputs) && failures.open == Open::Tested) {
    error_report("Error in  opening " + pass.labels.cursor);
  }

  Row row;
  bool fetched = db.fetch_cursor(cursor, row);
  if (!fetched) error_report("Error in  Fetching " + pass.labels.cursor, {.flag = failures.first_fetch});
  for (; fetched; fetched = db.fetch_cursor(cursor, row)) {
    if (pass.write(row)) continue;
    error_report("Error in  " + pass.labels.write + (pass.name_row ? pass.name_row(row) : ""),
                 {.flag = failures.write, .then = failures.after_write});
    if (failures.after_write == Then::Stop) return Then::Stop;
  }

  db.close_cursor(cursor);
  db.commit_transaction();
  return Then::GoOn;
}

std::function<bool(const Row&)> write_district(std::string update, Value year) {
  return [update = std::move(update), year = std::move(year)](const Row& row) {
    Row inputs(row.begin() + 1, row.end());
    inputs.insert(inputs.end(), {row.front(), year});
    return connection().execute_update(update, inputs);
  };
}

void run_transfer(Pass pass) {
  pass.failures = {.declaration = Flag::LeaveAlone,
                   .first_fetch = Flag::LeaveAlone,
                   .write = Flag::LeaveAlone,
                   .after_write = Then::Stop};
  if (run_pass(pass) == Then::GoOn) set_pointer(Pointer::Normal);
}

}  // namespace palko

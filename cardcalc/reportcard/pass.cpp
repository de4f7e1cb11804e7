/*
 * Turns labels and failure choices into the platform's checks, then runs the cursor and commits
 * once after the last row.
 */
#include "cardcalc/reportcard/pass.h"

namespace palko {

PassChecks checks_of(const Labels& labels, const Failures& failures) {
  return {
      .declaration = {"Error in  declaring " + labels.cursor, {.flag = failures.declaration}},
      .open =
          failures.open == Open::Tested ? StatusCheck{"Error in  opening " + labels.cursor} : StatusCheck{},
      .first_fetch = {"Error in  Fetching " + labels.cursor, {.flag = failures.first_fetch}},
      .write = {"Error in  " + labels.write, {.flag = failures.write, .then = failures.after_write}},
  };
}

void run_pass(const Pass& pass) {
  PassChecks checks = checks_of(pass.labels, pass.failures);
  checks.name_row = pass.name_row;
  for_each_row(pass.select, pass.inputs, checks, pass.write);
  // The result of the loop isn't consulted, so rows written before a failed fetch are committed
  // too.
  connection().commit_transaction();
}

std::function<void(const Row&)> write_district(std::string update, Value year) {
  return [update = std::move(update), year = std::move(year)](const Row& row) {
    // A row {D, 10, 20} becomes {10, 20, D, year}, so the update must bind the figures in select
    // order, then district and year.
    Row inputs(row.begin() + 1, row.end());
    inputs.insert(inputs.end(), {row.front(), year});
    connection().execute_update(update, inputs);
  };
}

void run_transfer(Pass pass) {
  // Replaces any failures that the caller set.
  pass.failures = {.declaration = Flag::LeaveAlone,
                   .first_fetch = Flag::LeaveAlone,
                   .write = Flag::LeaveAlone,
                   .after_write = Then::Stop};
  run_pass(pass);
  set_pointer(Pointer::Normal);
}

}  // namespace palko

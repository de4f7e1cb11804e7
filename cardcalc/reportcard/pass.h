// One pass over a cursor, with the messages that all report-card functions share: test the declaration, open,
// test the first fetch, write and test each row, close, commit. It runs in the platform's cursor pass.
#pragma once

#include <functional>
#include <string>

#include "platform/db/cursor_pass.h"

namespace palko {

// What the error titles call a pass: "Error in  declaring <cursor>", "Error in  Fetching <cursor>" and
// "Error in  <write>".
struct Labels {
  std::string cursor;
  std::string write;

  static Labels all(const std::string& label) { return {label, "update " + label}; }
};

enum class Open { Untested, Tested };

// What the report of each failed step does. A cursor without rows is a failed first fetch. A failed write
// with `Then::Stop` ends the function, and the pass then commits nothing.
struct Failures {
  Flag declaration = Flag::Raise;
  Open open = Open::Untested;
  Flag first_fetch = Flag::Raise;
  Flag write = Flag::Raise;
  Then after_write = Then::GoOn;
};

// The checks of a pass that has these labels and failures.
PassChecks checks_of(const Labels& labels, const Failures& failures);

struct Pass {
  Labels labels;
  std::string select;
  Row inputs{};
  // Writes one fetched row. The status that its last statement leaves tells whether that succeeded.
  std::function<void(const Row&)> write;
  // Names the row at the end of the title of a failed write.
  std::function<std::string(const Row&)> name_row{};
  Failures failures{};
};

// Writes each row that the select yields, then commits.
void run_pass(const Pass& pass);

// A `Pass::write` for a `card_update` statement and rows that hold the district and then the figures.
std::function<void(const Row&)> write_district(std::string update, Value year);

// The last pass of a function that copies figures from outside the school census. It never raises
// `flagerror`, stops at a failed write, and otherwise leaves the normal pointer.
void run_transfer(Pass pass);

}  // namespace palko

// One pass over a cursor, with the messages that all report-card functions share: test the declaration, open,
// test the first fetch, write and test each row, close, commit.
#pragma once

#include <functional>
#include <string>

#include "platform/db/computing.h"

namespace palko {

// What the error titles call a pass: "Error in  declaring <cursor>", "Error in  Fetching <cursor>" and
// "Error in  <write>".
struct Labels {
  std::string cursor;
  std::string write;

  static Labels all(const std::string& label) { return {label, "update " + label}; }
};

enum class Open { Untested, Tested };

// What the report of each failed step does. A cursor without rows is a failed first fetch.
struct Failures {
  Flag declaration = Flag::Raise;
  Open open = Open::Untested;
  Flag first_fetch = Flag::Raise;
  Flag write = Flag::Raise;
  Then after_write = Then::GoOn;
};

struct Pass {
  Labels labels;
  std::string select;
  Row inputs{};
  // Writes one fetched row, and says whether that succeeded.
  std::function<bool(const Row&)> write;
  // Names the row at the end of the title of a failed write.
  std::function<std::string(const Row&)> name_row{};
  Failures failures{};
};

// `Then::Stop` when a failed write ends the function; the pass has then committed nothing.
Then run_pass(const Pass& pass);

// A `Pass::write` for a `card_update` statement and rows that hold the district and then the figures.
std::function<bool(const Row&)> write_district(std::string update, Value year);

// The last pass of a function that copies figures from outside the school census. It never raises
// `flagerror`, stops at a failed write, and otherwise leaves the normal pointer.
void run_transfer(Pass pass);

}  // namespace palko

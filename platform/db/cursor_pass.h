// The frame of a pass over the rows of a cursor, with the status checks that a computing function places
// around it. Every cursor loop of the functions runs in it.
//
// A check that fails shows its error report. One whose report has `Then::Stop` then ends the running
// `computing_function` at once, as `stop_function` does, and what the pass wrote stays uncommitted.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/db/computing.h"

namespace palko {

// The error report that follows a failure. Without a literal, nothing is checked.
struct StatusCheck {
  std::string literal{};
  ErrorReport variant{};
};

// Checks the status that the last statement on the connection left.
void check_status(const StatusCheck& check);

// What becomes of the failure of a read that doesn't come to the end of the rows.
enum class FailedRead {
  Remembered,  // it stays among the connection's unreported failures, unless a check reports it
  Settled,     // it counts as accounted for: the caller reads again another way, and tells what fails there
};

struct PassChecks {
  StatusCheck before_open{};  // sees the statement in front of the pass
  StatusCheck declaration{};  // a select that can't be used, with the reason as the text
  StatusCheck open{};
  StatusCheck first_fetch{};  // also fires when there is no row
  StatusCheck write{};        // sees the last statement run for each row
  // Names the row at the end of the literal of a failed write.
  std::function<std::string(const Row&)> name_row{};
  FailedRead failed_read = FailedRead::Remembered;
};

// Opens the cursor, hands over each row, and closes it. A fetch that fails ends the rows. Tells whether
// it came to the end of the rows.
bool for_each_row(std::string_view select, const Row& inputs, const PassChecks& checks,
                  const std::function<void(const Row&)>& take);

// Runs `update` with each row of the cursor as its inputs, then commits. Tells whether all of it succeeded.
bool update_pass(std::string_view select, const Row& inputs, const PassChecks& checks,
                 std::string_view update);

}  // namespace palko

// A pass over the rows of a cursor, with the status checks that a computing function places around it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/db/computing.h"

namespace palko {

// The error report that follows a status other than 0. Without a literal, nothing is checked.
struct StatusCheck {
  std::string literal{};
  ErrorReport variant{};
};

// A `computing_function` that a check with `Then::Stop` ends at once. Tells whether the body ran to its end.
bool stoppable_function(const std::function<void()>& body);
// Ends the running `stoppable_function` without a message, and tells the host so.
[[noreturn]] void stop_function();

// Checks the status that the last statement on the connection left.
void check_status(const StatusCheck& check);

struct PassChecks {
  StatusCheck before_open{};  // sees the statement in front of the pass
  StatusCheck open{};
  StatusCheck first_fetch{};  // also fires when there is no row
  StatusCheck write{};        // sees the last statement run for each row
};

// Opens the cursor, hands over each row, and closes it. A fetch that fails ends the rows. Tells whether
// it came to the end of the rows.
bool for_each_row(std::string_view select, const Row& inputs, const PassChecks& checks,
                  const std::function<void(const Row&)>& take);

// Runs `update` with each row of the cursor as its inputs, then commits. Tells whether all of it succeeded.
bool update_pass(std::string_view select, const Row& inputs, const PassChecks& checks,
                 std::string_view update);

}  // namespace palko

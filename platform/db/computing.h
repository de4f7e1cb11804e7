// What every computing function shares: its outer frame and the error report.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "platform/runtime/builtins.h"

namespace palko {

// Runs the body of an exported function. A failure on the connection that the body neither reported nor
// expected raises `flagerror`, and stays on the connection for the host to show. `stop_function` ends the
// body at once. An exception other than `RuntimeError` becomes an error report and an early stop. Tells
// whether the body ran to its end.
//
// Called inside the body of another, it only runs its own body: the outer frame keeps every failure that
// came before and that comes inside, and a stop or an exception inside ends the outer frame, as it would
// without the inner one.
//
// Inside a frame that doesn't declare `FlagLeftAlone::ByDesign`, every error report raises `flagerror`,
// whatever its variant says: a refusal shows that the figures are not to be trusted, and only the few
// functions whose messages by design leave the flag say so, once, in their frame.
enum class FlagLeftAlone { Never, ByDesign };
bool computing_function(const std::function<void()>& body,
                        FlagLeftAlone flag_left_alone = FlagLeftAlone::Never);

// Ends the running `computing_function` without a message, and tells the host so. What the body left
// uncommitted stays so, for the host to undo.
[[noreturn]] void stop_function();

enum class Title { AfterModname, Alone };
enum class Flag { Raise, LeaveAlone };
enum class Then { GoOn, Stop };

struct ErrorReport {
  Title title = Title::AfterModname;
  std::string text_prefix{};          // stands in front of the text
  std::optional<std::string> text{};  // in place of `sql_error_text`
  Flag flag = Flag::Raise;
  Then then = Then::GoOn;  // `Stop` tells the host that the caller now returns early
};

// Shows the connection's last failure under `modname` and the literal, and raises `flagerror` unless the
// variant leaves it alone and the running frame allows that (above).
void error_report(std::string_view literal, const ErrorReport& variant = {});

// Sends the rollback-segment statement when `flagroll` is 0. Its refusal stays in the status, and is no loss.
void rollback_segment_prelude();

}  // namespace palko

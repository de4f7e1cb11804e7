#include "platform/db/computing.h"

namespace palko {
namespace {

// Unwinds to `computing_function`.
struct Stopped {};

// The running frame's rule for the flag, or none when no frame runs. An inner frame that took the failures
// on its way in would lose those of the outer one before the host could show them.
std::optional<FlagLeftAlone> running_frame;

}  // namespace

bool computing_function(const std::function<void()>& body, FlagLeftAlone flag_left_alone) {
  if (running_frame) {
    body();
    return true;
  }
  running_frame = flag_left_alone;
  const struct Ended {
    ~Ended() { running_frame.reset(); }
  } ended;
  Connection& db = connection();
  db.take_unreported_failures();  // Earlier ones are not this call's.
  bool finished = false;
  try {
    body();
    finished = true;
  } catch (const Stopped&) {
    finished = false;
  } catch (const RuntimeError&) {
    throw;
  } catch (const std::exception& error) {
    error_report("Unexpected error", {.text = error.what(), .then = Then::Stop});
  }
  if (db.has_unreported_failures()) host().flagerror = 1;
  return finished;
}

void stop_function() {
  host_services().function_stopped();
  throw Stopped{};
}

void error_report(std::string_view literal, const ErrorReport& variant) {
  Connection* db = host().tran_orcl;
  host_services().show_message({
      .title = concat_strings(variant.title == Title::AfterModname ? host().modname : "", literal),
      .text = variant.text_prefix + (variant.text ? *variant.text : connection().sql_error_text),
      .kind = Message::Kind::Error,
  });
  if (db && !variant.text) db->failure_reported();
  if (variant.flag == Flag::Raise || running_frame == FlagLeftAlone::Never) host().flagerror = 1;
  if (variant.then == Then::Stop) host_services().function_stopped();
}

void rollback_segment_prelude() {
  if (host().flagroll != 0) return;
  Connection& db = connection();
  db.execute_immediate("SET TRANSACTION USE ROLLBACK SEGMENT NXR01 ");
  db.expect_refusal(Refusal::NotFirstInTransaction);
}

}  // namespace palko

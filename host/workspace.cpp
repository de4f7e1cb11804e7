/*
 * Ties a connection, a terminal and an application object to the host context and runs library
 * calls against them. Each supervised call starts with cleared flags and events and ends with a
 * rollback, so only what it committed itself lasts.
 */
#include "host/workspace.h"

#include "cardcalc/exports.h"
#include "host/libraries.h"

namespace palko {

Workspace::Workspace(const std::filesystem::path& database, bool always_yes, Writing writing)
    : terminal(always_yes),
      connection_(open_database(database, writing)),
      application_(PALKO_LIBRARY_FUNCTION("cardcalc", app_palko_reports_sch_dst)()) {
  // A throw here skips the destructor, so the host context is filled only once creation has
  // succeeded.
  if (!application_->create()) throw std::runtime_error("cannot create the application object");
  host() = {.tran_orcl = connection_.get(),
            .modname = "palko: ",
            .services = &terminal,
            .application = application_.get()};
}

Workspace::~Workspace() {
  // The application is destroyed while the host context still points at it and at the connection.
  application_->destroy();
  host() = {};
}

Outcome Workspace::supervise(const std::string& function, const std::function<void()>& call) {
  host().modname = function + ": ";
  host().flagerror = 0;
  terminal.events = {};
  connection_->sql_status = Connection::kOk;
  connection_->sql_error_text.clear();

  call();

  terminal.flush();
  const std::vector<std::string> failures = connection_->take_unreported_failures();
  for (const std::string& failure : failures) terminal.print(host().modname + failure);
  // Some functions raise the flag and say nothing: the user still learns which one failed.
  if (host().flagerror == 1 && failures.empty() && !terminal.events.message_shown) {
    terminal.print(host().modname + "failed without a message of its own (the error flag is raised)");
  }
  connection_->rollback_transaction();
  // A stop outranks an error: a call that showed one and then stopped is `Stopped`.
  if (terminal.events.function_stopped) return Outcome::Stopped;
  return terminal.events.error_shown || host().flagerror == 1 ? Outcome::Failed : Outcome::Done;
}

}  // namespace palko

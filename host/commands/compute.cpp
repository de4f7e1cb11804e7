/*
 * Runs the chosen groups of computations one after another on one workspace. compute_command()
 * checks the group names and the census before any group starts, then gives each group a GroupRun,
 * through which the group calls its functions and reports its messages. A failure marks its own
 * group and the final result, but does not keep later groups from running.
 */
#include <algorithm>

#include "hamletview/exports.h"
#include "host/commands/commands.h"
#include "host/functions.h"
#include "host/libraries.h"
#include "host/statements.h"
#include "host/usage.h"
#include "host/workspace.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

namespace palko {
namespace {

struct Group {
  std::string name;
  void (*compute)(Run&);
};

// Groups run in this order, whatever the order on the command line: "villages card" still runs
// card first.
const Group kGroups[] = {
    {"card", compute_card},
    {"publication", compute_publication},
    {"bands", compute_bands},
    {"villages", compute_villages},
};

// Shows each step in the working-message window.
class GroupRun : public Run {
 public:
  // value() throws when the global is empty, so compute_command() sets both before it makes a run.
  GroupRun(Workspace& workspace, const Group& group) : workspace_(workspace), group_(group) {
    year = host().gyear.value();
    state = host().gstatcd.value();
  }

  // A runtime error undoes the open transaction and ends this group only; exceptions of other
  // kinds pass through.
  bool succeeds() {
    try {
      group_.compute(*this);
    } catch (const std::runtime_error& error) {
      connection().rollback_transaction();
      failed_ = true;
      tell(error.what());
    }
    return !failed_;
  }

  Outcome call(const std::string& function, const Row& arguments) override {
    Names step = {group_.name + ":", function};
    for (const Value& argument : arguments) step.push_back(argument.to_string());
    // The window stays open until call() returns, so it has to be made before the supervised work.
    const OpenWindow window(PALKO_LIBRARY_FUNCTION("hamletview", w_message), join(step, " "));

    const Outcome outcome = workspace_.supervise(function, [&] { call_function(function, arguments); });
    // The group is marked as failed for good, but whether to go on is left to its compute
    // function, which gets the outcome.
    if (outcome != Outcome::Done) failed_ = true;
    if (outcome == Outcome::Stopped) tell(function + " stopped early; its uncommitted work is undone");
    return outcome;
  }

  void tell(const std::string& text) override { workspace_.terminal.print(group_.name + ": " + text); }

 private:
  Workspace& workspace_;
  const Group& group_;
  bool failed_ = false;
};

// A year or a state without schools would leave every table of it empty, after the clearing of what was
// there.
void check_census_has(const std::string& year, const std::string& state) {
  const std::string schools = "Select 1 From Palko_KeyVar Where Ac_Year = :year";
  // One row is enough to prove that the year exists. The year is checked before the state, so that
  // the message names the right cause.
  if (select_rows(connection(), schools + " And ROWNUM = 1", {year}).empty())
    throw std::runtime_error("the census has no schools in " + year);
  if (select_rows(connection(), schools + " And SchCd Like :state || '%' And ROWNUM = 1", {year, state})
          .empty())
    throw std::runtime_error("the census has no schools of state " + state + " in " + year);
}

}  // namespace

bool compute_command(const Options& options) {
  for (const std::string& word : options.words) {
    if (std::ranges::count(kGroups, word, &Group::name) == 0) {
      throw UsageError("there is no group '" + word + "' (palko compute --help lists them)");
    }
  }

  Workspace workspace(options.db, options.yes, Writing::Alone);
  check_census_has(*options.year, *options.state);
  host().gyear = options.year;
  host().gstatcd = options.state;

  bool succeeded = true;
  for (const Group& group : kGroups) {
    // No words means every group, and a group named twice still runs once.
    if (!options.words.empty() && std::ranges::count(options.words, group.name) == 0) continue;
    // &= does not short-circuit, so the next group runs even after a failure.
    succeeded &= GroupRun(workspace, group).succeeds();
  }
  return succeeded;
}

}  // namespace palko

// The band, indicator, aggregate and teacher-age tables of the year's changed districts.
#include "host/compute/run.h"
#include "host/statements.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

// The skeleton, its copiers, the block builders, and the finisher, after which there is nothing left to copy.
constexpr const char* kBuilders[] = {
    "f_ts_sch_enr",     "f_ts_sch_wrk",  "f_ts_sch_cat",       "f_ts_sch_mgt_rururb", "f_sy_selindicator",
    "f_sy_sch_clrooms", "f_sy_sch_tch",  "f_ts_tchprof_byage", "f_sch_bycls_nav",     "f_ts_state_aggr",
    "f_ts_bed",         "f_ts_enrbymgt", "f_ts_sch_enr_last",
};

// What the finisher counts: each changed school with its enrolment up to class 7 and up to class 8.
std::string enrolment_view(const std::string& year) {
  const auto pupils = [](const char* columns) { return listed(expand(columns), "Nvl( E.$, 0 )", " + "); };
  return "Select K.SchCd, K.SchMgt, K.SchCat, K.RurUrb, " + pupils("C{1..7}_Tot{B,G}") + " As c17tot, " +
         pupils("C{1..8}_Tot{B,G}") +
         " As c18tot From Palko_KeyVar K, Palko_TotEnrolment E"
         " Where E.SchCd(+) = K.SchCd And E.Ac_Year(+) = K.Ac_Year And K.CheckBit = 0 And K.Ac_Year = " +
         sql_literal(year);
}

}  // namespace

void compute_bands(Run& run) {
  Connection& db = connection();
  const std::vector<Row> states = select_rows(
      db, "Select Distinct Substr( SchCd, 1, 2 ) From Palko_KeyVar Where Ac_Year = :year And CheckBit = 0",
      {run.year});
  if (states.empty()) {
    run.tell("No school of " + run.year + " is marked as changed: nothing to rebuild.");
    return;
  }
  // The builders take the changed districts of every state, but the finisher counts only the host's.
  for (const Row& state : states) {
    if (state[0] == Value(run.state)) continue;
    run.tell("State " + state[0].to_string() +
             " has changed schools too; its enrolment bands are left at 0.");
  }

  replace_view(db, "Palko_VClsEnrFil", enrolment_view(run.year));
  for (const char* builder : kBuilders) {
    if (run.call(builder, {run.year}) == Outcome::Stopped) return;
  }
}

}  // namespace palko

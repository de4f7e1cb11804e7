// The band, indicator, aggregate and teacher-age tables of the year's changed districts.
#include "host/compute/declared_call.h"
#include "host/compute/run.h"
#include "host/statements.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

// The skeleton, its copiers, the block builders, and the finisher, after which there is nothing left to copy.
std::vector<DeclaredCall> builders(const std::string& year) {
  return {
      DECLARED_CALL(f_ts_sch_enr, year),      DECLARED_CALL(f_ts_sch_wrk, year),
      DECLARED_CALL(f_ts_sch_cat, year),      DECLARED_CALL(f_ts_sch_mgt_rururb, year),
      DECLARED_CALL(f_sy_selindicator, year), DECLARED_CALL(f_sy_sch_clrooms, year),
      DECLARED_CALL(f_sy_sch_tch, year),      DECLARED_CALL(f_ts_tchprof_byage, year),
      DECLARED_CALL(f_sch_bycls_nav, year),   DECLARED_CALL(f_ts_state_aggr, year),
      DECLARED_CALL(f_ts_bed, year),          DECLARED_CALL(f_ts_enrbymgt, year),
      DECLARED_CALL(f_ts_sch_enr_last, year),
  };
}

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
  for (const auto& [builder, arguments] : builders(run.year)) {
    if (run.call(builder, arguments) == Outcome::Stopped) return;
  }
}

}  // namespace palko

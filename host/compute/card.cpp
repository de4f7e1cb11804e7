// `palko compute card`: the year's report-card rows, and every figure that the census gives.
#include "host/compute/declared_call.h"
#include "host/compute/run.h"
#include "host/statements.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

constexpr int kEarlierYears = 4;

// "2010-11" and 2 give "2008-09".
std::string years_before(const std::string& year, int distance) {
  const int start = std::stoi(year) - distance;
  return std::to_string(start) + "-" + std::to_string(100 + (start + 1) % 100).substr(1);
}

bool has_enrolment(Connection& db, const std::string& year) {
  return !select_rows(
              db,
              "Select 1 From Palko_KeyVar K, Palko_TotEnrolment E"
              " Where K.Ac_Year = :year And E.SchCd = K.SchCd And E.Ac_Year = K.Ac_Year And ROWNUM = 1",
              {year})
              .empty();
}

// Each school's pupils and teachers, for `f_indicators`. The views have no year of their own, and hold one
// row a school: a school with several enrolment rows has their pupils together.
void make_ratio_views(Connection& db, const std::string& year) {
  const std::string of_year = " Where Ac_Year = " + sql_literal(year);
  replace_view(db, "repcard_d_ptr100_e",
               "Select SchCd SchCdE, Sum( " + listed(expand("C{1..8}_Tot{B,G}"), "Nvl( $, 0 )", " + ") +
                   " ) Tot_Enr From Palko_TotEnrolment" + of_year + " Group By SchCd");
  replace_view(db, "repcard_d_ptr100_t",
               "Select SchCd SchCdT, Count( * ) Tot_Tch From Palko_Teacher" + of_year + " Group By SchCd");
}

// Of two functions that write the same columns, the one whose figures shall stand comes later.
std::vector<DeclaredCall> calls_for(Connection& db, const std::string& year) {
  std::vector<DeclaredCall> calls = {
      DECLARED_CALL(data_reported_from),   DECLARED_CALL(f_keydata),
      DECLARED_CALL(f_classroom),          DECLARED_CALL(f_rep_card_kitshed_sch_open2003),
      DECLARED_CALL(f_tlm_sdg_grant),      DECLARED_CALL(f_p_indicators),
      DECLARED_CALL(f_d_indicators, year), DECLARED_CALL(f_indicators),
      DECLARED_CALL(f_teacher_caste),      DECLARED_CALL(f_d_tch_inservice, year),
      DECLARED_CALL(f_teacher_qual),       DECLARED_CALL(f_p_enrolment),
      DECLARED_CALL(f_p_grossness),        DECLARED_CALL(f_p_enr_dis),
      DECLARED_CALL(f_p_enr_scst),         DECLARED_CALL(f_p_enr_med),
      DECLARED_CALL(f_p_examresult),       DECLARED_CALL(f_p_repeaters),
      DECLARED_CALL(f_p_incentives),       DECLARED_CALL(f_p_incentives_up),
  };
  for (int distance = 1; distance <= kEarlierYears; ++distance) {
    const std::string earlier = years_before(year, distance);
    if (has_enrolment(db, earlier)) calls.push_back(DECLARED_CALL(f_p_enrolment_pyear, earlier, distance));
  }
  calls.push_back(DECLARED_CALL(f_p_ger, year));
  return calls;
}

}  // namespace

void compute_card(Run& run) {
  Connection& db = connection();
  make_ratio_views(db, run.year);
  for (const auto& [function, arguments] : calls_for(db, run.year)) {
    if (run.call(function, arguments) == Outcome::Stopped) return;
  }
}

}  // namespace palko

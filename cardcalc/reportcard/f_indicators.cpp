#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/indicators.h"

namespace palko {

// The indicators, from the enrolment table and the two per-school views.
void f_indicators() {
  run_fills(indicator_fills({
      .girls_label = "PGirls",
      .girls_table = "Palko_TotEnrolment",
      .girls = total_of_known("C{1..8}_TotG"),
      .ratio_also_from = {"repcard_d_ptr100_e", "repcard_d_ptr100_t"},
      .ratio_where = "SchCdE = Palko_KeyVar.SchCd And SchCdT = Palko_KeyVar.SchCd",
      .pupils = "Tot_Enr",
      .teachers = "Tot_Tch",
      .since_1995_label = "Sch1995",
  }));
}

}  // namespace palko

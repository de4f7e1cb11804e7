#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/indicators.h"

namespace palko {

// The indicators of a given year, from the per-school analytical summary.
void f_d_indicators(const char* tac_year) {
  const IndicatorSources summary = {
      .girls_label = "girls",
      .girls_table = "Palko_R_AnaRepByMCR",
      .girls = "Enr_G",
      .ratio_join = {"Palko_R_AnaRepByMCR"},
      .pupils = total_if_complete("Enr_{B,G}"),
      .teachers = total_if_complete("Tch_{M,F,NR}"),
      .since_1995_label = "sch_since_1995",
  };
  run_fills(indicator_fills(summary), {.card = tac_year});
}

}  // namespace palko

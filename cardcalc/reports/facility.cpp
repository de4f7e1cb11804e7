/*
 * Builds a pair of opposite drinking-water reports, each for one year and again as a time series.
 */
#include "cardcalc/reports/facility.h"

namespace palko::reportkit {

std::vector<Definition> facility_reports() {
  // The predicates have to stay complements, so that a school falls in exactly one report. Nvl
  // turns a missing code into 9, which puts that school among those without water.
  const DistrictReport members[] = {
      {.name = "dw_rep_schwithwater_dst",
       .titles = {title("Distribution of Schools Having Drinking Water facility in the school")},
       .joins = {inner("Palko_BldEqp")},
       .predicates = {"Nvl( Palko_BldEqp.Water, 9 ) Not In ( 5, 9 )"}},
      {.name = "dw_rep_schwithoutwater_dst",
       .titles = {title("Distribution of Schools not having Drinking Water facility in the school")},
       .joins = {inner("Palko_BldEqp")},
       .predicates = {"Nvl( Palko_BldEqp.Water, 9 ) In ( 5, 9 )"}},
  };
  std::vector<Definition> all;
  for (const DistrictReport& member : members) {
    all.push_back(district_report(member).build());
    all.push_back(district_report(time_series(member)).build());
  }
  return all;
}

}  // namespace palko::reportkit

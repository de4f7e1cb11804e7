#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {
namespace {

// `columns` spells all pupils of the primary and of the upper-primary stage, then the girls of each. `group`
// stands between the class and the sex in the census's columns.
Figures by_stage(std::string_view columns, const std::string& group) {
  const Names names = expand(columns);
  return {sum(names[0], total_of_known("C{1..5}" + group + "{B,G}")),
          sum(names[1], total_of_known("C{6..8}" + group + "{B,G}")),
          sum(names[2], total_of_known("C{1..5}" + group + "G")),
          sum(names[3], total_of_known("C{6..8}" + group + "G"))};
}

}  // namespace

// SC, ST, OBC and Muslim pupils of each stage.
void f_p_enr_scst() {
  run_fills({
      {.labels = Labels::all("Enr_SCST"),
       .join = {"Palko_Enrolment"},
       .figures = by_stage("SC{,G}_Enr{P,UP}_CY", "_C") + by_stage("ST{,G}_Enr{P,UP}_CY", "_T") +
                  by_stage("OBC{,_G}_{P,UP}", "_O")},
      {.labels = Labels::all("Enr_Muslim"),
       .join = {"Palko_Enrolment912"},
       .figures = by_stage("Muslim{,_G}_{P,UP}", "M")},
  });
}

}  // namespace palko

#include "cardcalc/reports/definitions.h"

#include "cardcalc/reports/card/forms.h"
#include "cardcalc/reports/facility.h"
#include "reportkit/district.h"

namespace palko::reportkit {

std::vector<Definition> cardcalc_definitions() {
  std::vector<Definition> all;
  all = all + facility_reports();
  all =
      all + district_report({.name = "dw_rep_statesummary_dst", .titles = {title("State Summary")}}).build();
  all = all + card_forms();
  return all;
}

}  // namespace palko::reportkit

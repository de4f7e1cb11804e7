#include "cardcalc/reportcard/enrolment.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {

// All pupils and girls by class, and the in-age enrolment behind the net enrolment ratios.
void f_p_enrolment() {
  run_fills({
      {.labels = Labels::all("Enr_Class"),
       .join = {"Palko_TotEnrolment"},
       .figures = pupils_by_class("Enr_CY_C") + sum_by_class("Enr_G_C", "C#_TotG")},
      in_age_fill("Enr_Net", "NERP_CY", "NERUP_CY"),
  });
}

}  // namespace palko

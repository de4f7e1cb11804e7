#include "cardcalc/reportcard/enrolment.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {

// An earlier year's pupils by class. The card has four such years; any other distance writes nothing.
void f_p_enrolment_pyear(const char* tyear, int yearminus) {
  Fill fill = {.labels = Labels::all("Enr_Class"), .join = {"Palko_TotEnrolment"}};
  if (yearminus >= 1 && yearminus <= 4)
    fill.figures = pupils_by_class("Enr_PY" + std::to_string(yearminus) + "_C");
  run_fills({fill}, {.census = tyear});
}

}  // namespace palko

#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {

// Repeaters by class: the boys and girls who failed, were readmitted or were long absent.
void f_p_repeaters() {
  run_fills({{
      .labels = Labels::all("Rep_Class"),
      .join = {"Palko_Repeaters"},
      .figures = sum_by_class("Rep_C", total_of_known("C#_{Fail,Read,Abs}{B,G}")),
  }});
}

}  // namespace palko

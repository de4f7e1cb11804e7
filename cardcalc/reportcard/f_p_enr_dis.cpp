#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {

// Disabled boys and girls by class. A school's class and sex with any of its six counts missing adds nothing.
void f_p_enr_dis() {
  const std::string kinds = "C#_{Blind,Deaf,Dumb,Mental,Ortho,Oth}";
  run_fills({{
      .labels = Labels::all("Enr_Class"),
      .join = {"Palko_Disability"},
      .figures = sum_by_class("Enr_Dis_B_C", total_if_complete(kinds + "B")) +
                 sum_by_class("Enr_Dis_G_C", total_if_complete(kinds + "G")),
  }});
}

}  // namespace palko

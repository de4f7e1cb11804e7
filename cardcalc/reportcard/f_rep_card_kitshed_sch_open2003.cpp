#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {

// Government schools with a kitchen shed, and those opened since 2003. Here a school that gave no management
// is no government school, and a school belongs to the district that its own code names.
void f_rep_card_kitshed_sch_open2003() {
  run_fills({{
                .labels = {"kitshed", "update Schools yearwise"},
                .reset = expand("KitShed{1..5} Sch_Since_2003_{1..5}"),
                .join = {"Palko_BldEqp", "Palko_Master"},
                .where = "Palko_KeyVar.SchMgt In ( 1, 2, 3, 6 )",
                .figures = count_by_category("KitShed", Last::None, "Palko_BldEqp.KitShed = 1") +
                           count_by_category("Sch_Since_2003_", Last::None, "Palko_Master.EstdYear > 2002"),
                .district = "Substr( Palko_KeyVar.SchCd, 1, 4 )",
                .failures = {.first_fetch = Flag::LeaveAlone},
            }},
            {}, FlagLeftAlone::ByDesign);
}

}  // namespace palko

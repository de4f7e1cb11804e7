#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/managements.h"
#include "cardcalc/reportcard/teachers.h"

namespace palko {

// Teachers trained in service in a given year, in the schools that the key data count. Here the unsuffixed
// columns hold the total.
void f_d_tch_inservice(const char* tac_year) {
  Fill fill = of_key_data_schools(trained_teachers_fill("tch_inservice", Last::AllSchools));
  fill.failures.open = Open::Tested;
  run_fills({fill}, {.card = tac_year});
}

}  // namespace palko

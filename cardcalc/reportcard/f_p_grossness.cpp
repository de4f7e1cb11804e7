#include "cardcalc/reportcard/enrolment.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {

// The in-age enrolment once more, in the columns from which the forms work out over- and under-age pupils.
void f_p_grossness() { run_fills({in_age_fill("Enr_Age", "Grossness_P", "Grossness_UP")}); }

}  // namespace palko

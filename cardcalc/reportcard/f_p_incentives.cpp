/*
 * Runs one incentives fill, from Palko_PIncentives with the stage P.
 */
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/incentives.h"

namespace palko {

void f_p_incentives() { run_fills({incentives_fill("Palko_PIncentives", "P")}); }

}  // namespace palko

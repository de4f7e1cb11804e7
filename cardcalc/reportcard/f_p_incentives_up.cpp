/*
 * Runs one incentives fill, from Palko_UIncentives with the stage UP.
 */
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/incentives.h"

namespace palko {

void f_p_incentives_up() { run_fills({incentives_fill("Palko_UIncentives", "UP")}); }

}  // namespace palko

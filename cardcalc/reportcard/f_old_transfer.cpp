#include "cardcalc/reportcard/earlier_copy.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {

// The enrolment of the four earlier years for two districts: the copy's figures, moved one year back.
void f_old_transfer() {
  computing_function(
      [] {
        transfer_from_copy(expand("Enr_PY{1..4}_C{1..8}"), expand("Enr_{CY,PY1,PY2,PY3}_C{1..8}"),
                           "LTrim( RTrim( DistCd ) ) In ( '2723', '2722' )");
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko

#include "cardcalc/reportcard/earlier_copy.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {
namespace {

// A population of 0 gives no ratio, like a missing one.
std::string gross(const std::string& pupils, const std::string& population) {
  return "Case When " + population + " <> 0 Then 100 * " + pupils + " / " + population + " End";
}

std::string net(const std::string& pupils, const std::string& population) {
  const std::string ratio = gross(pupils, population);
  return "Case When " + ratio + " > 100 Then 100 Else " + ratio + " End";
}

}  // namespace

// The previous year's enrolment ratios, from the copy. A net ratio is at most 100.
void f_old_transfer_gerner() {
  computing_function(
      [] {
        const Names columns = expand("GERP_PY1 NERP_PY1 GERUP_PY1 NERUP_PY1");
        reset_card_columns(columns, host().gyear);
        transfer_from_copy(columns, {gross("Enr_P_0506", "Pop_GER_P"), net("NERP_CY", "Pop_GER_P"),
                                     gross("Enr_UP_0506", "Pop_GER_UP"), net("NERUP_CY", "Pop_GER_UP")});
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko

#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/managements.h"

namespace palko {

// Schools of the key data that received a grant. The unsuffixed columns hold category 9, not the total.
void f_tlm_sdg_grant() {
  run_fills({of_key_data_schools({
      .labels = Labels::all("Grants"),
      .join = {"Palko_Master"},
      .figures = count_by_category("SDG_", Last::Category9, "Conti_R > 0") +
                 count_by_category("TLM_", Last::Category9, "TLM_R > 0"),
  })});
}

}  // namespace palko

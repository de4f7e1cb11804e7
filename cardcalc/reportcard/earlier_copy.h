// Transfers from DRC_05061_0607_copy, an earlier copy of the report-card table that the database holds.
#pragma once

#include <string>

#include "cardcalc/reportcard/card_row.h"
#include "cardcalc/reportcard/pass.h"

namespace palko {

// Writes the `figures` of every row of the copy into the `columns` of its district's row of `gyear`, if that
// row meets `only`. District codes match whatever blanks surround them.
inline void transfer_from_copy(const Names& columns, const Names& figures, const std::string& only = "") {
  const std::string district = "LTrim( RTrim( DistCd ) ) = :district" + (only.empty() ? "" : " And " + only);
  run_transfer({
      .labels = Labels::all("Temp_Enr"),
      .select = "Select LTrim( RTrim( DistCd ) ), " + listed(figures) + " From DRC_05061_0607_copy",
      .write = write_district(card_update(columns, district), host().gyear),
  });
}

}  // namespace palko

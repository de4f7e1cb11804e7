// The managements that the card tells apart. Its key data count the schools under government and under
// private management, and every share, ratio and average of the card divides by those figures; the families
// that such a figure divides count the same schools, so that a school of neither kind (central government,
// unrecognised, a madarsa, or no code at all) moves no share.
#pragma once

#include <string>
#include <vector>

#include "cardcalc/reportcard/fill.h"

namespace palko {

// Management 9, no response, counts as government; a school without a code is of neither kind.
inline const std::string kGovernmentManaged = "Palko_KeyVar.SchMgt In ( 1, 2, 3, 6, 9 )";
inline const std::string kPrivatelyManaged = "Palko_KeyVar.SchMgt In ( 4, 5 )";
inline const std::string kKeyDataManaged = "( " + kGovernmentManaged + " Or " + kPrivatelyManaged + " )";

// The fill over the schools of the key data alone.
inline Fill of_key_data_schools(Fill fill) {
  fill.schools = fill.schools.empty() ? kKeyDataManaged : kKeyDataManaged + " And ( " + fill.schools + " )";
  return fill;
}

inline std::vector<Fill> of_key_data_schools(std::vector<Fill> fills) {
  for (Fill& fill : fills) fill = of_key_data_schools(std::move(fill));
  return fills;
}

}  // namespace palko

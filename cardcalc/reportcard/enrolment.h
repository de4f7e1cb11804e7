// What several functions mean by a school's enrolment.
#pragma once

#include <string>

#include "cardcalc/reportcard/fill.h"

namespace palko {

// The pupils in a row of Palko_TotEnrolment. An empty cell is a class without boys or without girls, so it
// counts as 0, as a cell where 0 is written.
inline std::string pupils_of_school() { return total_of_known("C{1..8}_Tot{B,G}"); }

// Boys and girls of each class, from Palko_TotEnrolment.
inline Figures pupils_by_class(const std::string& stem) {
  return sum_by_class(stem, total_of_known("C#_Tot{B,G}"));
}

// The pupils whose age suits their class, in the primary and in the upper-primary stage.
inline Fill in_age_fill(const std::string& label, const std::string& primary,
                        const std::string& upper_primary) {
  return {
      .labels = Labels::all(label),
      .join = {"Palko_EnrolAge"},
      .figures = {sum(primary,
                      total_of_known("C{1,2}_{6..10}{B,G} C3_{7..10}{B,G} C4_{8..10}{B,G} C5_{9,10}{B,G}")),
                  sum(upper_primary, total_of_known("C{6,7}_{11..13}{B,G} C8_{12,13}{B,G}"))},
  };
}

}  // namespace palko

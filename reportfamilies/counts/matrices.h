// The facility matrices: for each facility, the schools that have it or the schools that don't.
#pragma once

#include "reportfamilies/counts/counts.h"

namespace palko::reportkit {

struct Matrix {
  std::string name;
  Filters filters{};
  bool lacking = false;
  bool since_2009 = false;  // toilets are numbers, and two more tables are read
  std::string water = "Palko_BldEqp.Water";
};

Definition facility_matrix(const Matrix& matrix);
std::vector<Definition> facility_matrices();

}  // namespace palko::reportkit

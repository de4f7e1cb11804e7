// The code distribution reports: the standard figures for each value of a coded attribute of the building,
// by district or for the whole state. A school whose code is not in the code table is left out.
#pragma once

#include <vector>

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> building_code_reports();

}  // namespace palko::reportkit

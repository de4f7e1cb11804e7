// The facility distribution reports: for each district, the schools that have a facility or lack it.
#pragma once

#include <vector>

#include "reportkit/district.h"

namespace palko::reportkit {

std::vector<Definition> facility_reports();

}  // namespace palko::reportkit

// The secondary-school reports: for each district, the schools of each category or management. Every profile
// row of the year counts, since the secondary tables know no school status.
#pragma once

#include <vector>

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> secondary_reports();

}  // namespace palko::reportkit

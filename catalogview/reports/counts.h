// The catalogue's counts of schools: its own by management, by category and management, and by type of
// building; and its members of the establishment, facility matrix and school type families.
#pragma once

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> catalogue_count_reports();

}  // namespace palko::reportkit

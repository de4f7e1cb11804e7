// The catalogue's own counts of schools: by management, by category and management, and by type of building.
#pragma once

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> catalogue_count_reports();

}  // namespace palko::reportkit

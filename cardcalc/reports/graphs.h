// Graph reports: one graph over the rows, with the filters' captions above it.
#pragma once

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> graph_reports();

}  // namespace palko::reportkit

// The school lists: a line for each school that meets a condition, by district, block and cluster.
#pragma once

#include <vector>

#include "platform/report/model.h"

namespace palko::reportkit {

// With them come the list of closed schools and the count of schools without a cluster.
std::vector<report::Definition> school_lists();

}  // namespace palko::reportkit

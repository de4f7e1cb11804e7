// The schools that are operational in one year and were not in another, by district and management.
#pragma once

#include "reportkit/objects.h"

namespace palko::reportkit {

Definition newly_covered_report();

}  // namespace palko::reportkit

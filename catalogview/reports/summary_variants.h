// The catalogue's forms of the state summaries and of the no-response report.
#pragma once

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> summary_variants();

}  // namespace palko::reportkit

// This library's facility, range and code distribution reports: those that it shares with cardcalc, those
// that it has in another form, and its own.
#pragma once

#include <vector>

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> catalogue_distribution_reports();

}  // namespace palko::reportkit

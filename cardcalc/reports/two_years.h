// A year's operational schools by management: those that another year lacks, and those that it has too.
#pragma once

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> two_year_reports();

}  // namespace palko::reportkit

// The sample's report registry and its record of compilation runs.
#pragma once

#include "platform/db/connection.h"

namespace palko::sample {

// A report's description is the name of its definition.
void fill_catalogue(Connection& db, int first_year);

}  // namespace palko::sample

// The code tables of the sample census.
#pragma once

#include "platform/db/connection.h"

namespace palko {

// Fills the code tables of both censuses, the rows 0 included. Doesn't commit.
void fill_captions(Connection& db);

}  // namespace palko

// The clean-up of the census's own names and codes.
#pragma once

#include "platform/runtime/host.h"

namespace palko {

// Trims and capitalises the names of the host's state, and rebuilds the register's block and village codes
// that are too short from the school code. It shows nothing.
PALKO_EXPORT void f_update(const char* tac_year);

// Does nothing. Hosts call it, so it stays.
PALKO_EXPORT void f_enr_med(const char* tac_year);

}  // namespace palko

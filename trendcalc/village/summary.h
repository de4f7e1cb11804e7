// The three stages that rebuild Palko_R_VilSummary, one row for each block, from the changed villages of a
// year. They run in this order.
#pragma once

#include "platform/runtime/host.h"

namespace palko {

// Deletes the changed districts' rows and inserts those of the changed blocks, with their villages,
// habitations, institutions and non-formal centres.
PALKO_EXPORT void f_vil_summary(const char* tac_year);

// Adds the pre-primary facilities. It shows no message.
PALKO_EXPORT void f_vil_summary1(const char* tac_year);

// Adds the household survey and, unless that failed, marks the rows and their villages as done.
PALKO_EXPORT void f_vil_summary2(const char* tac_year);

}  // namespace palko

// Everything that trendcalc exports, with C linkage. The host looks each up by name and calls it with the
// type declared here; the library's own sources include the same declarations, so the two can't drift apart:
// a definition that takes other parameters has no declaration, and that stops the build.
#pragma once

#include "platform/runtime/host.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/clean_up.h"
#include "trendcalc/save_as.h"
#include "trendcalc/village/summary.h"

namespace palko {

// Makes the library's application object, which the host then owns.
PALKO_EXPORT Application* app_reporter_functions();

}  // namespace palko

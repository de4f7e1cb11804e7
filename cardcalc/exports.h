// Everything that cardcalc exports, with C linkage. The host looks each up by name and calls it with the type
// declared here; the library's own sources include the same declarations, so the two can't drift apart: a
// definition that takes other parameters has no declaration, and that stops the build.
#pragma once

#include "cardcalc/publication/tables.h"
#include "cardcalc/reportcard/functions.h"
#include "platform/runtime/host.h"

namespace palko {

// Makes the library's application object, which the host then owns.
PALKO_EXPORT Application* app_palko_reports_sch_dst();

}  // namespace palko

/*
 * Makes the application object and names it after this exported function through `__func__`.
 */
#include "platform/runtime/application.h"
#include "cardcalc/exports.h"

namespace palko {

Application* app_palko_reports_sch_dst() { return new Application(__func__); }

}  // namespace palko

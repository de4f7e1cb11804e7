/*
 * Supplies the factory that makes an application object named after the factory function itself.
 */
#include "platform/runtime/application.h"
#include "trendcalc/exports.h"

namespace palko {

Application* app_reporter_functions() { return new Application(__func__); }

}  // namespace palko

/*
 * Names the application after its exporting function, through `__func__`.
 */
#include "platform/runtime/application.h"
#include "catalogview/exports.h"

namespace palko {

Application* catalogview() { return new Application(__func__); }

}  // namespace palko

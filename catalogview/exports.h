// Everything that catalogview exports, with C linkage, besides its report definitions.
#pragma once

#include "platform/runtime/host.h"

namespace palko {

// Makes the library's application object, which the host then owns.
PALKO_EXPORT Application* catalogview();

}  // namespace palko

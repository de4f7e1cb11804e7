// Everything that hamletview exports, with C linkage, besides its report definitions. The host looks it up
// by name and calls it with the type declared here.
#pragma once

#include "platform/runtime/host.h"

namespace palko {

// Makes the working-message window, which shows the text parameter of the host's message object.
PALKO_EXPORT Window* w_message();

}  // namespace palko

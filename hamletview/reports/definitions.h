// Every report definition that hamletview carries.
#pragma once

#include <vector>

#include "platform/report/model.h"

namespace palko::reportkit {

std::vector<report::Definition> hamletview_definitions();

}  // namespace palko::reportkit

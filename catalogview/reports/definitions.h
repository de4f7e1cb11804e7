// Every report definition that catalogview carries.
#pragma once

#include <vector>

#include "platform/report/model.h"

namespace palko::reportkit {

std::vector<report::Definition> catalogview_definitions();

}  // namespace palko::reportkit

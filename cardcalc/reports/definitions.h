// Every report definition that cardcalc carries.
#pragma once

#include <vector>

#include "platform/report/model.h"

namespace palko::reportkit {

std::vector<report::Definition> cardcalc_definitions();

}  // namespace palko::reportkit

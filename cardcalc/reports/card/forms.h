// The five forms of the district report card. Each prints one card, a page, for every row.
#pragma once

#include <vector>

#include "platform/report/model.h"

namespace palko::reportkit {

std::vector<report::Definition> card_forms();

}  // namespace palko::reportkit

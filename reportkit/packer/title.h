// What a report is called in a list of reports.
#pragma once

#include <string>

#include "platform/report/model.h"

namespace palko::reportkit {

// The title as the page shows it, on one line and without its letter spacing. That is a graph's title, or
// else the header's texts in its most prominent font; "..." stands for what a computed title adds.
std::string plain_title(const report::Definition& definition);

}  // namespace palko::reportkit

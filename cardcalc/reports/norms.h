// The norm reports: school by school, the classrooms or teachers that are lacking, or beyond need.
#pragma once

#include <vector>

#include "platform/report/model.h"

namespace palko::reportkit {

std::vector<report::Definition> norm_reports();

}  // namespace palko::reportkit

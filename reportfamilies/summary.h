// Summary tables: the state summary and its variants with ratios, buildings, classrooms and grants, the key
// variables, and the average instructional days.
#pragma once

#include "reportkit/district.h"

namespace palko::reportkit {

std::vector<Definition> summary_reports();

// The state summary with PTR and SCR.
DistrictReport enrolment_teacher_summary();

}  // namespace palko::reportkit

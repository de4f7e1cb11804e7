// Year comparison reports: each figure for `Prev_Year` and for `Current_Year`, side by side.
#pragma once

#include "reportkit/table.h"

namespace palko::reportkit {

std::vector<Definition> comparison_reports();

// For the catalogue's variants.
enum class Stages { Without, With };
TableReport enrolment_comparison(Stages stages);
enum class Habitations { Without, With };
TableReport key_variable_comparison(Habitations habitations);

}  // namespace palko::reportkit

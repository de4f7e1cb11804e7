// What the forms of the district report card retrieve.
#pragma once

#include "cardcalc/reports/card/panels.h"
#include "reportkit/query.h"

namespace palko::reportkit::card {

// The current edition reads every district's report-card row of a year, the older one every year's row of a
// district.
Query card_rows(Edition edition);

// The older edition's rows, with just the columns that its partial form needs.
Query partial_card_rows();

// One row for a district and year, straight from the census. Closed schools count too.
Query census_row(std::vector<report::Argument> arguments);

}  // namespace palko::reportkit::card

/*
 * Joins the area tables and the summary forms into one list, tables first.
 */
#include "hamletview/reports/definitions.h"

#include "hamletview/reports/families.h"

namespace palko::reportkit {

std::vector<Definition> hamletview_definitions() { return village_area_tables() + village_summaries(); }

}  // namespace palko::reportkit

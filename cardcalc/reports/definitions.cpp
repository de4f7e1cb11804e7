/*
 * Joins the definitions that the report families build into one list, in a fixed order.
 */
#include "cardcalc/reports/definitions.h"

#include "cardcalc/reports/card/forms.h"
#include "cardcalc/reports/composite.h"
#include "cardcalc/reports/graphs.h"
#include "cardcalc/reports/norms.h"
#include "cardcalc/reports/school_lists.h"
#include "cardcalc/reports/two_years.h"
#include "cardcalc/reports/water_codes.h"
#include "reportfamilies/building_codes.h"
#include "reportfamilies/comparison.h"
#include "reportfamilies/counts/counts.h"
#include "reportfamilies/counts/establishment.h"
#include "reportfamilies/counts/matrices.h"
#include "reportfamilies/facility.h"
#include "reportfamilies/no_response.h"
#include "reportfamilies/ranges.h"
#include "reportfamilies/summary.h"

namespace palko::reportkit {

std::vector<Definition> cardcalc_definitions() {
  // composite_report() gives a single definition, which is appended in its place. It refers to its
  // two nested reports by name alone, so the compiler won't notice if one of those is renamed.
  return facility_reports() + two_year_reports() + range_reports() + building_code_reports() +
         school_lists() + norm_reports() + card_forms() + comparison_reports() + summary_reports() +
         graph_reports() + composite_report() + no_response_reports() + water_code_list() +
         category_count_reports() + establishment_reports() + grade_reports() + facility_matrices();
}

}  // namespace palko::reportkit

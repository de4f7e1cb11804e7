#include "cardcalc/reports/definitions.h"

#include "cardcalc/reports/building_codes.h"
#include "cardcalc/reports/card/forms.h"
#include "cardcalc/reports/comparison.h"
#include "cardcalc/reports/composite.h"
#include "cardcalc/reports/counts/counts.h"
#include "cardcalc/reports/counts/establishment.h"
#include "cardcalc/reports/counts/matrices.h"
#include "cardcalc/reports/facility.h"
#include "cardcalc/reports/graphs.h"
#include "cardcalc/reports/no_response.h"
#include "cardcalc/reports/norms.h"
#include "cardcalc/reports/ranges.h"
#include "cardcalc/reports/school_lists.h"
#include "cardcalc/reports/summary.h"
#include "cardcalc/reports/two_years.h"
#include "cardcalc/reports/water_codes.h"

namespace palko::reportkit {

std::vector<Definition> cardcalc_definitions() {
  return facility_reports() + two_year_reports() + range_reports() + building_code_reports() +
         school_lists() + norm_reports() + card_forms() + comparison_reports() + summary_reports() +
         graph_reports() + composite_report() + no_response_reports() + water_code_list() +
         category_count_reports() + establishment_reports() + grade_reports() + facility_matrices();
}

}  // namespace palko::reportkit

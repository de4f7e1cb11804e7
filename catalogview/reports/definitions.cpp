#include "catalogview/reports/definitions.h"

#include "cardcalc/reports/counts/counts.h"
#include "catalogview/reports/distributions.h"
#include "catalogview/reports/secondary.h"
#include "catalogview/reports/summary_variants.h"

namespace palko::reportkit {

std::vector<Definition> catalogview_definitions() {
  return catalogue_distribution_reports() + secondary_reports() + summary_variants() +
         catalogue_facility_matrices() + district_school_types();
}

}  // namespace palko::reportkit

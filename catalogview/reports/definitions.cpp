/*
 * Joins six groups into one list through an `operator+` that the standard library lacks for
 * vectors; a new group reaches the library's definitions by joining this sum.
 */
#include "catalogview/reports/definitions.h"

#include "catalogview/reports/counts.h"
#include "catalogview/reports/distributions.h"
#include "catalogview/reports/host_views.h"
#include "catalogview/reports/secondary.h"
#include "catalogview/reports/summary_variants.h"

namespace palko::reportkit {

std::vector<Definition> catalogview_definitions() {
  return registry_views() + administration_views() + catalogue_distribution_reports() +
         catalogue_count_reports() + secondary_reports() + summary_variants();
}

}  // namespace palko::reportkit

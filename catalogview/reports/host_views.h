// The reports that serve the host's own screens rather than the statistics.
#pragma once

#include "platform/report/structured_select.h"
#include "reportkit/query.h"

namespace palko::reportkit {

// The lists of reports and the generation guides.
std::vector<Definition> registry_views();
// The compilation status, the database structure and the pick lists of areas and schools.
std::vector<Definition> administration_views();

inline const Font kScreenFont{.face = "MS Sans Serif"},
    kBoldScreenFont{.face = "MS Sans Serif", .weight = 700};
inline const report::Style kBanner{kTitleFont, Align::Centre, report::kWhite, report::kBlack, true};

// The query's tables, items and arguments in the structured select notation, with the given clauses.
inline std::string structured(const Query& query, report::StructuredSelect clauses = {}) {
  clauses.tables = query.tables;
  clauses.arguments = query.arguments;
  for (const Item& item : query.items) clauses.columns.push_back({item.expression, item.alias});
  return clauses.notation();
}

}  // namespace palko::reportkit

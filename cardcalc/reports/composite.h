// The building-status reports of the districts and of the state, printed as one. The host supplies its row.
#pragma once

#include "reportkit/filters.h"

namespace palko::reportkit {

inline Definition composite_report() {
  Definition definition{
      .name = "dw_rep_schbybldstatus_comp_dst",
      .columns = {{.name = "a", .database_name = "a", .type = report::ColumnType::Text, .width = 10}},
      .arguments = Filters{}.arguments(),
      .detail = {.height = 361},
      .background = report::kNoPageFill};
  const auto nest = [&](const char* name, int y) {
    definition.detail.objects.push_back(
        {report::Nested{{0, y, 4570, 150}, name, expand("TYear TCat TMgt TRur")}});
  };
  nest("dw_rep_schbybldstatus_dst", 0);
  nest("dw_rep_schbybldstatus_state_dst", 208);
  return definition;
}

}  // namespace palko::reportkit

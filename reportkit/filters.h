// The filter arguments `TYear`, `TCat`, `TMgt` and `TRur`: their declarations, their conditions, and the
// captions that tell the reader what was chosen. A null code stands for all schools whose code is not null.
#pragma once

#include <string>
#include <vector>

#include "reportkit/page.h"
#include "reportkit/query.h"

namespace palko::reportkit {

inline constexpr const char* kRegister = "Palko_KeyVar";
inline constexpr const char* kSummary = "Palko_R_AnaRepByMCR";

// A school without a status is not operational.
inline constexpr const char* kOperational = "Nvl( Palko_KeyVar.SchStatus, 1 ) = 0";

inline constexpr const char* kCategoryCaption = "palko_schcat_schcat_desc";
inline constexpr const char* kManagementCaption = "palko_schmgt_schmgt_desc";
inline constexpr const char* kAreaCaption =
    "If( TRur = 1, 'Rural Areas', If( TRur = 2, 'Urban Areas', If( IsNull( TRur ), 'All Areas','')))";

// Which of the four a report takes.
struct Filters {
  bool year = true;  // without it the report is a time series
  bool category = true, management = true, area = true;
  bool management_list = false;         // `TMgt` is a list, and the host writes its caption into `t_mgt`
  const char* year_argument = "TYear";  // the year's name, for the few reports that call it otherwise

  std::vector<report::Argument> arguments() const;
  // The condition on the table's year, or none.
  Names year_condition(const std::string& table) const;
  // The conditions on the table's three codes.
  Names code_conditions(const std::string& table) const;

  // The captions' look-ups: select items, and the tables and conditions that give them exactly one row. A
  // code without a row in its table leaves the report empty.
  Items caption_items() const;
  void look_up_captions(Query& query) const;
  // The same items as keys, with their look-ups, for a query that groups.
  void group_by_captions(Query& query) const;

  // Management, category, area and year, as far as the report takes them.
  CaptionLine captions() const;
};

inline constexpr Filters kTimeSeries{.year = false};
inline constexpr Filters kManagementList{.management_list = true};

Caption state_caption(Content label = "State :", std::string column = "statname");
Caption year_caption(std::string expression = "TYear");

}  // namespace palko::reportkit

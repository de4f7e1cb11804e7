// The district report template: a row for every district, with figures over its operational schools, and a
// total for the state. An inner view yields one row for each school; the outer query adds them up.
//
//   district_report({.name = "dw_rep_statesummary_dst", .titles = {title("State Summary")}}).build()
#pragma once

#include <string>
#include <vector>

#include "reportkit/counting.h"
#include "reportkit/filters.h"
#include "reportkit/table.h"
#include "reportkit/variants.h"

namespace palko::reportkit {

inline constexpr const char* kSchoolView = "AnaRepByMCR";
inline constexpr const char* kDistrictName = "palko_district_district_name";

// Of one school, in the analytical summary.
inline constexpr const char* kEnrolment = "Nvl( Enr_B, 0 ) + Nvl( Enr_G, 0 )";
inline constexpr const char* kTeachers = "Nvl( Tch_M, 0 ) + Nvl( Tch_F, 0 ) + Nvl( Tch_Nr, 0 )";
inline constexpr const char* kClassrooms = "Nvl( Tot_Cls, 0 )";

// The eleven standard figures, from `schools` to `total_classrooms`: in the inner view, in the outer query
// and in the table.
Items standard_school_items();
Items standard_figures();
Columns standard_columns();

// The outer query's sum of an item of the inner view, under the same name.
Item summed(const std::string& alias);
// "PTR" and "SCR*", of the standard figures.
Columns ratio_columns();

// Keys from `Palko_District`: `district_code`, the name and `statname`.
Item district_code_item();
Item district_name_item();
Item state_name_item();

// The table around the figures, also for reports with a query of their own. For one year: serial number,
// code and name, and "All Districts".
Table district_table(const Columns& figures);
// For all years: the name as a group header, `ac_year` before the figures, and no total.
Table time_series_table(const Columns& figures);
Column year_column();
// The rule before the first figure, in either table: the columns before it take up the same width.
inline constexpr int kFiguresLeft = 1188;

struct DistrictReport {
  std::string name{};
  std::vector<Title> titles{};
  Filters filters{};                    // `kTimeSeries` and `kManagementList` make the variants
  bool state_name = true;               // selected, and shown as a caption
  YearOrder years = YearOrder::Sorted;  // in a time series, within the district

  // The inner view. Besides its items it selects `DistCd` and, in a time series, `Ac_Year`.
  std::string source = kSummary;      // or `kRegister` alone; the filters and joins go by its columns
  bool register_outer = false;        // the register's join bears the outer mark
  std::string status = kOperational;  // empty: every school counts
  std::vector<Join> joins{};
  Names predicates{};
  Items school_items = standard_school_items();

  // The outer query's items after the district and the captions, and their columns.
  Items figures = standard_figures();
  Columns columns = standard_columns();
};

Query school_view(const DistrictReport& report);
TableReport district_report(const DistrictReport& report);

// The same report for all years, under `name`: the member's with "_ts", which is checked.
DistrictReport time_series(DistrictReport report, const std::string& name,
                           YearOrder years = YearOrder::Sorted);

}  // namespace palko::reportkit

// The range distribution reports: for each district, the schools in each class of one measure.
#pragma once

#include <string>
#include <vector>

#include "reportkit/district.h"

namespace palko::reportkit {

// The classes of a measure. The last has no upper bound.
struct RangeClasses {
  std::vector<int> upper_bounds{};
  std::string first_label{};  // empty: the first class is one value. Otherwise it is open below.
  std::string last_label{};   // empty: "More than" and the last bound
  // The count columns bear the enrolment report's names, whatever the measure: one for each class, as the
  // build checks.
  std::string aliases = "Tot_Enr0 TotEnr_{1_20,21_60,61_100,101_140,141_220,221_300,More300}";
};

struct RangeReport {
  std::string name{};
  std::string by{};  // ends the title
  Content heading{};
  std::string measure{};
  std::string divisor{};     // makes the measure a ratio, of the schools whose divisor is above 0
  bool particulars = false;  // the measure is in `Palko_Master`, not in the analytical summary
  RangeClasses classes{};
  std::string note{};
  Items extra_figures{};  // after the classes
  Columns extra_columns{};
  TimeSeries<RangeReport> time_series{};
  Percentages percentages{};
};

inline constexpr const char* kMeasure = "AnaRepByMCR.Total_Enrolment";
inline constexpr const char* kMeasuredSchool = "AnaRepByMCR.SchCd";

RangeClasses six_ratio_classes();
// The member of that name, for a library that states its own version as a difference.
RangeReport range_member(const std::string& name);
// The member's counts. Its time series and its form in percent, which it must have to be asked for.
TableReport range_report(RangeReport member);
TableReport range_time_series(RangeReport member);
TableReport range_percentages(const RangeReport& member);

// Every member and its variants.
std::vector<Definition> range_reports();

}  // namespace palko::reportkit

// The facility distribution reports: for each district, the schools that have a facility or lack it.
#pragma once

#include <string>
#include <vector>

#include "reportkit/district.h"

namespace palko::reportkit {

struct FacilityReport {
  std::string name{};
  std::string title{};        // the plain words
  std::string second_line{};  // as it is written
  std::vector<Join> joins{};
  bool register_outer = false;
  std::string predicate{};
  bool state_name = true;
  TimeSeries<TableReport> time_series{};  // its change applies to the finished report
  // For the few members that differ in more: before the template is applied, and after.
  void (*adjust)(DistrictReport&) = nullptr;
  void (*finish)(TableReport&) = nullptr;
};

// The member of that name, for a library that states its own version as a difference.
FacilityReport facility_member(const std::string& name);
TableReport facility_report(const FacilityReport& member);

// Schools whose pupils of classes 1 to 12, divided by `divisor`, pass a test such as ">= 60".
std::string crowding_predicate(const std::string& divisor, const std::string& test);

// Every member and its time series.
std::vector<Definition> facility_reports();

}  // namespace palko::reportkit

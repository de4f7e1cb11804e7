// Schools by rural and urban location, and those among them that were established since 1994: a family of
// district reports, each with its time series.
#pragma once

#include "reportfamilies/counts/counts.h"

namespace palko::reportkit {

// How a time series lays out its table: under a header for each district, or as the single year's table
// with the year at the right, and its total line.
enum class SeriesTable { ByDistrict, YearAtRight };

struct Establishment {
  const char* name;
  const char* title = "Distribution of Schools Established Since 1994";
  bool state_name = true;
  bool total_last = true;
  bool enrolment = true;
  bool without_building = false;
  TimeSeries<DistrictReport> time_series{};
  SeriesTable time_series_table = SeriesTable::ByDistrict;
};

// The member's report for one year.
Definition establishment_report(const Establishment& member);
// Each member's report and its time series.
std::vector<Definition> establishment_reports();

}  // namespace palko::reportkit

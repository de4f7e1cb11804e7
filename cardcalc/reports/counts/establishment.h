// Schools by rural and urban location, and those among them that were established since 1994: a family of
// district reports, each with its time series.
#pragma once

#include "cardcalc/reports/counts/counts.h"

namespace palko::reportkit {

struct Establishment {
  const char* name;
  const char* title = "Distribution of Schools Established Since 1994";
  bool state_name = true;
  bool total_last = true;
  bool enrolment = true;
  bool without_building = false;
  bool state_name_in_twin = false;
  bool twin_sorts_years = true;
  bool twin_keeps_table = false;  // with the year at the right, and the total line
};

// The member's report for one year.
Definition establishment_report(const Establishment& member);
// Each member's report and its time series.
std::vector<Definition> establishment_reports();

}  // namespace palko::reportkit

// The no-response reports: for each data item, the schools whose code is 9 or missing.
#pragma once

#include "reportkit/filters.h"
#include "reportkit/table.h"

namespace palko::reportkit {

struct DataItem {
  std::string heading, column;
  std::string format = "0";
};

enum class DistrictCode { None, Hidden, Shown };

struct NoResponseReport {
  std::string name = "dw_rep_schwithnoresponse_dst";
  Filters filters{};
  std::vector<Join> joins = {inner("Palko_BldEqp")};
  // Between the register's items and "Electricity".
  std::vector<DataItem> first_facilities = {{"Common\rToilet", "Palko_BldEqp.Toilet_C"},
                                            {"Girls\rToilet", "Palko_BldEqp.Toilet_G"}};
  std::string kitchen_shed = "Palko_BldEqp.KitShed";
  // In the right end of the name's cell, for one year.
  DistrictCode district_code = DistrictCode::None;
};

TableReport no_response_report(const NoResponseReport& report);

std::vector<Definition> no_response_reports();

}  // namespace palko::reportkit

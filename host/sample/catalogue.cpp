#include "host/sample/catalogue.h"

#include "host/sample/state.h"
#include "host/sample/table_writer.h"

namespace palko::sample {

namespace {

// The older catalogue's level of a report of the current one. It has no state level: a report of the state
// is offered for its districts.
int older_level(int level) {
  constexpr int kDistrict = 1, kBlock = 2, kDistrictAndBlock = 5;
  switch (level) {
    case 3:
      return kBlock;
    case 5:
    case 6:
      return kDistrictAndBlock;
    default:
      return kDistrict;  // 1 state, 2 district, 4 state and district
  }
}

}  // namespace

void fill_catalogue(Connection& db, int first_year) {
  // The section of the analytical reports comes first; a village report has none.
  const std::vector<Row> reports = {
      {0, "Summaries", 1, "State summary", "dw_rep_statesummary_dst", 41111},
      {0, "Summaries", 2, "Schools by category", "dw_rep_schbycat_dst", 41121},
      {0, "Summaries", 3, "Schools by management", "dw_rep_schbymgt_dst", 41221},
      {1, "Facilities", 10, "Schools having drinking water", "dw_rep_schwithwater_dst", 41111},
      {1, "Facilities", 12, "Schools having electricity", "dw_rep_schwithelectricity_dst", 41111},
      {1, "Facilities", 13, "Schools having ramps", "dw_rep_schwithramps_dst", 41111},
      {2, "School lists", 17, "Operational schools", "dw_rep_schoollist_dst", 51111},
      {2, "School lists", 18, "Single-teacher schools", "dw_rep_schoollist_with1tch_sch", 51111},
      {3, "Requirements", 19, "Additional classrooms", "dw_rep_acr_dst", 21111},
      {3, "Requirements", 20, "Additional teachers", "dw_rep_atr_dst", 21111},
      {4, "Time series", 50, "Schools by enrolment", "dw_rep_schbyenr_dst_ts", 22111},
      {4, "Time series", 51, "Schools by classrooms", "dw_rep_schbycls_dst_ts", 22111},
      {kNull, "Villages", 81, "Village summary", "dw_d_vilsummary", 61222},
      {kNull, "Villages", 82, "Estimated child population", "dw_d_pop", 41222},
      {kNull, "Villages", 83, "Habitations", "dw_d_hab", 41222},
  };
  const std::string columns = "Rep_{Category,Code,Title,Desc,Arg}";
  TableWriter analytical(db, "Palko_R_AnaRepInfo", "Rep_Cat " + columns);
  TableWriter general(db, "Palko_R_RepInfo", columns);
  TableWriter older(db, "Orva2k_RepInfo", columns);
  for (const Row& report : reports) {
    if (!report.front().is_null()) analytical.add(report);
    Row entry(report.begin() + 1, report.end());
    general.add(entry);
    // The older catalogue has no flag for the area, and levels of its own.
    const int flags = static_cast<int>(entry.back().number()) / 10;
    entry.back() = older_level(flags / 1000) * 1000 + flags % 1000;
    older.add(entry);
  }

  TableWriter runs(db, "Orva2k_Process", "Process_Id Ac_Year Process_Date Data_Modified");
  for (int year = first_year; year <= kLastYear; ++year) {
    for (const int process : {1, 2}) {
      runs.add(
          {process, academic_year(year), DateTime{year + 1, 3, 10 + process, 16, 30}, year == kLastYear});
    }
  }
}

}  // namespace palko::sample

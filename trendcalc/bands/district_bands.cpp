// The two reports of the district band table: a row for each band, a column for each school category.
#include "trendcalc/bands/bounds.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/bands/frame.h"

namespace palko {
namespace {

const std::string kTable = "Palko_R_Sch_Cat_Mgt_Rur";
// The inner select of f_sy_sch_tch also groups by this list, as SQL requires for columns that
// stand beside a Count.
const std::string kCodes = "K.DistCd, K.SchMgt, K.RurUrb, K.SchCat";

struct DistrictReport {
  int number;
  // A reference, so the bounds must outlive the report, as the constants in bounds.h do.
  const BandBounds& bands;
  std::string schools;  // a row for each school: its codes and its Figure
  StatusCheck copy_check{};
  StatusCheck cursor_check;
};

void copy_rows(const DistrictReport& report, const Value& year) {
  const std::string copied = "Ac_Year, DistName, " + listed(kBandColumns) + ", Rur, Mgt, Cat";
  for (int band = 1; band <= report.bands.count(); ++band) {
    // One copy for each band. Categories are columns in this table, so the skeleton rows of
    // category 1 stand for all six.
    copy_skeleton({.table = kTable,
                   .columns = copied + ", DistCd, RepId, SeqId",
                   .values = copied + ", Substr( BlkCd, 1, 4 ), :report, :band",
                   .condition = "Cat = 1"},
                  {report.number, band, year});
    check_status(report.copy_check);
  }
  connection().commit_transaction();
}

// Here the figure picks the row and the category picks the column. With the same codes, 3 schools
// of category 2 with 4 classrooms and 2 with 6 both go to band 5, whose second count column gains
// 5.
void count_schools(const DistrictReport& report, const Value& year) {
  const BandUpdate cells(
      kTable, kBandColumns,
      "Ac_Year = :year And DistCd = :district And RepId = :report And Mgt = :management And Rur = :area And SeqId = :band");
  const std::string groups =
      "K.DistCd, " + codes_or_no_response({"K.SchMgt", "K.RurUrb", "K.SchCat"}) + ", K.Figure";
  for_each_row("Select " + groups + ", Count(*) From ( " + report.schools + " ) K Group By " + groups, {year},
               {.before_open = report.cursor_check, .open = report.cursor_check}, [&](const Row& group) {
                 const auto& [district, management, area, category, figure, schools] = columns_of<6>(group);
                 const int band = report.bands.band_of(figure);
                 if (band == kNowhere) return;
                 // Unlike in the block reports, an unlisted category gets kNowhere here and does
                 // not join the schools without a response.
                 cells.add(category_column(category), schools,
                           {year, district, report.number, management, area, band});
               });
  connection().commit_transaction();
}

// The old rows must go before the new ones are copied, and the copy must come before the counting,
// which adds to its rows.
int build(const Value& year, const DistrictReport& report) {
  return run_builder([&] {
    rollback_segment_prelude();
    delete_pass(
        year,
        {.table = kTable, .condition = "RepId = " + std::to_string(report.number), .area_column = "DistCd"});
    rollback_segment_prelude();
    copy_rows(report, year);
    rollback_segment_prelude();
    count_schools(report, year);
  });
}

}  // namespace

int f_sy_sch_clrooms(const char* tyear) {
  const StatusCheck stop = stop_with("Error in school by class rooms");
  return build(tyear, {
                          .number = 1,
                          .bands = kClassroomBands,
                          .schools = "Select " + kCodes + ", Palko_BldEqp.ClRooms As Figure" +
                                     changed_schools({{"Palko_BldEqp"}}),
                          .copy_check = stop,
                          .cursor_check = stop,
                      });
}

int f_sy_sch_tch(const char* tyear) {
  // The outer join keeps schools without teachers: Count skips the null SlNo and gives 0, so band
  // 1, where Count(*) would give 1. Grouping by K.SchCd makes one row for each school. A school
  // with 8 teachers is in band 8, which holds 7 to 10.
  return build(tyear, {
                          .number = 2,
                          .bands = kTeacherCountBands,
                          .schools = "Select " + kCodes + ", Count( Palko_Teacher.SlNo ) As Figure" +
                                     changed_schools({{"Palko_Teacher", JoinedTable::Outer}}) +
                                     " Group By K.SchCd, " + kCodes,
                          .cursor_check = stop_with("Error in Declaring school by teachers "),
                      });
}

}  // namespace palko

// Schools by classrooms in every block of the year: a row for each band, a column for each school category.
#include "trendcalc/area_codes.h"
#include "trendcalc/bands/bounds.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/bands/frame.h"

namespace palko {
namespace {

// Same order as the Decode values 1 to 5 and 9 in count_schools. A school of a different category,
// such as 7, adds to none of them.
const Names kCounts = expand("Cat{1..5} Cat9");

void insert_rows(const Value& year, const Value& block) {
  static const std::string insert =
      "Insert Into Palko_R_RepByMgtCat ( BlkCd, Ac_Year, MgtId, RurId, RepId, SeqId, " + listed(kCounts) +
      " ) Values ( :block, :year, :management, :area, 5, :band, " + listed(kCounts, "0") + " )";
  Connection& db = connection();
  for (int management : kManagementCodes) {
    for (int area : kAreaCodes) {
      // 7 managements, 3 areas and 8 bands make 168 rows for a block.
      for (int band = 1; band <= kClassroomBands.count(); ++band) {
        // A refused row is reported and skipped; the others are still tried.
        if (db.execute_insert(insert, {block, year, management, area, band})) continue;
        const std::string row =
            number_to_string(management) + ", " + number_to_string(area) + ", 5, " + number_to_string(band);
        error_report("Error in Insert MgtId, RurId, RepId, Seq",
                     {.title = Title::Alone, .text = row, .flag = Flag::LeaveAlone});
        db.failure_reported();
      }
    }
  }
}

void count_schools(const Value& year, const Value& block) {
  static const std::string codes = codes_or_no_response({"K.SchMgt", "K.RurUrb"});
  static const std::string select =
      "Select " +
      listed(expand("{1..5} 9"), "Sum( Decode( " + code_or_no_response("K.SchCat") + ", $, 1, 0 ) )") + ", " +
      codes +
      ", B.ClRooms From Palko_KeyVar K, Palko_BldEqp B"
      " Where K.Ac_Year = :year And K.SchCd Between :first And :last"
      " And B.SchCd = K.SchCd And B.Ac_Year = K.Ac_Year Group By " +
      codes + ", B.ClRooms";
  // Adds rather than sets, because the select groups by the exact number of rooms: groups with 4,
  // 5 and 6 rooms all belong to band 5.
  static const std::string update = "Update Palko_R_RepByMgtCat Set " + listed(kCounts, "$ = $ + :$") +
                                    " Where MgtId = :management And RurId = :area And SeqId = :band"
                                    " And BlkCd = :block And Ac_Year = :year And RepId = 5";
  for_each_row(select, {year, block, last_code_under(block)},
               {.before_open = plain_stop_with("Error in Declaring SchCls Cursor"),
                .open = plain_stop_with("Error in Opening SchCls Cursor")},
               [&](Row inputs) {
                 // The classrooms are last in the row, so the band can take their place. A missing
                 // figure counts as 0 rooms and gives band 1; a negative one gives kNowhere and is
                 // skipped.
                 const int band = kClassroomBands.band_of(inputs.back());
                 if (band == kNowhere) return;
                 inputs.back() = band;
                 // The row now holds six counts, management, area, band, block and year, in the
                 // order of the update's placeholders.
                 inputs.insert(inputs.end(), {block, year});
                 connection().execute_update(update, inputs);
               });
}

}  // namespace

void f_sch_bycls_nav(const char* tyear) {
  run_builder([&] {
    Connection& db = connection();
    db.execute_delete("Delete From Palko_R_RepByMgtCat Where Ac_Year = :year And RepId = 5", {tyear});
    db.commit_transaction();
    for_each_row("Select Distinct Substr( SchCd, 1, 6 ) From Palko_KeyVar Where Ac_Year = :year", {tyear},
                 {.before_open = plain_stop_with("Error in Declaring Block Cursor"),
                  .open = plain_stop_with("Error in Opening Block Cursor")},
                 [&](const Row& block) {
                   // The counting can only add to rows that exist, so the zeros go in first.
                   insert_rows(tyear, block[0]);
                   count_schools(tyear, block[0]);
                 });
    db.commit_transaction();
    // Reached only when no check has stopped the builder.
    message_box("Function - Schools by Number of Classrooms", "Over");
  });
}

}  // namespace palko

// The four reports of the block band table: a row for each block and combination of codes, a column for each
// band.
#include "trendcalc/area_codes.h"
#include "trendcalc/bands/bounds.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/bands/frame.h"
#include "trendcalc/bands/stages.h"

namespace palko {
namespace {

// A report either has a row for each value of a code, or one row, with the code 0, for all of them.
enum class Code { Kept, Collapsed };

// Both copy_rows and count_schools take the two Code settings from here; if they differed, the
// counts would look for rows that were never copied.
struct BlockReport {
  int number;
  Code area = Code::Kept;
  Code category = Code::Kept;
  int (*band_of)(const Value& measure);
};

// Categories without a column of their own join the schools that gave none.
int category_band(const Value& category) { return category_column(category, category_column(kNoResponse)); }

// 20 pupils fall in band 1 and 21 in band 2; a school with 0 pupils or no figure goes to band 8.
constexpr BlockReport kByEnrolment = {
    .number = 6, .band_of = [](const Value& pupils) { return kEnrolmentBands.band_of(pupils); }};
constexpr BlockReport kByWorkingDays = {
    .number = 7, .band_of = [](const Value& days) { return kWorkingDayBands.band_of(days); }};
// The measure is the category itself, so it is collapsed as a row code. Category 3 goes to column
// 3, 9 to column 6, and an unlisted one such as 7 to column 6 as well.
constexpr BlockReport kByCategory = {
    .number = 8, .area = Code::Collapsed, .category = Code::Collapsed, .band_of = category_band};
constexpr BlockReport kNotInspected = {.number = 9, .category = Code::Collapsed, .band_of = category_band};

void delete_rows(const BlockReport& report, const Value& year, const PassChecks& checks = {}) {
  delete_pass(
      year,
      {.table = kBlockBandTable, .condition = "RepId = " + std::to_string(report.number), .checks = checks});
}

void copy_rows(const BlockReport& report, const Value& year, const StatusCheck& check = {}) {
  const std::string copied = "Ac_Year, BlkCd, BlkName, DistName, " + listed(kBandColumns) + ", Mgt";
  SkeletonCopy copy = {kBlockBandTable, copied + ", RepId, Rur, Cat", copied + ", :report"};
  // The order of the pairs is that of Rur and Cat in the column list. A collapsed code becomes 0,
  // and copying just the skeleton rows where it is 1 avoids repeats. Of a block's 126 skeleton
  // rows, report 7 thus takes all, report 9 takes 21 and report 8 takes 7.
  for (const auto& [code, column] : {std::pair{report.area, "Rur"}, std::pair{report.category, "Cat"}}) {
    copy.values += code == Code::Kept ? std::string(", ") + column : ", 0";
    if (code == Code::Collapsed)
      copy.condition += (copy.condition.empty() ? "" : " And ") + listed({column}, "$ = 1");
  }
  copy_skeleton(copy, {report.number, year});
  // Comes before the commit, so that the status looked at is that of the copy.
  check_status(check);
  connection().commit_transaction();
}

struct CountPass {
  std::string schools;  // From and Where, with the schools named K
  Value input;
  std::string block = "K.BlkCd";
  std::string measure;
  PassChecks checks;
};

void count_schools(const BlockReport& report, const Value& year, const CountPass& pass) {
  const BandUpdate cells(
      kBlockBandTable, kBandColumns,
      "Ac_Year = :year And BlkCd = :block And RepId = :report And Rur = :area And Mgt = :management And Cat = :category");
  // A collapsed code is looked up as 0, the value that copy_rows stored.
  const auto key = [](Code code, const Value& value) { return code == Code::Kept ? value : Value(0); };
  const std::string groups =
      pass.block + ", " + codes_or_no_response({"K.RurUrb", "K.SchMgt", "K.SchCat"}) + ", " + pass.measure;
  // Groups are by the raw measure, so several can meet in one cell and are added up there. In
  // report 6, with the same codes, 5 schools with 25 pupils and 3 with 30 are two groups, both for
  // band 2, and the cell gains 8.
  for_each_row("Select " + groups + ", Count( Distinct K.SchCd )" + pass.schools + " Group By " + groups,
               {pass.input}, pass.checks, [&](const Row& group) {
                 const auto& [block, area, management, category, measure, schools] = columns_of<6>(group);
                 cells.add(report.band_of(measure), schools,
                           {year, block, report.number, key(report.area, area), management,
                            key(report.category, category)});
               });
  connection().commit_transaction();
}

}  // namespace

void f_ts_sch_wrk(const char* tyear) {
  run_builder([&] {
    const StatusCheck stop = stop_with("Error in School by working days ");
    rollback_segment_prelude();
    delete_rows(kByWorkingDays, tyear);
    copy_rows(kByWorkingDays, tyear);
    rollback_segment_prelude();
    count_schools(kByWorkingDays, tyear,
                  {.schools = changed_schools({{"Palko_Master"}}),
                   .input = tyear,
                   .measure = "Palko_Master.WorkDays",
                   .checks = {.before_open = stop, .open = stop}});
  });
}

void f_ts_sch_cat(const char* tac_year) {
  run_builder([&] {
    // A failed delete is reported and the work goes on; a failed count stops it.
    const StatusCheck go_on = {"Error in  School by category"};
    const StatusCheck stop = stop_with(go_on.literal);
    rollback_segment_prelude();
    delete_rows(kByCategory, tac_year, {.before_open = go_on, .first_fetch = go_on, .write = go_on});
    rollback_segment_prelude();
    copy_rows(kByCategory, tac_year);
    rollback_segment_prelude();
    count_schools(kByCategory, tac_year,
                  {.schools = changed_schools(),
                   .input = tac_year,
                   .measure = "K.SchCat",
                   .checks = {.before_open = stop, .open = stop, .first_fetch = stop, .write = stop}});
  });
}

void f_ts_sch_mgt_rururb(const char* tac_year) {
  run_builder([&] {
    const StatusCheck stop = stop_with("Error in School not inspected");
    rollback_segment_prelude();
    delete_rows(kNotInspected, tac_year);
    rollback_segment_prelude();
    copy_rows(kNotInspected, tac_year, stop);
    rollback_segment_prelude();
    // A school whose NoInspect is null counts as not inspected, like one with 0.
    count_schools(
        kNotInspected, tac_year,
        {.schools = changed_schools({{"Palko_Master"}}) + " And Nvl( Palko_Master.NoInspect, 0 ) = 0",
         .input = tac_year,
         .measure = "K.SchCat",
         .checks = {.open = stop}});
  });
}

void f_ts_sch_enr_last(const char* tyear) {
  run_builder([&] {
    Connection& db = connection();
    const StatusCheck flagged = {"Error in School by enrolment"};
    const ErrorReport plain = {.title = Title::Alone, .flag = Flag::LeaveAlone};
    // The year's class limit picks which total of the view is the measure, and with it how a
    // cursor failure is reported.
    const bool limit_is_4 = Stages::of_year(tyear).limit_is_4();
    rollback_segment_prelude();
    // Nothing is deleted or copied here: report 6 is the skeleton itself, and the counts are added
    // to its zeros. Without a state the pattern is null, no school matches, and the rows stay as
    // they are.
    count_schools(
        kByEnrolment, tyear,
        {.schools = " From Palko_VClsEnrFil K Where K.SchCd Like :state",
         .input = state_pattern(),
         .block = "Substr( K.SchCd, 1, 6 )",
         .measure = limit_is_4 ? "K.c17tot" : "K.c18tot",
         .checks = limit_is_4 ? PassChecks{.open = flagged, .first_fetch = flagged}
                              : PassChecks{.open = {"Error in Opening School Cursor", plain},
                                           .first_fetch = {"Error in fetching School Cursor", plain}}});

    rollback_segment_prelude();
    // Names neither report nor year, so it also marks the rows copied for reports 7, 8 and 9. Run
    // before the copiers, it would leave them nothing to copy.
    db.execute_update("Update " + kBlockBandTable + " Set CheckBit = 1 Where CheckBit = 0");
    db.commit_transaction();
    // A view that is already gone is accepted.
    if (!db.execute_immediate("drop  view Palko_VClsEnrFil")) db.expect_refusal(Refusal::NoSuchObject);
  });
}

}  // namespace palko

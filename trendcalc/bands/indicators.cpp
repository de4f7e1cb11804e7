// The selected indicators of each district, category, management and area, filled in ten passes.
#include "trendcalc/bands/bounds.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/bands/frame.h"
#include "trendcalc/bands/stages.h"

namespace palko {
namespace {

const std::string kTable = "Palko_R_SelIndicator";
// Distinct keeps a school at one even when a joined table has several rows for it.
const std::string kSchools = "Count( Distinct K.SchCd )";

// No failure stops this builder.
StatusCheck go_on_with(std::string text_prefix = {}) {
  return {"Error in SELECTED INDICATORS", {.text_prefix = std::move(text_prefix)}};
}

PassChecks declaring(const std::string& cursor) {
  return {.before_open = go_on_with("Error in Declaring " + cursor + " cursor")};
}

std::string sum(const std::string& figure) { return "Sum( " + figure + " )"; }

struct Indicator {
  std::string column;
  std::string value;
};

// The text in schools has to open with From and take the year as its one input. What
// after_grouping holds is joined straight to the Group By list, so a further column brings its own
// comma.
struct IndicatorPass {
  std::vector<Indicator> indicators;
  std::string schools;  // From and Where
  std::string after_grouping{};
  PassChecks checks;
};

// Each group of schools adds its figures to its cell, which the skeleton starts at 0. The schools are grouped
// by their codes as they stand, in the order of the register's index, and a group without a code adds to the
// cell of code 9, as the schools that gave 9 do.
void fill(const Value& year, const IndicatorPass& pass) {
  // The figures are added, so the skeleton's rows must be there first, and a second run without a
  // fresh delete would double the cells. The select list gives the figures, then year, district,
  // category, management and area, which is the order of the update's placeholders; keep the two
  // in step.
  Names values, assignments;
  for (const Indicator& indicator : pass.indicators) {
    values.push_back(indicator.value);
    // TotSch turns into "TotSch = TotSch + :TotSch".
    assignments.push_back(listed({indicator.column}, "$ = $ + :$"));
  }
  const Names codes = {"K.SchCat", "K.SchMgt", "K.RurUrb"};
  const std::string district = "K.Ac_Year, K.DistCd, ";
  rollback_segment_prelude();
  update_pass("Select " + listed(values) + ", " + district + codes_or_no_response(codes) + pass.schools +
                  " Group By " + district + listed(codes) + pass.after_grouping,
              {year}, pass.checks,
              "Update " + kTable + " Set " + listed(assignments) +
                  " Where Ac_Year = :year And DistCd = :district And Cat = :category And Mgt = :management"
                  " And RurUrb = :area");
}

// TotSch comes from outer joins, so a school without a master or building row still counts, and
// the Nvl in row_total makes its missing figures 0. The later passes use inner joins and leave out
// a school that lacks the joined row. In a year that starts with 2004, a school of 1995 is under
// ten years (9) and one of 1994 is not (10).
void fill_schools_and_teachers(const Value& year) {
  const std::string with_master = changed_schools({{"Palko_Master"}});
  const std::string with_teachers = changed_schools({{"Palko_Teacher"}});
  fill(year, {
                 .indicators = {{"TotSch", kSchools},
                                {"TotWDays", sum(row_total("Palko_Master", "WorkDays"))},
                                {"TotClass", sum(row_total("Palko_BldEqp", "ClRooms"))},
                                {"ClsMajRep", sum(row_total("Palko_BldEqp", "ClMajor"))}},
                 .schools = changed_schools(
                     {{"Palko_Master", JoinedTable::Outer}, {"Palko_BldEqp", JoinedTable::Outer}}),
                 .checks = declaring("workdays and classroom"),
             });
  // In plain years, since one year of establishment that is no date would fail the whole pass.
  fill(year, {
                 .indicators = {{"SchL10Yr", kSchools}},
                 .schools = with_master + " And Palko_Master.EstdYear <> 0"
                                          " And Substr( K.Ac_Year, 1, 4 ) - Palko_Master.EstdYear < 10",
                 .checks = declaring("school less than 10 years"),
             });
  // A missing number of inspections counts as none.
  fill(year, {
                 .indicators = {{"SchNInspect", kSchools}},
                 .schools = with_master + " And Nvl( Palko_Master.NoInspect, 0 ) = 0",
                 .checks = declaring("schools not inspected"),
             });
  // Count skips nulls, so a teacher row without a SlNo is not in TotTch.
  fill(year, {
                 .indicators = {{"TotTch", "Count( Palko_Teacher.SlNo )"}},
                 .schools = with_teachers,
                 .checks = declaring("total teachers"),
             });
  // Grouping by school as well lets Having test one school at a time. A school with one teacher
  // row gives the figure 1, so three such schools in the same cell add 3.
  fill(year, {
                 .indicators = {{"Sch1Tch", "1"}},
                 .schools = with_teachers,
                 .after_grouping = ", K.SchCd Having Count( * ) = 1",  // rows, with a serial number or not
                 .checks = declaring("single teacher "),
             });
}

// Every row of a district holds the whole district's children.
void fill_population(const Value& year) {
  rollback_segment_prelude();
  // The year goes in twice, for the population rows and for the district list in the subquery.
  // TotPop is set and not added to.
  update_pass("Select " + row_total("P", "Tot_610{B,G}") +
                  ", P.Ac_Year, P.DistCd From Palko_Population P Where P.Ac_Year = :year And P.DistCd In ( " +
                  changed_districts() + " )",
              {year, year}, declaring("population "),
              "Update " + kTable + " Set TotPop = :children Where Ac_Year = :year And DistCd = :district");
}

// Under the limit 4, TotEnr covers classes 1 to 7 and TotEnr15 classes 1 to 4; otherwise they
// cover 1 to 8 and 1 to 5. The limit also chooses the error texts and the points that are checked.
void fill_pupils(const Value& year, const Stages& stages) {
  const bool limit_is_4 = stages.limit_is_4();
  const auto checks = [&](const std::string& cursor) {
    return limit_is_4 ? PassChecks{.before_open = go_on_with()} : declaring(cursor);
  };
  fill(year, {
                 .indicators = {{"TotEnr", sum(stages.elementary().total("Palko_TotEnrolment", "Tot{B,G}"))},
                                {"TotEnr15", sum(stages.primary.total("Palko_TotEnrolment", "Tot{B,G}"))}},
                 .schools = changed_schools({{"Palko_TotEnrolment"}}),
                 .checks = limit_is_4 ? PassChecks{.before_open = go_on_with(), .first_fetch = go_on_with()}
                                      : PassChecks{.write = go_on_with("Error in updating enrolment-58")},
             });
  fill(year, {
                 .indicators = {{"TotSec", sum(stages.elementary().total("Palko_Enrolment", "Sec"))}},
                 .schools = changed_schools({{"Palko_Enrolment"}}),
                 .checks = checks("section"),
             });
  // The pattern gives 20 columns for classes 1 and 2, 8 for class 3 and 6 for class 4: 34
  // together, or 38 with class 5.
  const std::string in_age = std::string("C{1,2}_{6..10}{B,G} C3_{7..10}{B,G} C4_{8..10}{B,G}") +
                             (limit_is_4 ? "" : " C5_{9,10}{B,G}");
  fill(year, {
                 .indicators = {{"TotEnr_Age610", sum(row_total("Palko_EnrolAge", in_age))}},
                 .schools = changed_schools({{"Palko_EnrolAge"}}),
                 .checks = checks("total age "),
             });
  // Readmissions count only in class 5, and only where that class is upper primary.
  const std::string readmitted = limit_is_4 ? " + " + row_total("Palko_Repeaters", "C5_Read{B,G}") : "";
  // The readmitted text opens with a plus sign because it continues the sum inside Sum( ). Under
  // the limit 4 that adds 2 columns to the 12 of classes 5 to 7.
  fill(
      year,
      {
          .indicators = {{"TotRepPri", sum(stages.primary.total("Palko_Repeaters", "{Fail,Abs}{B,G}"))},
                         {"TotRepUPri", sum(stages.upper_primary.total("Palko_Repeaters", "{Fail,Abs}{B,G}") +
                                            readmitted)}},
          .schools = changed_schools({{"Palko_Repeaters"}}),
          .checks = checks("repeaters"),
      });
  if (limit_is_4) {
    rollback_segment_prelude();
    connection().commit_transaction();
  }
}

}  // namespace

// The result of run_builder is dropped, so the caller gets 1 even after a stop. The year's
// skeleton must already exist, since the cells are copied from it and the fills only update.
int f_sy_selindicator(const char* tyear) {
  run_builder([&] {
    const Stages stages = Stages::of_year(tyear);
    rollback_segment_prelude();
    delete_pass(tyear, {.table = kTable, .area_column = "DistCd"});
    // Cutting BlkCd to four characters lets Distinct fold a district's blocks together: two blocks
    // of 126 rows each give 126 rows, not 252.
    copy_skeleton({.table = kTable,
                   .columns = "DistCd, Ac_Year, Cat, Mgt, RurUrb",
                   .values = "Substr( BlkCd, 1, 4 ), Ac_Year, Cat, Mgt, Rur"},
                  {tyear});
    connection().commit_transaction();
    fill_schools_and_teachers(tyear);
    fill_population(tyear);
    fill_pupils(tyear, stages);
  });
  return 1;
}

}  // namespace palko

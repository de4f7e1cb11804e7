#include "tests/cardcalc/districts/report_rows.h"

namespace palko {
namespace {

using ::testing::ElementsAre;

constexpr const char* kEarlier = "2009-10";

TEST(YearComparisons, SetEachDistrictsFiguresOfTheTwoYearsSideBySide) {
  Census census;
  census.school({.year = kEarlier, .code = "27010100101"}).summary({{"Enr_B", 10}, {"Tot_Cls", 2}});
  census.school({.code = "27010100101"}).summary({{"Enr_B", 12}, {"Tot_Cls", 3}, {"EnrPri_B", 9}});
  census.school().summary({{"Enr_G", 5}, {"EnrUPr_G", 5}});
  census.school({.block = "270201", .year = kEarlier}).summary({{"Enr_B", 7}});
  census.school({.block = "270301", .status = 1}).summary({{"Enr_B", 70}});
  const report::Report report = census.retrieve("cardcalc", "dw_rep_enr_compare_dst",
                                                {Value(kYear), Value(kEarlier), kNull, kNull, kNull});
  EXPECT_THAT(
      lines_of(report,
               "district_code schools{_prevyear,} total_{boys,girls,enrolment,classrooms}{_prevyear,} "
               "total_enr{pri,upr}{_prevyear,}"),
      ElementsAre("2701 1 2 10 12 0 5 10 17 2 3 0 9 0 5", "2702 1 0 7 0 0 0 7 0 0 0 0 0 0 0",
                  "2703 0 0 0 0 0 0 0 0 0 0 0 0 0 0"));

  const report::Report same = census.retrieve("cardcalc", "dw_rep_tch_compare_dst",
                                              {Value(kYear), Value(kYear), kNull, kNull, kNull});
  EXPECT_EQ(lines_of(same, "schools_prevyear schools").at(0), "2 2");
}

TEST(YearComparisons, CountTheDistinctPlacesOfEachBlockOfTheDistrict) {
  Census census;
  census.school({.year = kEarlier}).master();
  census.school().master();
  census.school().master();
  census.school({.block = "270102"}).master();
  census.school({.block = "270201"}).master();
  const report::Report report = census.retrieve("cardcalc", "dw_rep_keyvar_compare_blk",
                                                {Value("2701"), Value(kYear), Value(kEarlier)});
  EXPECT_THAT(lines_of(report, "block_code {villages,schools}{_prevyear,}"),
              ElementsAre("270101 1 1 1 2", "270102 0 1 0 1"));
  EXPECT_THAT(shown_in(report, report.definition().header),
              ::testing::HasSubstr("STATE|District Name :|DISTRICT 2701"));
}

TEST(StateSummaries, GiveEachBlockOfADistrictItsOwnFiguresAndRatios) {
  Census census;
  census.school().summary({{"Enr_B", 10}, {"Tch_M", 1}, {"Tot_Cls", 1}});
  census.school().summary({{"Enr_G", 20}, {"Tch_F", 1}, {"Tot_Cls", 1}});
  census.school({.block = "270102"}).summary({{"Enr_B", 30}, {"Tch_M", 3}, {"Tot_Cls", 2}});
  census.school({.block = "270201"}).summary({{"Enr_B", 8}, {"Tch_M", 2}, {"Tot_Cls", 0}});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_enrtch_summary_dst_ts_mp", {kNull, kNull, kNull});
  EXPECT_THAT(lines_of(report, "block_name schools total_enrolment total_teachers total_classrooms"),
              ElementsAre("BLOCK 270101 2 30 2 2", "BLOCK 270102 1 30 3 2", "BLOCK 270201 1 8 2 0"));
  // 68 pupils, 7 teachers and 4 classrooms in all.
  EXPECT_EQ(shown_in(report, report.definition().summary),
            "All Districts|4|48|20|68|0|0|6|1|0|7|4|9.71|17.00");
}

TEST(StateSummaries, DivideByStageAndShowNoughtWhereAStageHasNoTeachers) {
  Census census;
  census.school()
      .summary({{"Enr_B", 55}})
      .enrolment({{"C1_TotB", 30}, {"C2_TotG", 15}, {"C6_TotB", 10}})
      .teacher({{"Cls_Taught", 1}})
      .teacher({{"Cls_Taught", 3}})
      .teacher({{"Cls_Taught", 2}});
  census.school({.block = "270201"})
      .summary({{"Enr_B", 4}})
      .enrolment({{"C1_TotB", 4}})
      .teacher({{"Cls_Taught", 9}});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_ptrprupr_dst", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(lines_of(report, "teachers_{pr,upr,noresponse} total_teachers ptr_pr ptr_upr"),
              ElementsAre("2 1 0 3 22.5 10", "0 0 1 1 0 0"));
}

TEST(StateSummaries, AverageTheInstructionalDaysToWholeDays) {
  Census census;
  for (const int days : {170, 170, 170, 170, 170, 150}) census.school().master({{"WorkDays", days}});
  census.school({.cat = 2});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_schavginstrdays_dst", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(shown_in(report, report.definition().detail), "1|2701|DISTRICT 2701|167|0|0|0|0|0|143");
}

TEST(NoResponse, CountsTheCodeNineButNotTheSchoolThatTheFilterLeavesOut) {
  Census census;
  census.school({.cat = 9}).building({{"Toilet_C", 9}, {"Water", 1}});
  census.school({.cat = kNull}).building();
  census.school().building({{"Water", 2}});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_schwithnoresponse_dst", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(lines_of(report, "totalschools schcat9 schmgt9 toilet_c9 water9"), ElementsAre("2 1 0 2 0"));
}

TEST(Graphs, CountEverySchoolOfTheYearWhateverItsStatus) {
  Census census;
  census.school({.cat = 1, .status = 1});
  census.school({.cat = 1});
  census.school({.cat = 4, .mgt = 5});
  census.school({.year = kEarlier, .cat = 4});
  const auto rows = [&](const char* name, std::vector<report::ArgumentValue> arguments, const char* columns) {
    return lines_of(census.retrieve("cardcalc", name, std::move(arguments)), columns);
  };
  EXPECT_THAT(
      rows("dw_rep_schbycat_dst_grp", {Value(kYear), kNull, kNull}, "palko_schcat_schcat_desc cschbycat"),
      ElementsAre("Primary only 2", "Upper Primary only 1"));
  EXPECT_THAT(
      rows("dw_rep_schbycatmgt_dst_grp", {Value(4), kNull}, "ac_year palko_schmgt_schmgt_desc cschbymgt"),
      ::testing::UnorderedElementsAre("2009-10 Department of Education 1", "2010-11 Private Unaided 1"));
  census.school().summary({{"Tot_Cls", 3}});
  census.school({.status = kNull}).summary({{"Tot_Cls", 4}});
  EXPECT_THAT(rows("dw_rep_cls_dst_grp", {Value(kYear), kNull, kNull, kNull},
                   "district_name schools total_classrooms"),
              ElementsAre("DISTRICT 2701 2 7"));
}

}  // namespace
}  // namespace palko

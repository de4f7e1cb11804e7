/*
 * Sets small sets of schools into a Census, retrieves the district reports of the cardcalc library
 * from it by name, and compares them with figures worked out by hand. A school made without keys
 * is an open one of kYear in block 270101, so a test names only what differs. lines_of reads
 * values by column name, while shown_in reads what a band displays in the order of its objects, so
 * a right value in a wrong place shows only through the second. The figures are mostly chosen so
 * that a swapped, doubled or missing part changes the result. Null arguments stand where a report
 * is not narrowed to one district or kind of school.
 */
#include "tests/cardcalc/districts/report_rows.h"

namespace palko {
namespace {

using ::testing::ElementsAre;

// The reports show kYear as 2010-11, so this is the year just before it. Schools of this year must
// be given it by name, as the default is kYear.
constexpr const char* kEarlier = "2009-10";

TEST(YearComparisons, SetEachDistrictsFiguresOfTheTwoYearsSideBySide) {
  Census census;
  // The same school code stands in both years with different figures, so a mix-up of the years
  // shows at once: 10 boys against 12, and 2 classrooms against 3.
  census.school({.year = kEarlier, .code = "27010100101"}).summary({{"Enr_B", 10}, {"Tot_Cls", 2}});
  census.school({.code = "27010100101"}).summary({{"Enr_B", 12}, {"Tot_Cls", 3}, {"EnrPri_B", 9}});
  census.school().summary({{"Enr_G", 5}, {"EnrUPr_G", 5}});
  // District 2702 has a school in the earlier year only. It must still get a row, with noughts in
  // the columns of this year.
  census.school({.block = "270201", .year = kEarlier}).summary({{"Enr_B", 7}});
  // Status 1 keeps the 70 boys and the school itself out of every figure, yet district 2703 still
  // has its row of noughts.
  census.school({.block = "270301", .status = 1}).summary({{"Enr_B", 70}});
  const report::Report report = census.retrieve("cardcalc", "dw_rep_enr_compare_dst",
                                                {Value(kYear), Value(kEarlier), kNull, kNull, kNull});
  // The last brace varies fastest, so each figure of the earlier year comes just before its figure
  // of this year: total_boys_prevyear and total_boys read 10 and 12, then the girls 0 and 5.
  EXPECT_THAT(
      lines_of(report,
               "district_code schools{_prevyear,} total_{boys,girls,enrolment,classrooms}{_prevyear,} "
               "total_enr{pri,upr}{_prevyear,}"),
      ElementsAre("2701 1 2 10 12 0 5 10 17 2 3 0 9 0 5", "2702 1 0 7 0 0 0 7 0 0 0 0 0 0 0",
                  "2703 0 0 0 0 0 0 0 0 0 0 0 0 0 0"));

  // With one year given for both sides, the two schools of district 2701 must count in full in
  // both columns, not be shared out between them.
  const report::Report same = census.retrieve("cardcalc", "dw_rep_tch_compare_dst",
                                              {Value(kYear), Value(kYear), kNull, kNull, kNull});
  EXPECT_EQ(lines_of(same, "schools_prevyear schools").at(0), "2 2");
}

TEST(YearComparisons, CountTheDistinctPlacesOfEachBlockOfTheDistrict) {
  Census census;
  census.school({.year = kEarlier}).master();
  census.school().master();
  // A second school in the same block and village: the schools of 270101 rise to 2 while its
  // villages stay at 1, which tells a distinct count from a count of rows.
  census.school().master();
  census.school({.block = "270102"}).master();
  // This block belongs to district 2702, so the report on 2701 must have no row for it.
  census.school({.block = "270201"}).master();
  // The block report takes the district first and then the two years, while the district reports
  // of this file start with the years.
  const report::Report report = census.retrieve("cardcalc", "dw_rep_keyvar_compare_blk",
                                                {Value("2701"), Value(kYear), Value(kEarlier)});
  EXPECT_THAT(lines_of(report, "block_code {villages,schools}{_prevyear,}"),
              ElementsAre("270101 1 1 1 2", "270102 0 1 0 1"));
  EXPECT_THAT(shown_in(report, report.definition().header),
              ::testing::HasSubstr("STATE|District Name :|DISTRICT 2701"));
}

// Block 270101 has 4 schools in 2 villages, 3 clusters and 1 panchayat this year, and 8 in 5, 6 and 7 the
// year before.
TEST(YearComparisons, CountEachKindOfPlaceOfABlockInEachYearsOwnColumn) {
  Census census;
  // Taking the school's number modulo n gives exactly n different places, as long as there are at
  // least n schools. Eight schools over 5 villages give remainders 0 to 4, with schools 0 and 5 in
  // the same village.
  const auto add = [&](const char* year, int schools, int villages, int clusters, int panchayats) {
    for (int school = 0; school < schools; ++school) {
      // Adding to 101 and dropping the first digit keeps the leading zero, so remainder 0 becomes
      // "01" and 4 becomes "05".
      const std::string village = std::to_string(101 + school % villages).substr(1);
      // The school's own number starts at 10 and always has two digits here, so schools that share
      // a village still have different codes.
      census.school({.year = year, .code = "270101" + village + std::to_string(10 + school)})
          .set({{"CluCd", "270101000" + std::to_string(school % clusters)},
                {"PanCd", "P" + std::to_string(school % panchayats)}})
          .master();
    }
  };
  add(kYear, 4, 2, 3, 1);
  add(kEarlier, 8, 5, 6, 7);
  const report::Report report = census.retrieve("cardcalc", "dw_rep_keyvar_compare_blk",
                                                {Value("2701"), Value(kYear), Value(kEarlier)});
  EXPECT_THAT(lines_of(report, "block_code {villages,clusters,panchayats,schools}{_prevyear,}"),
              ElementsAre("270101 5 2 6 3 7 1 8 4"));
  // The values were checked by name above; this checks that the detail band shows them in the same
  // order. Only the end is compared, because other texts come before the counts.
  EXPECT_THAT(shown_in(report, report.definition().detail), ::testing::EndsWith("|5|2|6|3|7|1|8|4"));
}

// A school of the earlier year with figures of its own, two of this year with ten times them, and one of
// another year, so that each column shows whether it takes its figure and its year.
TEST(YearComparisons, ShowEachFigureOfEachYearInItsOwnColumn) {
  Census census;
  // Every figure is a different power of two, so a sum tells which parts went into it: 24 can only
  // be EnrPri_B 8 and EnrPri_G 16. The two schools of this year together give twenty times the
  // earlier figures, hence 480 beside 24.
  const auto add = [&](const std::string& year, int times) {
    census.school({.year = year})
        .summary({{"Enr_B", 1 * times},
                  {"Enr_G", 2 * times},
                  {"Tot_Cls", 4 * times},
                  {"EnrPri_B", 8 * times},
                  {"EnrPri_G", 16 * times},
                  {"EnrUPr_B", 32 * times},
                  {"EnrUPr_G", 64 * times},
                  {"Tch_M", 128 * times},
                  {"Tch_F", 256 * times},
                  {"Tch_Nr", 512 * times}});
  };
  add(kEarlier, 1);
  add(kYear, 10);
  add(kYear, 10);
  // Its figures are three times those of the earlier year, so a report that took in all years
  // would show 4 boys there instead of 1.
  add("2008-09", 3);
  const auto row = [&](const char* name, const char* columns) {
    return lines_of(census.retrieve("cardcalc", name, {Value(kYear), Value(kEarlier), kNull, kNull, kNull}),
                    columns);
  };
  const char* enrolment =
      "schools{_prevyear,} total_{boys,girls,enrolment,classrooms}{_prevyear,} total_enr{pri,upr}{_prevyear,}";
  EXPECT_THAT(row("dw_rep_enr_compare_dst", enrolment),
              ElementsAre("1 2 1 20 2 40 3 60 4 80 24 480 96 1920"));
  EXPECT_THAT(row("dw_rep_enr_prupr_compare_dst", enrolment),
              ElementsAre("1 2 1 20 2 40 3 60 4 80 24 480 96 1920"));
  // The teacher report keeps its figures under the names of pupils: total_boys holds Tch_M,
  // total_girls Tch_F, total_boys912 Tch_Nr, and total_enrolment their sum, 128 + 256 + 512 = 896.
  // The earlier column of total_boys912 ends in _prev_year, so the brace pattern can't produce it
  // and it is written out.
  EXPECT_THAT(row("dw_rep_tch_compare_dst",
                  "schools{_prevyear,} total_{boys,girls}{_prevyear,} total_boys912_prev_year total_boys912 "
                  "total_{enrolment,classrooms}{_prevyear,}"),
              ElementsAre("1 2 128 2560 256 5120 512 10240 896 17920 4 80"));
}

// In each year the district has blocks, villages, clusters, panchayats and schools in numbers of their own.
TEST(YearComparisons, CountEachKindOfPlaceOfEachYearInItsOwnColumn) {
  Census census;
  // The block is cut from the first six digits of the code, so that the two can't disagree.
  const auto add = [&](const std::string& year, const std::string& code, const char* panchayat) {
    census.school({.block = code.substr(0, 6), .year = year, .code = code})
        .set({{"PanCd", panchayat}})
        .master();
  };
  add(kEarlier, "27010100101", "P1");
  add(kYear, "27010100101", "P1");
  add(kYear, "27010100102", "P1");
  add(kYear, "27010100201", "P2");
  // P1 was already used in block 270101. The district still has 4 panchayats, P1 to P4, so the
  // same code in two blocks counts once.
  add(kYear, "27010200301", "P1");
  add(kYear, "27010200302", "P1");
  add(kYear, "27010200303", "P3");
  add(kYear, "27010300401", "P4");
  // Neither this closed school nor the next one, which has no master row, may raise the 7 schools
  // of this year.
  census.school({.status = 1}).master();
  census.school();
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_keyvar_compare_dst", {Value(kYear), Value(kEarlier)});
  // This year: 3 blocks, 4 villages, a cluster in each block, 4 panchayats and 7 schools.
  EXPECT_THAT(lines_of(report, "{blocks,villages,clusters,panchayats,schools}{_prevyear,}"),
              ElementsAre("1 3 1 4 1 3 1 4 1 7"));
}

// Each management code counts in its own column or in none, and a school without one under "No Resp", for the
// schools that are new this year and for those that were operational in the earlier year too. A school closed
// in the earlier year is new.
TEST(YearComparisons, SortEveryManagementIntoItsColumnOfNewAndOfCommonSchools) {
  // Codes 7, 10, 97 and 98 share cat13. Code 0 has no column and is missing from the total as
  // well, which the null pointer stands for.
  const std::pair<Value, const char*> codes[] = {
      {1, "cat1"}, {2, "cat2"}, {3, "cat3"},   {4, "cat4"},   {5, "cat5"},   {6, "cat6"},  {7, "cat13"},
      {8, "cat8"}, {9, "cat9"}, {10, "cat13"}, {97, "cat13"}, {98, "cat13"}, {0, nullptr}, {kNull, "cat9"}};
  const Names columns = expand("cat{1..6} cat8 cat13 cat9");
  for (const auto& [code, column] : codes) {
    // A census for each code keeps the codes apart, so a school sorted into a wrong column can't
    // be hidden by another code's school.
    Census census;
    // The first pair is open in both years and makes the 1 common school. The second pair was
    // closed in the earlier year, and the school after it has no earlier row; these are the 2 new
    // ones. The last school is closed this year and counts in neither report.
    census.school({.year = kEarlier, .mgt = code, .code = "27010100101"});
    census.school({.mgt = code, .code = "27010100101"});
    census.school({.year = kEarlier, .mgt = code, .status = 1, .code = "27010100102"});
    census.school({.mgt = code, .code = "27010100102"});
    census.school({.mgt = code});
    census.school({.mgt = code, .status = 1});
    for (const auto& [name, schools] :
         {std::pair{"dw_rep_commonschbymgt_dst", 1}, {"dw_rep_schcovered_dst", 2}}) {
      Names expected;
      // The pointer is tested first because a string must not be compared with a null one. For
      // code 7 in the report of new schools the row becomes "0 0 0 0 0 0 0 2 0 2", the last value
      // being the total.
      for (const std::string& each : columns)
        expected.push_back(column && each == column ? std::to_string(schools) : "0");
      expected.push_back(column ? std::to_string(schools) : "0");
      EXPECT_THAT(lines_of(census.retrieve("cardcalc", name, {Value(kYear), Value(kEarlier)}),
                           join(columns, " ") + " tot_cat"),
                  ElementsAre(join(expected, " ")))
          << name << " " << code.to_string();
    }
  }
}

TEST(StateSummaries, GiveEachBlockOfADistrictItsOwnFiguresAndRatios) {
  Census census;
  census.school().summary({{"Enr_B", 10}, {"Tch_M", 1}, {"Tot_Cls", 1}});
  census.school().summary({{"Enr_G", 20}, {"Tch_F", 1}, {"Tot_Cls", 1}});
  census.school({.block = "270102"}).summary({{"Enr_B", 30}, {"Tch_M", 3}, {"Tot_Cls", 2}});
  census.school({.block = "270201"}).summary({{"Enr_B", 8}, {"Tch_M", 2}, {"Tot_Cls", 0}});
  // All three arguments are null, so the blocks of both districts appear. The summary band divides
  // the totals, 68 / 7 = 9.71 and 68 / 4 = 17.00, and doesn't average the ratios of the blocks.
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
  // The ratios use the enrolment by class, not the 55 of the summary: 30 + 15 pupils over the 2
  // teachers of classes taught 1 and 3 give 22.5, and 10 over 1 gives 10.
  census.school()
      .summary({{"Enr_B", 55}})
      .enrolment({{"C1_TotB", 30}, {"C2_TotG", 15}, {"C6_TotB", 10}})
      .teacher({{"Cls_Taught", 1}})
      .teacher({{"Cls_Taught", 3}})
      .teacher({{"Cls_Taught", 2}});
  // The only teacher here has code 9 and belongs to no stage, so there are 4 primary pupils and
  // nobody to divide by; the ratio must be 0.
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
  // The sum is 1000 days over 6 schools, 166.67, which shows as 167. A truncated average would
  // show 166.
  for (const int days : {170, 170, 170, 170, 170, 150}) census.school().master({{"WorkDays", days}});
  // Without a master row this school has no days, but it still counts in the average of all
  // categories: 1000 / 7 = 142.86, shown as 143.
  census.school({.cat = 2});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_schavginstrdays_dst", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(shown_in(report, report.definition().detail), "1|2701|DISTRICT 2701|167|0|0|0|0|0|143");
}

// A school and another with eleven times its every figure, and pupils and teachers that give each ratio a
// quotient of its own: 800 pupils to 28 teachers and 32 classrooms.
TEST(StateSummaries, ShowEachFigureAndRatioInItsOwnColumn) {
  Census census;
  // The two schools add up to twelve times the first, so a report that read only one of them, or
  // one figure twice, would miss the expected values.
  for (const int times : {1, 11}) {
    census.school().summary({{"Enr_B", 300 * times},
                             {"Enr_G", 500 * times},
                             {"Enr9_B", 1 * times},
                             {"Enr9_G", 2 * times},
                             {"Tch_M", 4 * times},
                             {"Tch_F", 8 * times},
                             {"Tch_Nr", 16 * times},
                             {"Tot_Cls", 32 * times}});
  }
  census.school({.block = "270201", .status = 1}).summary({{"Enr_B", 7}});
  const auto detail = [&](const char* name) {
    const report::Report report = census.retrieve("cardcalc", name, {Value(kYear), kNull, kNull, kNull});
    return shown_in(report, report.definition().detail);
  };
  // The Enr9 figures 12 and 24 stand on their own and are not part of the 9600 pupils, while the
  // 192 teachers of Tch_Nr are part of the 336. The ratios follow from these totals: 9600 / 336 =
  // 28.57 and 9600 / 384 = 25.00.
  const std::string figures = "2|3600|6000|9600|12|24|48|96|192|336|384";
  EXPECT_EQ(detail("dw_rep_statesummary_dst"), "1|2701|DISTRICT 2701|" + figures);
  EXPECT_EQ(detail("dw_rep_enrtch_summary_dst"), "1|2701|DISTRICT 2701|" + figures + "|28.57|25.00");
}

// Nine schools of 2701 in 2 blocks, 3 villages, 4 clusters, 5 panchayats, 6 cities, 7 municipalities, 8
// constituencies and 1 habitation. A closed school, one without a master row and one of another year bring
// places of their own that no column counts; 2702 has one school.
TEST(StateSummaries, CountEachKindOfPlaceInItsOwnColumn) {
  Census census;
  for (int school = 0; school < 9; ++school) {
    SchoolKeys keys{.block = school < 5 ? "270101" : "270102"};
    // A second village in the first block makes three in all, together with the one of block
    // 270102.
    if (school == 4) keys.code = "27010100201";
    Census::School added = census.school(keys);
    // Without this each block has one cluster. Schools 7 and 8 get the endings 2 and 3, which
    // brings the district to 4.
    if (school >= 7) added.set({{"CluCd", "270102000" + std::to_string(school - 5)}});
    added.set({{"PanCd", "P" + std::to_string(school % 5)}})
        .master({{"City", "C" + std::to_string(school % 6)},
                 {"MunicipalCd", "M" + std::to_string(school % 7)},
                 {"AConstCd", "A" + std::to_string(school % 8)},
                 {"HabitCd", "H"}});
  }
  // None of the nine schools uses these codes, so a school wrongly let in would raise the count of
  // each kind by one.
  const Fields elsewhere{{"City", "C9"}, {"MunicipalCd", "M9"}, {"AConstCd", "A9"}, {"HabitCd", "H9"}};
  census.school({.block = "270103", .status = 1}).set({{"PanCd", "P9"}}).master(elsewhere);
  census.school({.block = "270104"}).set({{"PanCd", "P9"}});
  census.school({.block = "270105", .year = kEarlier}).set({{"PanCd", "P9"}}).master(elsewhere);
  // P1 is also a panchayat of district 2701 and must count again here, since each district counts
  // its own places.
  census.school({.block = "270201"}).set({{"PanCd", "P1"}}).master(elsewhere);
  const report::Report report = census.retrieve("cardcalc", "dw_rep_keyvar_summary_dst", {Value(kYear)});
  // Blocks, villages, clusters, panchayats, cities, municipalities, constituencies, habitations, schools.
  EXPECT_EQ(shown_in(report, report.definition().detail, 0), "1|2701|DISTRICT 2701|2|3|4|5|6|7|8|1|9");
  EXPECT_EQ(shown_in(report, report.definition().detail, 1), "2|2702|DISTRICT 2702|1|1|1|1|1|1|1|1|1");
}

// Four schools with blocks of each kind in 4, 3, 2 and 1 of them; a school without a building row is no
// school.
TEST(StateSummaries, CountTheSchoolsThatHaveBlocksOfEachKind) {
  Census census;
  // Each inner list is a school and each position a kind of block. The report counts schools and
  // not blocks: the first position holds 1, 3, 1 and 2, which gives 4 and not 7. Nought and null
  // both mean that a school has none.
  const std::vector<Value> blocks[] = {{1, 1, 1, 1}, {3, 2, 1, 0}, {1, 1, 0, kNull}, {2, 0, kNull, kNull}};
  for (const std::vector<Value>& school : blocks) {
    census.school()
        .summary({{"Enr_B", 1}})
        .building({{"BldPucca", school[0]},
                   {"BldPPucca", school[1]},
                   {"BldKuccha", school[2]},
                   {"BldTent", school[3]}});
  }
  // Its 100 pupils must stay out as well, so total_enrolment remains 4.
  census.school().summary({{"Enr_B", 100}});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_schbytypeofbldg_dst", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(lines_of(report, "schools total_enrolment {pucca,partlypucca,kuccha,tent}bldblk"),
              ElementsAre("4 4 4 3 2 1"));
}

// The classrooms are the building's, not the summary's; a school without a building row still has pupils.
TEST(StateSummaries, ShowEachConditionOfTheClassroomsInItsOwnColumn) {
  Census census;
  for (const int times : {1, 10}) {
    // The 1000 classrooms of the summary are there to show up if the report took them, as the
    // building rows give only 1 + 10 = 11.
    census.school()
        .summary({{"Enr_B", 16 * times}, {"Tot_Cls", 1000}})
        .building(
            {{"ClRooms", 1 * times}, {"ClGood", 2 * times}, {"ClMajor", 4 * times}, {"ClMinor", 8 * times}});
  }
  census.school().summary({{"Enr_G", 300}});
  const char* columns = "total_enrolment total_classrooms cl{good,major,minor}";
  EXPECT_THAT(lines_of(census.retrieve("cardcalc", "dw_rep_clroomsbycondition_dst",
                                       {Value(kYear), kNull, kNull, kNull}),
                       columns),
              ElementsAre("476 11 22 44 88"));
  EXPECT_THAT(lines_of(census.retrieve("cardcalc", "dw_rep_clroomsbycondition_dst_ts", {kNull, kNull, kNull}),
                       std::string("ac_year ") + columns),
              ElementsAre("2010-11 476 11 22 44 88"));
}

TEST(StateSummaries, ShowEachGrantsReceiptAndExpenditureInTheirOwnColumns) {
  Census census;
  for (const int times : {1, 10})
    census.school().summary().master(
        {{"Conti_R", times}, {"Conti_E", 2 * times}, {"TLM_R", 4 * times}, {"TLM_E", 8 * times}});
  // A school without a grant row still counts among the 3 schools, and adds nothing to the sums.
  census.school().summary({{"Enr_B", 5}});
  const auto row = [&](const char* name, const char* columns) {
    return lines_of(census.retrieve("cardcalc", name, {Value(kYear), kNull, kNull, kNull}), columns);
  };
  EXPECT_THAT(row("dw_rep_schfundssdg_dst", "schools conti_r conti_e"), ElementsAre("3 11 22"));
  EXPECT_THAT(row("dw_rep_schfundstlm_dst", "schools tlm_r tlm_e"), ElementsAre("3 44 88"));
}

// Each class has pupils of its own, so that a class in the wrong stage or left out shows. Classes taught 1
// and 3 are primary, 2 and 4 upper primary, 5 and 9 neither; 6 is none of them.
TEST(StateSummaries, SortEachClassAndEachTeacherIntoItsStage) {
  Census census;
  Fields pupils;
  // Each class gets one bit, boys the lower eight and girls the upper eight. Classes 1 to 5 make
  // 31 boys and 7936 girls, classes 6 to 8 make 224 and 57344, so the ratios are 7967 / 2 = 3983.5
  // and 57568 / 4 = 14392.
  for (int grade = 1; grade <= 8; ++grade) {
    pupils.push_back({"C" + std::to_string(grade) + "_TotB", 1 << (grade - 1)});
    pupils.push_back({"C" + std::to_string(grade) + "_TotG", 256 << (grade - 1)});
  }
  Census::School school = census.school().summary({{"Enr_B", 1}}).enrolment(pupils);
  // Ten teachers are entered but the total is 9, because the one with 6 is left out of the total
  // too.
  for (const int taught : {1, 3, 2, 4, 4, 4, 5, 9, 9, 6}) school.teacher({{"Cls_Taught", taught}});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_ptrprupr_dst", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(
      lines_of(report, "{boys,girls}_{pr,upr} teachers_{pr,upr,noresponse} total_teachers ptr_{pr,upr}"),
      ElementsAre("31 224 7936 57344 2 4 3 9 3983.5 14392"));
}

// Schools of categories 1 to 5 and 9 each have days of their own; one of category 7 is in none but all.
TEST(StateSummaries, AverageTheDaysOfEachCategoryInItsOwnColumn) {
  Census census;
  // The school of category 7 moves only the last average: 950 days over 7 schools are 135.7, shown
  // as 136.
  for (const auto& [category, days] :
       {std::pair{1, 100}, {2, 110}, {3, 120}, {4, 130}, {5, 140}, {9, 150}, {7, 200}})
    census.school({.cat = category}).master({{"WorkDays", days}});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_schavginstrdays_dst", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(shown_in(report, report.definition().detail),
              "1|2701|DISTRICT 2701|100|110|120|130|140|150|136");
}

// At each data item, a school answers 9, one answers nothing and one answers 8; all else is answered 1.
TEST(NoResponse, CountEachItemsNoResponseInItsOwnColumn) {
  const std::vector<std::string> items = {"SchCat",    "SchMgt",      "SchType",     "RurUrb",     "Toilet_C",
                                          "Toilet_G",  "Electric_Yn", "BookBank_YN", "PGround_YN", "Ramps_YN",
                                          "MedChk_YN", "FurnStu",     "FurnTch",     "KitShed",    "Water"};
  for (size_t item = 0; item < items.size(); ++item) {
    Census census;
    // The first four items are keys of the school itself, the others columns of its building row.
    // The order of the items must therefore match the order of the pointers in codes below.
    const bool registered = item < 4;
    for (const Value& answer : {Value(9), kNull, Value(8)}) {
      // A school with a null category is left out of this report, as the next test shows, so for
      // the keys only the answers 9 and 8 are tried. That makes 2 schools with 1 no-response,
      // against 3 with 2 for the building items, where null counts like 9.
      if (registered && answer.is_null()) continue;
      SchoolKeys keys;
      Value* const codes[] = {&keys.cat, &keys.mgt, &keys.type, &keys.area};
      if (registered) *codes[item] = answer;
      Fields building;
      for (size_t other = 4; other < items.size(); ++other)
        building.push_back({items[other], other == item ? answer : Value(1)});
      census.school(keys).building(building);
    }
    Names expected{registered ? "2" : "3"};
    for (size_t other = 0; other < items.size(); ++other)
      expected.push_back(other != item ? "0" : registered ? "1" : "2");
    Names columns{"totalschools"};
    for (const std::string& name : items) columns.push_back(to_lower(name) + "9");
    EXPECT_THAT(lines_of(census.retrieve("cardcalc", "dw_rep_schwithnoresponse_dst",
                                         {Value(kYear), kNull, kNull, kNull}),
                         join(columns, " ")),
                ElementsAre(join(expected, " ")))
        << items[item];
  }
}

// Of the two schools that remain, one answers 9 for Toilet_C and the other gives no answer, so
// toilet_c9 is 2. Water is answered 1 and 2, so water9 is 0.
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
  // This graph takes a category instead of a year and gives a row for each year and management.
  // The order of the rows is not part of what is tested.
  EXPECT_THAT(
      rows("dw_rep_schbycatmgt_dst_grp", {Value(4), kNull}, "ac_year palko_schmgt_schmgt_desc cschbymgt"),
      ::testing::UnorderedElementsAre("2009-10 Department of Education 1", "2010-11 Private Unaided 1"));
  // These two schools are entered only now, since they would change the counts by category above.
  // The classroom graph counts just them, 3 + 4 = 7, because the earlier schools have no summary
  // row; a null status doesn't keep a school out.
  census.school().summary({{"Tot_Cls", 3}});
  census.school({.status = kNull}).summary({{"Tot_Cls", 4}});
  EXPECT_THAT(rows("dw_rep_cls_dst_grp", {Value(kYear), kNull, kNull, kNull},
                   "district_name schools total_classrooms"),
              ElementsAre("DISTRICT 2701 2 7"));
}

}  // namespace
}  // namespace palko

/*
 * Checks counting reports against small invented registers of schools. Each test fills a Census of
 * its own, retrieves reports by library and name, and compares their columns or sums with figures
 * worked out by hand. Where a table of cases shares one register, a school added to it can change
 * the expected figures of the other cases too.
 */
#include "platform/runtime/names.h"
#include "tests/cardcalc/districts/report_rows.h"
#include "tests/support/census.h"

namespace palko {
namespace {

TEST(CountReports, EachCountsByItsOwnRule) {
  Census census;
  census.school()
      .building()
      .with("Palko_BldEqp09")
      .with("Palko_Mdm")
      .with("Palko_R_SchGrade", {{"Grade", "A"}});
  // This school has a building row and no other, and dw_rep_facilities09_dst is expected to count
  // only one of the two schools.
  census.school().building({{"Water", 5}});
  // The library is part of each case, because two libraries have a report of the same name with
  // different results: for these schools schwithwater is 1 in one and 0 in the other.
  const std::tuple<const char*, const char*, const char*, int> cases[] = {
      {"cardcalc", "dw_rep_facilities_dst", "schwithwater", 1},
      {"catalogview", "dw_rep_facilities_dst", "schwithwater", 0},
      {"cardcalc", "dw_rep_withoutfacilities_dst", "schwithwater", 1},
      {"cardcalc", "dw_rep_withoutfacilities09_dst", "schwithramps", 1},
      {"cardcalc", "dw_rep_facilities09_dst", "totalschools", 1},
      {"cardcalc", "dw_rep_schbygrade_dst", "a_grades", 1}};
  for (const auto& [library, name, column, count] : cases) {
    EXPECT_EQ(census.retrieve(library, name, {kYear, kNull, kNull, kNull}).evaluate(column, {}), Value(count))
        << name;
  }
}

// Fourteen schools, eight in district 2701 and six in 2702, and what each answered (_ for no answer). Every
// column of a matrix holds a different pair of counts, so a column that reads another's answer shows.
TEST(FacilityMatrices, EachColumnCountsItsOwnAnswerByItsOwnCodes) {
  const Value _ = kNull;
  // Position n of each list is school n: 0 to 7 are in district 2701, 8 to 13 in 2702. Each list
  // needs fourteen values, since the loop below indexes it by school. A prefix sends the answer to
  // another table, which keeps the two KitShed answers apart.
  const std::pair<const char*, std::vector<Value>> answers[] = {
      {"BlackBoard", {3, 0, 0, _, _, _, _, _, 3, 3, 0, 0, _, _}},
      {"AnandClass", {0, 0, _, _, _, _, _, _, 1, 1, _, _, _, _}},
      {"Toilet_C", {1, 9, _, _, _, _, _, _, 1, 2, 2, 2, 9, _}},
      {"Toilet_G", {2, 2, 2, 2, 9, 0, 0, _, 1, 2, 2, 2, 9, 9}},
      {"Electric_Yn", {1, 1, 2, 2, _, _, _, _, 1, 1, 2, 2, 2, 3}},
      {"BookBank_YN", {1, 1, 1, 1, 2, 2, 9, 9, 2, 2, 9, 3, 3, 3}},
      {"PGround_YN", {1, 1, 1, 2, 2, 2, 9, _, 1, 1, _, _, _, _}},
      {"Ramps_YN", {1, 1, 1, 2, 2, 2, 2, 3, 2, 2, 2, 9, 9, _}},
      {"MedChk_YN", {1, 1, 1, 1, 2, 2, 2, _, 1, 2, 2, 2, 9, 9}},
      {"Computer", {4, 4, 4, 0, 0, _, _, _, 4, 4, 4, 0, _, _}},
      {"FurnStu", {1, 1, 1, 1, 2, 2, 9, 9, 1, 1, 3, 3, 9, 9}},
      {"FurnTch", {3, 3, 3, _, _, _, _, _, 1, 1, 1, 3, _, _}},
      {"KitShed", {1, 1, 2, 2, 9, 9, 9, _, 1, 1, 1, 2, 2, 2}},
      {"Water", {1, 1, 1, 5, 5, 9, 9, 9, 1, 1, 1, 9, 2, 2}},
      {"BldStatus", {1, 5, 9, 6, 6, 6, 6, _, 5, 9, 9, _, _, _}},
      {"Palko_BldEqp09.ToiletB", {2, 2, _, _, _, _, _, _, 2, 0, 0, 0, _, _}},
      {"Palko_Mdm.KitShed", {1, 2, 9, 9, 3, 3, _, _, 1, 1, 1, 9, 9, 3}},
  };
  Census census;
  for (size_t school = 0; school < 14; ++school) {
    Fields building, toilets, meals;
    for (const auto& [column, values] : answers) {
      const std::string_view name(column);
      Fields& fields = name.starts_with("Palko_BldEqp09.") ? toilets
                       : name.starts_with("Palko_Mdm.")    ? meals
                                                           : building;
      // Without a dot, find() returns npos, and npos + 1 wraps to 0, so the whole name is kept;
      // Palko_Mdm.KitShed becomes KitShed.
      fields.emplace_back(std::string(name.substr(name.find('.') + 1)), values[school]);
    }
    census.school({.block = school < 8 ? "270101" : "270201"})
        .building(building)
        .with("Palko_BldEqp09", toilets)
        .with("Palko_Mdm", meals);
  }
  // A school of status 1 is not to be counted: a report that let it in would show a total above
  // the expected 8 or 6, or a further row.
  census.school({.status = 1}).building({{"BlackBoard", 1}}).with("Palko_BldEqp09").with("Palko_Mdm");
  census.school().with("Palko_BldEqp09").with("Palko_Mdm");  // no building row: in no matrix

  // The order of the names is the order of the figures in the expected lines, after the district
  // and totalschools.
  const std::string having =
      "schwith{blackboard,groundlevelblackboard,toilet_c,toilet_g,electricity,bookbank,pground,ramps,medchk_yn,"
      "computer,furnstuall,furnstusome,furntchall,furntchsome,kitchenshed,water}";
  // These reports add toilet_b, from Palko_BldEqp09, and take the kitchen shed from Palko_Mdm:
  // dw_rep_facilities09_dst counts 1 in 2701, where dw_rep_facilities_dst counts 2.
  const std::string since_2009 =
      "schwith{blackboard,groundlevelblackboard,toilet_c,toilet_g,toilet_b,electricity,bookbank,pground,ramps,"
      "medchk_yn,computer,furnstuall,furnstusome,furntchall,furntchsome,kitchenshed,water}";
  // A null leaves its filter open. The time series takes no year, so its list is one shorter.
  const std::vector<report::ArgumentValue> year{Value(kYear), kNull, kNull, kNull};
  const std::vector<report::ArgumentValue> all_years{kNull, kNull, kNull};
  // None of these schools states a management; the list takes in the one that Census gives them,
  // so the figures equal those of dw_rep_withoutfacilities09_dst.
  const std::vector<report::ArgumentValue> managements{Value(kYear), kNull, report::NumberList{1, 2}, kNull};
  // BlackBoard in 2701 shows how the rules differ: one school answered 3, two answered 0 and five
  // gave no answer. The reports of schools that have one give 1; dw_rep_withoutfacilities_dst
  // gives 2, the zeros alone; its two 09 forms give 7, the zeros and the unanswered.
  const std::tuple<const char*, const char*, std::vector<report::ArgumentValue>, std::string,
                   std::vector<std::string>>
      cases[] = {
          {"cardcalc",
           "dw_rep_facilities_dst",
           year,
           having + " schwithbuilding",
           {"DISTRICT 2701 8 1 0 1 0 2 4 3 3 4 3 4 2 0 0 2 3 1",
            "DISTRICT 2702 6 2 2 1 1 2 0 2 0 1 3 2 0 3 0 3 5 0"}},
          {"cardcalc",
           "dw_rep_facilities_dst_ts",
           all_years,
           having,
           {"DISTRICT 2701 8 1 0 1 0 2 4 3 3 4 3 4 2 0 0 2 3",
            "DISTRICT 2702 6 2 2 1 1 2 0 2 0 1 3 2 0 3 0 3 5"}},
          {"cardcalc",
           "dw_rep_facilities09_dst",
           year,
           since_2009 + " schwithbuilding",
           {"DISTRICT 2701 8 1 0 2 5 2 2 4 3 3 4 3 4 2 0 0 1 3 6",
            "DISTRICT 2702 6 2 2 5 6 1 2 0 2 0 1 3 2 0 3 0 3 5 3"}},
          {"cardcalc",
           "dw_rep_withoutfacilities_dst",
           year,
           having,
           {"DISTRICT 2701 8 2 2 1 5 2 4 4 4 3 2 4 2 0 3 5 5",
            "DISTRICT 2702 6 2 0 4 5 3 3 0 5 5 1 2 4 0 1 3 1"}},
          {"cardcalc",
           "dw_rep_withoutfacilities09_dst",
           year,
           since_2009,
           {"DISTRICT 2701 8 7 8 6 3 6 6 4 5 4 4 2 4 2 0 3 5 5",
            "DISTRICT 2702 6 4 4 1 0 5 3 3 4 6 5 1 2 4 0 1 2 1"}},
          {"cardcalc",
           "dw_rep_withoutfacilities09_dst_g",
           managements,
           since_2009,
           {"DISTRICT 2701 8 7 8 6 3 6 6 4 5 4 4 2 4 2 0 3 5 5",
            "DISTRICT 2702 6 4 4 1 0 5 3 3 4 6 5 1 2 4 0 1 2 1"}},
          {"catalogview",
           "dw_rep_facilities_dst",
           year,
           having + " schwithbuilding",
           {"DISTRICT 2701 8 1 0 1 0 2 4 3 3 4 3 4 2 0 0 2 3 1",
            "DISTRICT 2702 6 2 2 1 1 2 0 2 0 1 3 2 0 3 0 3 5 0"}},
      };
  for (const auto& [library, name, arguments, columns, expected] : cases) {
    const report::Report report = census.retrieve(library, name, arguments);
    EXPECT_EQ(lines_of(report, "distname totalschools " + columns), expected) << library << " " << name;
  }
}

TEST(CountReports, AllSchoolsIsTheSumOfTheColumnsShown) {
  Census census;
  // All three categories count in the first and the third report. The _tn report shows only one of
  // them, and its total has to leave the other two out as well.
  for (const int category : {1, 7, 12}) census.school({.cat = category});
  const auto all = [&](const char* name) {
    return census.retrieve("cardcalc", name, {kYear, kNull, kNull}).evaluate("tot_cat", {});
  };
  EXPECT_EQ(all("dw_rep_schbycat_dst"), Value(3));
  EXPECT_EQ(all("dw_rep_schbycat_dst_tn"), Value(1));
  EXPECT_EQ(all("dw_rep_schbyschtype_state"), Value(3));
}

// Nine operational schools, four of them without a management and two without a category, and one closed.
// A school without a code gave no response: it counts under 9, so that "All Schools" counts every school that
// the report reads. The filters on the management and category and the join on the categories' captions
// still leave out a school without that code.
TEST(CountReports, ASchoolWithoutACodeCountsUnderNoResponseSoTheColumnsAddUpToAllSchools) {
  Census census;
  const Value _ = kNull;
  // Category, management, type and block. Three schools have no management and one has code 9, so
  // a report by management that reads all nine must show 4 under cat9.
  const std::tuple<Value, Value, Value, const char*> schools[] = {
      {1, 1, 3, "270101"}, {2, 4, 2, "270101"},  {9, 9, 1, "270101"},
      {_, 2, _, "270101"}, {3, _, 3, "270101"},  {_, _, _, "270101"},
      {7, 7, 3, "270101"}, {5, 97, 3, "270201"}, {4, _, 3, "270201"}};
  for (const auto& [category, management, type, block] : schools)
    census.school({.block = block, .cat = category, .mgt = management, .type = type});
  // Its category and management are ordinary codes, so a report that counted it would exceed the
  // expected totals.
  census.school({.cat = 1, .mgt = 6, .status = 1});

  constexpr const char* kEarlier = "2009-10";  // a year without schools
  // The last two make a two-year report read all nine schools: compared with its own year, every
  // school is common to both; compared with a year without schools, every one is new.
  const std::vector<report::ArgumentValue> three{Value(kYear), kNull, kNull}, two{Value(kYear), kNull},
      same_year{Value(kYear), Value(kYear)}, after_none{Value(kYear), Value(kEarlier)};
  // The columns that add up to "All Schools", and by hand the schools of "All Schools" and of code 9.
  const std::tuple<const char*, const char*, std::vector<report::ArgumentValue>, const char*, int, int>
      cases[] = {
          // Without the schools that have no management: the management filter leaves them out.
          {"cardcalc", "dw_rep_schbycat_dst", three, "cat{1..5} catoth cat9", 6, 2},
          // Category 7 has no column.
          {"cardcalc", "dw_rep_schbycat_dst_tn", three, "cat{1..6} cat9", 5, 2},
          {"cardcalc", "dw_rep_schbymgt_dst", two, "cat{1..6} cat9 catoth", 9, 4},
          // Without the schools that have no category, and with no column for 7 and 97.
          {"cardcalc", "dw_rep_schbymgt_dst_1", three, "cat{1..6} cat9", 5, 3},
          // The join leaves out the schools of category 7 and of none.
          {"cardcalc", "dw_rep_schbymgt_tn", two, "cat{1..6} cat9", 5, 3},
          {"cardcalc", "dw_rep_schbymgt_tn_dst", two, "cat{1..6} cat9 catoth", 6, 3},
          {"cardcalc", "dw_rep_schbyschtype_dst", three, "cat{1..5} catoth cat9", 6, 2},
          {"cardcalc", "dw_rep_schbyschtype_state", three, "cat{1..5} catoth cat9", 6, 2},
          {"catalogview", "dw_rep_schbyschtype_dst", three, "cat{1..5} catoth cat9", 6, 2},
          {"cardcalc", "dw_rep_schbytype_dst", three, "cat{1,2,3,9}", 6, 1},
          {"cardcalc", "dw_rep_commonschbymgt_dst", same_year, "cat{1..6} cat8 cat9 cat13", 9, 4},
          {"cardcalc", "dw_rep_schcovered_dst", after_none, "cat{1..6} cat8 cat9 cat13", 9, 4},
          {"catalogview", "dw_rep_schbymgt_dst", two, "cat{1..8} catoth cat9 cat97 cat98", 9, 4},
      };
  // The first case by hand: without the three schools that have no management, six are left; of
  // these one has category 9 and one has no category, so cat9 is 2.
  for (const auto& [library, name, arguments, columns, all, no_response] : cases) {
    const report::Report report = census.retrieve(library, name, arguments);
    // Evaluates Sum( cat1 ) + Sum( cat2 ) and so on. Holding this and tot_cat to the same figure
    // shows up a school that is in the total but in no column.
    EXPECT_EQ(report.evaluate(listed(expand(columns), "Sum( $ )", " + "), {}), Value(all))
        << library << " " << name;
    EXPECT_EQ(report.evaluate("Sum( tot_cat )", {}), Value(all)) << library << " " << name;
    EXPECT_EQ(report.evaluate("Sum( cat9 )", {}), Value(no_response)) << library << " " << name;
  }
}

TEST(GradeReports, CountTheGradedSchoolsOfEachDistrictTotalFirst) {
  Census census;
  census.school().with("Palko_R_SchGrade", {{"Grade", "A"}});
  census.school().with("Palko_R_SchGrade", {{"Grade", "O"}});
  // Z has no column of its own, yet the school is graded, so the total of 3 exceeds the letters'
  // sum of 2.
  census.school().with("Palko_R_SchGrade", {{"Grade", "Z"}});
  census.school();
  // The only school of district 2702 has no grade, so the report has a single row.
  census.school({.block = "270201"});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_schbygrade_dst", {kYear, kNull, kNull, kNull});
  Names columns;
  for (const report::ResultColumn& column : report.definition().columns) columns.push_back(column.name);
  const Names counts = expand("totalschools {o,a,b,c,d,e}_grades");
  // Checks the order of the result columns themselves, which evaluating them by name would not
  // show.
  EXPECT_EQ(Names(columns.end() - 7, columns.end()), counts);
  ASSERT_EQ(report.rows().size(), 1U);
  EXPECT_EQ(report.evaluate(listed(counts, "String( $ )", " + ' ' + "), {}), Value("3 1 1 0 0 0 0"));
}

TEST(TwoYearCounts, TellCommonFromNewSchoolsByTheEarlierYearsOperationalRegister) {
  Census census;
  constexpr const char* kEarlier = "2009-10";
  // The code ties a school's two years together. The first two were operational in the earlier
  // year, with status 0; the third was registered but not operational, which has to make it new.
  for (const auto& [code, management, earlier_status] : {std::tuple{"27010100101", 1, Value(0)},
                                                         {"27010100102", 12, Value(0)},
                                                         {"27010100103", 2, Value(1)}}) {
    census.school({.year = kEarlier, .status = earlier_status, .code = code});
    census.school({.mgt = management, .code = code});
  }
  // Has no row in the earlier year at all, and is new too.
  census.school({.mgt = 3});
  const auto counts = [&](const char* name, const char* earlier) {
    const report::Report report = census.retrieve("cardcalc", name, {kYear, earlier});
    return report.evaluate(listed(expand("cat{1,2,3,13} tot_cat"), "String( $ )", " + ' ' + "), {});
  };
  // The figures are cat1, cat2, cat3, cat13 and the total: the schools of managements 1 and 12 are
  // common, the latter under cat13.
  EXPECT_EQ(counts("dw_rep_commonschbymgt_dst", kEarlier), Value("1 0 0 1 2"));
  EXPECT_EQ(counts("dw_rep_commonschbymgt_dst", kYear), Value("1 1 1 1 4"));
  // The new schools are the other two, under cat2 and cat3; with the 2 common ones they make up
  // all 4.
  EXPECT_EQ(counts("dw_rep_schcovered_dst", kEarlier), Value("0 1 1 0 2"));
}

}  // namespace
}  // namespace palko

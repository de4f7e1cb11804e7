/*
 * Checks reports of catalogview whose counting rules are easy to mistake: namesakes in cardcalc
 * that read the same columns otherwise, class limits, overlapping columns and rows that a join
 * drops. Each test builds its own Census by chaining calls that give a school its rows in further
 * tables, then compares the first row of a report as one string of figures. Schools belong to
 * district 2701 unless a block says otherwise, so that first row covers them all in most tests.
 * Where several rows or the layout matter, the test retrieves the Report and evaluates it
 * directly.
 */
#include "platform/runtime/names.h"
#include "tests/support/census.h"

namespace palko {
namespace {

std::string schools(Census& census, const char* library, const char* name) {
  return census.first_row(library, name, 4, "schools");
}

// Here the toilet columns hold numbers of toilets; in cardcalc, the namesakes read them as yes/no codes.
TEST(CatalogueVariants, ToiletReportsCountToiletsWhereTheirNamesakesReadCodes) {
  Census census;
  // The boys' toilets are stored in another table than the common and the girls' ones, so a school
  // needs both rows to be judged on all three.
  const auto school = [&](Value type, Value common, Value girls, Value boys) {
    census.school({.type = type})
        .summary()
        .building({{"Toilet_C", common}, {"Toilet_G", girls}})
        .with("Palko_BldEqp09", {{"ToiletB", boys}});
  };
  school(3, 3, kNull, 0);      // co-educational, three common toilets
  school(2, 1, kNull, kNull);  // a girls' school with one common toilet and no girls' toilet
  school(2, 0, 0, 0);
  school(1, 0, kNull, 2);
  school(3, 2, 4, kNull);
  school(1, kNull, kNull, 0);
  // In catalogview the common toilets split the six schools evenly: 3, 1 and 2 toilets are "with",
  // the two zeros and the null "without". The cardcalc report finds one school "with", the one
  // that stores 1. A stored 0 alone doesn't decide: three schools have 0 boys' toilets, yet the
  // report "without" counts one.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"catalogview", "dw_rep_schwithtoiletc_dst", "3"},
      {"cardcalc", "dw_rep_schwithtoiletc_dst", "1"},
      {"catalogview", "dw_rep_schwithouttoiletc_dst", "3"},
      {"cardcalc", "dw_rep_schwithouttoiletc_dst", "2"},
      {"catalogview", "dw_rep_schwithtoiletg_dst", "1"},
      {"cardcalc", "dw_rep_schwithtoiletg_dst", "0"},
      {"catalogview", "dw_rep_schwithouttoiletg_dst", "1"},
      {"cardcalc", "dw_rep_schwithouttoiletg_dst", "2"},
      {"catalogview", "dw_rep_schwithtoiletb_dst", "1"},
      {"catalogview", "dw_rep_schwithouttoiletb_dst", "1"},
  };
  for (const auto& [library, name, expected] : cases)
    EXPECT_EQ(schools(census, library, name), expected) << library << " " << name;
}

TEST(CatalogueVariants, OwnFacilityReportsReadTheirJoinedTables) {
  Census census;
  census.school()
      .summary()
      .building()
      .with("Palko_BldEqp09", {{"HMRoom_YN", 1}})
      .with("Palko_RteInfo", {{"SMC_YN", 2}});
  census.school().summary().building().with("Palko_BldEqp09").with("Palko_RteInfo", {{"SMC_YN", 1}});
  census.school().summary().with("Palko_BldEqp09", {{"HMRoom_YN", 2}});  // no building row
  // Each pair finds 1 and 1 among three schools, so one school is in neither report. For the SMC
  // it is the third, which has no Palko_RteInfo row.
  const std::pair<const char*, const char*> cases[] = {
      {"dw_rep_schwithhmroom_dst", "1"},
      {"dw_rep_schwithouthmroom_dst", "1"},
      {"dw_rep_schwithsmc_dst", "1"},
      {"dw_rep_schwithoutsmc_dst", "1"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(schools(census, "catalogview", name), expected) << name;
}

TEST(CatalogueVariants, CrowdedClassroomsAboveFortyAndNoneWithoutClassrooms) {
  Census census;
  // The pupils of Enr9 count for the crowding but not in the enrolment shown: 31 + 10 = 41 in one
  // classroom is above forty, while the school adds 31 to the total.
  census.school().summary({{"Enr_B", 20}, {"Enr_G", 11}, {"Enr9_B", 5}, {"Enr9_G", 5}, {"Tot_Cls", 1}});
  // Exactly 40 in a classroom isn't crowded.
  census.school().summary({{"Enr_B", 40}, {"Tot_Cls", 1}});
  // 83 / 2 = 41.5 is crowded, so the enrolment comes to 31 + 83 = 114.
  census.school().summary({{"Enr_B", 83}, {"Tot_Cls", 2}});
  // Zero classrooms, like the missing number below, give no ratio, so neither school of 500 pupils
  // counts.
  census.school().summary({{"Enr_B", 500}, {"Tot_Cls", 0}});
  census.school().summary({{"Enr_B", 500}});
  EXPECT_EQ(census.first_row("catalogview", "dw_rep_schwithscrmore40_dst", 4, "schools total_enrolment"),
            "2 114");
}

TEST(CatalogueVariants, PupilTeacherRatioFallsIntoSixClasses) {
  Census census;
  const std::pair<int, int> schools[] = {{40, 2}, {41, 2}, {121, 2}, {160, 2}, {200, 2}, {202, 2}, {30, 0}};
  for (const auto& [pupils, teachers] : schools)
    census.school().summary({{"Enr_B", pupils}, {"Tch_F", teachers}});
  // 20, 20.5, 60.5, 80, 100 and 101 pupils a teacher; no ratio for the school without teachers.
  EXPECT_EQ(census.first_row("catalogview", "dw_rep_schbyptr_dst", 4,
                             "tot_enr0 totenr_{1_20,21_60,61_100,101_140,more300} total_schools"),
            "1 1 0 2 1 1 6");
}

TEST(CatalogueVariants, SchoolsWithFewerThanThreeTeachersOverlapTheFirstClasses) {
  Census census;
  for (const int teachers : {0, 2, 3, 7}) census.school().summary({{"Tch_M", teachers}});
  // The schools with 0 and 2 teachers are the 2; three teachers are no longer "fewer than three".
  EXPECT_EQ(census.first_row("catalogview", "dw_rep_schbytch_dst", 4, "schless3tch total_schools"), "2 4");
}

// A school without a management is one that gave no response, so only the code 99 leaves its columns short of
// "All Schools".
TEST(CatalogueVariants, ManagementColumnsOfTheCatalogue) {
  Census census;
  // Management 50 lands in catoth, and 97 and 98 have columns of their own.
  for (const Value management : {1, 7, 8, 9, 50, 97, 98, 99}) census.school({.mgt = management});
  census.school({.mgt = 2, .area = 2});
  // Joins the school of management 9 in cat9, which makes that column 2. The columns add up to 9
  // and the total is 10, the difference being the code 99.
  census.school({.mgt = kNull});
  EXPECT_EQ(
      census.first_row("catalogview", "dw_rep_schbymgt_dst", 2, "cat{1..8} catoth cat9 cat97 cat98 tot_cat"),
      "1 1 0 0 0 0 1 1 1 2 1 1 10");
}

TEST(CatalogueVariants, CategoryByManagementCountsOverlapAndLeaveOthersToTheTotal) {
  Census census;
  census.school({.cat = 1, .mgt = 2});
  census.school({.cat = 1, .mgt = 4});
  census.school({.cat = 5, .mgt = 5});
  // Counted twice, under tot_mgt67 and under catnoresp, so the columns can't be added up to the
  // total.
  census.school({.cat = 9, .mgt = 6});
  // Category 7 has no column, and neither has management 40 below; both schools appear only in the
  // total of 7.
  census.school({.cat = 7, .mgt = 1});
  census.school({.cat = 2, .mgt = 9});
  census.school({.cat = 3, .mgt = 40});
  EXPECT_EQ(census.first_row(
                "catalogview", "dw_rep_schbycatmgt_dst", 2,
                "cat1_mgt{123,4,5} cat5_mgt5 cat2_mgt123 tot_mgt67 tot_mgt8 catnoresp mgtnoresp tot_cat"),
            "1 1 0 1 0 1 0 1 1 7");
}

TEST(CatalogueVariants, NoResponseCountsOnlySchoolsWithAMealsRow) {
  Census census;
  // Codes 9 and missing values both count as no response: KitShed is 9 here and missing in the
  // next school, which makes kitshed9 2.
  census.school({.cat = kNull})
      .building({{"Water", 1}})
      .with("Palko_Mdm", {{"MealsInSch", 1}, {"KitShed", 9}});
  census.school().building({{"Water", 1}}).with("Palko_Mdm", {{"KitDevGrant_YN", 1}});
  // Would make schmgt9 1 and the total 3 if it were counted.
  census.school({.mgt = 9}).building();  // no meals row
  EXPECT_EQ(census.first_row(
                "catalogview", "dw_rep_schwithnoresponse2010_dst", 1,
                "totalschools schcat9 schmgt9 mealsinsch9 kitdevgrant_yn9 kitshed9 water9 electric_yn9"),
            "2 1 0 1 1 2 0 2");
}

TEST(CatalogueVariants, BuildingTypesGiveEachDistrictItsOwnRow) {
  Census census;
  census.school().building({{"BldPucca", 1}});
  census.school().building({{"BldPPucca", 1}, {"BldKuccha", 0}});
  // Falls under nobld: with category 1 alone, the tent column drops to 0 while nobld stays 1, so
  // the tent belongs to the school of category 2.
  census.school().building({{"BldPucca", 2}, {"BldTent", 1}});
  census.school({.cat = 2}).building({{"BldTent", 3}});
  census.school({.block = "270201"}).building({{"BldKuccha", 1}});
  // An empty building row counts as no response, whereas the school below, without such a row,
  // isn't in the total of 2.
  census.school({.block = "270201"}).building();
  census.school({.block = "270201"});  // no building row
  const std::string figures =
      listed(expand("distname pucca partpucca kuccha tent nobld noresp totsch"), "String( $ )", " + ' ' + ");
  const report::Report all =
      census.retrieve("catalogview", "dw_rep_schbybuildingtype_dst", {kYear, kNull, kNull, kNull});
  ASSERT_EQ(all.rows().size(), 2u);
  EXPECT_EQ(all.evaluate(figures, {0}), Value("DISTRICT 2701 1 1 0 1 1 0 4"));
  EXPECT_EQ(all.evaluate(figures, {1}), Value("DISTRICT 2702 0 0 1 0 0 1 2"));
  EXPECT_EQ(all.evaluate("Sum( totsch )", {}), Value(6));
  const report::Report primary =
      census.retrieve("catalogview", "dw_rep_schbybuildingtype_dst", {kYear, Value(1), kNull, kNull});
  EXPECT_EQ(primary.evaluate(figures, {0}), Value("DISTRICT 2701 1 1 0 0 1 0 3"));
}

TEST(CatalogueVariants, KeyVariableComparisonCountsDistinctHabitationsOfEachYear) {
  Census census;
  // Three schools in two habitations: the report gives 3 and 2.
  for (const char* habitation : {"H1", "H1", "H2"}) census.school().master({{"HabitCd", habitation}});
  // Left out through its status, or the year would show 4 schools and 3 habitations.
  census.school({.status = 1}).master({{"HabitCd", "H3"}});
  census.school({.year = "2009-10"}).master({{"HabitCd", "H1"}});
  const report::Report report =
      census.retrieve("catalogview", "dw_srep_keyvar_compare_dst", {kYear, Value("2009-10")});
  EXPECT_EQ(report.evaluate("String( habitations_prevyear ) + ' ' + String( habitations ) + ' ' + "
                            "String( schools_prevyear ) + ' ' + String( schools )",
                            {}),
            Value("1 2 1 3"));
}

// The export writes the counts management by management; the page shows them category by category.
TEST(CatalogueVariants, CategoryByManagementOrdersItsResultColumnsByManagement) {
  Census census;
  // No school is needed, since the test reads the definition and not the rows.
  const report::Report report = census.retrieve("catalogview", "dw_rep_schbycatmgt_dst", {kYear, kNull});
  const report::Definition& definition = report.definition();
  std::vector<std::string> results, shown;
  for (const report::ResultColumn& column : definition.columns) results.push_back(column.name);
  // Column numbers count from 1, hence the subtraction below. The state's name is among the
  // results but has no column in the detail band.
  for (const report::Object& object : definition.detail.objects) {
    if (const auto* column = std::get_if<report::Column>(&object.kind))
      shown.push_back(definition.columns[column->number - 1].name);
  }
  const std::string rest = " tot_mgt67 tot_mgt8 catnoresp mgtnoresp tot_cat";
  // In a pattern with two braces the last one varies fastest: cat{1..5}_mgt{123,4,5} starts with
  // cat1_mgt123, cat1_mgt4, cat1_mgt5, while separate patterns for each management run through the
  // categories first.
  EXPECT_EQ(results, expand("statname distname cat{1..5}_mgt123 cat{1..5}_mgt4 cat{1..5}_mgt5" + rest));
  EXPECT_EQ(shown, expand("distname cat{1..5}_mgt{123,4,5}" + rest));
}

}  // namespace
}  // namespace palko

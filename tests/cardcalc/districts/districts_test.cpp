#include "platform/runtime/names.h"
#include "tests/support/census.h"

namespace palko {
namespace {

Row first_row(Census& census, const std::string& name, const Names& columns,
              const char* library = "cardcalc") {
  const report::Report report = census.retrieve(library, name, {Value(kYear), kNull, kNull, kNull});
  Row values;
  for (const std::string& column : columns) values.push_back(report.evaluate(column, {}));
  return values;
}

TEST(FacilityReports, CountOperationalSchoolsThatHaveTheJoinedRow) {
  Census census;
  census.school().summary({{"Enr_B", 10}, {"Tch_F", 2}}).building({{"Water", 1}, {"Toilet_C", 3}});
  census.school().summary({{"Enr_G", 7}}).building();
  census.school().summary({{"Enr_G", 100}});
  census.school({.status = kNull}).summary({{"Enr_G", 1000}}).building({{"Water", 1}});
  const Names figures = expand("schools total_enrolment total_teachers");
  EXPECT_EQ(first_row(census, "dw_rep_schwithwater_dst", figures), (Row{1, 10, 2}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithoutwater_dst", figures), (Row{1, 7, 0}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithoutbldg_dst", figures), (Row{3, 117, 2}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithtoiletc_dst", figures), (Row{0, 0, 0}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithtoiletc_dst", figures, "catalogview"), (Row{1, 10, 2}));
}

TEST(RatioReports, PutAFractionInOneClassAndSurviveASchoolWithoutTeachers) {
  Census census;
  for (const int pupils : {100, 102, 500, 501}) census.school().summary({{"Enr_B", pupils}, {"Tch_M", 5}});
  census.school().summary({{"Enr_B", 30}});
  EXPECT_EQ(first_row(census, "dw_rep_schbyptr_dst",
                      expand("total_schools tot_enr0 totenr_{21_30,101_140,more300}")),
            (Row{4, 1, 1, 1, 1}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithptrmore100_dst", {"schools"}), Row{2});
}

// A girls' school with one teacher, a boys' school with one crowded class, and two that are not operational.
TEST(FacilityReports, EachMemberCountsByItsOwnTableAndPredicate) {
  Census census;
  census.school({.type = 2})
      .summary({{"Enr_B", 10}, {"Tch_M", 1}, {"Tot_Cls", 1}})
      .building({{"KitShed", 1}, {"Toilet_G", 1}});
  census.school({.type = 1})
      .summary({{"Enr_G", 150}, {"Enr9_G", 50}, {"Tch_F", 1}, {"Tot_Cls", 2}})
      .building({{"KitShed", 2}, {"Toilet_G", 1}})
      .with("Palko_MDM", {{"KitShed", 1}});
  census.school({.status = kNull}).summary();
  census.school({.status = 1}).summary();
  const std::tuple<const char*, Value, int> cases[] = {
      // The kitchen-shed pair reads two tables, so the second school is in both.
      {"dw_rep_schwithkitshed_dst", kNull, 1},       {"dw_rep_schwithoutkitshed_dst", kNull, 1},
      {"dw_rep_schwithtoiletg_dst", kNull, 1},       {"dw_rep_schwithouttoiletg_dst", kNull, 0},
      {"dw_rep_schwith1teacher_dst", kNull, 2},      {"dw_rep_schwithptrmore100_dst", kNull, 1},
      {"dw_rep_schwithscrmore60_dst", kNull, 1},     {"dw_rep_schclosed_dst", kNull, 2},
      {"dw_rep_schwith0femtch_dst", Value(0), 1},    {"dw_rep_schwith0femtch_dst", Value(1), 0},
      {"dw_rep_schwithenrless50_dst", Value(10), 1}, {"dw_rep_schwithenrless50_dst", Value(9), 0},
  };
  for (const auto& [name, threshold, schools] : cases) {
    std::vector<report::ArgumentValue> arguments{Value(kYear), kNull, kNull, kNull};
    if (!threshold.is_null()) arguments.push_back(threshold);
    EXPECT_EQ(census.retrieve("cardcalc", name, arguments).evaluate("schools", {}), Value(schools))
        << name << " " << threshold.to_string();
  }
}

}  // namespace
}  // namespace palko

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

}  // namespace
}  // namespace palko

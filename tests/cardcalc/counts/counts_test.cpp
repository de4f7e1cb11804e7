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
  census.school().building({{"Water", 5}});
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

TEST(CountReports, AllSchoolsIsTheSumOfTheColumnsShown) {
  Census census;
  for (const int category : {1, 7, 12}) census.school({.cat = category});
  const auto all = [&](const char* name) {
    return census.retrieve("cardcalc", name, {kYear, kNull, kNull}).evaluate("tot_cat", {});
  };
  EXPECT_EQ(all("dw_rep_schbycat_dst"), Value(3));
  EXPECT_EQ(all("dw_rep_schbycat_dst_tn"), Value(1));
  EXPECT_EQ(all("dw_rep_schbyschtype_state"), Value(3));
}

}  // namespace
}  // namespace palko

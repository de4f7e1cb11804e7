#include "platform/runtime/names.h"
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

TEST(GradeReports, CountTheGradedSchoolsOfEachDistrictTotalFirst) {
  Census census;
  census.school().with("Palko_R_SchGrade", {{"Grade", "A"}});
  census.school().with("Palko_R_SchGrade", {{"Grade", "O"}});
  census.school().with("Palko_R_SchGrade", {{"Grade", "Z"}});
  census.school();
  census.school({.block = "270201"});
  const report::Report report =
      census.retrieve("cardcalc", "dw_rep_schbygrade_dst", {kYear, kNull, kNull, kNull});
  Names columns;
  for (const report::ResultColumn& column : report.definition().columns) columns.push_back(column.name);
  const Names counts = expand("totalschools {o,a,b,c,d,e}_grades");
  EXPECT_EQ(Names(columns.end() - 7, columns.end()), counts);
  ASSERT_EQ(report.rows().size(), 1U);
  EXPECT_EQ(report.evaluate(listed(counts, "String( $ )", " + ' ' + "), {}), Value("3 1 1 0 0 0 0"));
}

TEST(TwoYearCounts, TellCommonFromNewSchoolsByTheEarlierYearsOperationalRegister) {
  Census census;
  constexpr const char* kEarlier = "2009-10";
  for (const auto& [code, management, earlier_status] : {std::tuple{"27010100101", 1, Value(0)},
                                                         {"27010100102", 12, Value(0)},
                                                         {"27010100103", 2, Value(1)}}) {
    census.school({.year = kEarlier, .status = earlier_status, .code = code});
    census.school({.mgt = management, .code = code});
  }
  census.school({.mgt = 3});
  const auto counts = [&](const char* name, const char* earlier) {
    const report::Report report = census.retrieve("cardcalc", name, {kYear, earlier});
    return report.evaluate(listed(expand("cat{1,2,3,13} tot_cat"), "String( $ )", " + ' ' + "), {});
  };
  EXPECT_EQ(counts("dw_rep_commonschbymgt_dst", kEarlier), Value("1 0 0 1 2"));
  EXPECT_EQ(counts("dw_rep_commonschbymgt_dst", kYear), Value("1 1 1 1 4"));
  EXPECT_EQ(counts("dw_rep_schcovered_dst", kEarlier), Value("0 1 1 0 2"));
}

}  // namespace
}  // namespace palko

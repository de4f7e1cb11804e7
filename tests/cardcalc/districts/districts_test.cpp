/*
 * Checks the district reports that count schools having or lacking something, those that class
 * them by pupils per teacher, and the sums shown beside the counts. A test writes schools to a
 * Census, retrieves a report for kYear and evaluates columns by name, mostly through a table of
 * cases. The schools all lie in the default district, so one row holds the whole result. Pupil
 * numbers serve as marks: they are chosen so that a sum reveals which schools were counted.
 */
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

// Passes the year and three nulls, then evaluates the columns in the order asked, so a test can
// compare with a Row literal. The library is a parameter because cardcalc and catalogview have
// reports of the same name that follow different rules.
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
  // Without a building row this school is in neither water report, but the report of schools
  // without a building does count it. That report gives 10 + 7 + 100 = 117, because the two
  // schools before this one have a building row with no BldStatus in it.
  census.school().summary({{"Enr_G", 100}});
  // A null status keeps the school out although it has water; its 1000 pupils would stand out in
  // any sum.
  census.school({.status = kNull}).summary({{"Enr_G", 1000}}).building({{"Water", 1}});
  const Names figures = expand("schools total_enrolment total_teachers");
  EXPECT_EQ(first_row(census, "dw_rep_schwithwater_dst", figures), (Row{1, 10, 2}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithoutwater_dst", figures), (Row{1, 7, 0}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithoutbldg_dst", figures), (Row{3, 117, 2}));
  // The one Toilet_C answer is 3, which the cardcalc report does not count as having a toilet and
  // the catalogview report does.
  EXPECT_EQ(first_row(census, "dw_rep_schwithtoiletc_dst", figures), (Row{0, 0, 0}));
  EXPECT_EQ(first_row(census, "dw_rep_schwithtoiletc_dst", figures, "catalogview"), (Row{1, 10, 2}));
}

TEST(RatioReports, PutAFractionInOneClassAndSurviveASchoolWithoutTeachers) {
  Census census;
  // With 5 teachers the ratios are 20, 20.4, 100 and 100.2. Classes that ran from 21 or from 101
  // would lose 20.4 and 100.2, which must fall in the next class up.
  for (const int pupils : {100, 102, 500, 501}) census.school().summary({{"Enr_B", pupils}, {"Tch_M", 5}});
  // There is no ratio without teachers: the school must not break the division, and it stays out
  // of total_schools, which is 4.
  census.school().summary({{"Enr_B", 30}});
  // The column names do not give the ratio: tot_enr0 takes the 20, totenr_21_30 the 20.4,
  // totenr_101_140 the 100 and totenr_more300 the 100.2.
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
  // 150 pupils in 2 classrooms are 75 to a room, or 100 with the 50 of Enr9_G. Both exceed 60, so
  // the expected count does not hang on which enrolment the report uses; the same goes for 150 or
  // 200 to the one teacher and the limit of 100.
  census.school({.type = 1})
      .summary({{"Enr_G", 150}, {"Enr9_G", 50}, {"Tch_F", 1}, {"Tot_Cls", 2}})
      .building({{"KitShed", 2}, {"Toilet_G", 1}})
      .with("Palko_MDM", {{"KitShed", 1}});
  // A null status and a status of 1 both count as closed, which makes the 2 of
  // dw_rep_schclosed_dst.
  census.school({.status = kNull}).summary();
  census.school({.status = 1}).summary();
  // The middle value is a threshold, null where the report takes none. The enrolment threshold
  // includes its own value: the school with 10 pupils counts at 10 and no longer at 9.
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
    // The threshold becomes a fifth argument. Value(0) is not null, so a threshold of 0 is passed
    // on too.
    if (!threshold.is_null()) arguments.push_back(threshold);
    EXPECT_EQ(census.retrieve("cardcalc", name, arguments).evaluate("schools", {}), Value(schools))
        << name << " " << threshold.to_string();
  }
}

// Ties a column that holds an answer to the reports that read it. The number beside a report is a
// sum of pupils, not of schools, and works like a set of bits.
struct AnswerCase {
  const char* table;
  const char* column;
  std::vector<std::pair<const char*, int>> reports;  // and the schools that each counts, as below
};

// Six schools give the answers 1, 2, 9, 3 (5 for the water and the building), 0 and none, and
// 1, 2, 4, 8, 16 and 32 pupils, so that the enrolment of a district tells which of them a report counted.
TEST(FacilityReports, SortEveryAnswerCodeIntoHavingOrNot) {
  constexpr const char* kBuilding = "Palko_BldEqp";
  constexpr const char* kParticulars = "Palko_Master";
  constexpr const char* kSummary = "Palko_R_AnaRepByMCR";
  // The answers weigh 1 for 1, 2 for 2, 4 for 9, 8 for 3 or 5, 16 for 0 and 32 for none. So 15
  // means any number above 0, and 48 means 0 or none. A 38 is 2, 9 or none; beside a 1 it leaves 3
  // and 0, worth 24, in neither report. For Water, 19 is 1, 2 or 0, and 44 is 9, 5 or none.
  const AnswerCase cases[] = {
      {kSummary, "Tot_Cls", {{"dw_rep_schwith1classroom_dst", 1}, {"dw_rep_schwithoutclassroom_dst", 48}}},
      {kSummary, "Tch_M", {{"dw_rep_schwith1teacher_dst", 1}, {"dw_rep_schwithoutteacher_dst", 48}}},
      {kSummary, "Tch_F", {{"dw_rep_schwith1teacher_dst", 1}, {"dw_rep_schwithoutteacher_dst", 48}}},
      {kSummary, "Tch_Nr", {{"dw_rep_schwith1teacher_dst", 1}, {"dw_rep_schwithoutteacher_dst", 48}}},
      {kBuilding, "BlackBoard", {{"dw_rep_schwithbboard_dst", 15}, {"dw_rep_schwithoutbboard_dst", 48}}},
      {kBuilding,
       "AnandClass",
       {{"dw_rep_schwithgrndlvlbboard_dst", 15}, {"dw_rep_schwithoutgrndlvlbboard_dst", 48}}},
      {kBuilding, "BookBank_Yn", {{"dw_rep_schwithbookbank_dst", 1}, {"dw_rep_schwithoutbookbank_dst", 38}}},
      {kBuilding, "Computer", {{"dw_rep_schwithcomp_dst", 15}, {"dw_rep_schwithoutcomp_dst", 48}}},
      {kBuilding,
       "Electric_Yn",
       {{"dw_rep_schwithelectricity_dst", 1}, {"dw_rep_schwithoutelectricity_dst", 38}}},
      {kBuilding, "FurnStu", {{"dw_rep_schwithfurnstu_dst", 3}, {"dw_rep_schwithoutfurnstu_dst", 44}}},
      {kBuilding, "FurnTch", {{"dw_rep_schwithfurntch_dst", 3}, {"dw_rep_schwithoutfurntch_dst", 44}}},
      {"Palko_MDM", "KitShed", {{"dw_rep_schwithkitshed_dst", 1}, {"dw_rep_schwithoutkitshed_dst", 0}}},
      {kBuilding, "KitShed", {{"dw_rep_schwithkitshed_dst", 0}, {"dw_rep_schwithoutkitshed_dst", 38}}},
      {kBuilding,
       "MedChk_Yn",
       {{"dw_rep_schwithmedcheckup_dst", 1}, {"dw_rep_schwithoutmedcheckup_dst", 38}}},
      {kBuilding, "PGround_Yn", {{"dw_rep_schwithpground_dst", 1}, {"dw_rep_schwithoutpground_dst", 38}}},
      {kBuilding, "Ramps_Yn", {{"dw_rep_schwithramps_dst", 1}, {"dw_rep_schwithoutramps_dst", 38}}},
      {kBuilding,
       "Toilet_C",
       {{"dw_rep_schwithtoiletc_dst", 1},
        {"dw_rep_schwithouttoiletc_dst", 38},
        {"dw_rep_schwithtoiletc09_dst", 15},
        {"dw_rep_schwithouttoiletc09_dst", 48}}},
      {kBuilding,
       "Toilet_G",
       {{"dw_rep_schwithtoiletg_dst", 1},
        {"dw_rep_schwithouttoiletg_dst", 38},
        {"dw_rep_schwithtoiletg09_dst", 15},
        {"dw_rep_schwithouttoiletg09_dst", 48}}},
      {kBuilding, "Water", {{"dw_rep_schwithwater_dst", 19}, {"dw_rep_schwithoutwater_dst", 44}}},
      {kBuilding, "BldStatus", {{"dw_rep_schwithoutbldg_dst", 40}}},
      {kParticulars,
       "SchRes_Yn",
       {{"dw_rep_schwithresidential_dst", 1}, {"dw_rep_schwithoutresidential_dst", 38}}},
      {kParticulars, "SchShi_Yn", {{"dw_rep_schwithshift_dst", 1}, {"dw_rep_schwithoutshift_dst", 38}}},
      {kParticulars, "NoInspect", {{"dw_rep_schinspected_dst", 15}, {"dw_rep_schnotinspected_dst", 48}}},
      {kParticulars, "Conti_R", {{"dw_rep_schrecdsdg_dst", 15}, {"dw_rep_schnotrecdsdg_dst", 48}}},
      {kParticulars, "TLM_R", {{"dw_rep_schrecdtlm_dst", 15}, {"dw_rep_schnotrecdtlm_dst", 48}}},
      {kParticulars, "PPSec_Yn", {{"dw_rep_schwithppf_dst", 1}, {"dw_rep_schwithoutppf_dst", 38}}},
  };
  for (const AnswerCase& test : cases) {
    // In the code tables of these two columns 5 stands for having none, so it replaces 3 as the
    // fourth answer.
    const bool coded =
        std::string_view(test.column) == "Water" || std::string_view(test.column) == "BldStatus";
    const Value answers[] = {1, 2, 9, coded ? 5 : 3, 0, kNull};
    Census census;
    for (int school = 0; school < 6; ++school) {
      // Each school gets a summary row with its pupils, whichever table the answer goes to,
      // because the test reads total_enrolment.
      Fields summary{{"Enr_B", 1 << school}};
      const Fields answer{{test.column, answers[school]}};
      // An answer of the summary joins the pupils in that one row. Tables are compared as
      // pointers, so a case must use kSummary itself and not spell out the name.
      if (test.table == kSummary) summary.push_back(answer.front());
      Census::School added = census.school().summary(summary);
      // A null answer is still written as a row, so the sixth school stands for an unanswered
      // question and not for a missing row.
      if (test.table != kSummary) added.with(test.table, answer);
    }
    for (const auto& [name, pupils] : test.reports) {
      EXPECT_EQ(census.retrieve("cardcalc", name, {Value(kYear), kNull, kNull, kNull})
                    .evaluate("total_enrolment", {}),
                Value(pupils))
          << name << " " << test.column;
    }
  }
}

// A school and another with ten times its every figure: each column shows a sum of its own.
TEST(DistrictReports, ShowEachFigureOfTheSchoolsInItsOwnColumn) {
  Census census;
  // Each sum is 11 times its base figure, and the base figures are different powers of two, so
  // swapped columns show. A report that took one school's value would give 1 or 10 times the
  // figure.
  for (const int times : {1, 10}) {
    // Code 1 in all three building columns puts both schools in one row of each code report.
    census.school()
        .summary({{"Enr_B", times},
                  {"Enr_G", 2 * times},
                  {"Enr9_B", 4 * times},
                  {"Enr9_G", 8 * times},
                  {"Tch_M", 16 * times},
                  {"Tch_F", 32 * times},
                  {"Tch_Nr", 64 * times},
                  {"Tot_Cls", 128 * times}})
        .building({{"Water", 1}, {"BndryWall", 1}, {"BldStatus", 1}});
  }
  const std::string figures =
      "schools total_boys total_girls total_enrolment total_boys912 total_girls912 teachers_male teachers_female "
      "teachers_noresponse total_teachers total_classrooms";
  for (const char* name : {"dw_rep_schwithwater_dst", "dw_rep_schbywater_dst",
                           "dw_rep_schbybldstatus_state_dst", "dw_rep_schbybndrywall_dst"}) {
    const report::Report report = census.retrieve("cardcalc", name, {Value(kYear), kNull, kNull, kNull});
    Names values;
    for (const std::string& figure : expand(figures))
      values.push_back(report.evaluate(figure, {}).to_string());
    // The totals are 11 + 22 = 33 pupils, without the 44 and 88 of the Enr9 columns, and 176 + 352
    // + 704 = 1232 teachers.
    EXPECT_EQ(join(values, " "), "2 11 22 33 44 88 176 352 704 1232 1408") << name;
  }
}

}  // namespace
}  // namespace palko

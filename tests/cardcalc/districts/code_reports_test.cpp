/*
 * Checks the reports that break schools down by a coded attribute of the building, with a row for
 * each code found in a district, in the state, or in a year of either. Schools are written to a
 * Census, a report is retrieved from it with a list of arguments, and lines_of turns chosen
 * columns of its rows into strings to compare. Enrolments are picked so that a school counted by
 * mistake changes a sum. A list of older water sources is checked as well.
 */
#include "tests/cardcalc/districts/report_rows.h"

namespace palko {
namespace {

using ::testing::ElementsAre;

// Differs from kYear, so the reports for a single year must leave out the 7 pupils recorded under
// it.
constexpr const char* kEarlier = "2009-10";

// Two districts. Of 2701's schools, two draw from hand pumps (1) and one has none (5); one names a source
// that the code table lacks, one names none, one has no building row, and one is closed. 2703 has only a
// school without a building row. An earlier year adds a hand pump in 2701.
struct WaterCensus : ::testing::Test {
  WaterCensus() {
    census.school().summary({{"Enr_B", 10}, {"Tot_Cls", 2}}).building({{"Water", 1}});
    census.school().summary({{"Enr_G", 5}, {"Tch_F", 1}}).building({{"Water", 1}});
    census.school().summary({{"Tch_M", 2}}).building({{"Water", 5}});
    // The enrolments of 100, 200, 400 and 800 mark the schools of 2701 that must stay out: the
    // state total of 18 would become 118, 218, 418 or 818 and so name the one let in.
    census.school().summary({{"Enr_B", 100}}).building({{"Water", 7}});
    census.school().summary({{"Enr_B", 200}}).building();
    census.school().summary({{"Enr_B", 400}});
    census.school({.status = 1}).summary({{"Enr_B", 800}}).building({{"Water", 1}});
    census.school({.block = "270201"}).summary({{"Enr_G", 3}}).building({{"Water", 2}});
    census.school({.block = "270301"}).summary({{"Enr_G", 9}});
    census.school({.year = kEarlier}).summary({{"Enr_G", 7}}).building({{"Water", 1}});
  }

  // Reports over the years, whose names end in _ts, take three arguments; the others take the year
  // in front of these.
  report::Report retrieve(const char* name) {
    std::vector<report::ArgumentValue> arguments{kNull, kNull, kNull};
    if (!std::string_view(name).ends_with("_ts")) arguments.insert(arguments.begin(), Value(kYear));
    return census.retrieve("cardcalc", name, arguments);
  }

  Census census;
};

TEST_F(WaterCensus, ByDistrictListsTheCodesThatHaveSchoolsAndTotalsEachDistrict) {
  // District 2703, code 7 and the empty code give no line, since a line needs a building row whose
  // code is in the table.
  const report::Report report = retrieve("dw_rep_schbywater_dst");
  EXPECT_THAT(lines_of(report, "district_code water water_desc schools total_enrolment total_teachers"),
              ElementsAre("2701 1 Hand pump 2 15 1", "2701 5 None 1 0 2", "2702 2 Well 1 3 0"));
  // The district's total line, then the state's.
  EXPECT_EQ(report.evaluate("Sum( Total_Enrolment for group 1 )", {1}), Value(15));
  // The 4 schools have 10 boys and 5 + 3 = 8 girls, 18 together; 2 + 1 + 0 = 3 teachers and 2
  // classrooms end the line.
  EXPECT_EQ(shown_in(report, report.definition().summary), "State Total|4|10|8|18|0|0|2|1|0|3|2");
}

TEST_F(WaterCensus, ForTheStateAddsUpTheDistrictsOfEachCode) {
  // Code 5 keeps its row with 0 pupils, because a row depends on there being a school and not on
  // enrolment.
  EXPECT_THAT(lines_of(retrieve("dw_rep_schbywater_state_dst"), "statname water schools total_enrolment"),
              ElementsAre("STATE 1 2 15", "STATE 2 1 3", "STATE 5 1 0"));
}

TEST_F(WaterCensus, OverTheYearsGivesEachDistrictAndYearItsCodes) {
  EXPECT_THAT(lines_of(retrieve("dw_rep_schbywater_dst_ts"), "district_code ac_year water schools"),
              ElementsAre("2701 2009-10 1 1", "2701 2010-11 1 2", "2701 2010-11 5 1", "2702 2010-11 2 1"));
  // Code 1 has a row for each year, with 7 pupils and with 10 + 5, not one row of 22.
  EXPECT_THAT(lines_of(retrieve("dw_rep_schbywater_state_dst_ts"), "ac_year water total_enrolment"),
              ElementsAre("2009-10 1 7", "2010-11 1 15", "2010-11 2 3", "2010-11 5 0"));
}

TEST(CodeReports, EachAttributeReadsItsOwnColumnAndCodeTable) {
  Census census;
  // The codes differ from column to column, so a mix-up shows in the caption: 5 is None for the
  // wall but No building for BldStatus. The second school has no Water, which leaves 4 pupils in
  // the water report.
  census.school().summary({{"Enr_B", 4}}).building({{"BldStatus", 3}, {"BndryWall", 5}, {"Water", 9}});
  census.school().summary({{"Enr_B", 6}}).building({{"BldStatus", 3}, {"BndryWall", 1}});
  const auto rows = [&](const char* name, const char* columns) {
    return lines_of(census.retrieve("cardcalc", name, {Value(kYear), kNull, kNull, kNull}), columns);
  };
  EXPECT_THAT(rows("dw_rep_schbybldstatus_dst", "bldstatus_desc total_enrolment"),
              ElementsAre("Government 10"));
  // Rows follow the codes, 1 before 5, and not the order in which the schools were added.
  EXPECT_THAT(rows("dw_rep_schbybndrywall_state_dst", "bndrywall_desc total_enrolment"),
              ElementsAre("Pucca 6", "None 4"));
  EXPECT_THAT(rows("dw_rep_schbywater_dst", "water_desc total_enrolment"), ElementsAre("No Response 4"));
}

struct CodeTable {
  const char* code;  // the column of the building's row
  std::vector<std::pair<int, const char*>> captions;
};

// Every code of an attribute's table has a school with pupils of its own, code 1 a second; code 7, which
// the table lacks, and no code at all have schools that no row shows.
TEST(CodeReports, GiveEveryCodeOfTheTableARowOfItsOwn) {
  const CodeTable tables[] = {
      {"Water",
       {{1, "Hand pump"}, {2, "Well"}, {3, "Tap water"}, {4, "Others"}, {5, "None"}, {9, "No Response"}}},
      {"BldStatus",
       {{1, "Private"},
        {2, "Rented"},
        {3, "Government"},
        {4, "Rent-free"},
        {5, "No building"},
        {9, "No Response"}}},
      {"BndryWall",
       {{1, "Pucca"},
        {2, "Pucca but broken"},
        {3, "Barbed wire"},
        {4, "Hedges"},
        {5, "None"},
        {9, "No Response"}}},
  };
  for (const CodeTable& table : tables) {
    Census census;
    // Doubles from code to code, giving 1, 2, 4, 8, 16 and 32, so that a sum tells which schools
    // went into it. The 64, 128 and 256 of the extra schools continue the series; a seventh code
    // would collide with the 64.
    int pupils = 1;
    std::vector<std::string> expected;
    for (const auto& [code, caption] : table.captions) {
      census.school().summary({{"Enr_B", pupils}}).building({{table.code, code}});
      if (code == 1) census.school().summary({{"Enr_B", 64}}).building({{table.code, code}});
      // The 65 is 1 + 64, which holds only while code 1 stands first in its table and so gets 1
      // pupil.
      expected.push_back(std::to_string(code) + " " + caption + " " +
                         (code == 1 ? "2 65" : "1 " + std::to_string(pupils)));
      pupils *= 2;
    }
    census.school().summary({{"Enr_B", 128}}).building({{table.code, 7}});
    census.school().summary({{"Enr_B", 256}}).building();
    // The lower-case column name goes into both the report's name and its columns: BldStatus gives
    // dw_rep_schbybldstatus_dst with bldstatus and bldstatus_desc.
    const std::string code = to_lower(table.code);
    const std::string columns = code + " " + code + "_desc schools total_enrolment";
    // All these schools share the default district and year, so the district and the state report
    // must give the same lines.
    for (const char* level : {"_dst", "_state_dst"}) {
      const std::string name = "dw_rep_schby" + code + level;
      EXPECT_THAT(lines_of(census.retrieve("cardcalc", name, {Value(kYear), kNull, kNull, kNull}), columns),
                  ::testing::ElementsAreArray(expected))
          << name;
      std::vector<std::string> by_year;
      for (const std::string& line : expected) by_year.push_back(std::string(kYear) + " " + line);
      EXPECT_THAT(
          lines_of(census.retrieve("cardcalc", name + "_ts", {kNull, kNull, kNull}), "ac_year " + columns),
          ::testing::ElementsAreArray(by_year))
          << name << "_ts";
    }
  }
}

// The older census's list of water sources offers the codes marked visible with 0, in the order of the codes.
TEST(CodeReports, ListTheOlderWaterSourcesThatAreMarkedVisible) {
  Census census;
  // Empties the table first, so that the codes listed can come only from the rows inserted below.
  census.native("Delete From Orva2k_Water");
  // The codes go in out of order to show that the report sorts them. Code 3 has no mark and is
  // left out like code 2, so null does not pass for 0.
  for (const auto& [code, visible] : {std::pair{Value(4), Value(0)},
                                      {Value(1), Value(0)},
                                      {Value(2), Value(1)},
                                      {Value(3), kNull},
                                      {Value(9), Value(0)}})
    census.insert(
        "Orva2k_Water",
        {{"Water_Id", code}, {"Water_Desc", "SOURCE " + code.to_string()}, {"Visible_YN", visible}});
  // The caption itself starts with the code, which is why the number appears twice in a line.
  EXPECT_THAT(lines_of(census.retrieve("cardcalc", "ddw_orva2k_water", {}), "water_id water_desc"),
              ElementsAre("1 1 - SOURCE 1", "4 4 - SOURCE 4", "9 9 - SOURCE 9"));
}

}  // namespace
}  // namespace palko

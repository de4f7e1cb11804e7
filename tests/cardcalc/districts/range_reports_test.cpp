/*
 * Checks the reports that sort a district's schools into classes by a number, such as enrolment,
 * classrooms, distance or a ratio. For each case a new Census receives a school per value, the
 * report is retrieved, and the line of district 2701 is compared with a string of counts. The
 * reports share column names that fit enrolment, so for the other measures the position of a
 * column tells the class and its name does not. The last test turns to the shares in percent and
 * to a district with nothing to count.
 */
#include "tests/cardcalc/districts/report_rows.h"

namespace palko {
namespace {

using ::testing::ElementsAre;

// In the first case 0, 20, 21, 300 and 301 pupils make 5 schools, one each in tot_enr0, 1_20,
// 21_60, 221_300 and more300, hence 5 1 1 1 0 0 0 1 1.
struct RangeCase {
  const char* report;
  std::vector<Fields> schools;  // of the table that holds the measure; an empty one has no row there
  const char* counts;           // total_schools, then the classes in their order
};

// Each school of a case is in district 2701; district 2702 has a school that counts in no case.
TEST(RangeReports, PutEachSchoolInTheClassOfItsMeasure) {
  // A null and a missing row differ. Of the five WorkDays schools the null joins 125 in the first
  // class, which makes 2, while the one without a row is not even in the total of 4. A null
  // EstdYear also falls in the first class, beside 2008. In the ratio case 41 pupils in 2
  // classrooms are 20.5 and belong to the class above 20.
  const RangeCase cases[] = {
      {"dw_rep_schbyenr_dst",
       {{{"Enr_B", 0}}, {{"Enr_B", 12}, {"Enr_G", 8}}, {{"Enr_G", 21}}, {{"Enr_B", 300}}, {{"Enr_B", 301}}},
       "5 1 1 1 0 0 0 1 1"},
      {"dw_rep_schbycls_dst",
       {{{"Tot_Cls", 3}}, {{"Tot_Cls", 4}}, {{"Tot_Cls", 15}}, {{"Tot_Cls", 16}}},
       "4 0 0 0 1 1 0 1 1"},
      {"dw_rep_schbytch_dst", {{{"Tch_M", 1}, {"Tch_F", 1}}, {{"Tch_Nr", 7}}}, "2 0 0 1 0 0 1 0 0"},
      {"dw_rep_schbywrkdays_dst",
       {{{"WorkDays", 125}}, {}, {{"WorkDays", 126}}, {{"WorkDays", 276}}, {{"WorkDays", kNull}}},
       "4 2 1 0 0 0 0 0 1"},
      {"dw_rep_schbydistcrc_dst",
       {{{"DistCrc", 2}}, {{"DistCrc", 3}}, {{"DistCrc", 20}}, {{"DistCrc", 21}}},
       "4 0 0 1 1 0 0 1 1"},
      {"dw_rep_schbyvisitbrc_dst",
       {{{"VisitsBRC", 5}}, {{"VisitsBRC", 6}}, {{"VisitsBRC", 11}}},
       "3 0 0 0 0 0 1 1 1"},
      {"dw_rep_schbyage_dst",
       {{{"EstdYear", 2008}},
        {{"EstdYear", 2007}},
        {{"EstdYear", kNull}},
        {{"EstdYear", 1910}},
        {{"EstdYear", 1909}}},
       "5 2 1 0 0 0 0 1 1"},
      // Ratios: a school without a teacher or classroom is in none of the classes.
      {"dw_rep_schbyscr_dst",
       {{{"Enr_B", 40}, {"Tot_Cls", 2}},
        {{"Enr_B", 41}, {"Tot_Cls", 2}},
        {{"Enr_B", 201}, {"Tot_Cls", 2}},
        {{"Enr_B", 50}}},
       "3 1 1 0 0 0 1"},
  };
  for (const RangeCase& test : cases) {
    Census census;
    // The ending of the report's name decides which table gets the measure. A new case that
    // measures something in the summary needs its ending listed here, or its fields go to the
    // particulars.
    const bool particulars = !std::string_view(test.report).ends_with("enr_dst") &&
                             !std::string_view(test.report).ends_with("cls_dst") &&
                             !std::string_view(test.report).ends_with("tch_dst") &&
                             !std::string_view(test.report).ends_with("scr_dst");
    for (const Fields& fields : test.schools) {
      Census::School school = census.school();
      // The summary row is written even if the measure is elsewhere, so an empty entry lacks
      // nothing but its row in the particulars.
      school.summary(particulars ? Fields{} : fields);
      if (particulars && !fields.empty()) school.master(fields);
    }
    census.school({.block = "270201"}).summary({{"Tch_M", 1}});  // not in the particulars
    const report::Report report =
        census.retrieve("cardcalc", test.report, {Value(kYear), kNull, kNull, kNull});
    // This ratio report has six classes, so 141_220 and 221_300 are not asked for.
    const std::string classes =
        report.definition().name == "dw_rep_schbyscr_dst"
            ? "total_schools tot_enr0 totenr_{1_20,21_60,61_100,101_140,more300}"
            : "total_schools tot_enr0 totenr_{1_20,21_60,61_100,101_140,141_220,221_300,more300}";
    EXPECT_EQ(lines_of(report, classes).at(0), test.counts) << test.report;
  }
}

// Where the measure names several columns, the report has to add them up. Sharing a value out over
// them catches a report that reads just one.
struct EdgeCase {
  const char* report;
  const char* measure;  // the columns that a school's value is shared out over, the last taking what is left
  std::vector<int> values;  // a school each, on both sides of every edge
  const char* counts;       // total_schools, then the classes in their order
  Fields fixed{};           // of every school: the divisor of a ratio
  const char* library = "cardcalc";
};

// The enrolment and the pupil-teacher ratio give each class a count of its own, so that two classes whose
// columns change places show too.
TEST(RangeReports, PutEachSideOfEveryEdgeInItsOwnClass) {
  // Two teachers, one in each column, make the pupils twice the ratio; a report that missed one of
  // the columns would see the ratio doubled.
  const Fields two_teachers{{"Tch_M", 1}, {"Tch_F", 1}};
  const std::vector<int> ratios_of_two = {40, 42, 80, 82, 120, 122, 160, 162, 200, 202};  // 20 21 40 41 ...
  // Values stand in pairs around the edges, and fillers inside a class make its count differ: 21,
  // 60 and 40 pupils are the 3 of the class from 21 to 60. Ages are 2010 less the year, so the
  // latest years come first. The pupil-teacher ratio has nine classes in the cardcalc district
  // report, but six in its _ts form and in catalogview.
  const EdgeCase cases[] = {
      {"dw_rep_schbyenr_dst",
       "Enr_B Enr_G",
       {0,   1,   20,  21,  60,  40,  61,  100, 80,  80,  101, 140, 120, 120, 120, 141, 220, 180,
        180, 180, 180, 221, 300, 250, 250, 250, 250, 250, 301, 500, 500, 500, 500, 500, 500, 500},
       "36 1 2 3 4 5 6 7 8"},
      {"dw_rep_schbycls_dst", "Tot_Cls", {0, 1, 2, 3, 4, 6, 7, 10, 11, 15, 16}, "11 1 1 1 1 2 2 2 1"},
      {"dw_rep_schbytch_dst",
       "Tch_M Tch_F Tch_Nr",
       {0, 1, 2, 3, 4, 6, 7, 10, 11, 15, 16},
       "11 1 1 1 1 2 2 2 1"},
      {"dw_rep_schbydistcrc_dst",
       "DistCrc",
       {0, 1, 2, 3, 5, 6, 10, 11, 15, 16, 20, 21},
       "12 1 1 1 2 2 2 2 1"},
      {"dw_rep_schbydisthq_dst", "DistHq", {0, 1, 2, 3, 5, 6, 10, 11, 15, 16, 20, 21}, "12 1 1 1 2 2 2 2 1"},
      {"dw_rep_schbynoinspect_dst", "NoInspect", {0, 1, 2, 3, 4, 5, 6, 10, 11}, "9 1 1 1 1 1 1 2 1"},
      {"dw_rep_schbyvisitbrc_dst", "VisitsBRC", {0, 1, 2, 3, 4, 5, 6, 10, 11}, "9 1 1 1 1 1 1 2 1"},
      {"dw_rep_schbyvisitcrc_dst", "VisitsCRC", {0, 1, 2, 3, 4, 5, 6, 10, 11}, "9 1 1 1 1 1 1 2 1"},
      {"dw_rep_schbywrkdays_dst",
       "WorkDays",
       {125, 126, 150, 151, 175, 176, 200, 201, 225, 226, 250, 251, 275, 276},
       "14 1 2 2 2 2 2 2 1"},
      // Ages 2 3, 5 6, 10 11, 20 21, 50 51, 75 76, 100 101 in 2010.
      {"dw_rep_schbyage_dst",
       "EstdYear",
       {2008, 2007, 2005, 2004, 2000, 1999, 1990, 1989, 1960, 1959, 1935, 1934, 1910, 1909},
       "14 1 2 2 2 2 2 2 1"},
      {"dw_rep_schbyage_dst_ts",
       "EstdYear",
       {2008, 2007, 2005, 2004, 2000, 1999, 1990, 1989, 1960, 1959, 1935, 1934, 1910, 1909},
       "14 1 2 2 2 2 2 2 1"},
      // Ratios 20; 21 30; 31 40 35; 41 50 45 45; ... 81 100 and six of 90; 101 and eight of 150.
      {"dw_rep_schbyptr_dst",
       "Enr_B Enr_G",
       {40,  42,  60,  62,  80,  70,  82,  100, 90,  90,  102, 120, 110, 110, 110,
        122, 140, 130, 130, 130, 130, 142, 160, 150, 150, 150, 150, 150, 162, 200,
        180, 180, 180, 180, 180, 180, 202, 300, 300, 300, 300, 300, 300, 300, 300},
       "45 1 2 3 4 5 6 7 8 9",
       two_teachers},
      {"dw_rep_schbyptr_dst_ts", "Enr_B Enr_G", ratios_of_two, "10 1 2 2 2 2 1", two_teachers},
      {"dw_rep_schbyptr_dst", "Enr_B Enr_G", ratios_of_two, "10 1 2 2 2 2 1", two_teachers, "catalogview"},
      {"dw_rep_schbyscr_dst", "Enr_B Enr_G", ratios_of_two, "10 1 2 2 2 2 1", {{"Tot_Cls", 2}}},
  };
  const Names in_summary = expand("Enr_B Enr_G Tot_Cls Tch_M Tch_F Tch_Nr");
  for (const EdgeCase& test : cases) {
    Census census;
    const Names measure = expand(test.measure);
    // The first column decides the table for all of them, so a case cannot mix columns of the
    // summary and the particulars.
    const bool particulars = std::ranges::find(in_summary, measure.front()) == in_summary.end();
    for (const int value : test.values) {
      Fields fields = test.fixed;
      // Rounded down, so that what is left for the last column is never negative: 21 over two
      // columns is 10 and 11, and 7 over three is 2, 2 and 3.
      const int share = value / static_cast<int>(measure.size());
      for (size_t i = 0; i < measure.size(); ++i)
        fields.emplace_back(measure[i],
                            i + 1 < measure.size() ? share : value - share * (measure.size() - 1));
      Census::School school = census.school();
      if (particulars) {
        school.summary().master(fields);
      } else {
        school.summary(fields);
      }
    }
    // The _ts report covers the years itself and takes no year, which the others expect in front.
    std::vector<report::ArgumentValue> arguments{kNull, kNull, kNull};
    if (!std::string_view(test.report).ends_with("_ts")) arguments.insert(arguments.begin(), Value(kYear));
    const report::Report report = census.retrieve(test.library, test.report, arguments);
    // The number of spaces in the expected counts gives the number of classes: 9 for nine, 6 for
    // six, otherwise eight. The nine columns look out of order but follow the ratio: totenr_21_30
    // holds 21 to 30, then totenr_1_20 holds 31 to 40 and totenr_41_50 holds 41 to 50.
    const std::string classes =
        std::ranges::count(std::string_view(test.counts), ' ') == 9
            ? "total_schools tot_enr0 totenr_{21_30,1_20,41_50,21_60,61_70,61_100,"
              "101_140,more300}"
        : std::ranges::count(std::string_view(test.counts), ' ') == 6
            ? "total_schools tot_enr0 totenr_{1_20,21_60,61_100,101_140,more300}"
            : "total_schools tot_enr0 totenr_{1_20,21_60,61_100,101_140,141_220,221_300,more300}";
    EXPECT_EQ(lines_of(report, classes).at(0), test.counts) << test.library << " " << test.report;
  }
}

TEST(RangeReports, ListADistrictWithoutSchoolsWithNoughtsAndGiveItsShares) {
  Census census;
  // Of 4 schools, those with 5 and 15 pupils share the class 1_20, which is 50 percent; 25 and 400
  // give 25 percent each.
  for (const int pupils : {5, 15, 25, 400}) census.school().summary({{"Enr_B", pupils}});
  // The only school of 2702 is closed. The district still gets its line here, unlike in the
  // reports by code, where a district without a counted school has none.
  census.school({.block = "270201", .status = 1}).summary({{"Enr_B", 5}});
  const report::Report shares =
      census.retrieve("cardcalc", "dw_rep_schbyenr_dst_p", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(lines_of(shares, "district_code total_schools totenr_1_20 totenr_21_60"),
              ElementsAre("2701 4 2 1", "2702 0 0 0"));
  EXPECT_EQ(shown_in(shares, shares.definition().detail, 0),
            "1|2701|DISTRICT 2701|0.00|50.00|25.00|0.00|0.00|0.00|0.00|25.00|4");
  // A total of 0 leaves nothing to divide by, so the line ends with the 0 and shows no shares.
  EXPECT_EQ(shown_in(shares, shares.definition().detail, 1), "2|2702|DISTRICT 2702|0");
  // Worked out from the schools of both districts, 2 of 4 being 50 percent. An average of the
  // districts' shares that took 2702 as 0 would give 25.
  EXPECT_EQ(shown_in(shares, shares.definition().summary),
            "All Districts|0.00|50.00|25.00|0.00|0.00|0.00|0.00|25.00|4");
}

}  // namespace
}  // namespace palko

#include "tests/cardcalc/districts/report_rows.h"

namespace palko {
namespace {

using ::testing::ElementsAre;

struct RangeCase {
  const char* report;
  std::vector<Fields> schools;  // of the table that holds the measure; an empty one has no row there
  const char* counts;           // total_schools, then the classes in their order
};

// Each school of a case is in district 2701; district 2702 has a school that counts in no case.
TEST(RangeReports, PutEachSchoolInTheClassOfItsMeasure) {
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
    const bool particulars = !std::string_view(test.report).ends_with("enr_dst") &&
                             !std::string_view(test.report).ends_with("cls_dst") &&
                             !std::string_view(test.report).ends_with("tch_dst") &&
                             !std::string_view(test.report).ends_with("scr_dst");
    for (const Fields& fields : test.schools) {
      Census::School school = census.school();
      school.summary(particulars ? Fields{} : fields);
      if (particulars && !fields.empty()) school.master(fields);
    }
    census.school({.block = "270201"}).summary({{"Tch_M", 1}});  // not in the particulars
    const report::Report report =
        census.retrieve("cardcalc", test.report, {Value(kYear), kNull, kNull, kNull});
    const std::string classes =
        report.definition().name == "dw_rep_schbyscr_dst"
            ? "total_schools tot_enr0 totenr_{1_20,21_60,61_100,101_140,more300}"
            : "total_schools tot_enr0 totenr_{1_20,21_60,61_100,101_140,141_220,221_300,more300}";
    EXPECT_EQ(lines_of(report, classes).at(0), test.counts) << test.report;
  }
}

TEST(RangeReports, ListADistrictWithoutSchoolsWithNoughtsAndGiveItsShares) {
  Census census;
  for (const int pupils : {5, 15, 25, 400}) census.school().summary({{"Enr_B", pupils}});
  census.school({.block = "270201", .status = 1}).summary({{"Enr_B", 5}});
  const report::Report shares =
      census.retrieve("cardcalc", "dw_rep_schbyenr_dst_p", {Value(kYear), kNull, kNull, kNull});
  EXPECT_THAT(lines_of(shares, "district_code total_schools totenr_1_20 totenr_21_60"),
              ElementsAre("2701 4 2 1", "2702 0 0 0"));
  EXPECT_EQ(shown_in(shares, shares.definition().detail, 0),
            "1|2701|DISTRICT 2701|0.00|50.00|25.00|0.00|0.00|0.00|0.00|25.00|4");
  EXPECT_EQ(shown_in(shares, shares.definition().detail, 1), "2|2702|DISTRICT 2702|0");
  EXPECT_EQ(shown_in(shares, shares.definition().summary),
            "All Districts|0.00|50.00|25.00|0.00|0.00|0.00|0.00|25.00|4");
}

}  // namespace
}  // namespace palko

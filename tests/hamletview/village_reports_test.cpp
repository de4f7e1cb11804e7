/*
 * Checks the village reports of the library hamletview: tables with a line for each area, kind or
 * nature, and summary forms that show one area on a page. The tests fill a Villages census, which
 * names just a few areas, and retrieve a report for the state, a district or a block. Tables are
 * compared through the texts of their detail and summary bands or through evaluated columns; forms
 * are flattened into a list of texts, in which a figure is found by the label before it. Many
 * inputs are chosen so that a swapped column, a wrong filter or another way of averaging changes
 * the result.
 */
#include <algorithm>

#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

using testing::ElementsAre;

// What a band shows at a row, its texts separated by "|".
std::string shown(const report::Report& report, const report::Band& band, size_t row) {
  std::vector<std::string> texts;
  for (const report::Object& object : band.objects) {
    if (std::holds_alternative<report::Line>(object.kind)) continue;
    texts.push_back(report.is_visible(object, {row}) ? report.display_text(object, {row}) : "");
  }
  return join(texts, "|");
}

// Keeps the report's own row order, so a comparison with this also checks the order of the lines.
std::vector<std::string> details(const report::Report& report) {
  std::vector<std::string> lines;
  for (size_t row = 0; row < report.rows().size(); ++row)
    lines.push_back(shown(report, report.definition().detail, row));
  return lines;
}

// The area's lines, in name order, each as its name and the figures.
std::vector<std::string> sorted_lines(const report::Report& report, const std::string& figures) {
  std::vector<std::string> lines;
  for (size_t row = 0; row < report.rows().size(); ++row) {
    lines.push_back(report.evaluate("If( IsNull( area_name ), '-', area_name )", {row}).to_string() + ": " +
                    report.evaluate(figures, {row}).to_string());
  }
  std::ranges::sort(lines);
  return lines;
}

// Evaluated at row 0, so it is meant for reports that have rows.
std::string summary(const report::Report& report) { return shown(report, report.definition().summary, 0); }

// A census in which only two districts and one block have names. A village belongs to the district
// of its code's first four characters and to the block of its first six, so villages in 2703 or
// 270102 lie in areas without a name.
class Villages : public Census {
 public:
  Villages() {
    insert("Palko_District", {{"DistCd", "2701"}, {"DistName", "NORTH"}});
    insert("Palko_District", {{"DistCd", "2702"}, {"DistName", "SOUTH"}});
    insert("Palko_Block", {{"BlkCd", "270101"}, {"BlkName", "EAST"}});
  }
  // A row of a village table, of the year unless `fields` names another.
  void add(const std::string& table, const std::string& village, Fields fields) {
    fields.insert(fields.begin(), {{"VilCd", village}, {"Ac_Year", kYear}});
    insert(table, fields);
  }
  report::Report district_level(const std::string& name) { return retrieve("hamletview", name, {kYear}); }
  // Fixed to district 2701, which comes before the year in the arguments; a village elsewhere
  // stays out of the block tables.
  report::Report block_level(const std::string& name) {
    return retrieve("hamletview", name, {"2701", kYear});
  }
};

TEST(VillageAreaTables, HabitationsKeepAreasWithoutANameAndTakeMissingFiguresAsZero) {
  Villages census;
  census.add("Palko_VilMaster", "270101001", {{"Habitation", 3}, {"Hab_Pr", 1}});
  census.add("Palko_VilMaster", "270102001", {{"Habitation", 2}, {"Hab_UPr", 1}});
  // District 2703 has no name row, yet its line stays, as '-', and its 4 habitations are in the
  // state's 9.
  census.add("Palko_VilMaster", "270301001", {{"Habitation", 4}, {"Hab_Pr", 1}, {"Hab_UPr", 1}});
  // Inserted directly because add() sets the year itself. The 100 habitations of the other year
  // must not turn up in any figure.
  census.insert("Palko_VilMaster", {{"VilCd", "270101002"}, {"Ac_Year", "2009-10"}, {"Habitation", 100}});
  const std::string figures = "String( cno_habtn ) + ' ' + String( chab_pr ) + ' ' + String( chab_upr )";
  const report::Report districts = census.district_level("dw_d_hab");
  EXPECT_THAT(sorted_lines(districts, figures), ElementsAre("-: 4 1 1", "NORTH: 5 1 1"));
  EXPECT_EQ(summary(districts), "State total |9|2|2");
  // Within 2701 the two blocks give 3 + 2 = 5, the same as NORTH's line in the district table.
  const report::Report blocks = census.block_level("dw_b_hab");
  EXPECT_THAT(sorted_lines(blocks, figures), ElementsAre("-: 2 0 1", "EAST: 3 1 0"));
  EXPECT_EQ(summary(blocks), "District total |5|1|1");
}

TEST(VillageAreaTables, PrePrimaryTotalsAddTheLinesAndAverageTheirRatios) {
  Villages census;
  // Takes Values for the figures, so that a facility can leave some of them unanswered.
  const auto facility = [&](const char* village, int type, Value boys, Value girls, Value men, Value women) {
    census.add(
        "Palko_VilPpf", village,
        {{"Facil_Type", type}, {"Enrol_B", boys}, {"Enrol_G", girls}, {"Tch_M", men}, {"Tch_F", women}});
  };
  facility("270101001", 1, 10, 6, 1, 1);
  // The missing girls add nothing and don't blank the sum: 6 + null shows as 6. With 14 boys and 4
  // teachers in both facilities, the ratio is 20 / 4 = 5.00.
  facility("270102001", 1, 4, kNull, 0, 2);
  // A sum over nothing but missing figures stays blank, while the total of the teachers shows 0
  // and the ratio, having no divisor, is blank.
  facility("270101001", 2, 7, kNull, kNull, kNull);  // pupils and no teachers
  facility("270101001", 5, 100, 100, 1, 1);          // not a listed type
  facility("270201001", 4, kNull, 9, 0, 3);
  // Unlike in the habitation table, this district is dropped: its 100 pupils are neither in the
  // first line nor in the state's total.
  facility("270301001", 1, 50, 50, 1, 1);  // a district without a name
  const report::Report districts = census.district_level("dw_d_ppf");
  EXPECT_THAT(details(districts), ElementsAre("Balwadi|14|6|20|1|3|4|5.00", "Anganwadi|7||7|||0|",
                                              "Pre-primary attached to regular school||9|9|0|3|3|3.00"));
  // The pupils are 20 + 7 + 9, and the ratio is the mean of 5 and 3, the line without teachers left out.
  EXPECT_EQ(summary(districts), "State total|21|15|36|1|6|7|4.00");
  // Block 270102 has no name row.
  EXPECT_EQ(census.block_level("dw_b_ppf").rows().size(), 2u);
}

TEST(VillageAreaTables, CentresCountTheirManagementsAndDropOtherNatures) {
  Villages census;
  // Only the management and the girls can be missing here, so the other figures are plain numbers.
  const auto centre = [&](int nature, Value management, int boys, Value girls, int men, int women) {
    census.add("Palko_VilNfe", "270101001",
               {{"Nature", nature},
                {"Mgt_Type", management},
                {"Enrol_B", boys},
                {"Enrol_G", girls},
                {"Tch_M", men},
                {"Tch_F", women}});
  };
  centre(1, 1, 10, 5, 1, 0);
  centre(1, kNull, 2, kNull, 0, 1);  // no response
  // Its pupils and teachers still count, so the line's figures can exceed what the three
  // management columns account for.
  centre(1, 3, 1, 1, 1, 1);          // counted in none of the three
  centre(3, 2, 4, 4, 1, 1);
  // Nature 6 has no line, and its large figures would stand out in the totals.
  centre(6, 1, 99, 99, 9, 9);
  const report::Report districts = census.district_level("dw_d_nfe");
  // The first three digits are the government, voluntary and unanswered centres, run together:
  // "101 19 4" has one government and one unanswered centre, 15 + 2 + 2 = 19 pupils and 1 + 1 + 2
  // = 4 teachers.
  const std::string figures =
      "String( csgovt ) + String( csvol ) + String( csnr ) + ' ' + String( e1 ) + ' ' + "
      "String( t1 )";
  EXPECT_THAT(sorted_lines(districts, figures), ElementsAre("NORTH: 010 8 2", "NORTH: 101 19 4"));
  // Checks the end alone, from the management counts on: 17 boys and 10 girls, 3 men and 3 women
  // over both lines.
  EXPECT_THAT(summary(districts), testing::EndsWith("|1|1|1|17|10|27|3|3|6"));
}

TEST(VillageAreaTables, HouseholdsCountOnlySurveyedHouseholds) {
  Villages census;
  // The eight figures differ, so the detail line shows whether each one reaches its own column.
  census.add("Palko_VilHhld", "270101001",
             {{"Hhld_YN", 1},
              {"NE_611B", 1},
              {"NE_611G", 2},
              {"NE_1214B", 3},
              {"NE_1214G", 4},
              {"DO_611B", 5},
              {"DO_611G", 6},
              {"DO_1214B", 7},
              {"DO_1214G", 8}});
  // Adds 10 to NORTH's first figure, making it 11.
  census.add("Palko_VilHhld", "270102001", {{"Hhld_YN", 1}, {"NE_611B", 10}});
  // Hhld_YN 2 keeps the whole row out, or the first figure would be 111.
  census.add("Palko_VilHhld", "270103001", {{"Hhld_YN", 2}, {"NE_611B", 100}});
  EXPECT_THAT(details(census.district_level("dw_d_neverenrol")), ElementsAre("NORTH|11|2|3|4|5|6|7|8"));
  // Block 270102 was surveyed but has no name, and this table drops it, where the habitation table
  // would show a '-' line.
  EXPECT_THAT(sorted_lines(census.block_level("dw_b_neverenrol"), "String( cbn611 )"),
              ElementsAre("EAST: 1"));
}

TEST(VillageAreaTables, PopulationShowsAllScStAndObcButNotTheGeneralFigures) {
  Villages census;
  // These rows are stored by district, not by village, so they are inserted with their own keys
  // instead of through add().
  census.insert("Palko_Population",
                {{"DistCd", "2701"}, {"Ac_Year", kYear}, {"Tot_610B", 5}, {"SC_1113G", 2}, {"Gen_610B", 7}});
  census.insert("Palko_Population",
                {{"DistCd", "2702"}, {"Ac_Year", kYear}, {"Tot_610B", 1}, {"OBC_1113G", 3}});
  // A row of another year, which would lift the first total from 6 to 56.
  census.insert("Palko_Population", {{"DistCd", "2701"}, {"Ac_Year", "2009-10"}, {"Tot_610B", 50}});
  const report::Report population = census.district_level("dw_d_pop");
  // The general figure is retrieved and can be summed, though no cell of the bands shows it.
  EXPECT_EQ(population.evaluate("Sum( cgen610b )", {}), Value(7));
  // Each group takes four places, boys and girls of the younger age and then of the older: the 2
  // of SC_1113G is the eighth figure and the 3 of OBC_1113G the sixteenth.
  EXPECT_EQ(summary(population),
            "State total|6|0|0|0|0|0|0|2|0|0|0|0|0|0|0|3|"
            "Note: Based on village level population(census projection)");
}

TEST(VillageAreaTables, HabitationsShowEachFigureInItsOwnColumn) {
  Villages census;
  // The sums 7 + 4 = 11, 2 + 1 = 3 and 5 are all different, so exchanged columns can't pass
  // unnoticed.
  census.add("Palko_VilMaster", "270101001", {{"Habitation", 7}, {"Hab_Pr", 2}, {"Hab_UPr", 5}});
  census.add("Palko_VilMaster", "270101002", {{"Habitation", 4}, {"Hab_Pr", 1}});
  // The habitations, those without a primary school within 1 km, those without an upper primary one.
  const report::Report districts = census.district_level("dw_d_hab");
  EXPECT_THAT(details(districts), ElementsAre("NORTH|11|3|5"));
  EXPECT_EQ(summary(districts), "State total |11|3|5");
  // Both villages lie in EAST, so the block table must repeat the district's figures.
  const report::Report blocks = census.block_level("dw_b_hab");
  EXPECT_THAT(details(blocks), ElementsAre("EAST|11|3|5"));
  EXPECT_EQ(summary(blocks), "District total |11|3|5");
}

// Kinds 1 to 4 each have a line with their caption; 0 and 5 have none.
TEST(VillageAreaTables, PrePrimaryGivesEachKindOfFacilityItsLine) {
  Villages census;
  // Each row holds the type, boys, girls, men and women. Types 0 and 5 carry figures above 90,
  // which would distort a line or a total that took them in.
  const int facilities[][5] = {{0, 90, 91, 1, 1}, {1, 11, 12, 1, 2}, {2, 21, 22, 2, 1},
                               {3, 31, 32, 3, 4}, {4, 41, 42, 5, 1}, {5, 95, 96, 1, 1}};
  for (const auto& [type, boys, girls, men, women] : facilities)
    census.add(
        "Palko_VilPpf", "270101001",
        {{"Facil_Type", type}, {"Enrol_B", boys}, {"Enrol_G", girls}, {"Tch_M", men}, {"Tch_F", women}});
  // Boys, girls and all pupils, men, women and all teachers, pupils a teacher.
  const report::Report districts = census.district_level("dw_d_ppf");
  EXPECT_THAT(details(districts), ElementsAre("Balwadi|11|12|23|1|2|3|7.67", "Anganwadi|21|22|43|2|1|3|14.33",
                                              "Independent pre-primary school|31|32|63|3|4|7|9.00",
                                              "Pre-primary attached to regular school|41|42|83|5|1|6|13.83"));
  // The ratio's total is the mean of 23/3, 43/3, 9 and 83/6.
  EXPECT_EQ(summary(districts), "State total|104|108|212|11|8|19|11.21");
  // At the block level, too, the lines are kinds of facility and not blocks, so one block gives
  // four of them.
  EXPECT_THAT(details(census.block_level("dw_b_ppf")), testing::SizeIs(4));
}

// Natures 1 to 4 each have a line; 0 and 5 have none. Managements 1, 2 and 9 (or none) are counted, 3 and 8
// in no column.
TEST(VillageAreaTables, CentresGiveEachNatureItsLineAndEachManagementItsColumn) {
  Villages census;
  // Each row holds the nature, management, boys, girls, men and women. The -1 marks a missing
  // management, since an int can't be null; it becomes kNull when the row is inserted.
  const int centres[][6] = {{1, 1, 10, 5, 1, 2},  {1, 9, 3, 1, 0, 1},  {2, 2, 20, 30, 4, 0},
                            {2, -1, 1, 2, 1, 3},  {3, 1, 7, 8, 1, 4},  {3, 3, 2, 0, 0, 0},
                            {4, 2, 40, 41, 3, 2}, {4, 2, 1, 1, 1, 1},  {4, 8, 5, 0, 0, 0},
                            {0, 1, 99, 99, 9, 9}, {5, 1, 99, 99, 9, 9}};
  for (const auto& [nature, management, boys, girls, men, women] : centres)
    census.add("Palko_VilNfe", "270101001",
               {{"Nature", nature},
                {"Mgt_Type", management < 0 ? kNull : Value(management)},
                {"Enrol_B", boys},
                {"Enrol_G", girls},
                {"Tch_M", men},
                {"Tch_F", women}});
  // The nature, government, voluntary and unanswered centres, boys, girls and all pupils, men, women and all
  // teachers.
  EXPECT_THAT(details(census.district_level("dw_d_nfe")),
              ElementsAre("NFE center|1|0|1|13|6|19|1|3|4", "AS center|0|1|1|21|32|53|5|3|8",
                          "EGS center|1|0|0|9|8|17|1|4|5", "Others|0|2|0|46|42|88|4|3|7"));
  // The block table adds up to the four lines above, for instance 13 + 21 + 9 + 46 = 89 boys.
  EXPECT_THAT(summary(census.block_level("dw_b_nfe")), testing::EndsWith("|2|3|2|89|88|177|11|13|24"));
}

TEST(VillageAreaTables, PopulationShowsEachGroupAgeAndSexInItsOwnColumn) {
  Villages census;
  Fields north{{"DistCd", "2701"}, {"Ac_Year", kYear}}, south{{"DistCd", "2702"}, {"Ac_Year", kYear}};
  // NORTH gets 1 to 20 in the order of the loops and SOUTH 100 throughout, so a figure names its
  // column and the state's total is that number plus 100.
  int figure = 0;
  for (const char* group : {"Tot", "SC", "ST", "OBC", "Gen"}) {
    for (const char* band : {"610B", "610G", "1113B", "1113G"}) {
      north.push_back({std::string(group) + "_" + band, ++figure});
      south.push_back({std::string(group) + "_" + band, 100});
    }
  }
  census.insert("Palko_Population", north);
  census.insert("Palko_Population", south);
  const report::Report population = census.district_level("dw_d_pop");
  // All, SC, ST and OBC children, each as boys and girls of 6-10, then of 11-13.
  std::vector<std::string> lines = details(population);
  // The order of the districts isn't under test here, so the lines are sorted.
  std::ranges::sort(lines);
  EXPECT_THAT(lines, ElementsAre("NORTH|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16",
                                 "SOUTH|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100"));
  EXPECT_EQ(summary(population),
            "State total|101|102|103|104|105|106|107|108|109|110|111|112|113|114|115|116|"
            "Note: Based on village level population(census projection)");
  // The general group is the last of the loops, with 17 to 20 in NORTH, and so gives 117 to 120
  // without having cells in the bands.
  EXPECT_EQ(population.evaluate("String( Sum( cgen610b ) ) + ' ' + String( Sum( cgen610g ) ) + ' ' + "
                                "String( Sum( cgen1113b ) ) + ' ' + String( Sum( cgen1113g ) )",
                                {}),
            Value("117 118 119 120"));
}

// The form's texts in order, each figure after its label.
std::vector<std::string> form(const report::Report& report) {
  std::vector<std::string> texts;
  for (const report::Object& object : report.definition().header.objects) {
    if (!std::holds_alternative<report::Line>(object.kind)) texts.push_back(report.display_text(object, {0}));
  }
  return texts;
}

// The text that follows `label` in the form.
std::string after(const std::vector<std::string>& texts, const std::string& label) {
  const auto found = std::ranges::find(texts, label);
  return found == texts.end() || found + 1 == texts.end() ? "(none)" : *(found + 1);
}

TEST(VillageSummaries, SumTheBlocksOfTheAreaAndNameItsLevel) {
  Villages census;
  // The year is a parameter because one of the rows must belong to another year and stay out of
  // the sums.
  const auto block = [&](const char* code, const char* year, Fields figures) {
    figures.insert(figures.begin(), {{"BlkCd", code}, {"Ac_Year", year}});
    census.insert("Palko_R_VilSummary", figures);
  };
  block("270101", kYear, {{"Village", 3}, {"Pr_Rec", 2}, {"NEC_611B", 4}, {"TPop_610_B", 10}});
  block("270102", kYear, {{"Village", 2}, {"NEC_611B", 1}});
  block("270201", kYear, {{"Village", 7}});
  block("270101", "2009-10", {{"Village", 100}});
  // The length is that of the area's code, and blocks count if their code begins with it: 27 takes
  // 3 + 2 + 7 = 12 villages, 2701 takes 3 + 2 = 5. It also sets the level named in the title. The
  // texts of the levels are spaced just as the form has them.
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {2, "27", "S t a t e", "12"},
      {4, "2701", "Di s t r i c t", "5"},
      {6, "270101", "B l o c k", "3"},
      {4, "2799", "Di s t r i c t", ""},
  };
  for (const auto& [length, area, level, villages] : cases) {
    for (const char* name : {"dw_d_vilsummary", "dw_rep_vilsummary"}) {
      const report::Report summary = census.retrieve("hamletview", name, {1, length, area, kYear});
      // An area without blocks still gives one row, with blank figures. Reading the form needs
      // that row, so the test stops here if it is missing.
      ASSERT_EQ(summary.rows().size(), 1u) << area;
      const std::vector<std::string> texts = form(summary);
      EXPECT_EQ(texts.front(), std::string("V i l l a g e   d a t a   :   ") + level +
                                   "   l e v e l   s u m m a r y   r e p o r t")
          << area;
      EXPECT_EQ(after(texts, "Number of villages/wards"), villages) << area;
    }
  }
  const std::vector<std::string> district =
      form(census.retrieve("hamletview", "dw_d_vilsummary", {1, 4, "2701", kYear}));
  // Only one of the two blocks has Pr_Rec, and the missing one doesn't blank the sum.
  EXPECT_EQ(after(district, "Primary school only"), "2");
  // The first figure after the label is NEC_611B, 4 + 1 = 5.
  EXPECT_EQ(after(district, "Number of never enrolled children"), "5");
}

TEST(VillageSummaries, BlockFormShowsTheStoredRowInItsCells) {
  Villages census;
  // Few columns are filled, so that the blanks around a figure show its position in the line.
  census.insert("Palko_R_VilSummary", {{"BlkCd", "270101"},
                                       {"Ac_Year", kYear},
                                       {"Village", 3},
                                       {"Hab_UPr", 2},
                                       {"Sec_UnRec", 6},
                                       {"Ang_Enr_G", 8},
                                       {"SCPop_1113_G", 9},
                                       {"DOC_1214G", 4}});
  const report::Report block = census.retrieve("hamletview", "dw_b_vilsummary", {"270101", kYear});
  const std::vector<std::string> texts = form(block);
  EXPECT_EQ(after(texts, "Number of villages/wards"), "3");
  EXPECT_EQ(after(texts, "Number of habitation without upper primary school within 3 km"), "2");
  // Each line's figures follow its label from left to right.
  const auto line = [&](const std::string& label, size_t figures) {
    const auto found = std::ranges::find(texts, label);
    return found == texts.end() ? std::string("(none)") : join({found + 1, found + 1 + figures}, " ");
  };
  // Blank cells leave just their separators: the recognized schools are missing, so a space comes
  // before the 6.
  EXPECT_EQ(line("Secondary only", 2), " 6");
  EXPECT_EQ(line("Anganwadi", 5), "  8  ");
  // Ten cells, boys and girls of five groups. SCPop_1113_G is the sixth, hence five spaces before
  // the 9 and four after it.
  EXPECT_EQ(line("11-13 yrs", 10), "     9    ");
  EXPECT_EQ(line("Number of dropout children", 4), "   4");
  // A block without a stored row gives no row at all, whereas the area form gives one with blanks.
  EXPECT_TRUE(census.retrieve("hamletview", "dw_b_vilsummary", {"270199", kYear}).rows().empty());
}

// A line of the form: its label and the columns of its figures, from left to right.
struct FormLine {
  std::string label;
  const char* columns;
};

// Each column of the block's row holds a figure of its own, so a cell that shows another column's shows it.
TEST(VillageSummaries, EveryCellOfTheFormShowsItsOwnColumn) {
  // The lines found in both the area forms and the block form. An empty first choice in braces
  // stands for the bare prefix: NFE{,_Enr_B,...} starts with the column NFE.
  const FormLine common[] = {
      {"Number of villages/wards", "Village"},
      {"Number of habitations", "Habitat"},
      {"Number of habitations without primary school within 1km", "Hab_Pr"},
      {"Primary school only", "Pr_{Rec,UnRec}"},
      {"Primary and upper primary school", "PUP_{Rec,UnRec}"},
      {"Upper primary school only", "UP_{Rec,UnRec}"},
      {"Primary and upper primary with secondary", "PUPSec_{Rec,UnRec}"},
      {"Primary and upper primary with higher secondary", "PUPHSec_{Rec,UnRec}"},
      {"Upper primary with secondary", "UPSec_{Rec,UnRec}"},
      {"Upper primary with higher secondary", "UPHSec_{Rec,UnRec}"},
      {"Secondary only", "Sec_{Rec,UnRec}"},
      {"Secondary with higher secondary", "SecHSec_{Rec,UnRec}"},
      {"Higher secondary/inter/junior college/PUC", "HSec_{Rec,UnRec}"},
      {"NFE", "NFE{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"AS", "ASH{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"EGS", "EGS{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"Others", "OTH{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"Balwadi", "Bal{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"Anganwadi", "Ang{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"Independent pre-primary school", "Ind{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"Pre-primary attached to regular school", "PPA{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}"},
      {"Number of children attending unrecognized primary schools", "Enr_P_UnRec"},
      {"Number of children attending unrecognized upper primary schools", "Enr_UP_UnRec"},
      {"Number of never enrolled children", "NEC_{611,1214}{B,G}"},
      {"Number of dropout children", "DOC_{611,1214}{B,G}"},
  };
  const FormLine habitations{"Number of habitations without upper primary school within 3 km", "Hab_UPr"};
  // The age lines are in the block form alone. Their patterns vary the sex fastest: TPop_610_B,
  // TPop_610_G, GPop_610_B and so on.
  const FormLine block_only[] = {
      {"Number of habitation without upper primary school within 3 km", "Hab_UPr"},
      {"6-10 yrs", "{T,G,SC,ST,O}Pop_610_{B,G}"},
      {"11-13 yrs", "{T,G,SC,ST,O}Pop_1113_{B,G}"},
  };
  Fields row{{"BlkCd", "270101"}, {"Ac_Year", kYear}};
  // Counts on from here without repeating, so Village gets 11, Habitat 12, Hab_Pr 13, and Pr_Rec
  // and Pr_UnRec "14 15".
  int figure = 10;
  // Returns the expected text of a line and, as a side effect, adds the line's columns to `row`.
  // It therefore has to run for every line before the row is inserted.
  const auto figures = [&](const FormLine& line) {
    std::vector<std::string> texts;
    for (const std::string& column : expand(line.columns)) {
      // Hab_UPr stands in both forms, under labels that differ by a letter.
      const auto known = std::ranges::find(row, column, &std::pair<std::string, Value>::first);
      // A column met before keeps its value; a second entry would put the column into the row
      // twice and give it two expected figures. The value is copied before push_back, which can
      // invalidate the iterator.
      const Value value = known == row.end() ? Value(++figure) : known->second;
      if (known == row.end()) row.push_back({column, value});
      texts.push_back(value.to_string());
    }
    return join(texts, " ");
  };
  std::vector<std::pair<FormLine, std::string>> any_area, block;
  for (const FormLine& line : common) any_area.push_back({line, figures(line)});
  // Copied before the area forms' own line is added, so that neither form is searched for the
  // other's label of Hab_UPr.
  block = any_area;
  any_area.push_back({habitations, figures(habitations)});
  for (const FormLine& line : block_only) block.push_back({line, figures(line)});
  Villages census;
  // The row is complete only now, with the columns of both forms in it.
  census.insert("Palko_R_VilSummary", row);

  const auto check = [](const report::Report& report, const auto& lines, const std::string& name) {
    const std::vector<std::string> texts = form(report);
    for (const auto& [line, expected] : lines) {
      const auto found = std::ranges::find(texts, line.label);
      const auto count = static_cast<std::ptrdiff_t>(expand(line.columns).size());
      // The last figure must still lie within the form. This catches a missing label as well,
      // since the search then yields the end; without the stop, the join below would read past the
      // list.
      ASSERT_LT(found + count, texts.end()) << name << ": " << line.label;
      EXPECT_EQ(join({found + 1, found + 1 + count}, " "), expected) << name << ": " << line.label;
    }
  };
  // The area is a single block, so the sums of these forms equal the stored row and can be
  // compared with the same figures.
  for (const char* name : {"dw_d_vilsummary", "dw_rep_vilsummary"})
    check(census.retrieve("hamletview", name, {1, 6, "270101", kYear}), any_area, name);
  check(census.retrieve("hamletview", "dw_b_vilsummary", {"270101", kYear}), block, "dw_b_vilsummary");
}

}  // namespace
}  // namespace palko

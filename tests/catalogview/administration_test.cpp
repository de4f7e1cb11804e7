/*
 * Retrieves catalogview's pick lists and administration reports from small hand-filled tables and
 * compares their rows with the expected ones. Each test makes a census of its own, fills it first
 * and then retrieves a report by name, with the arguments in braces. The rows are mostly put in
 * out of order, and the lists are compared element by element, so the report's own sorting is
 * checked along with its choice of rows. The report on the database's structure is the exception:
 * it is searched for single lines.
 */
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Evaluates one report expression at every row, counted from 0, and keeps the rows' order. A
// report without rows gives an empty list.
std::vector<std::string> column(const report::Report& report, const std::string& expression) {
  std::vector<std::string> values;
  for (size_t row = 0; row < report.rows().size(); ++row)
    values.push_back(report.evaluate(expression, {row}).to_string());
  return values;
}

TEST(PickLists, ListTheAreasWithinTheCodeSortedByName) {
  Census census;
  census.insert("Palko_Block", {{"BlkCd", "270102"}, {"BlkName", "ZETA"}});
  census.insert("Palko_Block", {{"BlkCd", "270101"}, {"BlkName", "OMEGA"}});
  census.insert("Palko_Block", {{"BlkCd", "270201"}, {"BlkName", "ALPHA"}});
  census.insert("Palko_Cluster", {{"CluCd", "2701020001"}, {"CluName", "C2"}});
  census.insert("Palko_Cluster", {{"CluCd", "2701010001"}, {"CluName", "C1"}});
  // Name and code run in opposite directions here: BETA has the higher code but must come first.
  // For the blocks both orders agree, so this is the pair that proves sorting by name.
  census.insert("Palko_District", {{"DistCd", "2702"}, {"DistName", "BETA"}});
  census.insert("Palko_District", {{"DistCd", "2701"}, {"DistName", "GAMMA"}});
  EXPECT_THAT(column(census.retrieve("catalogview", "dw_rpt_blklist", {"2701"}), "blkcd + ' ' + blkname"),
              ElementsAre("270101 OMEGA", "270102 ZETA"));
  // 270 begins the codes of all three blocks and 270101 is one of them, yet both find nothing: the
  // argument has to be a whole district code.
  for (const char* other_length : {"270", "270101"})
    EXPECT_THAT(column(census.retrieve("catalogview", "dw_rpt_blklist", {other_length}), "blkcd"), IsEmpty());
  EXPECT_THAT(column(census.retrieve("catalogview", "dw_rpt_clusterlist", {"270101"}), "clucd"),
              ElementsAre("2701010001"));
  EXPECT_THAT(column(census.retrieve("catalogview", "dw_rpt_distlist", {}), "distname"),
              ElementsAre("BETA", "GAMMA"));
}

TEST(PickLists, SchoolListKeepsSchoolsAndVillagesThatHadBegunByTheYear) {
  Census census;
  const auto village = [&](const char* code, const char* year) {
    census.insert("Orva2k_Village",
                  {{"VilCode", code}, {"VilName", std::string("V") + code}, {"InitYear", year}});
  };
  const auto school = [&](const char* code, const char* village, const char* year) {
    census.insert(
        "Orva2k_School",
        {{"SchCode", code}, {"SchName", std::string("S") + code}, {"VilCode", village}, {"InitYear", year}});
  };
  // The year asked for counts as begun: a school of 2010-11 is listed and one of 2011-12 is not.
  // The first two characters of a school's code are its block. Each school marked below breaks one
  // condition and meets the others, so a dropped condition lets in a school that can be named.
  village("00001", "2001-02");
  village("00002", "2011-12");
  school("0300002", "00001", "2010-11");
  school("0300001", "00001", "2005-06");
  school("0300003", "00002", "2005-06");  // its village begins later
  school("0300004", "00009", "2005-06");  // its village is missing
  school("0300005", "00001", "2011-12");  // begins later
  school("0400001", "00001", "2005-06");  // another block
  EXPECT_THAT(column(census.retrieve("catalogview", "dw_rpt_schoollist", {"03", kYear}),
                     "schcode + ' ' + schname + ' ' + vilname"),
              ElementsAre("0300001 S0300001 V00001", "0300002 S0300002 V00001"));
}

TEST(AdministrationViews, DatabaseStructureListsOurTablesAndViewsWithTheirTypes) {
  Census census;
  // The tables have to exist before the report is retrieved. PALKO and Palkox mark the edge of the
  // name filter: at least one more character must follow PALKO, and it need not be an underscore.
  census.native(
      "Create Table PALKO ( A Integer ); Create Table Palkox ( B Varchar(3) Not Null );"
      "Create View Palko_Test_View As Select BlkCd From Palko_Block;");
  const report::Report structure = census.retrieve("catalogview", "dw_rep_dbstruinfo", {});
  // Puts each row into one line, with "-" for a missing precision.
  const std::vector<std::string> lines = column(
      structure,
      "table_name + ' ' + object_type + ' ' + column_name + ' ' + data_type + ' ' + String( data_length ) + "
      "' ' + If( IsNull( data_precision ), '-', String( data_precision ) ) + ' ' + nullable");
  // Exactly one match is asked for, so a column listed twice fails as well as a missing one.
  const auto has = [&](const std::string& line) { return std::ranges::count(lines, line) == 1; };
  EXPECT_TRUE(has("PALKOX TABLE B VARCHAR2 3 - N"));
  // The view's column is nullable, although the same column of its table, in the next check, is
  // not.
  EXPECT_TRUE(has("PALKO_TEST_VIEW VIEW BLKCD VARCHAR2 6 - Y"));
  EXPECT_TRUE(has("PALKO_BLOCK TABLE BLKCD VARCHAR2 6 - N"));
  EXPECT_TRUE(has("PALKO_VILMASTER TABLE HABITATION NUMBER 22 5 Y"));
  // The blank ends the table's name, so this finds lines of PALKO itself and not those of PALKOX.
  EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("PALKO "); }),
            0);
  EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return !line.starts_with("PALKO"); }),
            0);
}

TEST(AdministrationViews, CompilationStatusOrdersByProcessAndYear) {
  Census census;
  // The values go in by position, so they must follow the order of the table's columns.
  const auto run = [&](int process, const char* year, int modified) {
    census.native(std::string("Insert Into Orva2k_Process Values ( ") + std::to_string(process) + ", '" +
                  year + "', '2011-03-12 16:30:00', " + std::to_string(modified) + " );");
  };
  run(2, "2009-10", 0);
  run(1, "2010-11", 1);
  run(1, "2009-10", 0);
  const report::Report status = census.retrieve("catalogview", "dw_rpt_compilation", {});
  EXPECT_THAT(column(status, "String( process_id ) + ' ' + ac_year"),
              ElementsAre("1 2009-10", "1 2010-11", "2 2009-10"));
  std::vector<std::string> shown;
  // Lists what the second row shows, as rows count from 0: process 1 of 2010-11, the one run with
  // modified set to 1, which appears as Yes. display_text gives the formatted text, hence the
  // month's name in the date.
  for (const report::Object& object : status.definition().detail.objects) {
    if (std::holds_alternative<report::Column>(object.kind))
      shown.push_back(status.display_text(object, {1}));
  }
  EXPECT_THAT(shown, ElementsAre("2010-11", "12/Mar/2011 16:30:00", "Yes"));
}

}  // namespace
}  // namespace palko

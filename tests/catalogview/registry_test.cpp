/*
 * Checks the catalogview reports that list other reports, and that the sample's registries name
 * definitions which exist. The tests write registry rows through add, retrieve a report by name,
 * and read it in one of two ways: column evaluates an expression at each row, while details gives
 * the texts the row would show. The last test goes without a census: it fills a database with the
 * sample and looks up each listed name in the three built libraries.
 */
#include "host/sample/sample.h"
#include "host/schema/schema.h"
#include "host/statements.h"
#include "platform/db/database_file.h"
#include "platform/report/store/library.h"
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

using testing::ElementsAre;

// What the detail band shows at each row, its texts separated by "|".
std::vector<std::string> details(const report::Report& report) {
  std::vector<std::string> lines;
  for (size_t row = 0; row < report.rows().size(); ++row) {
    std::vector<std::string> texts;
    for (const report::Object& object : report.definition().detail.objects) {
      if (std::holds_alternative<report::Line>(object.kind)) continue;
      // A hidden object still adds an empty text, so each mark keeps its place between the
      // separators.
      texts.push_back(report.is_visible(object, {row}) ? report.display_text(object, {row}) : "");
    }
    lines.push_back(join(texts, "|"));
  }
  return lines;
}

std::vector<std::string> column(const report::Report& report, const std::string& expression) {
  std::vector<std::string> values;
  for (size_t row = 0; row < report.rows().size(); ++row)
    values.push_back(report.evaluate(expression, {row}).to_string());
  return values;
}

// Makes the title from the code, R50 for 50, so an expected title tells which row was found.
void add(Census& census, const std::string& table, const char* category, int code, const Value& arguments,
         Value section = kNull) {
  Fields fields{{"Rep_Category", category},
                {"Rep_Code", code},
                {"Rep_Title", "R" + std::to_string(code)},
                {"Rep_Desc", "about it"},
                {"Rep_Arg", arguments}};
  // Without a section the column Rep_Cat is left out of the insert altogether, not written as
  // null.
  if (!section.is_null()) fields.insert(fields.begin(), {"Rep_Cat", section});
  census.insert(table, fields);
}

TEST(RegistryViews, PickListTakesTheRangeWithBothEndsAndGroupsWhereTheCategoryChanges) {
  Census census;
  // 49 and 81 lie just outside the range asked for, 50 and 80 on its ends. The codes go in
  // unsorted.
  for (const auto& [category, code] : std::vector<std::pair<const char*, int>>{
           {"A", 81}, {"A", 50}, {"B", 65}, {"A", 70}, {"A", 49}, {"A", 80}})
    add(census, "Palko_R_RepInfo", category, code, 41111);
  const report::Report list = census.retrieve("catalogview", "dw_rep_opt", {50, 80});
  EXPECT_THAT(column(list, "rep_title"), ElementsAre("R50", "R65", "R70", "R80"));
  // A, then B, then A again: three groups.
  EXPECT_THAT(column(list, "String( rep_code ) + rep_category"), ElementsAre("50A", "65B", "70A", "80A"));
  // Row 2 is R70, where the category goes from B back to A and a group begins. Row 3, R80, stays
  // in A, so its level lies past that of the group.
  EXPECT_EQ(list.break_level(2), 1u);
  EXPECT_EQ(list.break_level(3), 2u);
  EXPECT_TRUE(census.retrieve("catalogview", "dw_rep_opt", {90, 99}).rows().empty());
}

TEST(RegistryViews, GuidesMarkTheLevelsAndFiltersFromTheDigitsOfTheArguments) {
  Census census;
  for (const char* table : {"Palko_R_RepInfo", "Orva2k_RepInfo"}) {
    // The first digit is the level; the third, fourth and fifth stand for management, category and
    // rural/urban, where 1 sets the mark and 2 leaves it out. In 21121 management and rural/urban
    // are marked and category is not. The first report reads level 2 as district, the second as
    // block.
    add(census, table, "A", 1, 21121);
    // With four digits there is none for rural/urban, so that mark stays off. Level 6 marks state,
    // district and block in the first report and nothing in the second.
    add(census, table, "A", 2, 6111);
    // Null arguments leave the title alone, without marks.
    add(census, table, "A", 3, kNull);
    // Level 4 is state and district in the first report but school in the second; of the filters,
    // only category has a 1.
    add(census, table, "A", 4, 41212);
  }
  // Title, state, district, block, management, category, rural/urban.
  EXPECT_THAT(details(census.retrieve("catalogview", "dw_rep_status_main", {1, 10})),
              ElementsAre("R1||*||*||*", "R2|*|*|*|*|*|", "R3||||||", "R4|*|*|||*|"));
  // The arguments, the title, then level, management and category for district, block and school.
  EXPECT_THAT(details(census.retrieve("catalogview", "dw_rep_status", {1, 10})),
              ElementsAre("R1||||*|*|||||21121", "R2||||||||||6111", "R3||||||||||", "R4|||||||*||*|41212"));
}

TEST(RegistryViews, ChecklistKeepsTheListedReportsOfEachSection) {
  Census census;
  // Pairs of section and code. Sections 0 to 3 each have codes that the checklist keeps and one
  // that it drops, such as 1.3 beside 1.2 and 1.27; section 4 is dropped whole.
  const std::tuple<int, int> reports[] = {{0, 8},  {0, 9},  {1, 2}, {1, 3}, {1, 27},
                                          {2, 13}, {2, 14}, {3, 7}, {3, 9}, {4, 1}};
  for (const auto& [section, code] : reports) add(census, "Palko_R_AnaRepInfo", "S", code, 41111, section);
  EXPECT_THAT(column(census.retrieve("catalogview", "dw_rep_optanarep_checklist", {}),
                     "String( rep_cat ) + '.' + String( rep_code )"),
              ElementsAre("0.8", "1.2", "1.27", "2.13", "3.7"));
  // The report for printing lists all ten rows, and the one that takes a section lists R3 too,
  // which the checklist leaves out.
  EXPECT_EQ(census.retrieve("catalogview", "dw_rep_optanarep_4print", {}).rows().size(), 10u);
  EXPECT_THAT(column(census.retrieve("catalogview", "dw_rep_optanarep", {1}), "rep_title"),
              ElementsAre("R2", "R3", "R27"));
}

// A report's description in the sample is the name of its definition.
TEST(RegistryViews, SampleCataloguesOfferOurReportsAtTheirOwnLevels) {
  // The database is held in memory, and the schema must be there before the sample is filled in.
  const auto db = create_database(":memory:");
  create_schema(*db);
  fill_sample(*db, {.schools = 50, .years = 1}, {});
  std::vector<report::Library> libraries;
  for (const char* library : {"cardcalc", "hamletview", "catalogview"})
    libraries.emplace_back(PALKO_BUILD_DIR "/lib/lib" + std::string(library) + ".so");
  for (const char* table : {"Palko_R_RepInfo", "Palko_R_AnaRepInfo", "Orva2k_RepInfo"}) {
    const std::vector<Row> reports = select_rows(*db, std::string("Select Rep_Desc, Rep_Arg From ") + table);
    // An empty registry would pass the loop below without a single check.
    EXPECT_FALSE(reports.empty()) << table;
    for (const Row& report : reports) {
      const std::string name = report.at(0).to_string();
      EXPECT_TRUE(std::ranges::any_of(libraries, [&](const auto& library) { return library.contains(name); }))
          << table << " " << name;
    }
  }
  // The older catalogue's levels are 1 district, 2 block, 4 school and 5 district and block, and none of
  // these reports is run for one school.
  for (const Row& report : select_rows(*db, "Select Substr( Rep_Arg, 1, 1 ) From Orva2k_RepInfo"))
    EXPECT_THAT(report.at(0).to_string(), testing::AnyOf("1", "2", "5"));
}

}  // namespace
}  // namespace palko

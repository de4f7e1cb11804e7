/*
 * Checks the secondary school reports of the library catalogview against a small census that each
 * test fills for itself. A test inserts schools and, where a report needs them, rows of a facility
 * table under the code that school() returned; then it retrieves a report and compares its figures
 * as text. For the count reports lines() does the retrieval and the formatting in one call, while
 * the tests of layout, row order and group totals work on the Report itself. Rows have to go in
 * before the retrieval that is to count them.
 */
#include <algorithm>

#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

// Secondary schools of state 27, in the districts 2701 "NORTH" and 2702 "SOUTH". A school belongs to the
// district of its code's first four characters.
class Secondary : public Census {
 public:
  Secondary() {
    insert("Vinta_States", {{"StatCd", "27"}, {"StatName", "STATE"}});
    insert("Vinta_Districts", {{"DistCd", "2701"}, {"DistName", "NORTH"}});
    insert("Vinta_Districts", {{"DistCd", "2702"}, {"DistName", "SOUTH"}});
  }

  // The school's profile, with category 1, management 1 and area 1 unless `fields` says otherwise.
  std::string school(const std::string& district, Fields fields = {}) {
    // The counter runs on across the districts, so no two schools of a census share a code: the
    // first one, in 2701, gets 2701010011. The last part keeps its two digits up to the 89th
    // school.
    const std::string code = district + "0100" + std::to_string(10 + ++schools_);
    Fields row{{"SchCd", code}, {"Ac_Year", kYear}, {"SchCat", 1}, {"SchMgt", 1}, {"RurUrb", 1}};
    for (auto& [name, value] : fields) {
      // A default is replaced in place, so that no column stands twice in the row; a column
      // without a default, such as YearEstd, is appended.
      const auto same = std::ranges::find(row, name, &Fields::value_type::first);
      if (same != row.end())
        same->second = value;
      else
        row.emplace_back(name, value);
    }
    insert("Vinta_SchProfile", row);
    return code;
  }
  void facility(const std::string& table, const std::string& code, Fields fields) {
    // The keys go in front of the caller's columns: the code ties the row to its profile, and the
    // year is the one that lines() asks for.
    fields.insert(fields.begin(), {{"SchCd", code}, {"Ac_Year", kYear}});
    insert(table, fields);
  }

  // Each row as "name: figures", the named columns with blanks between them.
  std::string lines(const std::string& name, const std::string& columns, Value management = kNull,
                    const std::string& label = "vinta_districts_distname") {
    const report::Report report = retrieve("catalogview", name, {kYear, management, kNull});
    std::vector<std::string> lines;
    // One expression gives the whole line: "cat1 tot_cat" becomes String( cat1 ) + ' ' + String(
    // tot_cat ).
    const std::string figures = listed(expand(columns), "String( $ )", " + ' ' + ");
    for (size_t row = 0; row < report.rows().size(); ++row) {
      lines.push_back(report.evaluate(label, {row}).to_string() + ": " +
                      report.evaluate(figures, {row}).to_string());
    }
    // A report without rows gives an empty string, which is how the tests expect "no line at all".
    return join(lines, ", ");
  }

 private:
  int schools_ = 0;
};

// Seven columns, so "0 1 1 0 0 0 2" reads as categories 1 to 5, no response, and the total.
constexpr const char* kCounts = "cat{1..5} cat9 tot_cat";

// A school without a category gave no response, so it counts under 9.
TEST(SecondaryReports, CountEveryCategoryAMissingOneAsNoResponseAndTheOthersOnlyInTheTotal) {
  Secondary census;
  // The 9 and the null make the 2 under cat9; 7 and 12 have no column and show up only in SOUTH's
  // total of 6.
  for (const Value& category : {Value(1), Value(5), Value(9), Value(7), Value(12), kNull})
    census.school("2702", {{"SchCat", category}});
  census.school("2701", {{"SchCat", 2}});
  census.school("2703");  // its district is not listed
  census.school("2701", {{"SchCat", 3}, {"SchMgt", 2}});
  // A school without a management drops out even when no management is asked for: NORTH shows one
  // school of category 3 and a total of 2, not 3.
  census.school("2701", {{"SchCat", 3}, {"SchMgt", kNull}});
  EXPECT_EQ(census.lines("dw_srep_schbycat_dst", kCounts), "NORTH: 0 1 1 0 0 0 2, SOUTH: 1 0 0 0 1 2 6");
  // SOUTH has no school of management 2, so its line is missing instead of showing zeros.
  EXPECT_EQ(census.lines("dw_srep_schbycat_dst", kCounts, 2), "NORTH: 0 0 1 0 0 0 1");
  // The state adds the two listed districts, 2 + 6 = 8; the school of 2703 is missing here too.
  EXPECT_EQ(census.lines("dw_srep_schbycat_state", kCounts, kNull, "vinta_states_statname"),
            "STATE: 1 1 1 0 1 2 8");
  // A management that the caption table doesn't hold leaves the report empty.
  EXPECT_EQ(census.lines("dw_srep_schbycat_dst", kCounts, 77), "");
}

// In NORTH each category has a count of its own, and 0, 6, 8 and 10 a school each; SOUTH has one of 4.
TEST(SecondaryReports, ShowEachCategoryInItsOwnColumn) {
  Secondary census;
  for (const auto& [category, schools] :
       {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 6}, {0, 1}, {6, 1}, {8, 1}, {10, 1}}) {
    for (int school = 0; school < schools; ++school) census.school("2701", {{"SchCat", category}});
  }
  census.school("2702", {{"SchCat", 4}});
  // Reads the cells in the order of the band's objects and as they are displayed, so a figure
  // placed in the wrong cell is noticed, which lines() can't do.
  const auto shown = [](const report::Report& report, const report::Band& band, size_t row) {
    std::vector<std::string> texts;
    for (const report::Object& object : band.objects) {
      if (!std::holds_alternative<report::Line>(object.kind))
        texts.push_back(report.display_text(object, {row}));
    }
    return join(texts, "|");
  };
  // Serial and name, secondary only, higher secondary only, intermediate, degree, post graduate, no
  // response, and all the schools.
  const report::Report districts =
      census.retrieve("catalogview", "dw_srep_schbycat_dst", {kYear, kNull, kNull});
  ASSERT_EQ(districts.rows().size(), 2u);
  // The columns add up to 1 + 2 + 3 + 4 + 5 + 6 = 21; the schools of 0, 6, 8 and 10 bring the
  // total to 25.
  EXPECT_EQ(shown(districts, districts.definition().detail, 0), "1|NORTH|1|2|3|4|5|6|25");
  EXPECT_EQ(shown(districts, districts.definition().detail, 1), "2|SOUTH|0|0|0|1|0|0|1");
  EXPECT_EQ(shown(districts, districts.definition().summary, 0), "All Districts|1|2|3|5|5|6|26");
  EXPECT_EQ(census.lines("dw_srep_schbycat_state", kCounts, kNull, "vinta_states_statname"),
            "STATE: 1 2 3 5 5 6 26");
}

TEST(SecondaryReports, CountOnlySchoolsThatMeetTheConditionInTheFacilityTable) {
  Secondary census;
  const std::string librarian = census.school("2701"), no_library = census.school("2701"),
                    pucca = census.school("2701", {{"SchCat", 2}});
  census.school("2701");  // no furniture row
  census.facility("Vinta_Furniture", librarian, {{"Library_YN", 1}, {"Librarian", 1}, {"LabAsst", 2}});
  census.facility("Vinta_Furniture", no_library, {{"Library_YN", 2}, {"Librarian", 1}, {"Lib_Pucca", 1}});
  census.facility("Vinta_Furniture", pucca, {{"Library_YN", 1}, {"Lib_Pucca", 1}, {"LabAsst", 0}});
  // A librarian or a pucca library counts only along with Library_YN 1, so `no_library` is in none
  // of these. Two laboratory assistants still make one school, and 0 makes none. No row fills an
  // internet column, hence no line.
  const std::pair<const char*, const char*> cases[] = {
      {"dw_srep_schwithlibrary_dst", "NORTH: 1 1 0 0 0 0 2"},
      {"dw_srep_schwithlibrarian_dst", "NORTH: 1 0 0 0 0 0 1"},
      {"dw_srep_schwithlibpucca_dst", "NORTH: 0 1 0 0 0 0 1"},
      {"dw_srep_schwithlabasst_dst", "NORTH: 1 0 0 0 0 0 1"},
      {"dw_srep_schwithinternet_dst", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(census.lines(name, kCounts), expected) << name;
}

TEST(SecondaryReports, CountSchoolsEstablishedSince2006ByTheirYear) {
  Secondary census;
  // The year 2006 itself counts, 2005 and a missing year don't, which leaves NORTH with 2.
  for (const Value& year : {Value(2006), Value(2009), Value(2005), kNull})
    census.school("2701", {{"YearEstd", year}});
  census.school("2702", {{"YearEstd", 2010}, {"Hilly", 1}});
  census.school("2702", {{"Hilly", 2}, {"SMDC_YN", 1}});
  EXPECT_EQ(census.lines("dw_srep_schestd2006_dst", "tot_cat"), "NORTH: 2, SOUTH: 1");
  EXPECT_EQ(census.lines("dw_srep_schhillyarea_dst", "tot_cat"), "SOUTH: 1");
  EXPECT_EQ(census.lines("dw_srep_schwithsmdc_dst", "tot_cat"), "SOUTH: 1");
}

TEST(SecondaryReports, SplitEachDistrictByCodeWithARowForAMissingCode) {
  Secondary census;
  // The null stands for a school whose building type is missing; it must get a row of its own
  // instead of vanishing from the district.
  const char* codes[] = {"1", "1", "3", nullptr};
  for (const char* code : codes)
    census.facility("Vinta_Building", census.school("2702", {{"SchCat", 2}}), {{"BldType", code}});
  census.facility("Vinta_Building", census.school("2701"), {{"BldType", "5"}});
  const report::Report report =
      census.retrieve("catalogview", "dw_srep_schbybldtype_dst", {kYear, kNull, kNull});
  std::vector<std::string> lines;
  for (size_t row = 0; row < report.rows().size(); ++row) {
    lines.push_back(
        report
            .evaluate("vinta_districts_distname + ' ' + If( IsNull( bldtype ), '-', bldtype ) + ' ' + "
                      "String( cat2 )",
                      {row})
            .to_string());
  }
  // Sorting makes the check independent of the order of the codes within a district; '-' sorts
  // before the digits.
  std::ranges::sort(lines);
  EXPECT_EQ(join(lines, ", "), "NORTH 5 0, SOUTH - 1, SOUTH 1 2, SOUTH 3 1");
  // Row 1 lies in SOUTH, after NORTH's single row, and the group's total is 2 + 1 + 1 = 4.
  EXPECT_EQ(report.evaluate("Sum( tot_cat for group 1 )", {1}), Value(4));
}

TEST(SecondaryReports, ListManagementsInDistrictCodeOrder) {
  Secondary census;
  // First by name but last by code, so the two orders can't be confused.
  census.insert("Vinta_Districts", {{"DistCd", "2705"}, {"DistName", "AAA"}});
  census.school("2702", {{"SchMgt", 9}});
  census.school("2705", {{"SchMgt", 2}, {"RurUrb", 2}});
  census.school("2702", {{"SchMgt", 12}});
  const report::Report report = census.retrieve("catalogview", "dw_srep_schbymgt_dst", {kYear, kNull});
  ASSERT_EQ(report.rows().size(), 2u);
  // The digits are cat9 = 1 and tot_cat = 2: management 12 has no column of its own here and
  // counts in the total.
  EXPECT_EQ(report.evaluate("vinta_districts_distname + String( cat9 ) + String( tot_cat )", {0}),
            Value("SOUTH12"));
  EXPECT_EQ(report.evaluate("vinta_districts_distname + String( cat2 ) + String( tot_cat )", {1}),
            Value("AAA11"));
}

}  // namespace
}  // namespace palko

// Schools by category, management or type.
#include "reportfamilies/counts/counts.h"

namespace palko::reportkit {
namespace {

// One column of a report: the schools whose code is in `codes`, plus, by flag, those coded above 9
// and those without a code. The counts given to `counted` must not share a code, because it adds
// them up and would count such a school twice.
struct Count {
  std::string heading, name;
  std::vector<int> codes;
  bool and_above_9 = false;
  bool and_missing = false;  // a school without a code counts here too
};
using Counts = std::vector<Count>;

// A school without a code gave no response, so it counts under code 9 and "All Schools" counts it.
Count no_response(const char* heading) {
  return {.heading = heading, .name = "cat9", .codes = {9}, .and_missing = true};
}

const Counts kCategories = {{"Primary\rOnly", "cat1", {1}},
                            {"Primary with\rUp. Primary", "cat2", {2}},
                            {"Primary with\rU.Pr.&&\rSec/H.Sec", "cat3", {3}},
                            {"Upper\rPrimary\rOnly", "cat4", {4}},
                            {"Up. Primary\rWith\rSec./H.Sec", "cat5", {5}}};
const Counts kManagements = {{"Dept. of\rEducation", "cat1", {1}},
                             {"Welfare &&\rOther Dept.", "cat2", {2}},
                             {"Local\rbody", "cat3", {3}},
                             {"Pvt. Aided", "cat4", {4}},
                             {"Pvt.\rUn-aided", "cat5", {5}},
                             {"Others", "cat6", {6}},
                             no_response("No\rResp")};
// Takes 7, 8 and what lies above 9, so code 9 stays with the no_response count.
const Count kStateDefined{"State\rDefined", "catoth", {7, 8}, true};
constexpr const char* kByCategory = "( B y   S c h o o l   C a t e g o r y   -   S t a t e   L e v e l )";
constexpr const char* kType = "Nvl( Palko_KeyVar.SchType, 9 )";
// The code that the columns split by is turned off as a filter; kAreaOnly turns off both category
// and management.
constexpr Filters kAnyCategory{.category = false}, kAreaOnly{.category = false, .management = false};

// "All Schools" is the sum of the columns shown. The first `headed` of them stand under `over`. The type is
// read as 9 when it is missing already, so its counts need no `and_missing`.
TableReport counted(TableReport report, const std::string& code, const Counts& counts, const char* over,
                    size_t headed = SIZE_MAX) {
  // The SQL of each count is kept, because the sum has to repeat the expressions: a select list
  // cannot refer to its own aliases. For kStateDefined the expression is the count of 7 and 8 plus
  // the count above 9. A code in none of the counts, such as management 7 without kStateDefined,
  // is in neither a column nor the sum.
  Names all;
  for (const Count& count : counts) {
    all.push_back(count_in(count.and_missing ? "Nvl( " + code + ", 9 )" : code, count.codes, kSchoolCode) +
                  (count.and_above_9 ? " + " + count_above(code, 9, kSchoolCode) : ""));
    // The size is read after the push, so the first count is number 1: with `headed` at 5, counts
    // 1 to 5 stand under `over` and a sixth stands alone.
    add_count(report, count.heading, count.name, all.back(), all.size() <= headed ? over : "");
  }
  add_count(report, "All\rSchools", "tot_cat", listed(all, "$", " + "));
  // The counts, which have a total, go from 280 to 340, while the leading columns keep their
  // width. Columns added to the report after this keep 280.
  for (Column& column : report.table.columns) column.width = column.total.empty() ? column.width : 340;
  return report;
}

TableReport by_category(std::string name, const Counts& counts,
                        std::vector<Title> titles = {title("Number of Schools"), subtitle(kByCategory)}) {
  return counted(count_report(std::move(name), std::move(titles), kAnyCategory), "Palko_KeyVar.SchCat",
                 counts, "School categories", 5);
}

TableReport by_management(std::string name, const Counts& counts, const Filters& filters = kAreaOnly) {
  return counted(management_count_report(std::move(name), filters), "Palko_KeyVar.SchMgt", counts,
                 kSchoolManagements);
}

// A row for each code: in each district, closed by `trailer`, or without one for the whole state.
Definition split_by(TableReport report, const Item& code, const Column& caption, const char* trailer) {
  // The code is sorted after distname, so the rows of a district stay together, as the group below
  // needs.
  report.query.select({code.key()}).sort.push_back(code.column.name);
  Columns& columns = report.table.columns;
  // Expects the single-year layout of count_report, whose first two columns are the serial number
  // and the district name: the first is dropped and the second becomes the caption.
  columns.erase(columns.begin());
  columns.front() = caption;
  if (trailer) {
    report.table.groups = {{"distname", {{value_of("distname")}}, total_line(trailer)}};
  } else {
    // The district name must leave the items as well as the sort; if it stayed as a key, the rows
    // would still be split by district.
    std::erase_if(report.query.items, [](const Item& item) { return item.column.name == "distname"; });
    std::erase(report.query.sort, "distname");
  }
  return report.build();
}

// The equality with Palko_SchCat leaves out a school that has no category or one that the table
// lacks. Rows show the description but are sorted by the category number.
Definition managements_by_category(std::string name, const Counts& counts, const char* trailer) {
  TableReport report = by_management(std::move(name), counts);
  report.query.select({text_item("Palko_SchCat.SchCat_Desc", 75).key()})
      .from({"Palko_SchCat"})
      .where({"Palko_SchCat.SchCat_Id = Palko_KeyVar.SchCat"});
  return split_by(report, number_item("Palko_KeyVar.SchCat"), label("School Categories", "schcat_desc", 1000),
                  trailer);
}

// kType reads a missing type as 9 before the rows are grouped, so those schools share the
// No-Response row with the schools coded 9.
Definition categories_by_type(std::string name, const std::vector<Title>& subtitles, const char* trailer) {
  const Counts counts =
      kCategories + Counts{{"All Other\rCategories", "catoth", {6, 7, 8}, true}, no_response("No\rResponse")};
  return split_by(by_category(std::move(name), counts,
                              std::vector{title("Number of Schools by School Type")} + subtitles),
                  number_item(kType, "schtype").coded("Boys\t1/Girls\t2/Co-Educational\t3/No-Response\t9/"),
                  label("Type of School", "schtype", 800), trailer);
}

}  // namespace

TableReport management_count_report(std::string name, const Filters& filters) {
  return count_report(std::move(name), {title("Number of Schools"), subtitle(kByManagement)}, filters);
}

Definition district_school_types() {
  return categories_by_type("dw_rep_schbyschtype_dst", {subtitle(kByCategory)}, "Total");
}

std::vector<Definition> category_count_reports() {
  TableReport stages = by_category(
      "dw_rep_schbycat_dst",
      kCategories + Counts{{"All Other\rCats.", "catoth", {6, 7, 8}, true}, no_response("No\rResp")});
  // The stages overlap in categories 2 and 3, so they are added after `counted` has made its sum.
  // With 10, 4, 1, 3 and 2 schools in categories 1 to 5, the primary stages have 15 and the upper
  // stages 10, though the five categories hold 20 schools.
  add_count(stages, "Primary\rStages\r(Cat. 1+2+3)", "primary_stages",
            count_in("Palko_KeyVar.SchCat", {1, 2, 3}, kSchoolCode), "Schools by Stages");
  add_count(stages, "Upper Pri.\rStages (Cat.\r2+3+4+5)", "upper_stages",
            count_in("Palko_KeyVar.SchCat", {2, 3, 4, 5}, kSchoolCode), "Schools by Stages");
  // Unlike the default kAreaOnly, these filters leave the category filter on. The district code is
  // fetched as a key but has no column.
  TableReport of_category = by_management("dw_rep_schbymgt_dst_1", kManagements, {.management = false});
  of_category.query.select({text_item("Palko_District.DistCd", 4).key()});
  of_category.page.footer.report_code = Content("[AREP-SCHBYMGT]").named("t_repname");

  return {stages.build(),
          of_category.build(),
          by_category("dw_rep_schbycat_dst_tn", {{"Primary\rSchools", "cat1", {1}},
                                                 {"Middle\rSchools", "cat2", {2}},
                                                 {"High\rSchools", "cat3", {3}},
                                                 {"Higher\rSecondary\rSchools", "cat4", {4}},
                                                 {"Unrecognised\rSchools", "cat5", {5}},
                                                 {"EGS", "cat6", {6}},
                                                 no_response("No\rResponse")})
              .build(),
          by_management("dw_rep_schbymgt_dst", kManagements + kStateDefined).build(),
          managements_by_category("dw_rep_schbymgt_tn", kManagements, nullptr),
          managements_by_category("dw_rep_schbymgt_tn_dst", kManagements + kStateDefined, "District Total :"),
          district_school_types(),
          categories_by_type(
              "dw_rep_schbyschtype_state",
              {subtitle("( B y   S c h o o l   C a t e g o r y )"), subtitle("( State Level )")}, nullptr),
          counted(count_report(
                      "dw_rep_schbytype_dst",
                      {title("Number of Schools by Type of School"), subtitle("( S t a t e   L e v e l )")},
                      kAnyCategory),
                  kType,
                  {{"Boys Only", "cat1", {1}},
                   {"Girls Only", "cat2", {2}},
                   {"Co-Educational", "cat3", {3}},
                   {"No Response", "cat9", {9}}},
                  "Type of School")
              .build()};
}

}  // namespace palko::reportkit

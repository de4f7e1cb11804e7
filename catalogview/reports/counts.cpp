/*
 * Counts schools by district in ways that the catalogue defines itself, and adds members of shared
 * families. Each report of its own starts from a prepared `TableReport`, gains counts in its query
 * and matching columns in its table, and is built last. Query and column meet by name alone, so an
 * alias and its column must be changed together. Totals come from `kEverySchool`, which counts
 * schools directly and does not add up the columns.
 */
#include "catalogview/reports/counts.h"

#include "reportfamilies/counts/counts.h"
#include "reportfamilies/counts/establishment.h"
#include "reportfamilies/counts/matrices.h"
#include "reportkit/member.h"

namespace palko::reportkit {
namespace {

// Switches off the filters on category and management for the two reports that break schools down
// by these.
constexpr Filters kYearAndArea{.category = false, .management = false};
constexpr const char* kEverySchool = "Count( Palko_KeyVar.SchCd )";

// `what` is the expression to count. A caller can pass one that is null for unwanted schools,
// which narrows the count further, as the report by category does.
std::string managed_by(const std::vector<int>& codes, const std::string& what = kSchoolCode) {
  return count_in("Palko_KeyVar.SchMgt", codes, what);
}

Definition by_management() {
  TableReport report = management_count_report("dw_rep_schbymgt_dst", kYearAndArea);
  const auto code = [](int management) { return "Cat" + std::to_string(management); };
  for (int management = 1; management <= 8; ++management) {
    report.query.select({number_item(managed_by({management}), code(management))});
  }
  // Codes 9 and 97 have columns of their own, so this one is for the state's codes between them.
  report.query.select({number_item(count_between("Palko_KeyVar.SchMgt", 9, 97, kSchoolCode), "Catoth")});
  // A school without a code counts as no response, so that one of every code from 1 to 98 counts in a column.
  report.query.select({number_item(count_in("Nvl( Palko_KeyVar.SchMgt, 9 )", {9}, kSchoolCode), code(9))});
  for (const int management : {97, 98}) {
    report.query.select({number_item(managed_by({management}), code(management))});
  }
  report.query.select({number_item(kEverySchool, "Tot_Cat")});

  // The page order differs from the query's: state defined schools and no response come after the
  // Madarsa pair. The two columns headed "Unrecognised" are told apart only by the heading above
  // `cat97` and `cat98`.
  const Columns counts =
      Columns{figure("Dept. of\rEducation", "cat1", 240), figure("Welfare && \rOther\rDept.", "cat2", 240),
              figure("Local\rbody", "cat3", 200),         figure("Pvt. Aided", "cat4", 240),
              figure("Pvt.\rUn-aided", "cat5", 220),      figure("Others", "cat6", 200),
              figure("Central\rGovt.", "cat7", 200),      figure("Unrecognised", "cat8", 310)} +
      under("Madarsa", {figure("Recognized", "cat97", 270), figure("Unrecognised", "cat98", 310)}) +
      figure("State\rdefined", "catoth", 200) + figure("No\rResp", "cat9", 190) +
      figure("All\rSchools", "tot_cat", 240);
  report.table.columns = report.table.columns + under(kSchoolManagements, counts);
  // The name's cell takes what the counts leave of the frame.
  constexpr Span kFrame{42, 4398};
  // The left edge and all columns must be set before `span()` is read below, since the right edge
  // follows from them.
  report.table.left = kFrame.left;
  // A table that ends at 4300 would widen the name by 98; one that runs past 4398 would narrow it
  // by the excess.
  find_column(report, "distname")->width += kFrame.right - report.table.span().right;
  return report.build();
}

Definition by_category_and_management() {
  // One entry is a column under each category; the codes in an entry are counted together.
  struct Management {
    const char *heading, *name;
    std::vector<int> codes;
  };
  const Management managements[] = {
      {"Govt.\r(1+2+3)", "mgt123", {1, 2, 3}}, {"Pvt.\rAided", "mgt4", {4}}, {"Pvt.\rUnaided", "mgt5", {5}}};
  const char* const categories[] = {"Primary Only", "Pri. with Up. Primary", "P. with U.Pr.&& Sec/H.Sec",
                                    "Upper Primary Only", "Up. Pr. With Sec./H.Sec"};
  TableReport report = count_report(
      "dw_rep_schbycatmgt_dst",
      {{"N u m b e r    o f    S c h o o l s"},
       subtitle(
           "( B y    S c h o o l    C a t e g o r y    &&    S c h o o l     M a n a g e m e n t      -    S t a t e   L e v e l  )")},
      kYearAndArea);
  // The counts stand management by management, the columns category by category.
  const auto name = [](int category, const Management& management) {
    // Both loops below take their names from here, so that category 2 and aided schools meet as
    // "cat2_mgt4" in the query and in the table.
    return "cat" + std::to_string(category) + "_" + management.name;
  };
  for (const Management& management : managements) {
    for (int category = 1; category <= 5; ++category) {
      // `Decode` has no default and gives null for another category, and `Count` passes over
      // nulls. A school of category 2 under management 4 therefore counts in `cat2_mgt4` and in no
      // other cell of the matrix.
      const std::string in_category =
          "Decode( Palko_KeyVar.SchCat, " + std::to_string(category) + ", Palko_KeyVar.SchCd )";
      report.query.select(
          {number_item(managed_by(management.codes, in_category), name(category, management))});
    }
  }
  for (int category = 1; category <= 5; ++category) {
    for (const Management& management : managements) {
      Column count = figure(management.heading, name(category, management), 180);
      // Two levels of heading; the codes start at 1 and the array at 0.
      count.over = {"School categories", categories[category - 1]};
      report.table.columns.push_back(count);
    }
  }
  // These columns are not split by category, and they can overlap: a school with management 6 and
  // category 9 counts both here and under `catnoresp`. The columns need not add up to `tot_cat`.
  add_count(report, "Others\r(6+7)", "tot_mgt67", managed_by({6, 7}));
  add_count(report, "Un-Rec.", "tot_mgt8", managed_by({8}));
  add_count(report, "SchCat", "catnoresp", count_equal("Palko_KeyVar.SchCat", "9", kSchoolCode),
            "No Response");
  add_count(report, "SchMgt", "mgtnoresp", managed_by({9}), "No Response");
  add_count(report, "All\rSchools", "tot_cat", kEverySchool);
  report.table.summary->font = kPlain;
  return report.build();
}

Definition by_building_type() {
  TableReport report = count_report(
      "dw_rep_schbybuildingtype_dst",
      {{"D i s t r i b u t i o n    o f    s c h o o l s    b y    t y p e    o f    s c h o o l    b u i l d i n g\r( b y    s c h o o l    m a n a g e m e n t )"}},
      {.year_argument = "GYear"});
  // The inner join leaves a school without a row in `Palko_BldEqp` out of all the counts, the
  // total included.
  report.query.join(kRegister, inner("Palko_BldEqp")).sort.clear();
  report.table.columns = {label("District Name", "distname", 727),
                          label("School Category", kCategoryCaption, 900)};

  const char* over = "Number of schools by type of school building";
  const Names kinds = expand("Bld{Pucca,PPucca,Kuccha,Tent}");
  const Names headings = {"Pucca", "Partially Pucca", "Kuccha", "Tent"},
              names = expand("pucca partpucca kuccha tent");
  // The kinds, headings and names are read by one index, so their lengths are compared before the
  // loop.
  building(report.name, [&] {
    check_as_many(kinds.size(), "kinds of building", headings.size(), "headings");
    check_as_many(kinds.size(), "kinds of building", names.size(), "names");
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
      Names others = kinds;
      std::erase(others, kinds[kind]);
      // Gives the school's code only when the other three kinds are all zero or null; `Abs` keeps
      // a negative number from cancelling a positive one. With Pucca 3 and Tent 0 the school
      // counts as Pucca; with Pucca 3 and Tent 1 it counts under neither.
      const std::string alone =
          "Decode( " + listed(others, "Abs( Nvl( $, 0 ) )", " + ") + ", 0, Palko_KeyVar.SchCd )";
      add_count(report, headings[kind], names[kind], count_above(kinds[kind], 0, alone), over);
    }
    find_column(report, "partpucca")->width = 340;  // its heading on one line
  });
  // Each kind above zero adds 1, whatever its number, so Pucca 3 and Tent 1 make 2, which is above
  // 1 and counts as multiple.
  add_count(report, "Multiple", "nobld",
            count_above(listed(kinds, "Decode( Sign( $ ), 1, 1, 0 )", " + "), 1, kSchoolCode), over);
  // A null counts like a zero, so a school lands here when none of the four kinds has a number.
  add_count(report, "No response", "noresp",
            count_equal(listed(kinds, "Abs( Nvl( $, 0 ) )", " + "), "0", kSchoolCode), over);
  add_count(report, "Total schools\rby type of\rbuilding", "totsch", kEverySchool);
  // `back()` is the total only because it was added last; the loop after it must likewise follow
  // the last `add_count` to reach all columns.
  report.table.columns.back().font = kBold;
  for (Column& column : report.table.columns) column.total_format = "0";
  report.table.summary = total_line("Total schools by category");

  report.page.captions = {
      {{"District :", "All Districts"}, fixed_caption("Academic year:", value_of("GYear"), 760)},
      {{"School management:", value_of(kManagementCaption)},
       fixed_caption(
           "Rural / Urban :",
           value_of(
               "If( TRur = 1, 'Rural Area', If( TRur = 2 , 'Urban Area', If( TRur = 9 , 'No Response', If( IsNull( TRur ) , 'All Areas', 'All Areas' ))))"),
           760)}};
  report.page.table_number = {.text = "Table :", .x = report.table.left};
  report.page.footer = {.height = 1};
  return report.build();
}

}  // namespace

// The family members differ only in the fields named here; a field left out keeps its default.
std::vector<Definition> catalogue_count_reports() {
  return {by_management(),
          by_category_and_management(),
          by_building_type(),
          establishment_report({.name = "dw_rep_schestd1994_dst", .total_last = false}),
          establishment_report({.name = "dw_rep_schestd1994_withbldg_dst", .state_name = false}),
          facility_matrix({.name = "dw_rep_withoutfacilities_dst", .lacking = true}),
          facility_matrix({.name = "dw_rep_facilities_dst", .water = "Nvl( Palko_BldEqp.Water, 9 )"}),
          district_school_types()};
}

}  // namespace palko::reportkit

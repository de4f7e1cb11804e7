/*
 * Counts a year's secondary schools by district or state, spread over columns by category or
 * management. schools_by_district makes the joined query, counts adds a figure for each code and a
 * total, and by_category puts both into a page and a table. by_state and by_code take the report
 * from by_category and alter it before it is built, so they depend on its order: the main title
 * first and the subtitle last, the state caption first, and the serial column first. by_management
 * shares the query and the counts but lays out its own table.
 */
#include "catalogview/reports/secondary.h"

#include "reportkit/counting.h"
#include "reportkit/filters.h"
#include "reportkit/table.h"

namespace palko::reportkit {
namespace {

constexpr const char* kProfile = "Vinta_SchProfile";
constexpr const char* kSchool = "Vinta_SchProfile.SchCd";
// These three names tie the query's items to the captions, groups and columns. by_state and
// by_code also look items and columns up by them, so an item and its column have to use the same
// constant.
constexpr const char* kCode = "vinta_districts_distcd";
constexpr const char* kName = "vinta_districts_distname";
constexpr const char* kState = "vinta_states_statname";
constexpr const char* kNumberOfSchools = "N u m b e r    o f    S c h o o l s";
// A school without a category gave no response: it counts under 9.
constexpr const char* kCategory = "Nvl( SchCat, 9 )";

// One report of the family. An empty `table` means no further join, and an empty `condition` means
// that no school is left out by its answer; the reports that split or count all schools rely on
// both defaults.
struct Member {
  std::string name{};
  std::string title{};   // the plain words, on one line or two
  std::string remark{};  // a second line in the regular weight
  std::string table{};   // schools without a row in it count nowhere
  std::string condition{};
  bool table_number = false;
};

// A missing answer never counts: Nvl turns it into 2 where 1 means yes, and into 0 where the test
// is for a number or a year. The conditions name their columns without a table, so a name has to
// belong to just one of the tables joined. An entry without `.table` reads its column from the
// profile or the area tables. The two library details test library_yn as well, so a detail filled
// in for a school without a library is ignored.
const Member kMembers[] = {
    {.name = "dw_srep_sch4cwsn_dst",
     .title = "Distributions of Schools exclusively for CWSN",
     .condition = "Nvl( schcwsn, 2 ) = 1"},
    {.name = "dw_srep_schestd2006_dst",
     .title = "Distributions of Schools established since 2006",
     .condition = "Nvl( YearEstd, 0 ) >= '2006'",
     .table_number = true},
    {.name = "dw_srep_schhillyarea_dst",
     .title = "Distributions of Schools located in Hilly Area",
     .condition = "Nvl( hilly, 2 ) = 1"},
    {.name = "dw_srep_schtribalarea_dst",
     .title = "Distributions of Schools located in Tribal Area",
     .condition = "Nvl( tribal, 2 ) = 1"},
    {.name = "dw_srep_schwithac_dst",
     .title = "Distributions of Schools where Academic committee has\rbeen constituted",
     .condition = "Nvl( ac_YN, 2 ) = 1"},
    {.name = "dw_srep_schwithbank_dst",
     .title = "Distributions of Schools where SMDC has\rseperate bank account",
     .condition = "Nvl( SMDCBANK_YN, 2 ) = 1"},
    {.name = "dw_srep_schwithsbc_dst",
     .title = "Distributions of Schools where School building committee has\rbeen constituted",
     .condition = "Nvl( sbc_YN, 2 ) = 1"},
    {.name = "dw_srep_schwithsmdc_dst",
     .title = "Distributions of Schools where SMDC has been constituted",
     .condition = "Nvl( SMDC_YN, 2 ) = 1"},
    {.name = "dw_srep_schwithsmdcsip_dst",
     .title = "Distributions of Schools where SMDC has\rprepared School Improvement Plan",
     .condition = "Nvl( SMDCSIP_YN, 2 ) = 1"},
    {.name = "dw_srep_schwithbldg_dst",
     .title = "Distributions of Schools having its own building",
     .table = "Vinta_Building",
     .condition = "Nvl( building_yn, 2 ) = 1"},
    {.name = "dw_srep_schwithboundarywall_dst",
     .title = "Distributions of Schools having boundarywall",
     .table = "Vinta_Building2",
     .condition = "Nvl( boundary, 2 ) = 1"},
    {.name = "dw_srep_schwithelect_dst",
     .title = "Distributions of Schools having electricity connection",
     .table = "Vinta_Building2",
     .condition = "Nvl( electricity, 2 ) = 1"},
    {.name = "dw_srep_schwithhostelb_dst",
     .title = "Distributions of Schools having boys hostel",
     .table = "Vinta_Building2",
     .condition = "Nvl( hostel_boys, 2 ) = 1"},
    {.name = "dw_srep_schwithhostelg_dst",
     .title = "Distributions of Schools having girls hostel",
     .table = "Vinta_Building2",
     .condition = "Nvl( hostel_girls, 2 ) = 1"},
    {.name = "dw_srep_schwithindoorgames_dst",
     .title = "Distributions of Schools having facility for indoor games",
     .table = "Vinta_Building2",
     .condition = "Nvl( indoor_fac, 2 ) = 1"},
    {.name = "dw_srep_schwithinternet_dst",
     .title = "Distributions of Schools having internet connectivity",
     .table = "Vinta_Building2",
     .condition = "Nvl( internet, 2 ) = 1"},
    {.name = "dw_srep_schwithpground_dst",
     .title = "Distributions of Schools having playground",
     .table = "Vinta_Building2",
     .condition = "Nvl( playground, 2 ) = 1"},
    {.name = "dw_srep_schwithsportsmat_dst",
     .title = "Distributions of Schools having adequate sports material",
     .table = "Vinta_Building2",
     .condition = "Nvl( sports_mat, 2 ) = 1"},
    {.name = "dw_srep_schwithwater_dst",
     .title = "Distributions of Schools having drinking water",
     .table = "Vinta_Building2",
     .condition = "Nvl( water_yn, 2 ) = 1"},
    {.name = "dw_srep_schwithfurnadmin_dst",
     .title = "Distributions of Schools having Furniture for Administrative Staff",
     .table = "Vinta_Furniture",
     .condition = "Nvl( admin_fur, 2 ) = 1"},
    {.name = "dw_srep_schwithlabasst_dst",
     .title = "Distributions of Schools having Laboratory Assistants",
     .table = "Vinta_Furniture",
     .condition = "Nvl( labasst, 0 ) > 0"},
    {.name = "dw_srep_schwithlibrary_dst",
     .title = "Distributions of Schools having Library facility",
     .table = "Vinta_Furniture",
     .condition = "Nvl( library_yn, 2 ) = 1"},
    {.name = "dw_srep_schwithlibpucca_dst",
     .title = "Distributions of Schools having Library housed in pucca building",
     .remark = "(in schools having library facility)",
     .table = "Vinta_Furniture",
     .condition = "( Nvl( library_yn, 2 ) = 1 And Nvl( lib_pucca, 2 ) = 1 )"},
    {.name = "dw_srep_schwithlibrarian_dst",
     .title = "Distributions of Schools having full-time Librarian",
     .remark = "(in schools having library facility)",
     .table = "Vinta_Furniture",
     .condition = "( Nvl( library_yn, 2 ) = 1 And Nvl( librarian, 2 ) = 1 )"},
    {.name = "dw_srep_schwithintscilab_dst",
     .title = "Distributions of Schools having Integrated Science Laboratory",
     .table = "Vinta_Laboratory",
     .condition = "Nvl( int_sci_lab, 2 ) = 1"},
    {.name = "dw_srep_schwithramps_dst",
     .title = "Distributions of Schools having disabled friendly infrastructure",
     .table = "Vinta_Equipment",
     .condition = "Nvl( ramps_etc, 2 ) = 1"},
    {.name = "dw_srep_schwithtoiletd_dst",
     .title = "Distributions of Schools having urinals for Physically Challanged",
     .table = "Vinta_Toilets",
     .condition = "Nvl( urin_pc_yn, 2 ) = 1"},
    {.name = "dw_srep_schwithtoiletg_dst",
     .title = "Distributions of Schools having urinals for Girls",
     .table = "Vinta_Toilets",
     .condition = "Nvl( urin_g_yn, 2 ) = 1"},
    {.name = "dw_srep_schwithtoilett_dst",
     .title = "Distributions of Schools having urinals for Teachers",
     .table = "Vinta_Toilets",
     .condition = "Nvl( urin_tch_yn, 2 ) = 1"},
};

// The districts' schools of the year, before any count.
Query schools_by_district(const Member& member, const Filters& filters) {
  // The three area columns are keys, so the counts selected later are made for each district. The
  // arguments come from the same filters as the year and code conditions, and callers should take
  // the captions from those filters too.
  Query query{.arguments = filters.arguments(),
              .items = {text_item("Vinta_Districts.DistCd", 4).named(kCode).key(),
                        text_item("Vinta_Districts.DistName", 100).named(kName).key(),
                        text_item("Vinta_States.StatName", 100).named(kState).key()},
              .tables = {kProfile, "Vinta_Districts", "Vinta_States"},
              .conditions = filters.year_condition(kProfile),
              .sort = {kName}};
  // The inner join can only lower the counts, the total included: a school without a row in the
  // member's table drops out before the condition is tested.
  if (!member.table.empty()) query.join(kProfile, inner(member.table));
  // The first four characters of a school's code are its district and the first two its state: a
  // code that begins with 2104 belongs to district 2104 in state 21. Both are plain equalities, so
  // a school whose district or state has no row is left out of every figure.
  query.where({"SUBSTR(VINTA_SCHPROFILE.schcd,1,4) = VINTA_districts.distcd",
               "SUBSTR(VINTA_SCHPROFILE.schcd,1,2) = VINTA_states.statcd"});
  query.where(filters.code_conditions(kProfile));
  // An empty condition has to be skipped, or an empty term would go into the where clause.
  if (!member.condition.empty()) query.where({member.condition});
  filters.group_by_captions(query);
  return query;
}

// The total counts every school, those of other codes too.
Items counts(const std::string& column, const std::string& codes) {
  // "{1..5} 9" expands to 1, 2, 3, 4, 5 and 9 and gives Cat1 to Cat5, Cat9 and Tot_Cat. Take five
  // schools with the categories 1, 1, 2, none and 7: with kCategory they give Cat1 = 2, Cat2 = 1,
  // Cat9 = 1 and Tot_Cat = 5, so the columns can add up to less than the total.
  Items items;
  for (const std::string& code : expand(codes))
    items.push_back(number_item(count_equal(column, code, kSchool), "Cat" + code));
  return items + number_item("Count( " + std::string(kSchool) + " )", "Tot_Cat");
}

// Gives the main title, the remark if there is one, and the subtitle, in that order. by_state and
// by_code change the subtitle as the last element, so nothing may be added after it.
std::vector<Title> titles_of(const Member& member) {
  std::vector<Title> titles{title(member.title)};
  if (!member.remark.empty())
    titles.push_back({letter_spaced(member.remark), {.points = kTitleFont.points}, 92});
  // Has to be worked out before the subtitle is added, since from then on there are at least two
  // titles. A remark or a line break in the title counts as a second line: the title then starts
  // at 27, and the subtitle moves down from 124 to 176.
  const bool two_lines = titles.size() > 1 || member.title.find('\r') != std::string::npos;
  if (two_lines) titles.front().y = 27;
  titles.push_back({"( B y    S c h o o l    C a t e g o r y    -    S t a t e   L e v e l  )", kBold,
                    two_lines ? 176 : 124});
  return titles;
}

// `split` is a further key, selected after the caption.
TableReport by_category(const Member& member, const Items& split = {}) {
  // The category is no filter here because the categories are the columns. The same filters serve
  // the query and the captions, so the two agree on the arguments.
  constexpr Filters kFilters{.category = false};
  CaptionLine captions = CaptionLine{state_caption("State :", kState)} + kFilters.captions();
  // `split` is a further key and so gives a line for each district and value. The figures below
  // find their counts by alias, so the codes expanded here and the columns "cat1" to "cat5" and
  // "cat9" have to change together.
  return {
      .name = member.name,
      .query = schools_by_district(member, kFilters).select(split).select(counts(kCategory, "{1..5} 9")),
      .page = {.titles = titles_of(member),
               .captions = {captions},
               .captions_y = 272,
               .table_number = {.x = 2817, .hidden = !member.table_number},
               .footer = {.height = 97}},
      .table = {.columns = Columns{serial(93), label("Districts", kName, 832)} +
                           under("School categories",
                                 {figure("Secondary\rOnly", "cat1", 244),
                                  figure("Higher\rSecondary\ronly", "cat2", 243),
                                  figure("Intermediate/\rJunior\rcollege", "cat3", 311),
                                  figure("Degree college\rwith +2 level", "cat4", 330),
                                  figure("Post graduate\rcollege with\r+2 level and +3 level", "cat5", 463),
                                  figure("No\rResponse", "cat9", 234)}) +
                           figure("Total\rSchools", "tot_cat", 316),
                .summary = total_line("All Districts"),
                .left = 46,
                .headings_height = 284,
                .summary_height = 77}};
}

TableReport all_schools(std::string name) {
  // The member has no title, but titles_of still makes an entry for it, so the first title exists
  // and keeps its style and place when its content is put in. With neither a table nor a
  // condition, the counts take in the schools that the common query finds.
  TableReport report = by_category({.name = std::move(name), .table_number = true});
  report.page.titles.front().content = kNumberOfSchools;
  return report;
}

// Turns the district report into one with a line for each state. The tables and joins stay as they
// are, so a school still needs a district row to be counted.
Definition by_state() {
  TableReport report = all_schools("dw_srep_schbycat_state");
  // With the district's code and name left in as keys, a state would give one line for each of its
  // districts. The sort has to change as well, since it names a column that is no longer selected.
  std::erase_if(report.query.items,
                [](const Item& item) { return item.column.name == kCode || item.column.name == kName; });
  report.query.sort = {kState};
  report.page.titles.back().content =
      "( B y    S c h o o l    C a t e g o r y    -    N a t i o n a l      L e v e l  )";
  // The first caption is the state's, which would be wrong over a table of many states; the other
  // captions stay.
  CaptionLine& captions = report.page.captions.front();
  captions.erase(captions.begin());
  // The column is used without a test, so by_category has to keep a column whose value is kName.
  // The old width is read before the column is replaced, so the state names take over its 832
  // units.
  Column& names = *find_column(report, kName);
  names = label("State", kState, names.width);
  report.table.summary = total_line("All States");
  return report.build();
}

// Gives each district a heading line, under it a line for each value of `code`, and then a total.
// The member needs the table that holds the code, since by_category joins no other. Schools
// without a value still count and share a line of their own.
Definition by_code(const Member& member, const Item& code, const Content& heading) {
  TableReport report = by_category(member, {code.key()});
  // Comes after the district's name, so a district's lines stay together and run in the order of
  // the codes.
  report.query.sort.push_back(code.column.name);
  report.page.titles.back().y = 152;
  Columns& columns = report.table.columns;
  // The serial number is blanked but its column stays, so the others keep their places. The name's
  // column then shows the code, because the district's name moves to the heading line.
  columns.front().value.clear();
  *find_column(report, kName) = label(heading, code.column.name, 832);
  report.table.groups = {{.key = kCode, .header = {{value_of(kName)}}, .trailer = TotalLine{}}};
  return report.build();
}

// Neither category nor management is a filter here. SchMgt is counted without Nvl, so a school
// with no management shows up in the total alone, whereas by_category gives schools without a
// category a column of their own.
Definition by_management() {
  constexpr Filters kFilters{.category = false, .management = false};
  Query query = schools_by_district({}, kFilters).select(counts("SchMgt", "{1..9}"));
  query.sort = {kCode};
  Columns managements;
  // The headings stand in the order of the codes: the list's size before each addition, plus 1,
  // makes "cat1" for the first and "cat9" for the ninth. A heading moved or added would label
  // another code's counts, and the number of headings has to match the "{1..9}" above.
  for (const char* heading :
       {"Dept. of\rEducation", "Local\rbody", "Tribal Welfare\rDepartment", "Social Welfare\rDepartment",
        "Public\rSector", "State/UT\rGovt.", "Pvt. Body\rTrusts/NGO", "Qeld / KVS\r/ NVS etc.", "Others"})
    managements.push_back(figure(heading, "cat" + std::to_string(managements.size() + 1), 320));
  return TableReport{
      .name = "dw_srep_schbymgt_dst",
      .query = query,
      .page = {.titles =
                   {{kNumberOfSchools},
                    subtitle("( B y    S c h o o l    M a n a g e m e n t    -    S t a t e   L e v e l  )")},
               .captions = {CaptionLine{state_caption("State :", kState)} + kFilters.captions()},
               .footer = {.height = 93}},
      .table = {.columns = Columns{serial(93), label("District Name", kName, 832)} +
                           under("School Managements", managements) + figure("All\rSchools", "tot_cat", 288),
                .summary = total_line("All Districts"),
                .left = 183,
                .headings_height = 260,
                .summary_height = 77}}
      .build();
}

}  // namespace

std::vector<Definition> secondary_reports() {
  // The two code lists number their types differently: Kuchcha is 3 for buildings but 2 for
  // boundary walls, so neither list can serve for the other.
  std::vector<Definition> all{
      all_schools("dw_srep_schbycat_dst").build(), by_state(), by_management(),
      by_code({.name = "dw_srep_schbybldtype_dst",
               .title = "Distributions of Schools by type of building",
               .table = "Vinta_Building"},
              text_item("Vinta_Building.BldType", 1)
                  .coded("Pucca\t1/Partially Pucca\t2/Kuchcha\t3/Tent\t4/Others\t5/"),
              "Building Type"),
      by_code(
          {.name = "dw_srep_schbybndrywalltype_dst",
           .title = "Distributions of Schools by type of boundarywall",
           .table = "Vinta_Building2"},
          text_item("Vinta_Building2.Boundary_Type", 1)
              .coded(
                  "Pucca\t1/Kuchcha\t2/Partially Pucca\t3/Pucca but broken\t4/Barbed Wire Fence\t5/Green Fence\t6/Does not exist\t7/"),
          "Type of\rBoundary wall")};
  // A new entry in kMembers becomes a report here without further code, after the five that are
  // built by hand.
  for (const Member& member : kMembers) all.push_back(by_category(member).build());
  return all;
}

}  // namespace palko::reportkit

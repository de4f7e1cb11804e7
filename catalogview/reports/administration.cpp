/*
 * Builds two tabular views, on the state of the compilations and on the database's own tables, and
 * four pick lists for choosing an area or a school. The tabular views place their header objects
 * themselves and leave the columns to `lay_out_table`. The pick lists all go through `pick_list`,
 * which pairs each item of a query with a heading; `area_list` first derives that query from a
 * short description, and the school list replaces the statement afterwards.
 */
#include "catalogview/reports/host_views.h"
#include "reportkit/member.h"
#include "reportkit/table.h"

namespace palko::reportkit {
namespace {

Definition compilation_status() {
  // The coded items hold pairs of text and code, so process 1 reads "School reports compilation"
  // and a `data_modified` of 0 reads "No".
  const Query query{
      .items = {decimal_item("Orva2k_Process.process_id")
                    .coded("School reports compilation\t1/Village reports compilation\t2/"),
                text_item("Orva2k_Process.ac_year", 7), date_item("Orva2k_Process.process_date"),
                decimal_item("Orva2k_Process.data_modified").coded("Yes\t1/No\t0/")},
      .tables = {"Orva2k_Process"}};
  Definition status = define("dw_rpt_compilation", query);
  // Sorting by process first keeps the years of one process together, which the group on
  // `process_id` needs to give each process a single heading.
  status.statement =
      structured(query, {.order = {{"Orva2k_Process.process_id"}, {"Orva2k_Process.ac_year"}}});
  Table table{
      .columns = {label("Process\rname", "", 692), label("Academic\ryear", "ac_year", 300, Align::Centre),
                  label("Date of \rprocessing", "process_date", 600, Align::Centre),
                  label("Data modified\rafter compilation", "data_modified", 450, Align::Centre)},
      .groups = {{.key = "process_id", .header = {{value_of("process_id")}}}},
      .left = 522};
  building(status.name, [&] { find_column(table.columns, "process_date")->format = "dd/mmm/yyyy hh:mm:ss"; });
  status.header.objects = {
      object(status, "O r v a 2 0 0 1 - D a t a  c o m p i l a t i o n   s t a t u s", {522, 40, 2130, 73},
             {kTitleFont, Align::Centre}),
      object(status, "As on:", {1050, 140, 190, kLineHeight}),
      object(status, value_of("today()"), {1250, 140, 900, kLineHeight}, {}, "dd-mmmm-yyyy hh:mm:ss AM/PM")};
  lay_out_table(status, table, 230);
  status.footer = footer_band({.page_number = false, .report_code = "[ COMPILESTATUS ]"}, table.span());
  return status;
}

Definition database_structure() {
  // `User_Objects` supplies the object's type, and the type test keeps tables and views only. In
  // `Like`, the underscore stands for any one character, and the match is case-sensitive: a name
  // must begin with PALKO in capitals and have at least one more character.
  Definition structure =
      define("dw_rep_dbstruinfo",
             {.items = {text_item("Table_Name", 30), text_item("Object_Type", 18),
                        text_item("Column_Name", 30), text_item("Data_Type", 106), number_item("Data_Length"),
                        number_item("Data_Precision"), text_item("Nullable", 1)},
              .tables = {"User_Tab_Columns", "User_Objects"},
              .conditions = {"Table_Name = Object_Name", "Substr( Upper( Table_Name ), 1, 5 ) = 'PALKO'",
                             "Object_Name Like 'PALKO_%'", "Object_Type In ( 'TABLE', 'VIEW' )"}});
  const Table table{
      .columns = {label("Object/Table Name", "", 800), label("Column Name", "column_name", 850),
                  label("Data Type", "data_type", 450), label("Length", "data_length", 261),
                  label("Precision", "data_precision", 261), label("NULL [ Y / N ]", "nullable", 400)},
      .groups = {{.key = "table_name",
                  .header = {{value_of("object_type"), 200, kPlain}, {value_of("table_name")}}}},
      .headings_height = 90};
  // Taken from the table, so the title and the date stay as wide as the columns when a width
  // changes.
  const auto [left, right] = table.span();
  // A copy, so the smaller or larger size set here does not reach other users of `kBanner`.
  report::Style banner = kBanner;
  banner.font.points = 12;
  structure.header.objects = {
      object(structure, "Database Structure - Tables, Columns, Data Type, Length and Constraint",
             {left, 20, right - left, 89}, banner),
      object(structure, value_of("'As on : ' + String( today(), 'DD-mmm-yyyy' )"),
             {left, 125, right - left, kLineHeight}, {kPlain, Align::Centre})};
  lay_out_table(structure, table, 200);
  return structure;
}

// The first item is the code and the others are names.
Definition pick_list(const char* name, const Query& query, const std::vector<Content>& heads,
                     const Font& font) {
  return building(name, [&] {
    Definition list = define(name, query);
    list.background = report::kSilver;
    list.header.height = 81;
    list.detail.height = 69;
    // The loop reads headings and result columns by the same index, so the two lists must be
    // equally long.
    check_as_many(heads.size(), "headings", list.columns.size(), "result columns");
    int x = 10;
    for (size_t i = 0; i < heads.size(); ++i) {
      // The code's cell is narrow and the names' cells are wide: the first starts at 10, the
      // second at 360 plus one gap, the third at 1460 plus two gaps.
      const int width = i == 0 ? 350 : 1100;
      list.header.objects.push_back(object(list, heads[i], {x, 10, width, 61},
                                           {.font = kScreenFont, .align = Align::Centre, .border = 5}));
      list.detail.objects.push_back(object(list, value_of(list.columns[i].name), {x, 6, width, kLineHeight},
                                           {font, i == 0 ? Align::Centre : Align::Left}));
      x += width + kCellGap;
    }
    return list;
  });
}

// Filled by position in `administration_views`, so the order of the fields matters and new ones
// belong at the end with a default.
struct AreaList {
  const char *name, *table;
  // The start of both column names: "dist" gives `distcd` and `distname`.
  std::string stem;
  int code_width;
  const char *code_head, *name_head;
  std::string parent{};  // the argument that holds the code of the area above
  int parent_width = 0;
  Font font = kScreenFont;
};

// An area belongs to its parent when its code begins with the parent's code. For blocks the
// condition is `Substr( blkcd, 1, 4 ) = :TDistCd`, so block 010203 is listed for district 0102.
// Without a parent, as for districts, the list has neither argument nor condition and shows the
// whole table.
Definition area_list(const AreaList& list) {
  const std::string code = list.stem + "cd", name = list.stem + "name";
  Query query{.items = {text_item(code, list.code_width), text_item(name, 35)},
              .tables = {list.table},
              .sort = {name}};
  if (!list.parent.empty()) {
    query.arguments = {{list.parent}};
    query.where({"Substr( " + code + ", 1, " + std::to_string(list.parent_width) + " ) = :" + list.parent});
  }
  return pick_list(list.name, query,
                   {Content(list.code_head).named("cl_code_t"), Content(list.name_head).named("cl_name_t")},
                   list.font);
}

// `TBlkCd` is compared with the first two characters of the older school code here, not with six
// as in the cluster list. A school or village whose `InitYear` equals `GYear` is still included.
Definition older_school_list() {
  const Query query{.arguments = {{"TBlkCd"}, {"GYear"}},
                    .items = {text_item("Orva2k_School.SchCode", 7), text_item("Orva2k_School.SchName", 35),
                              text_item("Orva2k_Village.VilName", 35)},
                    .tables = {"Orva2k_School", "Orva2k_Village"},
                    .sort = {"schcode"}};
  // `pick_list` supplies the columns and cells from the plain query, which has no join condition;
  // the statement assigned below brings the join and the filters, and must keep the same items.
  Definition list = pick_list(
      "dw_rpt_schoollist", query,
      {Content("School Code").named("schcode_t"), Content("School Name").named("schname_t"), "Village Name"},
      kPlain);
  // The condition on the village's year drops the schools that the outer join would keep.
  list.statement = structured(
      query,
      {.joins = {{"Orva2k_School.VilCode", "Orva2k_Village.VilCode", report::StructuredSelect::Outer::Right}},
       .conditions = {{"Substr( Orva2k_School.SchCode, 1, 2 )", "=", ":TBlkCd"},
                      {"Orva2k_School.InitYear", "<=", ":GYear"},
                      {"Orva2k_Village.InitYear", "<=", ":GYear"}}});
  return list;
}

}  // namespace

std::vector<Definition> administration_views() {
  return {compilation_status(),
          database_structure(),
          area_list({"dw_rpt_distlist", "Palko_District", "dist", 4, "District Code", "District Name"}),
          area_list({"dw_rpt_blklist", "Palko_Block", "blk", 6, "Block Code", "Block Name", "TDistCd", 4}),
          area_list({"dw_rpt_clusterlist", "Palko_Cluster", "clu", 10, "Code", "Cluster Name", "TBlkCd", 6,
                     kPlain}),
          older_school_list()};
}

}  // namespace palko::reportkit

/*
 * Builds the graph reports in two ways that meet in graph_report(). district_graph() borrows the
 * query of district_report() and plots one of its figures by district. code_graph() writes its own
 * query, which counts schools by category or by management, whichever its filters leave out.
 * graph_report() then lays out titles and captions and gives the graph the rest of the page.
 */
#include "cardcalc/reports/graphs.h"

#include "reportkit/district.h"

namespace palko::reportkit {
namespace {

using report::Graph;
using report::GraphKind;

Definition graph_report(const char* name, const Query& query, Graph graph, Page page) {
  constexpr Span kSpan{119, 4760};
  constexpr int kBottom = 2900;
  Definition definition = define(name, query);
  page.table_number.text = "Table No. : ";
  page.footer.height = 0;
  // lay_out_page() puts its objects into the header and returns how far down they reach, so the
  // graph can start a line below.
  const int top = lay_out_page(definition, page, kSpan) + kLineHeight;
  // Has to follow the layout: the objects move to the text layer, and the header is then emptied
  // so that it takes no room of its own.
  definition.text_layer.objects = std::move(definition.header.objects);
  definition.header = {};
  // The box runs from `top` down to kBottom: with `top` at 500 it is 2400 high and 4760 - 119 =
  // 4641 wide.
  graph.box = {kSpan.left, top, kSpan.right - kSpan.left, kBottom - top};
  graph.title_font = {.points = 12, .weight = 700};
  definition.graph_layer.objects = {{.kind = graph, .name = "gr_1"}};
  definition.background = report::kBlack;
  return definition;
}

Caption area_caption() { return {"Rural / Urban : ", value_of(kAreaCaption)}; }
Caption year_text() { return {.label = value_of("'Year : ' + TYear"), .width = 500, .stretches = false}; }

Definition district_graph(const char* name, Graph graph) {
  Query query = district_report({.status = {}}).query;
  // Relies on the district's name being the second item of that query. One assignment sets both
  // the column's name and the graph's category, so the two can't differ.
  query.items[1].column.name = graph.category = "district_name";
  query.sort = {};
  // The last caption is blank and as wide as the year's, which keeps the two lines in step.
  return graph_report(name, query, graph,
                      {.captions = {{state_caption("State "), area_caption(), year_text()},
                                    {{"Category ", value_of(kCategoryCaption)},
                                     {"Management ", value_of(kManagementCaption)},
                                     {.width = 500, .stretches = false}}},
                       .captions_y = 180});
}

// A code of the register, by which schools are counted or chosen.
struct Code {
  // `column` also forms the code table's name and key: SchCat leads to Palko_SchCat and SchCat_Id.
  // `caption` and `count` name query columns, while `words` is printed.
  std::string column, caption, words, count;
};
const Code kCategory{"SchCat", kCategoryCaption, "School Category", "cSchByCat"};
const Code kManagement{"SchMgt", kManagementCaption, "School Management", "cSchByMgt"};

// The code that `filters` leaves out is the one that the schools are counted by.
Definition code_graph(const char* name, GraphKind kind, const Filters& filters, const char* level) {
  // With `.category = false` the schools are counted by category and the management is the filter
  // shown above the graph; otherwise it is the other way round.
  const Code& counted = filters.category ? kManagement : kCategory;
  const Code& chosen = filters.category ? kCategory : kManagement;
  const std::string table = "Palko_" + counted.column;
  Query query{
      .arguments = filters.arguments(),
      .tables = {kRegister, "Palko_District", table},
      .conditions = {"Palko_KeyVar.DistCd = Palko_District.DistCd",
                     "Palko_KeyVar." + counted.column + " = " + table + "." + counted.column + "_Id"}};
  // Takes the captions of the default filters, not of `filters`, because the counted code's
  // caption labels the graph's categories although it isn't a filter here.
  for (const Item& caption : Filters{}.caption_items()) query.select({caption.key()});
  query.select({state_name_item()});
  // Without a year argument the rows are split by year, and the graph below draws ac_year as its
  // series.
  if (!filters.year) query.select({text_item("Palko_KeyVar.Ac_Year", 7).key()});
  // The count has to remain the last item: the graph takes its values from query.items.back().
  query.select({number_item("Count( Palko_KeyVar.SchCd )", counted.count)})
      .where(filters.year_condition(kRegister) + filters.code_conditions(kRegister));
  filters.look_up_captions(query);

  // The year is chosen but not shown.
  const CaptionLine captions{
      state_caption("State : "), area_caption(), {chosen.words + " : ", value_of(chosen.caption), 1700}};
  return graph_report(name, query,
                      {.kind = kind,
                       .title = "Schools by " + counted.words,
                       .category = counted.caption,
                       .values = query.items.back().column.name,
                       .series = filters.year ? "" : "ac_year",
                       .category_label = counted.words,
                       .value_label = "Number of Schools"},
                      {.titles = {subtitle(level)}, .captions = {captions}, .captions_y = 140});
}

}  // namespace

std::vector<Definition> graph_reports() {
  return {district_graph("dw_rep_sch_dst_grp", {.title = "Number of Schools",
                                                .values = "schools",
                                                .category_label = "Districts",
                                                .value_label = "Total Schools"}),
          district_graph("dw_rep_cls_dst_grp", {.title = "Number of Classrooms",
                                                .values = "total_classrooms",
                                                .category_label = "Category",
                                                .value_label = "Value"}),
          code_graph("dw_rep_schbycat_dst_grp", GraphKind::Slices, {.category = false}, "( State Level )"),
          code_graph("dw_rep_schbymgt_dst_grp", GraphKind::Slices, {.management = false}, "( State Level )"),
          code_graph("dw_rep_schbycatmgt_dst_grp", GraphKind::Bars, {.year = false, .management = false},
                     "( State Level - All Districts)")};
}

}  // namespace palko::reportkit

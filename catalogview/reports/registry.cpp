/*
 * Defines the host's lists of reports and the two guides that mark with stars what each report can
 * be run for. Each definition starts from registry(), the common query on a table of reports,
 * which small helpers extend with the category number, a range of codes or a column for each flag.
 * The query goes through define(), and title_list, printable_list or guide then fills in the
 * bands. Most of the definitions also replace their statement with the structured notation, and
 * there the conditions have to be stated again, because structured() takes only the tables,
 * arguments and items from the query.
 */
#include "catalogview/reports/host_views.h"
#include "reportkit/table.h"

namespace palko::reportkit {
namespace {

using report::ArgumentType;
using report::Style;

// The items carry the table's name, while the sort, the conditions and the columns go by the bare
// names. A caller can therefore put another table in without touching them.
Query registry(const std::string& table, int category_width = 40, int title_width = 60) {
  return {.items = {text_item(table + ".rep_category", category_width), decimal_item(table + ".rep_code"),
                    text_item(table + ".rep_title", title_width), text_item(table + ".rep_desc", 254),
                    decimal_item(table + ".rep_arg")},
          .tables = {table},
          .sort = {"rep_code", "rep_title"}};
}

// Both ends are inclusive: a range from 50 to 80 takes codes 50 and 80 too. The arguments are
// assigned, not added, so a query that already has arguments loses them here.
Query in_code_range(Query query) {
  query.arguments = {{"R_Code_Start", ArgumentType::Number}, {"R_Code_End", ArgumentType::Number}};
  return query.where({"rep_code >= :R_Code_Start", "rep_code <= :R_Code_End"});
}

// Needs a query that has been through in_code_range, since structured() takes the two arguments
// from it. The conditions are written out a second time here, so a change to the range has to be
// made in both places.
std::string structured_in_code_range(const Query& query) {
  return structured(query,
                    {.conditions = {{"rep_code", ">=", ":R_Code_Start"}, {"rep_code", "<=", ":R_Code_End"}}});
}

// Puts rep_cat first in the sort as well as in the items. The sort brings the rows of a category
// together, which the lists that group by rep_cat need: otherwise one category could head several
// groups.
Query analytical_registry() {
  Query query = registry("Palko_R_AnaRepInfo");
  query.items.insert(query.items.begin(), decimal_item("Palko_R_AnaRepInfo.rep_cat"));
  query.sort.insert(query.sort.begin(), "rep_cat");
  return query;
}

// A list to choose a title from, under the categories.
Definition title_list(const char* name, const Query& query, const char* key, const Style& heading) {
  Definition list = define(name, query);
  list.header.height = list.footer.height = list.summary.height = 1;
  // The group breaks on `key` but shows rep_category, so a list can group by the number and still
  // head each group with the words.
  list.groups = {
      {key,
       {.height = 73,
        .objects = {object(list, value_of("rep_category"), {10, 8, 1559, kLineHeight}, heading)}}}};
  list.detail.height = 69;
  return list;
}

Definition report_titles() {
  const Query query = in_code_range(registry("Palko_R_RepInfo"));
  Definition list = title_list("dw_rep_opt", query, "rep_category",
                               {kBoldScreenFont, Align::Justify, report::kBlue, report::kWhite, true});
  list.statement = structured_in_code_range(query);
  // The title is indented by 50 units under its category, and both end at 1569: 60 + 1509 and 10 +
  // 1559.
  list.detail.objects = {object(list, value_of("rep_title"), {60, 6, 1509, kLineHeight}, {kScreenFont})};
  return list;
}

Definition analytical_titles() {
  Query query = analytical_registry();
  query.arguments = {{"RepCat", ArgumentType::Number}};
  Definition list = title_list("dw_rep_optanarep", query, "rep_cat", {kBold, Align::Left, report::kBlue});
  // RepCat takes effect here: the query declares the argument but has no condition on it, so
  // without this clause the list wouldn't be narrowed to one category.
  list.statement = structured(query, {.conditions = {{"rep_cat", "=", ":RepCat"}}});
  list.detail.objects = {object(list, value_of("rep_code"), {10, 6, 87, kLineHeight},
                                {kPlain, Align::Right, report::kRed, report::kWhite, true}),
                         object(list, value_of("rep_title"), {120, 6, 1509, kLineHeight})};
  return list;
}

// The statement has no condition, so with an empty filter the list holds the whole table. Only the
// filter sets the checklist apart from the full list.
Definition printable_list(const char* name, std::string filter = {}) {
  const Query query = analytical_registry();
  Definition list = define(name, query);
  list.statement = structured(query);
  list.filter = std::move(filter);
  const Table table{
      .columns = {label({}, "rep_code", 160, Align::Right), label({}, "rep_title", 2880),
                  label({}, "rep_arg", 300, Align::Right)},
      .groups = {{.key = "rep_cat",
                  .header = {{value_of("rep_cat"), 100, kBold, Align::Right},
                             {value_of("rep_category"), 0, kBold, Align::Left, report::kBlue}}}},
      .left = 19};
  lay_out_table(list, table, 0);
  list.header = {
      .height = 105,
      .objects = {
          object(list,
                 "D e t a i l s   o f   A n a l y t i c a l   R e p o r t s   w i t h   A r g u m e n t s",
                 {19, 16, 3406, 73}, kBanner),
          horizontal_rule(19, 3425, 100)}};
  // The note ends at 19 + 3080 = 3099, and the date runs from 3105 to 3425, where the header's
  // rule ends too.
  list.footer = {
      .height = 85,
      .objects = {
          object(list,
                 "[ Arguments: 1st = Level (State, District), 2nd = Year, 3rd = Management, 4th = Category, "
                 "5th = Rural/Urban ] [1 - On, 2 - Off]",
                 {19, 16, 3080, kLineHeight}, {kBold}),
          object(list, value_of("today()"), {3105, 16, 320, kLineHeight}, {kPlain, Align::Right},
                 "dd-mmm-yyyy")}};
  return list;
}

// Tests a column against a list of values: "1,4" with the form '$' on rlevel gives "( rlevel = '1'
// or rlevel = '4' )". The outer brackets matter, because callers join the result to other
// conditions with "and", which binds more tightly than "or".
std::string one_of(const std::string& column, const std::string& values, const std::string& form = "$") {
  return "( " + listed(expand("{" + values + "}"), column + " = " + form, " or ") + " )";
}

// Takes the codes below 9 in category 0 and the listed codes in categories 1 to 3; a row of
// another category fails the filter. A range stands for each of its codes, so 14..16 tests 14, 15
// and 16. Both columns are numbers, hence the values without quotes.
std::string checklist_filter() {
  return "( rep_cat = 0 and rep_code < 9 ) or ( rep_cat = 1 and " +
         one_of("rep_code", "1,2,10,12,14..16,20..29,36,50,53,56,57,64,65") + " ) or ( rep_cat = 2 and " +
         one_of("rep_code", "1,10,13,17,31,35,36") + " ) or ( rep_cat = 3 and " +
         one_of("rep_code", "1,5..8,14,18..20") + " )";
}

// One column for each of the first digits of `rep_arg`.
Query with_flags(Query query, const char* flags) {
  // A flag's place in the list is its place in `rep_arg`: with "RLevel Year Mgt Cat", Mgt is the
  // third digit. Reordering the words would make the marks read the wrong digits. The count goes
  // up before use, as Substr counts from 1.
  int digit = 0;
  for (const std::string& flag : expand(flags)) {
    query.select(
        {text_item("Substr( rep_arg, " + std::to_string(++digit) + ", 1 )", 1, flag).coded("\t1/\t2/")});
  }
  return in_code_range(query);
}

// The flags are cut out as text, so the level codes are compared in quotes, unlike the numbers in
// the checklist's filter.
std::string at_level(const char* levels) { return one_of("rlevel", levels, "'$'"); }

Column mark(const char* heading, const std::string& condition, int width) {
  Column column = label(heading, "If( " + condition + ", '*', '' )", width, Align::Centre);
  column.font = kBold;
  return column;
}

// What sets the two guides apart. Each letter is put straight before the rest of its word, so "S"
// gives "S c h o o l" and "s" gives "s c h o o l".
struct GuideStyle {
  const char* brand;
  std::string school, village;  // the titles' first letters
  Font subtitle;
  report::Colour category;
};

// rep_code decides both title lines: 49 reads as school and single year, 50 to 80 as school and
// time series, and 81 or more as village with an empty second line.
Definition guide(const char* name, const Query& query, Table table, const GuideStyle& style) {
  Definition guide = define(name, query);
  const Font title_font{.face = "MS Sans Serif", .points = 10, .weight = 700};
  // Ends with the quote that closes the text opened in each branch of the If, so it has to come
  // last there.
  const std::string rest = "   r e p o r t s   g e n e r a t i o n   g u i d e'";
  const auto [left, right] = table.span();
  // The title lines are placed from the table's middle, so they follow a change of column widths.
  // The brand's box ends at middle - 650 and the title starts at middle - 570, which leaves 80
  // units between them.
  const int middle = (left + right) / 2;
  guide.header.objects = {
      object(guide, Content("Stat_t").named("stat_t"), {1, 1, 10, 9}),
      // The title keeps a word's space from the brand, which ends flush right.
      object(guide, style.brand, {middle - 1150, 40, 500, 73}, {title_font, Align::Right}),
      object(guide,
             value_of("If( rep_code > 80, '" + style.village + " i l l a g e" + rest + ", '" + style.school +
                      " c h o o l" + rest + " )"),
             {middle - 570, 40, 1900, 73}, {title_font}),
      object(
          guide,
          value_of(
              "If( rep_code < 50, '( S i n g l e   y e a r )', If( rep_code <= 80, '( T i m e   s e r i e s )', '' ) )"),
          {left, 128, right - left, kLineHeight}, {style.subtitle, Align::Centre})};
  table.groups = {{.key = "rep_category",
                   .header = {{value_of("rep_category"), 0, kBoldScreenFont, Align::Left, style.category}}}};
  lay_out_table(guide, table, 220);
  guide.footer = footer_band({.report_code = "[ REPGUIDE ]"}, table.span());
  return guide;
}

// A level code can mark several columns: 1, 2 and 3 mark State, District and Block alone, 4 marks
// State and District, 5 District and Block, and 6 all three.
Definition generation_guide() {
  return guide(
      "dw_rep_status_main", with_flags(registry("Palko_R_RepInfo"), "RLevel Year Mgt Cat rur"),
      {.columns = {label("Report  ", "rep_title", 1011), mark("State\r level", at_level("1,4,6"), 170),
                   mark("District\rlevel", at_level("2,4,5,6"), 190),
                   mark("Block\rlevel", at_level("3,5,6"), 170), mark("School\rmanagement", "mgt = '1'", 340),
                   mark("School\rcategory", "cat = '1'", 240), mark("School\rrural/urban", "rur = '1'", 290)},
       .left = 503},
      {"O r v a @ S  ", "s", "v", kBoldScreenFont, report::kBlue});
}

// The level codes differ from those of generation_guide: 1 is District, 2 Block, 4 School, and 5
// both District and Block. With level 5, mgt 1 and cat 2, the stars stand under Level and School
// management for District and Block, and School category stays empty.
Definition older_generation_guide() {
  const auto level = [](const char* heading, const char* codes) {
    const std::string runs = at_level(codes);
    return under(heading, {mark("Level", runs, 150), mark("School\rmanagement", runs + " and mgt = '1'", 320),
                           mark("School\rcategory", runs + " and cat = '1'", 220)});
  };
  const Query query = with_flags(registry("Orva2k_RepInfo", 20, 40), "RLevel Year Mgt Cat");
  Definition older =
      guide("dw_rep_status", query,
            {.columns = Columns{label("Report  ", "rep_title", 951)} + level("District", "1,5") +
                        level("Block", "2,5") + level("School", "4"),
             .left = 115},
            {"O r v a @ S", "S", "V", kScreenFont, report::kDarkRed});
  older.statement = structured_in_code_range(query);
  // The flags end before the table, so that they don't cover the title.
  older.detail.objects.push_back(object(older, value_of("rep_arg"), {1, 8, 112, kLineHeight}));
  return older;
}

}  // namespace

std::vector<Definition> registry_views() {
  std::vector<Definition> all{report_titles(),
                              analytical_titles(),
                              printable_list("dw_rep_optanarep_4print"),
                              printable_list("dw_rep_optanarep_checklist", checklist_filter()),
                              generation_guide(),
                              older_generation_guide()};
  for (Definition& view : all) view.background = report::kNoPageFill;
  return all;
}

}  // namespace palko::reportkit

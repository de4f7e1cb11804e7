/*
 * Builds tables that set the previous year's figure beside the current year's, by district or by
 * block. A list of Pair values drives both halves of a report: items_of turns it into query items
 * and columns_of into table columns, and the two meet through the lower-cased aliases. The
 * enrolment and teacher reports go through summary_comparison, which first works out figures per
 * school in a view. The key variable reports count distinct codes straight from
 * key_variable_query.
 */
#include "reportfamilies/comparison.h"

#include "platform/runtime/text.h"
#include "reportfamilies/key_variables.h"
#include "reportkit/district.h"

namespace palko::reportkit {
namespace {

const std::vector<report::Argument> kYears = {{"Current_Year"}, {"Prev_Year"}};

enum class Aggregate { Sum, Count };

// The order of the members matters: previous_alias takes its default from alias, which is
// initialised before it. "Schools" gives "Schools_PrevYear"; a pair whose result column is named
// otherwise passes its own name.
struct Pair {
  std::string heading;  // empty: the pair is fetched, but not in the table
  std::string alias;
  std::string source;
  Aggregate aggregate = Aggregate::Sum;
  std::string previous_alias = alias + "_PrevYear";
};
using Pairs = std::vector<Pair>;

// The year is chosen inside the aggregate, so one pass over the schools gives both.
Item figure_of_year(const Pair& pair, const std::string& year_column, const char* year, std::string alias) {
  // Decode without a default yields null for a row of another year, and both Sum and Count skip
  // nulls, so such a row adds nothing to this figure.
  const std::string chosen = "Decode( " + year_column + ", " + year + ", " + pair.source + " )";
  return number_item(
      pair.aggregate == Aggregate::Sum ? sum_or_zero(chosen) : "Count( Distinct " + chosen + " )",
      std::move(alias));
}

Items items_of(const Pairs& pairs, const std::string& year_column) {
  Items previous, current;
  for (const Pair& pair : pairs) {
    previous.push_back(figure_of_year(pair, year_column, ":Prev_Year", pair.previous_alias));
    current.push_back(figure_of_year(pair, year_column, ":Current_Year", pair.alias));
  }
  return previous + current;
}

Columns columns_of(const Pairs& pairs, int width) {
  Columns columns;
  for (const Pair& pair : pairs) {
    if (pair.heading.empty()) continue;
    columns =
        columns + under(pair.heading, {figure(value_of("Prev_Year"), to_lower(pair.previous_alias), width),
                                       figure(value_of("Current_Year"), to_lower(pair.alias), width)});
  }
  return columns;
}

// The sources of the pairs are figures of one school in the analytical summary.
TableReport summary_comparison(const char* name, const char* words, Pairs pairs) {
  DistrictReport schools{.filters = kTimeSeries, .school_items = {}};
  // The source is used twice, so the order matters: first as the per-school expression inside the
  // view, then replaced by a reference to the view's column. For boys, added("Enr_B") becomes
  // Total_Boys in the view, and the outer query adds up that column. The view can be built only
  // after this loop has filled school_items.
  for (Pair& pair : pairs) {
    schools.school_items.push_back(number_item(pair.source, pair.alias));
    pair.source = std::string(kSchoolView) + "." + pair.alias;
  }
  // The outer join keeps a district that has no school rows in the view.
  Query query{.arguments = kYears + schools.filters.arguments(),
              .items = {district_code_item(), district_name_item(), state_name_item()},
              .tables = {"Palko_District", school_view(schools).as_view(kSchoolView)},
              .conditions = {"palko_district.distcd = AnaRepByMCR.distcd(+)"},
              .sort = {kDistrictName}};
  schools.filters.group_by_captions(query);
  query.select(items_of(pairs, "AnaRepByMCR.Ac_Year"));
  return {
      name,
      query,
      {.titles = {title(words)}, .captions = {{state_caption("State Name :")}, schools.filters.captions()}},
      district_table(columns_of(pairs, 308))};
}

Pair schools_pair() { return {"Schools", "Schools", "Palko_R_AnaRepByMCR.SchCd", Aggregate::Count}; }

enum class By { Sex, Stage };

// Headings of the other breakdown become empty, so its pairs are fetched but get no column.
// By::Stage needs Stages::With: the table it rebuilds refers to the stage figures, which are
// selected only in that case.
TableReport enrolment_by(By by, const char* name, Stages stages) {
  const auto heading = [&](By of, const char* text) { return of == by ? text : ""; };
  Pairs pairs = {schools_pair(),
                 {heading(By::Sex, "Enrolment Boys (1 - 8)"), "Total_Boys", added("Enr_B")},
                 {heading(By::Sex, "Enrolment Girls (1 - 8)"), "Total_Girls", added("Enr_G")},
                 {"Total", "Total_Enrolment", kEnrolment},
                 {"Classrooms", "Total_Classrooms", kClassrooms}};
  const Pairs by_stage = {
      {heading(By::Stage, "Enrolment Primary (1 - 5)"), "Total_EnrPri", added("EnrPri_{B,G}")},
      {heading(By::Stage, "Enrolment Up. Primary (6 - 8)"), "Total_EnrUPr", added("EnrUPr_{B,G}")}};
  TableReport report = summary_comparison(name, "State Summary - Enrolment",
                                          stages == Stages::With ? pairs + by_stage : pairs);
  if (by == By::Stage) {
    // The query has the stage pairs last, but the table shows them right after Schools: Schools,
    // Primary, Up. Primary, Total, Classrooms. The orders may differ because columns find their
    // values by name.
    pairs.insert(pairs.begin() + 1, by_stage.begin(), by_stage.end());
    report.table = district_table(columns_of(pairs, 308));
  } else if (stages == Stages::With) {
    // These names must match the lower-cased aliases of by_stage, for example
    // total_enrpri_prevyear.
    for (const std::string& column : expand("total_enr{pri,upr}{_prevyear,}")) {
      report.table.outside.push_back(figure({}, column, 215));
    }
  }
  return report;
}

// The aliases are those of the enrolment comparison, but hold teacher figures here: Total_Boys is
// male teachers and Total_Enrolment is teachers in total.
TableReport teacher_comparison() {
  return summary_comparison(
      "dw_rep_tch_compare_dst", "State Summary - Teachers",
      {schools_pair(),
       {"Male Teachers", "Total_Boys", added("Tch_M")},
       {"Female Teachers", "Total_Girls", added("Tch_F")},
       {"No Response in Sex", "Total_Boys912", added("Tch_Nr"), Aggregate::Sum, "Total_Boys912_Prev_Year"},
       {"Total Teachers", "Total_Enrolment", kTeachers},
       {"", "Total_Classrooms", kClassrooms}});
}

Pairs pairs_of(const std::vector<KeyVariable>& variables) {
  Pairs pairs;
  for (const KeyVariable& variable : variables) {
    pairs.push_back({std::string("No. of ") + variable.name, variable.name, variable.code, Aggregate::Count});
  }
  return pairs;
}

TableReport block_comparison() {
  const Pairs pairs = pairs_of({kVillages, kClusters, kPanchayats, kSchools});
  Query query = key_variable_query();
  query.arguments = std::vector<report::Argument>{{"TDistCd"}} + kYears;
  query.sort = {"block_name"};
  // The first six characters of a school code are matched to the block code. A school whose prefix
  // matches no block drops out of the counts, while one without a district row stays, because that
  // join is outer.
  query
      .select({text_item("Palko_Block.BlkCd", 6, "Block_Code").key(),
               text_item("Palko_Block.BlkName", 35, "Block_Name").key()})
      .select(items_of(pairs, "Palko_KeyVar.Ac_Year"))
      .from({"Palko_Block"})
      .where({"Palko_KeyVar.DistCd = Palko_District.DistCd(+)", "Palko_KeyVar.DistCd = :TDistCd",
              "Substr( Palko_KeyVar.SchCd, 1, 6 ) = Palko_Block.BlkCd"});
  const Columns names{serial(), label("Block Code", "block_code", 240, Align::Centre),
                      label("Block Name", "block_name", 1000)};
  return {"dw_rep_keyvar_compare_blk",
          query,
          {.titles = {title("State Summary - Key Variables")},
           .captions = {{state_caption("State Name :"), {"District Name :", value_of(kDistrictName)}}}},
          {.columns = names + columns_of(pairs, 348), .summary = TotalLine{}}};
}

}  // namespace

TableReport enrolment_comparison(Stages stages) {
  return enrolment_by(By::Sex, "dw_rep_enr_compare_dst", stages);
}

TableReport key_variable_comparison(Habitations habitations) {
  std::vector<KeyVariable> variables{kBlocks, kVillages, kClusters, kPanchayats, kSchools};
  // Habitations go just before Schools, which must therefore stay last in the list.
  if (habitations == Habitations::With) variables.insert(variables.end() - 1, kHabitations);
  const Pairs pairs = pairs_of(variables);
  Query query = key_variable_query();
  query.arguments = kYears;
  query.select(items_of(pairs, "Palko_KeyVar.Ac_Year"))
      .where({"Palko_KeyVar.DistCd = Palko_District.DistCd(+)"});

  // Ten figures at 287 take 2870 units and twelve at 268 take 3216, so the habitations variant
  // gets the wider frame below.
  const bool wide = habitations == Habitations::With;
  Columns columns = columns_of(pairs, wide ? 268 : 287);
  for (Column& column : columns) column.total_name = "c" + column.value;
  TableReport report{"dw_rep_keyvar_compare_dst",
                     query,
                     {.titles = {title("State Summary - Key Variables")},
                      .captions = {{state_caption("State Name :")}},
                      .captions_y = 176},
                     district_table(columns)};
  // The name's cell takes up what the figures leave of the frame.
  Table& table = report.table;
  const Span frame = wide ? Span{37, 4590} : Span{302, 4462};
  // The left edge is set before the span is measured. If the right edge then lay at 4262 in the
  // narrow frame, the name would gain 4462 - 4262 = 200.
  table.left = frame.left;
  find_column(report, kDistrictName)->width += frame.right - table.span().right;
  table.headings_height = 152;
  return report;
}

std::vector<Definition> comparison_reports() {
  return {enrolment_comparison(Stages::With).build(),
          enrolment_by(By::Stage, "dw_rep_enr_prupr_compare_dst", Stages::With).build(),
          teacher_comparison().build(), key_variable_comparison(Habitations::Without).build(),
          block_comparison().build()};
}

}  // namespace palko::reportkit

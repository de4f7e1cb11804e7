/*
 * Builds the reports that count schools by a coded attribute of their buildings, four for each
 * entry of `kAttributes`: by district and for the state, each for a single year and as a time
 * series. `split_by_code` describes the data, `labelled` turns that into a query joined to the
 * code table with an empty layout, and the three builders add columns, groups and totals. The
 * state reports reuse the district query and take the district out of it.
 */
#include "reportfamilies/building_codes.h"

#include <algorithm>

#include "platform/runtime/text.h"
#include "reportkit/district.h"

namespace palko::reportkit {
namespace {

// The reports of an attribute, by district or for the state, each with its time series.
struct Level {
  std::string name{};
  TimeSeries<DistrictReport> time_series{};
};

// What sets the reports of one attribute apart. Table and column names are composed from `code`:
// "Water" leads to the table Palko_Water with Water_Id and Water_Desc, and to the report columns
// water and water_desc. A new entry therefore needs a code table that follows this pattern.
struct Attribute {
  std::string code;  // the column of `Palko_BldEqp`, after which its code table is named
  std::string by;    // ends the title
  // The second form is for the time series, where the year takes a column and leaves the labels a
  // narrower one.
  std::string heading, two_line_heading;
  Level by_district{}, for_state{};
  bool district_state_name = true;   // in the single-year report by district
  bool district_state_total = true;  // likewise

  std::string code_column() const { return to_lower(code); }
  std::string label_column() const { return to_lower(code) + "_desc"; }
};

// The order here is the order of the reports in `building_code_reports`.
const Attribute kAttributes[] = {
    {.code = "Water",
     .by = "source of Drinking Water",
     .heading = "Source of Drinking Water",
     .two_line_heading = "Source of\rDrinking Water",
     .by_district = {.name = "dw_rep_schbywater_dst", .time_series = {.name = "dw_rep_schbywater_dst_ts"}},
     .for_state = {.name = "dw_rep_schbywater_state_dst",
                   .time_series = {.name = "dw_rep_schbywater_state_dst_ts"}}},
    {.code = "BldStatus",
     .by = "type of Building Status",
     .heading = "Building Status",
     .two_line_heading = "Building\rStatus",
     .by_district = {.name = "dw_rep_schbybldstatus_dst",
                     .time_series = {.name = "dw_rep_schbybldstatus_dst_ts"}},
     .for_state = {.name = "dw_rep_schbybldstatus_state_dst",
                   .time_series = {.name = "dw_rep_schbybldstatus_state_dst_ts"}},
     .district_state_name = false},
    {.code = "BndryWall",
     .by = "type of Boundary Wall",
     .heading = "Type of Boundary Wall",
     .two_line_heading = "Type of\rBoundary Wall",
     .by_district = {.name = "dw_rep_schbybndrywall_dst",
                     .time_series = {.name = "dw_rep_schbybndrywall_dst_ts"}},
     .for_state = {.name = "dw_rep_schbybndrywall_state_dst",
                   .time_series = {.name = "dw_rep_schbybndrywall_state_dst_ts"}},
     .district_state_total = false},
};

// The level's report, or with `series` its time series.
DistrictReport split_by_code(const Attribute& attribute, const Level& level,
                             const TimeSeries<DistrictReport>* series = nullptr) {
  const std::string& code = attribute.code;
  // The code is used twice: the school items take it from Palko_BldEqp, and the figures read it as
  // a column of AnaRepByMCR beside its description. That description comes from the code table,
  // which only `labelled` joins, so this report is not complete by itself.
  DistrictReport report{.name = level.name,
                        .titles = {title("Distribution of Schools by " + attribute.by)},
                        .joins = {inner("Palko_BldEqp")},
                        .school_items = standard_school_items() + decimal_item("Palko_BldEqp." + code, code),
                        .figures = Items{decimal_item("AnaRepByMCR." + code).key(),
                                         text_item("Palko_" + code + "." + code + "_Desc", 75).key()} +
                                   standard_figures()};
  if (!series) return report;
  // The series' own change is optional and is made on the single-year report, before that is
  // turned into a time series.
  if (series->change) series->change(report);
  return time_series(report, series->name, series->years);
}

// The template with the code table joined. The columns before the figures are the caller's to add.
TableReport labelled(const Attribute& attribute, const DistrictReport& district) {
  const std::string& code = attribute.code;
  TableReport report = district_report(district);
  // For "Water" the condition reads AnaRepByMCR.Water = Palko_Water.Water_Id. As an equality it
  // passes only rows whose code the table lists.
  report.query.from({"Palko_" + code})
      .where({"AnaRepByMCR." + code + " = Palko_" + code + "." + code + "_Id"});
  // Added as the last key, so the code orders rows only within the keys that are already there.
  report.query.sort.push_back(attribute.code_column());
  // Drops the layout that came with the template; a caller that set no columns would have none.
  report.table = {};
  return report;
}

Column labels(const Attribute& attribute, Content heading, int width) {
  return label(std::move(heading), attribute.label_column(), width, Align::Right);
}

Definition by_district(const Attribute& attribute) {
  DistrictReport district = split_by_code(attribute, attribute.by_district);
  // Must be set before `labelled`, which builds the query and the titles from `district`. The time
  // series does not look at this flag.
  district.state_name = attribute.district_state_name;
  TableReport report = labelled(attribute, district);
  // The group headers show the district above the labels, so its heading stands beside theirs.
  Column codes = labels(attribute, attribute.heading, 1047);
  codes.beside = Content("District Code\r&&\rDistrict Name").named("stat_t");
  codes.beside_width = 380;
  report.table.columns = Columns{codes} + standard_columns();
  // The code and the name of the district share the header line, the code in the first 170 units.
  report.table.groups = {{.key = kDistrictName,
                          .header = {{value_of("district_code"), 170}, {value_of(kDistrictName)}},
                          .trailer = total_line("District Total")}};
  // Without the flag the summary stays empty, as `labelled` left it; the boundary wall report ends
  // with its last district total.
  if (attribute.district_state_total) report.table.summary = total_line("State Total");
  return report.build();
}

Definition by_district_and_year(const Attribute& attribute) {
  TableReport report = labelled(
      attribute, split_by_code(attribute, attribute.by_district, &attribute.by_district.time_series));
  // The first two columns have headings but no data column: their values are printed by the group
  // headers below.
  report.table.columns = Columns{label("District Name", "", 310), label("Academic\rYear", "", 229),
                                 labels(attribute, attribute.two_line_heading, 700)} +
                         standard_columns();
  // The year is the inner group and carries the trailer, so "District Total" covers one district
  // in one year. Its header begins with an empty cell of 310 units, the width of the district
  // column, which puts the year under its own heading.
  report.table.groups = {{.key = kDistrictName, .header = {{value_of(kDistrictName)}}},
                         {.key = "ac_year",
                          .header = {{"", 310}, {value_of("ac_year"), 229}},
                          .trailer = total_line("District Total")}};
  return report.build();
}

// Without `series` this is the single-year report; with it, the years form the groups.
Definition for_state(const Attribute& attribute, const TimeSeries<DistrictReport>* series = nullptr) {
  const DistrictReport district = split_by_code(attribute, attribute.for_state, series);
  TableReport report = labelled(attribute, district);
  Query& query = report.query;
  Query schools = school_view(district);
  // The view is found by equality with one built afresh from the same `district`. Both must
  // therefore come from the same unchanged description, or the search fails and the error is
  // thrown.
  const auto view = std::ranges::find(query.tables, schools.as_view(kSchoolView));
  if (view == query.tables.end())
    throw report::Error(district.name + ": its query has no view of the schools");
  // Set only after the search, which compares with the view in its plain form. The changed view
  // then takes the place of the old one in the query.
  schools.distinct = true;
  *view = schools.as_view(kSchoolView);
  // Overwrites whatever condition stands first, so it depends on the order in which the template
  // adds its conditions. The one on the code table has to stay, or codes and labels would no
  // longer be matched.
  query.conditions.front() = "palko_district.distcd = AnaRepByMCR.distcd";
  // The district's code and name leave the items, and its name the sort as well; a key left behind
  // would order by a column that is no longer selected.
  std::erase_if(query.items, [](const Item& item) {
    return item.column.name == "district_code" || item.column.name == kDistrictName;
  });
  std::erase(query.sort, kDistrictName);

  if (!series) {
    report.table.columns = Columns{labels(attribute, attribute.heading, 1047)} + standard_columns();
    report.table.summary = total_line("State Total");
  } else {
    report.table.columns =
        Columns{label("Academic\rYear", "", 229), labels(attribute, attribute.two_line_heading, 796)} +
        standard_columns();
    // The total belongs to the year group, so each year closes with its own "State Total" and no
    // sum runs across years.
    report.table.groups = {
        {.key = "ac_year", .header = {{value_of("ac_year")}}, .trailer = total_line("State Total")}};
  }
  return report.build();
}

}  // namespace

std::vector<Definition> building_code_reports() {
  std::vector<Definition> all;
  // Three attributes with four reports each make twelve definitions, the single-year report ahead
  // of its time series in both pairs.
  for (const Attribute& attribute : kAttributes)
    all.insert(all.end(), {by_district(attribute), by_district_and_year(attribute), for_state(attribute),
                           for_state(attribute, &attribute.for_state.time_series)});
  return all;
}

}  // namespace palko::reportkit

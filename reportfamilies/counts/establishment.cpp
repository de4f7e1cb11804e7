/*
 * Turns the option sets in kMembers into district reports on schools by rural and urban location
 * and by founding since 1994. establishment_counts makes the single-year description, with
 * columns_of laying out the table, and establishment_report builds it. time_series_of starts from
 * the same description, applies the member's own change and converts the result to a series, so an
 * edit to the shared description reaches both reports. Columns and figures are tied by name:
 * `rural1994_schools` shows the figure `Rural1994_Schools`.
 */
#include "reportfamilies/counts/establishment.h"

#include "reportkit/member.h"

namespace palko::reportkit {
namespace {

// A `change` hook for a member whose one-year report has state_name off while its series has it
// on.
void show_state_name(DistrictReport& report) { report.state_name = true; }

const Establishment kMembers[] = {
    {.name = "dw_rep_schestd1994_dst",
     .total_last = false,
     .time_series = {.name = "dw_rep_schestd1994_dst_ts"},
     .time_series_table = SeriesTable::YearAtRight},
    {.name = "dw_rep_schestd1994_withbldg_dst",
     .state_name = false,
     .time_series = {.name = "dw_rep_schestd1994_withbldg_dst_ts"}},
    {.name = "dw_rep_schbyestd1994bldg_dst",
     .title = "Distribution of Schools Established Since 1994 && Not Having Building",
     .without_building = true,
     .time_series = {.name = "dw_rep_schbyestd1994bldg_dst_ts", .years = YearOrder::AsRetrieved}},
    {.name = "dw_rep_schbyrururbestd1994_dst",
     .title = "Distribution of Schools by Rural / Urban Location && Established Since 1994",
     .state_name = false,
     .enrolment = false,
     .time_series = {.name = "dw_rep_schbyrururbestd1994_dst_ts", .change = show_state_name}},
};

Columns by_area(const Names& headings, const std::string& suffix) {
  return {figure(headings[0], "rural" + suffix, 230), figure(headings[1], "urban" + suffix, 230),
          figure(headings[2], "noresponse" + suffix, 330)};
}

Column total(const char* heading, const char* value) {
  Column column = figure(heading, value, 280);
  column.font = kBold;
  return column;
}

Columns columns_of(const Establishment& member) {
  const Names in_area = {"in Rural\rArea", "in Urban\rArea", "No Response in\rRural / Urban"};
  const Column schools = total("Total\rSchools", "total_schools");
  Columns recent = by_area(in_area, "1994_schools");
  // This layout returns early: the total of schools is last whatever total_last says, and
  // without_building adds no column.
  if (!member.enrolment) {
    return under("S c h o o l s   B y   R u r a l / U r b a n   L o c a t i o n",
                 by_area(in_area, "_schools")) +
           under("S c h o o l s   E s t d.   s i n c e   1 9 9 4", recent) +
           total("Total Schools\rEstd. since\r1994", "total1994_schools") + schools;
  }

  recent.push_back(total("Total", "total1994_schools"));
  if (member.without_building) recent.push_back(figure("Not Have\rBuilding", "rural1994bldg_schools", 230));
  Columns columns =
      under("R u r a l / U r b a n   L o c a t i o n",
            by_area({"Rural\rArea", "Urban\rArea", "No Response in\rRural/Urban"}, "_schools")) +
      under("S c h o o l s   E s t d.   s i n c e   1 9 9 4", recent) +
      under("Total Enrolment", {figure("1 - 8", "totenrol1to8"), figure("9 - 12", "totenrol9to12")});
  // The total goes either to the end or just before the first count since 1994. That place lies
  // between two headed groups, so neither heading is split.
  columns.insert(member.total_last ? columns.end() : find_column(columns, "rural1994_schools"), schools);
  return columns;
}

// The joins are inner, so a school without a row in a joined table is missing from the whole
// report, Total_Schools included. The enrolment and building tables are joined only for members
// that show their figures.
DistrictReport establishment_counts(const Establishment& member) {
  return building(member.name, [&] {
    DistrictReport report{.name = member.name,
                          .titles = {title(member.title)},
                          .filters = {.area = false},
                          .state_name = member.state_name,
                          .source = kRegister,
                          .joins = {inner("Palko_Master")},
                          .school_items = {text_item(kSchoolCode, 11, "SchCd"),
                                           number_item("Nvl( Palko_KeyVar.RurUrb, 9 )", "RurUrb"),
                                           number_item(or_zero("Palko_Master.EstdYear"), "EstdYear")},
                          .figures = {number_item("Count( SchCd )", "Total_Schools")},
                          .columns = columns_of(member)};
    if (member.enrolment) {
      report.joins.push_back(inner(kSummary));
      report.school_items = report.school_items + number_item(kEnrolment, "TotEnrol1To8") +
                            number_item(added("Enr9_{B,G}"), "TotEnrol9To12");
      report.figures = report.figures + summed("TotEnrol1To8") + summed("TotEnrol9To12");
    }

    // Sign gives 1 from 1994 on: 1994 - 1993 = 1 keeps the school code. 1993 gives 0, and a
    // missing year, read as 0, gives -1; both become null, which Count skips.
    const std::string recent = "Decode( Sign( EstdYear - 1993 ), 1, SchCd )";
    // Two sets of schools by three areas make six figures, from Rural_Schools to
    // NoResponse1994_Schools. A missing location was read as 9 in the school items, so it falls
    // under NoResponse.
    for (const auto& [counted, suffix] : {std::pair{"SchCd", "_Schools"}, {recent.c_str(), "1994_Schools"}}) {
      for (const auto& [code, area] : {std::pair{"1", "Rural"}, {"2", "Urban"}, {"9", "NoResponse"}}) {
        report.figures.push_back(
            number_item(count_equal("RurUrb", code, counted), std::string(area) + suffix));
      }
    }
    report.figures.push_back(number_item("Count( " + recent + " )", "Total1994_Schools"));

    if (member.without_building) {
      report.joins.push_back(inner("Palko_BldEqp"));
      report.school_items.push_back(number_item("Palko_BldEqp.BldStatus", "BldStatus"));
      // The conditions are nested: a rural school founded in 1996 with status 5 counts, while an
      // urban one turns to null in the inner Decode.
      report.figures.push_back(number_item(
          count_equal("BldStatus", "5", "Decode( RurUrb, 1, " + recent + " )"), "Rural1994Bldg_Schools"));
    }
    return report;
  });
}

Definition time_series_of(const Establishment& member) {
  DistrictReport series = establishment_counts(member);
  // The change comes before the conversion, so that the series is derived from the changed
  // description.
  if (member.time_series.change) member.time_series.change(series);
  series = time_series(series, member.time_series.name, member.time_series.years);
  TableReport report = district_report(series);
  if (member.time_series_table == SeriesTable::YearAtRight) {
    // The groups are copied first, since assigning the new table discards them.
    const std::vector<Group> by_district = report.table.groups;
    report.table = district_table(series.columns + year_column());
    report.table.groups = by_district;
  }
  return report.build();
}

}  // namespace

Definition establishment_report(const Establishment& member) {
  return district_report(establishment_counts(member)).build();
}

std::vector<Definition> establishment_reports() {
  std::vector<Definition> all;
  for (const Establishment& member : kMembers)
    all = all + establishment_report(member) + time_series_of(member);
  return all;
}

}  // namespace palko::reportkit

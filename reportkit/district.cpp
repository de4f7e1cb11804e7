/*
 * Turns a DistrictReport into a query of two levels. school_view writes the inner one, a row for
 * each school, and district_report sums it by district, or by district and year for a time series.
 * The levels meet through names: a school item's alias is what a figure sums, and the figure's
 * lower-case name is what a column shows. The standard lists must therefore change together.
 */
#include "reportkit/district.h"

#include "reportkit/packer/naming.h"

namespace palko::reportkit {
namespace {

std::string in_view(const std::string& alias) { return std::string(kSchoolView) + "." + alias; }

// "Total_{Boys,Girls}" becomes two sums over the view joined by " + ". Each sum has its own Nvl,
// so a null in one does not wipe out the other.
Item total_of(const std::string& patterns, std::string alias) {
  return number_item(listed(expand(patterns), sum_or_zero(in_view("$")), " + "), std::move(alias));
}

// The standard cells stand 22 or 23 units apart.
Column wider_gap(Column column) {
  ++column.gap;
  return column;
}

}  // namespace

// "Schools" holds the school code, to be counted, while the others are numbers to be summed.
// classroom_condition relies on the classrooms being last.
Items standard_school_items() {
  return {
      text_item("Palko_R_AnaRepByMCR.SchCd", 11, "Schools"), number_item(or_zero("Enr_B"), "Total_Boys"),
      number_item(or_zero("Enr_G"), "Total_Girls"),          number_item(or_zero("Enr9_B"), "Total_Boys912"),
      number_item(or_zero("Enr9_G"), "Total_Girls912"),      number_item(kEnrolment, "Total_Enrolment"),
      number_item(or_zero("Tch_M"), "Teachers_Male"),        number_item(or_zero("Tch_F"), "Teachers_Female"),
      number_item(or_zero("Tch_Nr"), "Teachers_NoResponse"), number_item(kTeachers, "Total_Teachers"),
      number_item(kClassrooms, "Total_Classrooms")};
}

// A district without schools shows zeros, since Count skips the null code and the sums turn null
// into 0. Total_Enrolment and Total_Teachers are added up from their parts, not from the view's
// items of those names.
Items standard_figures() {
  return {number_item("Count( Distinct AnaRepByMCR.Schools )", "Schools"),
          summed("Total_Boys"),
          summed("Total_Girls"),
          total_of("Total_{Boys,Girls}", "Total_Enrolment"),
          summed("Total_Boys912"),
          summed("Total_Girls912"),
          summed("Teachers_Male"),
          summed("Teachers_Female"),
          summed("Teachers_NoResponse"),
          total_of("Teachers_{Male,Female,NoResponse}", "Total_Teachers"),
          summed("Total_Classrooms")};
}

// Other reports use the positions: ratios_by_stage inserts after the first column, and
// classroom_condition renames the last.
Columns standard_columns() {
  return Columns{wider_gap(figure("Schools", "schools", 215))} +
         under("Enrolment (1 - 8)",
               {wider_gap(figure("Boys", "total_boys", 343)), figure("Girls", "total_girls", 343),
                wider_gap(figure("Total (1 - 8)", "total_enrolment", 343))}) +
         under("Enrolment (9 - 12)",
               {wider_gap(figure("Boys", "total_boys912", 261)), figure("Girls", "total_girls912", 266)}) +
         under("Teachers",
               {figure("Male", "teachers_male", 234), figure("Female", "teachers_female", 234),
                figure("No Resp.", "teachers_noresponse", 202), figure("Total", "total_teachers", 343)}) +
         figure("Classrooms", "total_classrooms", 261);
}

// The alias serves twice, as the view's column and as the figure's name, so a school item of that
// alias must exist.
Item summed(const std::string& alias) { return total_of(alias, alias); }

Columns ratio_columns() {
  return under("PTR", {ratio("Primary / Up.Pri.", "Total_Enrolment", "Total_Teachers", 370)}) +
         under("SCR*", {ratio("1 - 8", "Total_Enrolment", "Total_Classrooms", 200)});
}

Item district_code_item() { return text_item("Palko_District.DistCd", 4, "District_Code").key(); }

Item district_name_item() {
  return text_item("palko_district.distname", 35, "District_Name").named(kDistrictName).key();
}

Item state_name_item() {
  Item item = text_item("palko_district.statname", 35).key();
  item.column.database_name = item.column.name;
  return item;
}

// The code column has no heading of its own; the heading of the name column speaks for both.
Table district_table(const Columns& figures) {
  const Columns names{serial(), label({}, "district_code", 170, Align::Centre),
                      label(Content("District Code && District Name").named("stat_t"), kDistrictName, 727)};
  return {.columns = names + figures, .summary = total_line("All Districts")};
}

Column year_column() { return label("Academic\rYear", "ac_year", 229, Align::Centre); }

// The first column is left without a value, because the district name is printed once in the group
// header above its years.
Table time_series_table(const Columns& figures) {
  return {.columns = Columns{label("District Name", "", 796), year_column()} + figures,
          .groups = {{.key = kDistrictName, .header = {{value_of(kDistrictName)}}}}};
}

// The district code comes from the register, so the register is joined unless it is the source
// itself. Without a year filter the view also delivers the year, which district_report then needs
// as a key.
Query school_view(const DistrictReport& report) {
  Query view{.items = {text_item("Palko_KeyVar.DistCd", 4, "DistCd")}, .tables = {report.source}};
  if (!report.filters.year) view.select({text_item("Palko_KeyVar.Ac_Year", 7, "Ac_Year")});
  view.select(report.school_items).where(report.filters.year_condition(report.source));
  if (!report.status.empty()) view.where({report.status});
  if (report.source != kRegister) view.join(report.source, {kRegister, report.register_outer});
  for (const Join& join : report.joins) view.join(report.source, join);
  return view.where(report.predicates).where(report.filters.code_conditions(report.source));
}

TableReport district_report(const DistrictReport& report) {
  const Filters& filters = report.filters;
  // The outer join keeps a district that has no schools. ratios_by_year_and_block replaces this
  // condition by its position, so it must stay first.
  Query query{.arguments = filters.arguments(),
              .items = {district_code_item()},
              .tables = {"Palko_District"},
              .conditions = {"palko_district.distcd = AnaRepByMCR.distcd(+)"},
              .sort = {kDistrictName}};
  if (!filters.year) {
    // As a key, the year splits each district into a row for each year. This branch and the choice
    // of table below must follow the same flag.
    Item year = text_item(in_view("Ac_Year"), 7).key();
    year.column.database_name = year.column.name;
    query.select({year});
    if (report.years == YearOrder::Sorted) query.sort.push_back(year.column.name);
  }
  query.select({district_name_item()});

  Page page{.titles = report.titles, .captions = {filters.captions()}};
  if (report.state_name) {
    query.select({state_name_item()});
    page.captions.insert(page.captions.begin(), CaptionLine{state_caption()});
  }
  filters.group_by_captions(query);
  // The view is added last, and ratios_by_stage replaces it as the last table.
  query.select(report.figures).from({school_view(report).as_view(kSchoolView)});
  return {report.name, query, page,
          filters.year ? district_table(report.columns) : time_series_table(report.columns)};
}

// Works on its own copy. Clearing the year filter is what changes the view, the keys and the
// table, so this has to happen before district_report is called.
DistrictReport time_series(DistrictReport report, const std::string& name, YearOrder years) {
  report.name = named_as(kTimeSeriesName, report.name, name);
  report.filters.year = false;
  report.years = years;
  return report;
}

}  // namespace palko::reportkit

/*
 * Lays the common base of the school counts: a query on districts and the register, with captions
 * and the leading table columns. Callers then extend it through add_count, which adds a query item
 * and a column of the same name together.
 */
#include "reportfamilies/counts/counts.h"

namespace palko::reportkit {

TableReport count_report(std::string name, std::vector<Title> titles, const Filters& filters) {
  Query query{.arguments = filters.arguments(), .sort = {"distname"}};
  query
      .select(
          {text_item("Palko_District.StatName", 35).key(), text_item("Palko_District.DistName", 35).key()})
      .from({"Palko_District", kRegister})
      .where({"Palko_District.DistCd = Palko_KeyVar.DistCd", kOperational})
      .where(filters.year_condition(kRegister) + filters.code_conditions(kRegister));
  Table table{.columns = {serial(), label("District Name", "distname", 727)},
              .summary = total_line("All Districts")};
  // Without a single year the rows are years under a district header. The table is replaced as a
  // whole, so the serial number and the "All Districts" line go.
  if (!filters.year) {
    query.select({text_item("Palko_KeyVar.Ac_Year", 7).key()});
    table = {.columns = {label("Academic Year", "ac_year", 600, Align::Centre)},
             .groups = {{.key = "distname", .header = {{value_of("distname")}}}}};
  }
  filters.group_by_captions(query);
  return {std::move(name), query, {std::move(titles), {{state_caption()}, filters.captions()}}, table};
}

void add_count(TableReport& report, const std::string& heading, const std::string& name,
               const std::string& count, const std::string& over) {
  report.query.select({number_item(count, name)});
  const Columns column{figure(heading, name, 280)};
  report.table.columns = report.table.columns + (over.empty() ? column : under(over, column));
}

}  // namespace palko::reportkit

/*
 * Counts, for each district, the schools whose code for a data item is 9 or missing, with one
 * column for each item. A list of items drives one loop that adds the count to the query and its
 * column to the table, so the two stay in step. Whether the filters fix a year decides between a
 * district table and a time series.
 */
#include "reportfamilies/no_response.h"

#include "reportkit/district.h"
#include "reportkit/member.h"

namespace palko::reportkit {
namespace {

// The order here is the order of the columns on the page. The register's items come first, and a
// variant can swap the first facilities and the source of the kitchen shed without restating the
// rest.
std::vector<DataItem> data_items(const NoResponseReport& report) {
  return std::vector<DataItem>{{"School\rCategory", "Palko_KeyVar.SchCat", report::kGeneralFormat},
                               {"School\rMgt.", "Palko_KeyVar.SchMgt", report::kGeneralFormat},
                               {"School\rType", "Palko_KeyVar.SchType", report::kGeneralFormat},
                               {"Rural\rUrban\rlocation", "Palko_KeyVar.RurUrb", report::kGeneralFormat}} +
         report.first_facilities +
         std::vector<DataItem>{{"Electricity", "Palko_BldEqp.Electric_Yn"},
                               {"Book\rBank", "Palko_BldEqp.BookBank_YN"},
                               {"Play\rGround", "Palko_BldEqp.PGround_YN"},
                               {"Ramps", "Palko_BldEqp.Ramps_YN"},
                               {"Medical\rCheck-Up", "Palko_BldEqp.MedChk_YN"},
                               {"Furniture\rfor\rStudents", "Palko_BldEqp.FurnStu"},
                               {"Furniture\rfor\rTeachers", "Palko_BldEqp.FurnTch"},
                               {"Kitchen\rShed", report.kitchen_shed},
                               {"Source\rof Water", "Palko_BldEqp.Water"}};
}

}  // namespace

TableReport no_response_report(const NoResponseReport& report) {
  const Filters& filters = report.filters;
  Query query{.arguments = filters.arguments(),
              .items = {district_code_item(), district_name_item(), state_name_item()},
              .tables = {"Palko_District", kRegister},
              .conditions = {"Palko_District.DistCd = Palko_KeyVar.DistCd", kOperational},
              .sort = {kDistrictName}};
  // Without a fixed year, the year is selected too and becomes the second sort key, so a
  // district's years stand together.
  if (!filters.year) query.select({text_item("Palko_KeyVar.Ac_Year", 7).key()}).sort.push_back("ac_year");
  // The default inner join means that a school with no row in Palko_BldEqp is missing from the
  // total as well as from the items.
  for (const Join& join : report.joins) query.join(kRegister, join);
  query.where(filters.year_condition(kRegister) + filters.code_conditions(kRegister));
  filters.group_by_captions(query);

  query.select({number_item("Count( Palko_KeyVar.SchCd )", "TotalSchools")});
  Columns columns{figure("Total\rSchools", "totalschools", 210)};
  for (const DataItem& item : data_items(report)) {
    // "Palko_KeyVar.SchCat" becomes "SchCat9". The part after the dot must therefore differ
    // between items, or two counts would share an alias.
    const std::string alias = item.column.substr(item.column.find('.') + 1) + "9";
    // Nvl turns a missing code into 9, so one comparison catches both cases.
    query.select(
        {number_item(count_equal("Nvl( " + item.column + ", 9 )", "9", "Palko_KeyVar.SchCd"), alias)});
    // Takes the name from the item just selected, so nothing may be selected between the two
    // statements.
    columns.push_back(figure(item.heading, query.items.back().column.name, 210));
    columns.back().total_format = item.format;
  }

  Table table = filters.year ? district_table(columns) : time_series_table(columns);
  if (filters.year) {
    building(report.name, [&] {
      // Erased before the reference below is taken, as erasing shifts the later columns and would
      // leave that reference invalid.
      table.columns.erase(find_column(table.columns, "district_code"));
      Column& name = *find_column(table.columns, kDistrictName);
      name.heading.source = "District Name";
      // Hidden still puts the code in the name's cell but never shows it, while None leaves it out
      // of the table.
      if (report.district_code != DistrictCode::None) {
        name.tail = Tail{.value = "district_code",
                         .width = 130,
                         .visible = report.district_code == DistrictCode::Hidden ? kNever : ""};
      }
    });
  }
  return {report.name,
          query,
          {.titles = {title("Schools with No Response in Data Items"), subtitle("( S t a t e   L e v e l )")},
           .captions = {{state_caption()}, filters.captions()}},
          table};
}

std::vector<Definition> no_response_reports() {
  return {no_response_report({.district_code = DistrictCode::Hidden}).build(),
          no_response_report({.name = "dw_rep_schwithnoresponse_dst_ts", .filters = kTimeSeries}).build()};
}

}  // namespace palko::reportkit

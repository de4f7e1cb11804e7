/*
 * Builds two reports from one query, which counts a year's operational schools by management and
 * differs only in whether a school must be in or out of the other year's operational list.
 * `two_year_report` fills query, page and table side by side; the second report is then altered
 * before `build()` turns it into a definition.
 */
#include "cardcalc/reports/two_years.h"

#include "reportfamilies/counts/counts.h"
#include "reportkit/district.h"

namespace palko::reportkit {
namespace {

// `membership` is "In" or "Not In": how a school stands to the operational schools of the other year.
TableReport two_year_report(std::string name, const std::string& membership, std::vector<Title> titles) {
  // `Nvl( SchStatus, 1 ) = 0` treats a missing status as not operational. With "Not In", one null
  // `SchCd` from the inner select would leave the report without rows, as SQL then never finds the
  // test true.
  Query query{
      .arguments = {{"TYear"}, {"Prev_Year"}},
      .items = {district_code_item(), district_name_item(), state_name_item()},
      .tables = {kRegister, "Palko_District"},
      .conditions =
          {"Palko_KeyVar.DistCd = Palko_District.DistCd", "Palko_KeyVar.Ac_Year = :TYear", kOperational,
           "Palko_KeyVar.SchCd " + membership +
               " ( Select SchCd From Palko_KeyVar Where Ac_Year = :Prev_Year And Nvl( SchStatus, 1 ) = 0 )"},
      .sort = {kDistrictName}};
  // Holds the expressions behind the columns, so that the total below adds up exactly those.
  Names counts;
  const auto count = [&](const std::string& expression, const std::string& alias) {
    counts.push_back(expression);
    query.select({number_item(expression, alias)});
  };
  for (const std::string& code : expand("{1..6} 8"))
    count(count_equal("schmgt", code, "schcd"), "Cat" + code);
  // A school without a management gave no response, so that "All Schools" counts it.
  count(count_equal("Nvl( schmgt, 9 )", "9", "schcd"), "Cat9");
  // Management 7 and the codes above 9 share this column, while 9 and null are in `Cat9`: a school
  // with code 12 counts here, one with null there, and none in both.
  count(count_equal("schmgt", "7", "schcd") + " + " + count_above("schmgt", 9, "schcd"), "Cat13");
  // A sum of the columns and not a count of rows, so a code that fits no column, such as 0, is not
  // in the total either.
  query.select({number_item(listed(counts, "$", " + "), "Tot_Cat")});

  const Columns columns =
      Columns{serial(), label({}, kDistrictName, 560),
              label("Districts", "district_code", 130, Align::Centre)} +
      under(kSchoolManagements,
            {figure("Dept. of\rEducation", "cat1", 235), figure("Tribal/Social\rwelfare\rDept.", "cat2", 280),
             figure("Local\rbody", "cat3", 180), figure("Pvt.\rAided", "cat4", 180),
             figure("Pvt.\rUn-aided", "cat5", 215), figure("Others", "cat6", 180),
             figure("Un-\rrecognised", "cat8", 255),
             figure("All Other\rState defined\rManagements", "cat13", 320), figure("No\rResp", "cat9", 160),
             figure("All\rSchools", "tot_cat", 200)});
  const Page page{.titles = std::move(titles),
                  .captions = {{state_caption(), fixed_caption("Current Year :", value_of("TYear"), 700),
                                fixed_caption("Comparitive Year  :", value_of("Prev_Year"), 720)}},
                  .table_number = {.x = 2935}};
  return {std::move(name), query, page, {.columns = columns, .summary = total_line("All Districts")}};
}

}  // namespace

std::vector<Definition> two_year_reports() {
  const TableReport covered = two_year_report(
      "dw_rep_schcovered_dst", "Not In",
      {{value_of(
           "'N u m b e r   o f   S c h o o l s   C o v e r e d   i n   ' + TYear + '  b u t  n o t   i n    ' + Prev_Year")},
       subtitle("( B y    S c h o o l    M a n a g e m e n t    -    S t a t e   L e v e l  )")});

  TableReport common = two_year_report("dw_rep_commonschbymgt_dst", "In",
                                       {title("Number of Common Schools"), subtitle(kByManagement)});
  // Relies on the `Prev_Year` caption being the last of the first row.
  common.page.captions[0].back().label = "Comparitive Year :";
  // The query still selects the district's code; only its column goes, and the name's column is
  // widened from 560 to 712 in its place.
  common.table.columns.erase(find_column(common, "district_code"));
  Column& name = *find_column(common, kDistrictName);
  name.heading = "Districts";
  name.width = 712;
  return {covered.build(), common.build()};
}

}  // namespace palko::reportkit

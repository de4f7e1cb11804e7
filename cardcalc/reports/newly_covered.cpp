/*
 * Builds a single district report that counts, by management code, the schools found in TYear but
 * not among the operational ones of Prev_Year. The query gives a column to each listed code, one
 * to the remaining codes together and one to their total. The table then shows those columns under
 * its own headings, with a closing line for all districts.
 */
#include "cardcalc/reports/newly_covered.h"

#include "reportkit/district.h"

namespace palko::reportkit {

Definition newly_covered_report() {
  // A school that had a row in Prev_Year but wasn't operational then counts as newly covered,
  // since the subquery takes just status 0 and reads a missing status as 1.
  Query query{
      .arguments = {{"TYear"}, {"Prev_Year"}},
      .items = {district_code_item(), district_name_item(), state_name_item()},
      .tables = {kRegister, "Palko_District"},
      .conditions =
          {"Palko_KeyVar.DistCd = Palko_District.DistCd", "Palko_KeyVar.Ac_Year = :TYear", kOperational,
           "Palko_KeyVar.SchCd Not In ( Select SchCd From Palko_KeyVar Where Ac_Year = :Prev_Year And Nvl( SchStatus, 1 ) = 0 )"},
      .sort = {kDistrictName}};
  Names counts;
  // Remembers each expression as well as selecting it, for the total below.
  const auto count = [&](const std::string& expression, const std::string& alias) {
    counts.push_back(expression);
    query.select({number_item(expression, alias)});
  };
  for (const std::string& code : expand("{1..6} 8 9"))
    count(count_equal("schmgt", code, "schcd"), "Cat" + code);
  // Takes the codes that the loop leaves out, so that managements 7 and 12 both land in Cat13.
  count(count_equal("schmgt", "7", "schcd") + " + " + count_above("schmgt", 9, "schcd"), "Cat13");
  // Repeats the full expressions, because SQL can't use an alias of the same select list in
  // another item.
  query.select({number_item(listed(counts, "$", " + "), "Tot_Cat")});

  const Columns columns =
      Columns{serial(), label({}, kDistrictName, 560),
              label("Districts", "district_code", 130, Align::Centre)} +
      under("School Managements",
            {figure("Dept. of\rEducation", "cat1", 235), figure("Tribal/Social\rwelfare\rDept.", "cat2", 280),
             figure("Local\rbody", "cat3", 180), figure("Pvt.\rAided", "cat4", 180),
             figure("Pvt.\rUn-aided", "cat5", 215), figure("Others", "cat6", 180),
             figure("Un-\rrecognised", "cat8", 255),
             figure("All Other\rState defined\rManagements", "cat13", 320), figure("No\rResp", "cat9", 160),
             figure("All\rSchools", "tot_cat", 200)});
  const Page page{
      .titles =
          {{value_of(
               "'N u m b e r   o f   S c h o o l s   C o v e r e d   i n   ' + TYear + '  b u t  n o t   i n    ' + Prev_Year")},
           subtitle("( B y    S c h o o l    M a n a g e m e n t    -    S t a t e   L e v e l  )")},
      .captions = {{state_caption(),
                    {"Current Year :", value_of("TYear"), 700, false},
                    {"Comparitive Year  :", value_of("Prev_Year"), 720, false}}},
      .table_number = {.x = 2935}};
  return TableReport{
      "dw_rep_schcovered_dst", query, page, {.columns = columns, .summary = total_line("All Districts")}}
      .build();
}

}  // namespace palko::reportkit

/*
 * Builds district tables with columns for school facilities, counting either the schools that have
 * them or those that lack them. matrix_frame prepares the query, joins, captions and leading
 * columns on top of count_report. facility_matrix then picks, through small lambdas, the test that
 * fits `lacking` and `since_2009`, and adds the counts in display order. Having and lacking need
 * not add up to the total, since a missing answer can fall in neither.
 */
#include "reportfamilies/counts/matrices.h"

namespace palko::reportkit {
namespace {

TableReport matrix_frame(const Matrix& matrix) {
  TableReport report = count_report(matrix.name,
                                    {title(matrix.lacking ? "Number of Schools not having Facilities"
                                                          : "Number of Schools Having Facilities"),
                                     subtitle("( S t a t e   L e v e l )")},
                                    matrix.filters);
  // These joins are inner: a school without a row in a joined table is in no column, the total
  // included.
  report.query.select({text_item("Palko_District.DistCd", 4).key()}).join(kRegister, inner("Palko_BldEqp"));
  if (matrix.since_2009)
    report.query.join(kRegister, inner("Palko_BldEqp09")).join(kRegister, inner("Palko_Mdm"));
  if (matrix.filters.year) {
    report.table.columns = {label("Districts", "distname", 600)};
  } else {
    // Rows are years here, so they are put in order within the district, after the distname
    // already in the sort.
    report.query.sort.push_back("ac_year");
  }
  auto& captions = report.page.captions;
  if (matrix.filters.management_list) {
    // Moves the last filter caption up to the state's line. It is copied before it is removed, and
    // the filters must supply at least one caption.
    captions.front().push_back(captions.back().back());
    captions.back().pop_back();
  }
  report.page.product_title = matrix.since_2009;
  return report;
}

}  // namespace

Definition facility_matrix(const Matrix& matrix) {
  const auto own = [](const char* column) { return "Palko_BldEqp." + std::string(column); };
  const auto among = [](const std::string& x, const std::vector<int>& codes) {
    return count_in(x, codes, kSchoolCode);
  };
  // Since 2009 a missing answer counts as not having.
  const auto lacks = [&](const std::string& x, const std::vector<int>& codes) {
    // The last code doubles as the value for a missing answer: {2, 9} reads null as 9 and {0}
    // reads it as 0, so `codes` must not be empty.
    return among(matrix.since_2009 ? "Nvl( " + x + ", " + std::to_string(codes.back()) + " )" : x, codes);
  };
  const auto number = [&](const std::string& x) {
    return matrix.lacking ? lacks(x, {0}) : count_above(x, 0, kSchoolCode);
  };
  const auto answer = [&](const std::string& x) { return matrix.lacking ? lacks(x, {2, 9}) : among(x, {1}); };
  // Since 2009 the toilet columns are read as numbers, where 0 is lacking and above 0 is having;
  // otherwise they are read as coded answers.
  const auto toilets = [&](const std::string& x) { return matrix.since_2009 ? number(x) : answer(x); };
  const std::string all = "Count( Palko_KeyVar.SchCd )";

  TableReport report = matrix_frame(matrix);
  const auto add = [&](const char* heading, const std::string& name, const std::string& count,
                       const char* over = "") { add_count(report, heading, "schwith" + name, count, over); };
  // When lacking, code 9 counts under both All and Some. These counts use `among` directly, so a
  // missing answer is in neither column.
  const auto furniture = [&](const std::string& name, const char* column, const char* over) {
    add("All", name + "all", matrix.lacking ? among(own(column), {2, 9}) : among(own(column), {1}), over);
    add("Some", name + "some", matrix.lacking ? among(own(column), {3, 9}) : among(own(column), {2}), over);
  };
  add_count(report, "Total\rSchools", "totalschools", all);
  add("Black\rBoards", "blackboard", number(own("BlackBoard")));
  add("Ground\rLvl Black\rBoards", "groundlevelblackboard", number(own("AnandClass")));
  // Has to come right after the add above, as it drops the newest column; the query item stays.
  if (matrix.since_2009) report.table.columns.pop_back();  // fetched, but not shown
  add("Common\rToilet", "toilet_c", toilets(own("Toilet_C")));
  add("Girls\rToilet", "toilet_g", toilets(own("Toilet_G")));
  if (matrix.since_2009) add("Boys\rToilet", "toilet_b", number("Palko_BldEqp09.ToiletB"));
  add("Electricity", "electricity", answer(own("Electric_Yn")));
  add("Book\rBank", "bookbank", answer(own("BookBank_YN")));
  add("Play\rGround", "pground", answer(own("PGround_YN")));
  add("Ramps", "ramps", answer(own("Ramps_YN")));
  add("Medical\rCheck-Up", "medchk_yn", answer(own("MedChk_YN")));
  add("Computer", "computer", matrix.lacking ? among(own("Computer"), {0}) : number(own("Computer")));
  furniture("furnstu", "FurnStu", "Furniture for Students");
  furniture("furntch", "FurnTch", "Furniture for Teachers");
  add("Kitchen\rShed", "kitchenshed", answer(matrix.since_2009 ? "Palko_Mdm.KitShed" : own("KitShed")));
  // Having water is worked out by subtraction: of 50 schools with 8 coded 5 or 9, the column shows
  // 42, and a school without a code is among the 42.
  add(matrix.since_2009 && !matrix.lacking ? "water" : "Water", "water",
      matrix.lacking ? lacks(matrix.water, {5, 9}) : all + " - " + among(matrix.water, {5, 9}));
  if (!matrix.lacking && matrix.filters.year) {
    add("Building", "building",
        matrix.since_2009 ? all + " - " + among(own("BldStatus"), {5, 9})
                          : count_below(own("BldStatus"), 5, kSchoolCode));
  }
  for (Column& column : report.table.columns) {
    if (column.value != "schwithtoilet_b") column.total_format = "0";
  }
  return report.build();
}

std::vector<Definition> facility_matrices() {
  return {facility_matrix({.name = "dw_rep_facilities_dst"}),
          facility_matrix({.name = "dw_rep_facilities_dst_ts", .filters = kTimeSeries}),
          facility_matrix({.name = "dw_rep_facilities09_dst", .since_2009 = true}),
          facility_matrix({.name = "dw_rep_withoutfacilities_dst", .lacking = true}),
          facility_matrix({.name = "dw_rep_withoutfacilities09_dst", .lacking = true, .since_2009 = true}),
          facility_matrix({.name = "dw_rep_withoutfacilities09_dst_g",
                           .filters = kManagementList,
                           .lacking = true,
                           .since_2009 = true})};
}

}  // namespace palko::reportkit

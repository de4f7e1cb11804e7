/*
 * Turns the year's primary limit into class ranges, and column patterns into SQL sums whose terms
 * each pass through Nvl, since one null term would make the whole sum null.
 */
#include "trendcalc/bands/stages.h"

#include "trendcalc/bands/frame.h"

namespace palko {

std::string ClassRange::total(const std::string& table, const std::string& figures) const {
  return row_total(table, "C{" + std::to_string(first) + ".." + std::to_string(last) + "}_" + figures);
}

Stages Stages::of_year(const Value& year) {
  const Value limit = look_up("Select Distinct PrLimit From Palko_Cycle Where Ac_Year = :year", {year});
  return limit == Value(4) ? Stages{{1, 4}, {5, 7}} : Stages{{1, 5}, {6, 8}};
}

std::string row_total(const std::string& table, std::string_view columns) {
  return listed(expand(columns), "Nvl( " + table + ".$, 0 )", " + ");
}

}  // namespace palko

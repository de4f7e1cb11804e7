/*
 * Writes the statements for the report-card row from lists of column names, so that new columns
 * need no new SQL here. A row is inserted first, and later updates or resets fill its figures.
 */
#include "cardcalc/reportcard/card_row.h"

#include <algorithm>

#include "platform/db/connection.h"

namespace palko {

std::string card_insert() {
  Names figures;
  for (const ColumnFamily& family : kCardFigures) {
    // Families that start empty are left out of the insert, which leaves them to the table's
    // default.
    if (family.start == Start::Zero) std::ranges::copy(expand(family.patterns), std::back_inserter(figures));
  }
  return "Insert Into DRC_05061 ( StateCd, StateName, DistCd, DistName, Ac_Year, " + listed(figures) +
         ", Levels ) Values ( :state, :state_name, :district, :district_name, :year, " +
         listed(figures, "0") + ", 1 )";
}

std::string card_update(const Names& columns, std::string_view district, Nulls nulls) {
  // `district` is the text of a condition and not a code. Every figure shares one placeholder
  // name, so inputs count by position.
  return "Update DRC_05061 Set " +
         listed(columns, nulls == Nulls::AsZero ? "$ = Nvl( :figure, 0 )" : "$ = :figure") + " Where " +
         std::string(district) + " And Ac_Year = :year";
}

void reset_card_columns(const Names& columns, const Value& year) {
  connection().execute_update("Update DRC_05061 Set " + listed(columns, "$ = 0") + " Where Ac_Year = :year",
                              {year});
}

}  // namespace palko

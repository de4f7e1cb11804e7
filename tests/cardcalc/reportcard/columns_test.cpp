// The card's figures are stated twice: as the table in host/schema/report_card.sql, and as the row's column
// families in card_row.h, which the functions write and the card's reports read. These tests hold the two
// together, as the database sees them: names in any case, a number's decimals as its scale.
#include <set>

#include "cardcalc/reportcard/card_row.h"
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

using testing::IsEmpty;

// The table's columns but those that name the row, and `Levels`, which a new row sets to 1.
std::vector<Row> table_figures(Census& census) {
  return census.rows(
      "Select Column_Name, Data_Scale From User_Tab_Columns Where Table_Name = 'DRC_05061' And Column_Name "
      "Not In ( 'STATECD', 'STATENAME', 'DISTCD', 'DISTNAME', 'AC_YEAR', 'LEVELS' ) Order By Column_Id");
}

// What `from` has and `than` lacks.
std::set<std::string> more(const std::set<std::string>& from, const std::set<std::string>& than) {
  std::set<std::string> more;
  std::ranges::set_difference(from, than, std::inserter(more, more.end()));
  return more;
}

TEST(CardColumns, TheTableHoldsEachFigureOfTheRowWithItsDecimals) {
  Census census;
  std::set<std::string> in_table, in_row;
  for (const Row& column : table_figures(census))
    in_table.insert(column[0].text() + " decimals " + column[1].to_string());
  for (const ColumnFamily& family : kCardFigures) {
    for (const std::string& name : expand(family.patterns))
      in_row.insert(to_upper(name) + " decimals " + std::to_string(family.decimals));
  }
  EXPECT_THAT(more(in_table, in_row), IsEmpty());
  EXPECT_THAT(more(in_row, in_table), IsEmpty());
}

// The header lists the district's own counts first, as the card's reports read them, and the table lists them
// where they were added; the figures that a new row starts at 0 stand in the same order in both.
TEST(CardColumns, TheFiguresThatANewRowStartsAtZeroStandInTheTablesOrder) {
  Census census;
  Names started;
  for (const ColumnFamily& family : kCardFigures) {
    if (family.start != Start::Zero) continue;
    for (const std::string& name : expand(family.patterns)) started.push_back(to_upper(name));
  }
  Names in_table;
  for (const Row& column : table_figures(census)) {
    if (std::ranges::count(started, column[0].text()) > 0) in_table.push_back(column[0].text());
  }
  EXPECT_EQ(in_table, started);
}

}  // namespace
}  // namespace palko

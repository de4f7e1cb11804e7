/*
 * Checks on a new census in each test how many columns a table gets and which rows are refused.
 */
#include "tests/support/census.h"

namespace palko {
namespace {

TEST(Schema, SpellsOutColumnFamilies) {
  Census census;
  // The 576 columns of the row builder's insert, and 15 more.
  EXPECT_EQ(census.value("Select Count( * ) From User_Tab_Columns Where Table_Name = 'DRC_05061'"), 591);
}

TEST(Schema, ANewSchoolRowIsMarkedChangedAndCannotBeRepeated) {
  Census census;
  auto school = census.school().teacher().teacher().summary();
  EXPECT_EQ(census.row("Select SchCd, CheckBit From Palko_KeyVar"), (Row{"27010100101", 0}));
  // The select above found this school's row already there, so adding it again must throw.
  EXPECT_THROW(school.with("Palko_KeyVar"), std::runtime_error);
  EXPECT_THROW(school.master({{"WorkDays", "many"}}), std::runtime_error);
}

}  // namespace
}  // namespace palko

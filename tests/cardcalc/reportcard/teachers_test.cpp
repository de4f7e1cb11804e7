// The teacher counts of a year that is given as an argument.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

TEST_F(CardFigures, TrainedTeachersOfTheArgumentYearGoToThatYearsRow) {
  add_row("2701", {}, kEarlierYear);
  census.school({.year = kEarlierYear, .cat = 4}).teacher(each("Trn_{BRC,CRC,DIET,Other}", 0, {{"Sex", 2}}));
  census.school({.year = kEarlierYear, .cat = 4})
      .teacher(each("Trn_{BRC,CRC,DIET,Other}", 0, {{"Sex", 2}, {"Category", 5}, {"Trn_BRC", 2}}));
  census.school().teacher(each("Trn_{BRC,CRC,DIET,Other}", 1, {{"Sex", 2}}));

  f_d_tch_inservice(kEarlierYear);

  EXPECT_EQ(figures("Trn_Tch_F{4,}", "2701", kEarlierYear), (Row{1, 1}));
  EXPECT_EQ(figures("Trn_Tch_F{4,}"), (Row{kNull, kNull}));
}

}  // namespace
}  // namespace palko

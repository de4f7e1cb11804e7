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

// The para-teachers of each qualification are as many as its place in the list (1 to 8), spread over the
// school categories 1 to 5 and the three kinds of para-teacher in turn. No other teacher counts: not those of
// other categories of school, of other kinds, or of other qualifications; the regular ones count as regular,
// and so does one without a category.
TEST_F(CardFigures, ParaTeachersOfEachQualificationHaveTheirOwnColumn) {
  std::vector<Census::School> schools;
  for (int category = 1; category <= 5; ++category) schools.push_back(census.school({.cat = category}));
  const int codes[] = {1, 2, 3, 4, 5, 6, 7, 9};
  int turn = 0;
  for (int place = 1; place <= 8; ++place) {
    for (int n = 0; n < place; ++n, ++turn) {
      schools[turn % 5].teacher({{"Category", 4 + turn % 3}, {"Qual_Acad", codes[place - 1]}});
    }
  }
  for (const Value& code : {Value(8), Value(10), kNull})
    schools[0].teacher({{"Category", 4}, {"Qual_Acad", code}});
  for (const Value& kind : {Value(1), Value(3), Value(7), kNull})
    schools[1].teacher({{"Category", kind}, {"Qual_Acad", 4}});
  for (const Value& category : {Value(9), Value(6), Value(7), Value(8), Value(0), kNull}) {
    auto school = census.school({.cat = category});
    for (int kind = 4; kind <= 6; ++kind) school.teacher({{"Category", kind}, {"Qual_Acad", 4}});
  }

  f_teacher_qual();

  EXPECT_EQ(figures("Tch_{BS,S,HS,Grad,PGrad,MPH,OTH,EduQual_NR}_P"), (Row{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(figures("Tch_Grad{1..5,}"), (Row{0, 4, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace palko

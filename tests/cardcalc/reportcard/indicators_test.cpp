// The indicators from the enrolment table and the per-school views, and the pupils-per-room test, worked out
// by hand.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

TEST_F(CardFigures, IndicatorsFromTheEnrolmentTableAndTheViews) {
  // A class with one figure missing counts as 0 towards the 50 pupils, but its girls still count.
  const std::string a = census.school()
                            .enrolment({{"C1_TotG", 30}, {"C2_TotB", 20}, {"C2_TotG", 30}})
                            .master({{"EstdYear", 1995}})
                            .code;
  const std::string b =
      census.school().enrolment({{"C1_TotB", 25}, {"C1_TotG", 26}}).master({{"EstdYear", 1994}}).code;
  const std::string c = census.school().enrolment().master().code;
  const std::string d = census.school().code;
  // Two enrolment rows: the school is small once, and both rows' girls count.
  const std::string e =
      census.school().enrolment({{"C1_TotB", 60}, {"C1_TotG", 1}}).enrolment({{"C1_TotB", 10}}).code;
  const std::string f =
      census.school({.cat = 7}).enrolment({{"C1_TotG", 10}}).master({{"EstdYear", 2000}}).code;
  const std::string g = census.school({.cat = 2})
                            .enrolment({{"C1_TotB", 100}, {"C1_TotG", 5}})
                            .master({{"EstdYear", 1996}})
                            .code;
  census.school({.year = kEarlierYear, .code = a}).enrolment({{"C1_TotG", 1000}});
  add_ratio_views(census, {{a, 200}, {b, 201}, {c, 500}, {d, 500}, {e, kNull}, {f, 101}, {g, 1000}},
                  {{a, 2}, {b, 2}, {c, 0}, {e, 1}, {f, 1}, {g, 3}});

  f_indicators();

  EXPECT_EQ(figures("{PC_Girls,Sch_50Enr,Sch_100PTR,Sch_1995Estd}{1,2,3,}"),
            (Row{87, 5, 0, 102, 3, 0, 0, 4, 1, 1, 0, 3, 1, 1, 0, 3}));
  EXPECT_THAT(census.user.messages, testing::IsEmpty());
}

TEST_F(CardFigures, PupilsARoomAreRoundedToHundredthsBeforeTheTest) {
  const struct {
    int pupils;
    int rooms;
  } schools[] = {{600, 10}, {601, 10}, {12001, 200}, {60004, 1000}};
  int category = 0;
  for (const auto& [pupils, rooms] : schools) {
    census.school({.cat = ++category})
        .building({{"CLGood", rooms}, {"CLMinor", 0}, {"CLMajor", 0}})
        .enrolment({{"C1_TotB", pupils}, {"C1_TotG", 0}});
  }

  f_p_indicators();

  // 60.00, 60.10, 60.005 (which rounds to 60.01) and 60.004.
  EXPECT_EQ(figures("SCR60_Sch{1..4,}"), (Row{0, 1, 1, 0, 2}));
}

}  // namespace
}  // namespace palko

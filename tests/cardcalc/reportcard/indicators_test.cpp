// The indicators from the enrolment table and the per-school views, and the pupils-per-room test, worked out
// by hand.
#include <functional>

#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

TEST_F(CardFigures, IndicatorsFromTheEnrolmentTableAndTheViews) {
  // An empty cell counts as 0, so the school has 80 pupils, and isn't small.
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
            (Row{87, 5, 0, 102, 2, 0, 0, 3, 1, 1, 0, 3, 1, 1, 0, 3}));
  EXPECT_THAT(census.user.messages, testing::IsEmpty());
}

// In the i-th category (1 to 5, then 9) a number of small, of crowded and of young schools of its own; the
// girls of a small school are 20 in the enrolment table and 7 in the summary, those of a crowded one 1 and
// 100. Beside them stand, in category 1, schools just on the other side of each threshold.
TEST_F(CardFigures, BothIndicatorFunctionsFillEachColumnOfTheirFamilies) {
  const int small[] = {3, 1, 4, 0, 2, 5}, crowded[] = {0, 5, 2, 4, 1, 3}, young[] = {4, 0, 3, 1, 5, 2};
  const Value categories[] = {1, 2, 3, 4, 5, 9};
  const auto summary = [](int boys, int girls, const Value& men, const Value& women, const Value& unknown) {
    return Fields{{"Enr_B", boys}, {"Enr_G", girls}, {"Tch_M", men}, {"Tch_F", women}, {"Tch_NR", unknown}};
  };
  Fields pupils, teachers;
  const auto view = [&](const std::string& school, const Value& enrolled, const Value& teaching) {
    pupils.emplace_back(school, enrolled);
    teachers.emplace_back(school, teaching);
  };
  for (size_t i = 0; i < 6; ++i) {
    const SchoolKeys keys = {.cat = categories[i]};
    for (int n = 0; n < small[i]; ++n) {
      census.school(keys).enrolment({{"C1_TotB", 30}, {"C1_TotG", 20}}).summary(summary(0, 7, 1, 0, 0));
    }
    // 201 pupils and 2 teachers, or 101 pupils and 1 teacher.
    for (int n = 0; n < crowded[i]; ++n) {
      auto school = census.school(keys).enrolment({{"C1_TotB", 100}, {"C1_TotG", 1}});
      if (n % 2 == 0) {
        school.summary(summary(101, 100, 1, 1, 0));
        view(school.code, 201, 2);
      } else {
        school.summary(summary(1, 100, 0, 0, 1));
        view(school.code, 101, 1);
      }
    }
    for (int n = 0; n < young[i]; ++n) census.school(keys).master({{"EstdYear", n % 2 ? 1995 : 2010}});
  }
  census.school().enrolment({{"C1_TotB", 31}, {"C1_TotG", 20}}).master({{"EstdYear", 1994}});
  view(census.school().summary(summary(100, 100, 2, 0, 0)).master({{"EstdYear", kNull}}).code, 200, 2);
  view(census.school().summary(summary(500, 0, 0, 0, 0)).code, 500, 0);
  view(census.school().summary(summary(300, 0, 1, 1, kNull)).code, kNull, 1);
  add_ratio_views(census, pupils, teachers);

  const struct {
    void (*function)();
    Row girls;
  } cases[] = {
      {f_indicators, {80, 25, 82, 4, 41, 335}},
      {+[] { f_d_indicators(kYear); }, {121, 507, 228, 400, 114, 1705}},
  };
  for (const auto& [function, girls] : cases) {
    function();

    EXPECT_EQ(figures("PC_Girls{1..5,}"), girls);
    EXPECT_EQ(figures("Sch_50Enr{1..5,}"), (Row{3, 1, 4, 0, 2, 15}));
    EXPECT_EQ(figures("Sch_100PTR{1..5,}"), (Row{0, 5, 2, 4, 1, 15}));
    EXPECT_EQ(figures("Sch_1995Estd{1..5,}"), (Row{4, 0, 3, 1, 5, 15}));
    EXPECT_THAT(census.user.messages, testing::IsEmpty());
  }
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

// Each family of schools has schools of its own, in a number of its own in the i-th category (1 to 5, then
// 9), and each family of pupils one school a category, whose pupils tell the family (the units) and the
// category (the hundreds) apart. Beside them stand schools with the neighbouring codes, which no family
// counts.
TEST_F(CardFigures, FacilityIndicatorsFillEachColumnOfTheirFamilies) {
  // A building with none of the facilities, but for what `changes` says.
  const auto building = [](Fields changes) {
    return each("CL{Good,Minor,Major} Toilet_{C,G} Blackboard", 0,
                each("Water", 5, each("BldStatus", 1, changes)));
  };
  const auto pupils = [](int number) { return Fields{{"C1_TotB", number}, {"C1_TotG", 0}}; };
  const Names rooms = expand("CL{Good,Minor,Major}");
  const std::function<void(const Value&, int)> families[] = {
      [&](const Value& cat, int turn) {
        census.school({.cat = cat}).building(building({{rooms[turn % 3], 1}}));
      },
      [&](const Value& cat, int) {
        census.school({.cat = cat}).building(building({{"Toilet_C", 1}}));
      },
      [&](const Value& cat, int turn) {
        census.school({.cat = cat, .type = 2 + turn % 2}).building(building({{"Toilet_G", 1}}));
      },
      [&](const Value& cat, int turn) {
        census.school({.cat = cat}).building(building({{"Water", 1 + turn % 4}}));
      },
      [&](const Value& cat, int turn) {
        census.school({.cat = cat}).building(building({{"Blackboard", 1 + turn % 3}}));
      },
      [&](const Value& cat, int turn) {
        census.school({.cat = cat}).building(building({})).teacher({{"Sex", 1 + turn % 2}});
      },
      // 121 pupils in two rooms: 60.5 a room. These schools have a blackboard.
      [&](const Value& cat, int) {
        census.school({.cat = cat})
            .building(building({{"CLGood", 2}, {"Blackboard", 1}}))
            .enrolment(pupils(121));
      },
      [&](const Value& cat, int) {
        census.school({.cat = cat}).master({{"PPSec_YN", 1}});
      },
      [&](const Value& cat, int turn) {
        census.school({.cat = cat}).enrolment().teacher({{"Sex", 1}}).teacher({{"Sex", turn % 2 ? 1 : 9}});
      },
  };
  const int numbers[][6] = {
      {1, 2, 3, 4, 5, 0},  // one classroom
      {2, 3, 4, 5, 0, 1},  // a common toilet
      {3, 4, 5, 0, 1, 2},  // a girls' toilet
      {4, 5, 0, 1, 2, 3},  // water
      {1, 3, 5, 0, 2, 4},  // a blackboard
      {0, 1, 2, 3, 4, 5},  // one teacher
      {5, 4, 3, 2, 1, 0},  // more than 60 pupils a room
      {4, 3, 2, 1, 0, 5},  // a pre-primary section
      {3, 2, 1, 0, 5, 4},  // two or more teachers, no woman
  };
  const Value categories[] = {1, 2, 3, 4, 5, 9};
  for (size_t family = 0; family < std::size(families); ++family) {
    int turn = 0;
    for (size_t i = 0; i < 6; ++i) {
      for (int n = 0; n < numbers[family][i]; ++n) families[family](categories[i], turn++);
    }
  }
  for (int i = 1; i <= 6; ++i) {
    const Value& cat = categories[i - 1];
    census.school({.cat = cat}).enrolment(pupils(100 * i + 1)).teacher({{"Sex", 2}});
    // A school without a building, with a blackboard.
    census.school({.cat = cat})
        .building(building({{"BldStatus", i % 2 ? 5 : 9}, {"Blackboard", 1}}))
        .enrolment(pupils(100 * i + 2));
    census.school({.cat = cat})
        .building(building({{"Blackboard", i % 2 ? Value(0) : kNull}}))
        .enrolment(pupils(100 * i + 3));
  }
  // A common toilet counts whatever the category.
  for (const Value& cat : {Value(6), Value(7), Value(8), Value(0), kNull})
    census.school({.cat = cat}).building(building({{"Toilet_C", 1}}));
  // The neighbours, all of category 1. Those with another building status have no blackboard either.
  for (const Value& type : {Value(1), Value(9), kNull})
    census.school({.type = type}).building(building({{"Toilet_G", 1}}));
  for (const Value& water : {Value(9), kNull}) census.school().building(building({{"Water", water}}));
  for (const Value& status : {Value(4), Value(6), kNull})
    census.school().building(building({{"BldStatus", status}})).enrolment(pupils(1000));
  census.school().master({{"PPSec_YN", 2}});
  census.school().enrolment().teacher({{"Sex", 1}}).teacher({{"Sex", 2}});
  census.school().building(building({{"Toilet_C", 2}})).teacher().teacher();

  f_p_indicators();

  EXPECT_EQ(figures("Cls1_School{1..5,}"), (Row{1, 2, 3, 4, 5, 15}));
  EXPECT_EQ(figures("CToilet_Sch{1..5,}"), (Row{2, 3, 4, 5, 0, 20}));
  EXPECT_EQ(figures("GToilet_Sch{1..5,}"), (Row{3, 4, 5, 0, 1, 15}));
  EXPECT_EQ(figures("Water_Sch{1..5,}"), (Row{4, 5, 0, 1, 2, 15}));
  // Their own, those with more than 60 pupils a room, and those without a building.
  EXPECT_EQ(figures("BB_Sch{1..5,}"), (Row{7, 8, 9, 3, 4, 36}));
  EXPECT_EQ(figures("Tch1_School{1..5,}"), (Row{0, 1, 2, 3, 4, 15}));
  EXPECT_EQ(figures("SCR60_Sch{1..5,}"), (Row{5, 4, 3, 2, 1, 15}));
  EXPECT_EQ(figures("PP_Sch{1..5,}"), (Row{4, 3, 2, 1, 0, 15}));
  EXPECT_EQ(figures("No_Fem_Sch{1..5,}"), (Row{3, 2, 1, 0, 5, 15}));
  EXPECT_EQ(figures("Enr_Stch_Sch{1..5,}"), (Row{101, 201, 301, 401, 501, 2106}));
  EXPECT_EQ(figures("E_ScWBuild{1..5,}"), (Row{102, 202, 302, 402, 502, 2112}));
  EXPECT_EQ(figures("E_ScWBB{1..5,}"), (Row{3103, 203, 303, 403, 503, 5118}));
  EXPECT_THAT(census.user.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace palko

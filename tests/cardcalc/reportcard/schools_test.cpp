// The figures about schools and teachers, worked out by hand.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

constexpr const char* kClasses = "C{1..8}_Tot{B,G}";
constexpr const char* kBuildings = "Bld{Pucca,PPucca,Kuccha,Tent}";
constexpr const char* kTraining = "Trn_{BRC,CRC,DIET,Other}";

TEST_F(CardFigures, RoomsAreSummedAndOtherRoomsNeedAllThreeFigures) {
  census.school().building({{"CLRooms", 9},
                            {"CLGood", 4},
                            {"CLMinor", 3},
                            {"CLMajor", 2},
                            {"OthGood", 1},
                            {"OthMinor", 2},
                            {"OthMajor", 4}});
  census.school().building({{"CLGood", 1}, {"OthGood", 2}, {"OthMinor", 1}});
  census.school({.cat = 7}).building({{"CLRooms", 20}});
  census.school({.year = kEarlierYear}).building({{"CLRooms", 100}});

  f_classroom();

  EXPECT_EQ(figures("Tot_Cls{1,2,} Cls_{Good,Minor,Major,Other}1"), (Row{9, 0, 29, 5, 3, 2, 7}));
}

// Each category's figure, and the total over all of them, stay with their own district, whatever categories
// the other districts have.
TEST_F(CardFigures, CategoriesAndTheirTotalStayWithTheirDistrict) {
  const Fields pucca = {{"BldPucca", 1}, {"BldPPucca", 0}, {"BldKuccha", 0}, {"BldTent", 0}};
  census.school({.cat = 2}).building({{"CLRooms", kNull}});
  census.school({.cat = kNull}).building({{"CLRooms", 6}});
  census.school().building({{"CLRooms", 4}});
  census.school({.block = "270201", .cat = 2}).building({{"CLRooms", kNull}});
  census.school({.block = "270301", .cat = 9}).building(each("CLRooms", 3, pucca));
  census.school({.block = "270301", .cat = 1}).building(pucca);
  add_row("2702");
  add_row("2703");

  f_classroom();

  EXPECT_EQ(figures("Tot_Cls{1,2,}"), (Row{4, 0, 10}));
  EXPECT_EQ(figures("Tot_Cls{1,2,}", "2702"), (Row{0, 0, 0}));
  EXPECT_EQ(figures("Tot_Cls{1,2,} Bld_P{1,2,}", "2703"), (Row{0, 0, 3, 1, 0, 1}));
}

// The passes of a function that read the same rows still reach only the districts of their own teachers.
TEST_F(CardFigures, EachPassOfTheTeachersKeepsToItsOwnDistricts) {
  census.school().teacher({{"Sex", 1}, {"Category", 1}});
  census.school({.block = "270201"}).teacher({{"Sex", 1}, {"Category", 4}});
  add_row("2702", {{"Tch_M1", 5}});

  f_teacher_caste();

  EXPECT_EQ(figures("Tch_M1 Tch_M_P1 Tch_SC_M1"), (Row{1, kNull, 0}));
  EXPECT_EQ(figures("Tch_M1 Tch_M_P1 Tch_SC_M1", "2702"), (Row{5, 1, 0}));
}

TEST_F(CardFigures, AMissingTableFailsEachPassOnItsOwn) {
  census.school().building({{"CLRooms", 1}});
  census.native("Drop Table Palko_BldEqp");

  f_classroom();

  std::vector<std::string> titles;
  for (const char* pass : {"Classroom", "BldType", "BldPPucca", "BldKuchha", "BldTTent", "BldMulti", "NoBld"})
    titles.push_back(std::string("Test: Error in  Fetching ") + pass);
  EXPECT_THAT(census.user.titles(), testing::ElementsAreArray(titles));
  EXPECT_EQ(host().flagerror, 1);
}

TEST_F(CardFigures, ASchoolHasAtMostOneTypeOfBuilding) {
  const Row schools[] = {
      // Category, then pucca, partly pucca, kuccha and tents.
      {1, 1, 0, 0, 0}, {1, 0, 2, 0, 0},     {1, 0, 0, 1, 0},     {1, 0, 0, 0, 1},
      {1, 0, 0, 0, 0}, {1, 2, kNull, 3, 0}, {1, 2, kNull, 0, 0}, {1, 0, 0, 0, kNull},
      {1, 1, 0, 0, 1}, {9, 1, 0, 0, 0},     {7, 1, 0, 0, 0},     {7, 0, 1, 1, 0},
  };
  for (const Row& s : schools) {
    Fields building;
    for (const std::string& type : expand(kBuildings)) building.emplace_back(type, s[building.size() + 1]);
    census.school({.cat = s[0]}).building(building);
  }
  add_row("2702", each("Bld_P1 Tot_Cls1", 5));
  add_row("2701", each("Bld_P1", 5), kEarlierYear);

  f_classroom();

  EXPECT_EQ(figures("Bld_{P,PP,Kuccha,Tent,Multi,None}1"), Row(6, 1));
  EXPECT_EQ(figures("Bld_{P,PP,Kuccha,Tent,Multi,None}"), (Row{1, 0, 0, 0, 2, 1}));
  EXPECT_EQ(figures("Bld_P1 Tot_Cls1", "2702"), (Row{0, 5}));
  EXPECT_EQ(figures("Bld_P1", "2701", kEarlierYear), Row{5});
}

// The rooms count the schools of the key data, which read the same rows as the buildings, of every school.
TEST_F(CardFigures, RoomsCountTheSchoolsOfTheKeyDataAndBuildingsEverySchool) {
  const Fields pucca = {{"BldPucca", 1}, {"BldPPucca", 0}, {"BldKuccha", 0}, {"BldTent", 0}};
  census.school({.mgt = 1}).building(each("CLRooms", 1, pucca));
  census.school({.mgt = 4}).building(each("CLRooms", 2, pucca));
  census.school({.mgt = 7}).building(each("CLRooms", 4, pucca));
  census.school({.mgt = kNull}).building(each("CLRooms", 8, pucca));

  f_classroom();

  EXPECT_EQ(figures("Tot_Cls1 Bld_P1"), (Row{3, 4}));
}

// Each type of building has a number of schools of its own in the i-th category (1 to 5, then 9), and every
// school has the same rooms, each kind of room a power of two, so that the rooms count the schools.
TEST_F(CardFigures, ClassroomsAndBuildingsFillEachColumnOfTheirFamilies) {
  const Fields rooms = {{"CLRooms", 1},  {"CLGood", 2},    {"CLMinor", 4},  {"CLMajor", 8},
                        {"OthGood", 16}, {"OthMajor", 32}, {"OthMinor", 64}};
  const auto add = [&](const Value& category, const Row& types) {
    Fields building = rooms;
    for (const std::string& type : expand(kBuildings))
      building.emplace_back(type, types[building.size() - 7]);
    census.school({.cat = category}).building(building);
  };
  // Pucca, partly pucca, kuccha and tents; then the four ways of more than one type.
  const Row only[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  const Row several[] = {{1, 1, 0, 0}, {1, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}};
  const Value categories[] = {1, 2, 3, 4, 5, 9};
  size_t turn = 0;
  for (int i = 1; i <= 6; ++i) {
    const Value& category = categories[i - 1];
    const int schools[] = {i, 7 - i, (i + 2) % 6, (i + 4) % 6};
    for (size_t type = 0; type < 4; ++type) {
      for (int n = 0; n < schools[type]; ++n) add(category, only[type]);
    }
    for (int n = 0; n < (i + 1) % 6; ++n) add(category, several[turn++ % 4]);
    for (int n = 0; n < (i + 3) % 6; ++n) add(category, {0, 0, 0, 0});
  }
  for (const Value& category : {Value(6), Value(7), Value(8), Value(0), kNull}) add(category, only[0]);
  add(7, several[0]);

  f_classroom();

  EXPECT_EQ(figures("Tot_Cls{1..5,}"), (Row{21, 19, 17, 15, 13, 108}));
  EXPECT_EQ(figures("Cls_Good{1..5,}"), (Row{42, 38, 34, 30, 26, 216}));
  EXPECT_EQ(figures("Cls_Minor{1..5,}"), (Row{84, 76, 68, 60, 52, 432}));
  EXPECT_EQ(figures("Cls_Major{1..5,}"), (Row{168, 152, 136, 120, 104, 864}));
  EXPECT_EQ(figures("Cls_Other{1..5,}"), (Row{2352, 2128, 1904, 1680, 1456, 12096}));
  // Here the unsuffixed columns of the four single types hold category 9, and the last two every school.
  EXPECT_EQ(figures("Bld_P{1..5,}"), (Row{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(figures("Bld_PP{1..5,}"), (Row{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(figures("Bld_Kuccha{1..5,}"), (Row{3, 4, 5, 0, 1, 2}));
  EXPECT_EQ(figures("Bld_Tent{1..5,}"), (Row{5, 0, 1, 2, 3, 4}));
  EXPECT_EQ(figures("Bld_Multi{1..5,}"), (Row{2, 3, 4, 5, 0, 16}));
  EXPECT_EQ(figures("Bld_None{1..5,}"), (Row{4, 5, 0, 1, 2, 15}));
}

TEST_F(CardFigures, KitchenShedsCountGovernmentSchoolsByTheirOwnCode) {
  census.school().building({{"KitShed", 1}}).master({{"EstdYear", 2002}}).set({{"DistCd", "2702"}});
  census.school({.cat = 2, .mgt = 6}).building({{"KitShed", 2}}).master({{"EstdYear", 2003}});
  census.school({.mgt = 9}).building({{"KitShed", 1}}).master({{"EstdYear", 2003}});
  census.school().building({{"KitShed", 1}});

  f_rep_card_kitshed_sch_open2003();

  EXPECT_EQ(figures("KitShed{1,2} Sch_Since_2003_{1,2}"), (Row{1, 0, 0, 1}));
}

// Category k's i-th place (1 to 5) has i government schools with a shed opened in 2002 and 6 - i opened in
// 2003 without one, every government code taking a turn; the other codes would show in any figure.
TEST_F(CardFigures, KitchenShedsAndNewSchoolsFillEachColumnOfTheirFamilies) {
  const Value government[] = {1, 2, 3, 6};
  size_t turn = 0;
  for (int category = 1; category <= 5; ++category) {
    for (int n = 0; n < category; ++n, ++turn) {
      census.school({.cat = category, .mgt = government[turn % 4]})
          .building({{"KitShed", 1}})
          .master({{"EstdYear", 2002}});
    }
    for (int n = 0; n < 6 - category; ++n, ++turn) {
      census.school({.cat = category, .mgt = government[turn % 4]})
          .building({{"KitShed", turn % 2 == 0 ? Value(2) : Value(9)}})
          .master({{"EstdYear", 2003}});
    }
  }
  for (const Value& management : {Value(4), Value(5), Value(7), Value(8), Value(9), Value(0), kNull})
    census.school({.mgt = management}).building({{"KitShed", 1}}).master({{"EstdYear", 2010}});
  for (const Value& category : {Value(6), Value(9), Value(0), kNull})
    census.school({.cat = category}).building({{"KitShed", 1}}).master({{"EstdYear", 2010}});
  census.school({.cat = 2}).building({{"KitShed", kNull}}).master({{"EstdYear", kNull}});

  f_rep_card_kitshed_sch_open2003();

  EXPECT_EQ(figures("KitShed{1..5} Sch_Since_2003_{1..5}"), (Row{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
}

// Category k's i-th place (1 to 5, then 9) has i schools with a school grant of 1 and none for learning
// material, and 7 - i the other way round.
TEST_F(CardFigures, GrantsFillEachColumnOfTheirFamilies) {
  const Value categories[] = {1, 2, 3, 4, 5, 9};
  for (int i = 1; i <= 6; ++i) {
    for (int n = 0; n < i; ++n)
      census.school({.cat = categories[i - 1]}).master({{"Conti_R", 1}, {"TLM_R", 0}});
    for (int n = 0; n < 7 - i; ++n)
      census.school({.cat = categories[i - 1]}).master({{"Conti_R", kNull}, {"TLM_R", 1}});
  }
  for (const Value& category : {Value(6), Value(7), Value(8), Value(0), kNull})
    census.school({.cat = category}).master({{"Conti_R", 100}, {"TLM_R", 100}});

  f_tlm_sdg_grant();

  EXPECT_EQ(figures("SDG_{1..5} SDG"), (Row{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(figures("TLM_{1..5} TLM"), (Row{6, 5, 4, 3, 2, 1}));
}

TEST_F(CardFigures, GrantsWithoutSuffixAreThoseOfCategory9) {
  census.school().master({{"Conti_R", 500}, {"TLM_R", 0}});
  census.school().master({{"Conti_R", 500}, {"TLM_R", 1}});
  census.school({.cat = 9}).master({{"Conti_R", -1}, {"TLM_R", 1}});
  census.school({.cat = 7}).master({{"Conti_R", 1}, {"TLM_R", 1}});

  f_tlm_sdg_grant();

  EXPECT_EQ(figures("{SDG,TLM}{_1,}"), (Row{2, 0, 1, 1}));
}

// An empty class cell is a class without pupils of that sex: the school's other 15 cells count.
TEST_F(CardFigures, KeyDataSplitsByManagementAndAreaAndCountAnEmptyCellAsNoPupils) {
  census.school({.mgt = 9}).enrolment(each(kClasses, 1)).teacher().teacher();
  census.school({.area = 2}).enrolment(each(kClasses, 2));
  census.school().enrolment(each(kClasses, 50, {{"C5_TotG", kNull}})).teacher();
  census.school({.cat = 9, .mgt = 4}).enrolment(each(kClasses, 3)).teacher();
  census.school({.cat = 9, .mgt = 5, .area = 9}).enrolment(each(kClasses, 4));
  census.school({.mgt = 7}).enrolment(each(kClasses, 100)).teacher();

  f_keydata();

  EXPECT_EQ(figures("{Sch,Sch_R_,Enr_,Enr_R_,Tch_}Govt1"), (Row{3, 2, 16 + 32 + 750, 16 + 750, 3}));
  EXPECT_EQ(figures("{Sch,Sch_R_,Enr_,Enr_R_,Tch_}Pvt9"), (Row{2, 1, 112, 48, 1}));
  EXPECT_EQ(figures("Enr_Govt9 Enr_Pvt1"), (Row{0, 0}));
}

// Every column of the ten families, each with its own figure. Category k's i-th place (1 to 5, then 9) has i
// government schools in the country and one in town, and 7 - i private ones in the country and one in town;
// each kind of school has its own enrolment and number of teachers, and every management and area code of its
// group takes a turn. The codes of no group, and the categories without columns, would show in any figure.
TEST_F(CardFigures, KeyDataFillsEachColumnOfEachFamily) {
  const int categories[] = {1, 2, 3, 4, 5, 9};
  const Value government[] = {1, 2, 3, 6, 9}, privately_run[] = {4, 5}, town[] = {2, 9, kNull};
  size_t turn = 0;
  const auto add = [&](const SchoolKeys& keys, int pupils_a_class, int teachers) {
    auto school = census.school(keys).enrolment(each(kClasses, pupils_a_class));
    for (int n = 0; n < teachers; ++n) school.teacher();
  };
  for (int i = 1; i <= 6; ++i) {
    const Value category = categories[i - 1];
    for (int n = 0; n < i; ++n, ++turn) add({.cat = category, .mgt = government[turn % 5]}, 1, 1);
    add({.cat = category, .mgt = government[i % 5], .area = town[i % 3]}, 100, 2);
    for (int n = 0; n < 7 - i; ++n, ++turn) add({.cat = category, .mgt = privately_run[turn % 2]}, 10, 2);
    add({.cat = category, .mgt = privately_run[i % 2], .area = town[i % 3]}, 1000, 5);
  }
  const Value no_group[] = {0, 7, 8, 10, 97, 98, kNull}, no_column[] = {0, 6, 7, 8, 10, kNull};
  for (const Value& management : no_group) add({.mgt = management}, 10000, 1);
  for (const Value& category : no_column) {
    add({.cat = category}, 10000, 1);
    add({.cat = category, .mgt = 4}, 10000, 1);
  }

  f_keydata();

  EXPECT_EQ(figures("SchGovt{1..5,9}"), (Row{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(figures("Sch_R_Govt{1..5,9}"), (Row{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(figures("SchPvt{1..5,9}"), (Row{7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(figures("Sch_R_Pvt{1..5,9}"), (Row{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(figures("Enr_Govt{1..5,9}"), (Row{1616, 1632, 1648, 1664, 1680, 1696}));
  EXPECT_EQ(figures("Enr_R_Govt{1..5,9}"), (Row{16, 32, 48, 64, 80, 96}));
  EXPECT_EQ(figures("Enr_Pvt{1..5,9}"), (Row{16960, 16800, 16640, 16480, 16320, 16160}));
  EXPECT_EQ(figures("Enr_R_Pvt{1..5,9}"), (Row{960, 800, 640, 480, 320, 160}));
  EXPECT_EQ(figures("Tch_Govt{1..5,9}"), (Row{3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(figures("Tch_Pvt{1..5,9}"), (Row{17, 15, 13, 11, 9, 7}));
  EXPECT_EQ(host().flagerror, std::nullopt);
}

TEST_F(CardFigures, FacilitiesFollowTheirOwnRulesForMissingValues) {
  census.school()
      .building({{"CLMinor", 1}, {"Toilet_C", 1}, {"Toilet_G", 1}, {"Water", 4}, {"BldStatus", 9}})
      .enrolment({{"C1_TotB", 70}, {"C1_TotG", 5}, {"C2_TotB", 12}})
      .master({{"PPSec_YN", 1}})
      .teacher({{"Sex", 1}});
  const Fields ten_rooms = {{"CLGood", 10},  {"CLMinor", 0}, {"CLMajor", 0},
                            {"Toilet_G", 1}, {"Water", 5},   {"Blackboard", 2}};
  census.school({.type = 1})
      .building(ten_rooms)
      .enrolment({{"C1_TotB", 600}, {"C1_TotG", 0}})
      .teacher({{"Sex", 1}})
      .teacher({{"Sex", 9}});
  census.school({.cat = 9, .type = 1})
      .building(ten_rooms)
      .enrolment({{"C1_TotB", 600}, {"C1_TotG", 1}})
      .teacher({{"Sex", 1}})
      .teacher({{"Sex", 2}});
  census.school({.cat = 2}).building(each("CL{Good,Minor,Major}", 0)).enrolment(each("C8_Tot{B,G}", 100));
  census.school({.cat = 2}).enrolment(each("C8_Tot{B,G}", 4)).teacher();

  f_p_indicators();

  EXPECT_EQ(figures("Cls1_School {CToilet,GToilet,Water,BB,PP}_Sch"), (Row{1, 1, 1, 1, 2, 1}));
  EXPECT_EQ(figures("SCR60_Sch{1,2,} No_Fem_Sch{1,}"), (Row{0, 0, 1, 1, 1}));
  // The first school's 87 pupils count whole, its boys of class 2 without girls too.
  EXPECT_EQ(figures("Tch1_School Enr_Stch_Sch{1,2,} E_ScW{Build,BB}"), (Row{1, 87, 8, 95, 87, 287}));
  EXPECT_EQ(host().flagerror, std::nullopt);
}

TEST_F(CardFigures, IndicatorsFromTheSummaryWriteTheYearOfTheArgument) {
  const auto school = [&](int category, int pupils, const Value& unknown_sex) {
    return census.school({.year = kEarlierYear, .cat = category})
        .summary(
            {{"Enr_B", pupils - 10}, {"Enr_G", 10}, {"Tch_M", 1}, {"Tch_F", 1}, {"Tch_NR", unknown_sex}});
  };
  school(1, 200, 0).master({{"EstdYear", 1995}}).enrolment(each("C1_Tot{B,G}", 25, {{"C2_TotG", 30}}));
  school(1, 201, 0).master({{"EstdYear", 1994}}).enrolment({{"C1_TotB", 25}, {"C1_TotG", 26}});
  school(7, 900, kNull).master().enrolment();
  add_row("2701", {}, kEarlierYear);
  add_row("2702", each("Sch_100PTR PC_Girls", 5), kEarlierYear);

  f_d_indicators(kEarlierYear);

  EXPECT_EQ(figures("{PC_Girls,Sch_50Enr,Sch_100PTR,Sch_1995Estd}{1,}", "2701", kEarlierYear),
            (Row{20, 30, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(figures("Sch_100PTR PC_Girls", "2702", kEarlierYear), (Row{0, 5}));
  EXPECT_EQ(figures("Sch_100PTR"), Row{kNull});
}

TEST_F(CardFigures, TeachersAreCountedByKindSexCasteAndTraining) {
  census.school({.cat = 2})
      .teacher(each(kTraining, 0, {{"Category", 4}, {"Sex", 2}, {"Caste", 3}, {"Trn_DIET", 1}}))
      .teacher(each(kTraining, 1, {{"Sex", 1}, {"Caste", 2}}))
      .teacher({{"Category", 1}, {"Sex", 1}, {"Trn_BRC", 3}})
      .teacher(each(kTraining, 1, {{"Category", 7}, {"Sex", 9}, {"Caste", 2}}));
  census.school({.cat = 9}).teacher(each(kTraining, 1, {{"Category", 1}, {"Sex", 1}}));
  census.school({.cat = 7}).teacher(each(kTraining, 1, {{"Category", 1}, {"Sex", 1}}));

  f_teacher_caste();

  EXPECT_EQ(figures("Tch_{M,F,NR}{,_P}2"), (Row{2, 0, 0, 1, 1, 0}));
  EXPECT_EQ(figures("Tch_{SC,ST}_{M,F}2 Tch_M"), (Row{1, 0, 0, 1, 1}));
  EXPECT_EQ(figures("Trn_Tch_{M,F}{2,}"), (Row{1, 1, 1, 0}));

  f_d_tch_inservice(kYear);

  EXPECT_EQ(figures("Trn_Tch_{M,F}{2,}"), (Row{1, 3, 1, 1}));
}

// A teacher without a sex is one whose sex is not recorded, so that the teachers by sex add up to those of
// the key data.
TEST_F(CardFigures, ATeacherWithoutASexCountsAsNotRecorded) {
  census.school({.cat = 3})
      .teacher({{"Category", 1}, {"Sex", 1}})
      .teacher({{"Category", 3}, {"Sex", kNull}})
      .teacher({{"Category", 3}, {"Sex", 9}})
      .teacher({{"Category", 4}, {"Sex", kNull}})
      .teacher({{"Category", 5}, {"Sex", 2}});

  f_keydata();
  f_teacher_caste();

  EXPECT_EQ(figures("Tch_{M,F,NR}3 Tch_{M,F,NR}_P3 Tch_Govt3"), (Row{1, 0, 2, 0, 1, 1, 5}));
}

// Six kinds of teacher, each in a number of its own in the i-th category (1 to 5, then 9), so that every
// column of the five families has a figure of its own. Each kind's numbers run 0 to 5, shifted by the kind.
TEST_F(CardFigures, TeachersFillEachColumnOfTheirFamilies) {
  struct Kind {
    Value sex;
    bool para;
    int caste, shift;
    bool trained;
  };
  const Kind kinds[] = {
      {1, false, 2, 5, true},   // 0, 1, 2, 3, 4, 5 from category 1 to category 9
      {2, false, 3, 0, false},  // 5, 4, 3, 2, 1, 0: counted by going down
      {1, true, 3, 1, true},    // 2, 3, 4, 5, 0, 1
      {2, true, 2, 3, true},    // 4, 5, 0, 1, 2, 3
      {9, false, 2, 2, true},   // 3, 4, 5, 0, 1, 2
      {9, true, 1, 4, false},   // 5, 0, 1, 2, 3, 4
  };
  const Value categories[] = {1, 2, 3, 4, 5, 9}, regular[] = {1, 2, 3, 7, 8}, para[] = {4, 5, 6};
  const Names training = expand(kTraining);
  size_t turn = 0;
  for (int i = 1; i <= 6; ++i) {
    auto school = census.school({.cat = categories[i - 1]});
    for (size_t k = 0; k < std::size(kinds); ++k) {
      const Kind& kind = kinds[k];
      const int number = k == 1 ? 6 - i : (i + kind.shift) % 6;
      for (int n = 0; n < number; ++n, ++turn) {
        // A trained teacher has one day of a single kind of training, each kind taking a turn.
        school.teacher(each(kTraining, 0,
                            {{"Sex", kind.sex},
                             {"Category", kind.para ? para[turn % 3] : regular[turn % 5]},
                             {"Caste", kind.caste},
                             {training[turn % 4], kind.trained ? 1 : 0}}));
      }
    }
    // Without a category: a regular teacher, as one of category 9, and SC.
    school.teacher(each(kTraining, 0, {{"Sex", 1}, {"Caste", 2}}));
  }
  // Counted nowhere: a sex without a column, and training that isn't filled in.
  census.school().teacher(each(kTraining, 1, {{"Sex", 3}, {"Category", 1}, {"Caste", 2}}));
  census.school({.cat = 9}).teacher({{"Sex", 1}, {"Category", 1}, {"Trn_BRC", 5}});
  for (const Value& category : {Value(6), Value(7), Value(8), Value(0), kNull}) {
    census.school({.cat = category})
        .teacher(each(kTraining, 1, {{"Sex", 1}, {"Category", 1}, {"Caste", 2}}))
        .teacher(each(kTraining, 1, {{"Sex", 2}, {"Category", 4}, {"Caste", 3}}));
  }

  f_teacher_caste();

  EXPECT_EQ(figures("Tch_M{1..5,}"), (Row{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(figures("Tch_F{1..5,}"), (Row{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(figures("Tch_NR{1..5,}"), (Row{3, 4, 5, 0, 1, 2}));
  EXPECT_EQ(figures("Tch_M_P{1..5,}"), (Row{2, 3, 4, 5, 0, 1}));
  EXPECT_EQ(figures("Tch_F_P{1..5,}"), (Row{4, 5, 0, 1, 2, 3}));
  EXPECT_EQ(figures("Tch_NR_P{1..5,}"), (Row{5, 0, 1, 2, 3, 4}));
  EXPECT_EQ(figures("Tch_SC_M{1..5,}"), (Row{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(figures("Tch_SC_F{1..5,}"), (Row{4, 5, 0, 1, 2, 3}));
  EXPECT_EQ(figures("Tch_ST_M{1..5,}"), (Row{2, 3, 4, 5, 0, 1}));
  EXPECT_EQ(figures("Tch_ST_F{1..5,}"), (Row{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(figures("Trn_Tch_M{1..5,}"), (Row{2, 4, 6, 8, 4, 6}));
  EXPECT_EQ(figures("Trn_Tch_F{1..5,}"), (Row{4, 5, 0, 1, 2, 3}));

  // Here the unsuffixed columns hold every school's trained teachers, of any category.
  f_d_tch_inservice(kYear);

  EXPECT_EQ(figures("Trn_Tch_M{1..5,}"), (Row{2, 4, 6, 8, 4, 35}));
  EXPECT_EQ(figures("Trn_Tch_F{1..5,}"), (Row{4, 5, 0, 1, 2, 20}));
}

TEST_F(CardFigures, EachQualificationHasItsOwnColumns) {
  auto school = census.school({.cat = 3});
  for (int code = 1; code <= 9; ++code) {
    for (int n = 0; n < code; ++n) school.teacher({{"Category", 1}, {"Qual_Acad", code}});
  }
  school.teacher({{"Category", 6}, {"Qual_Acad", 4}}).teacher({{"Qual_Acad", 4}});
  census.school({.cat = 9})
      .teacher({{"Category", 2}, {"Qual_Acad", 6}})
      .teacher({{"Category", 5}, {"Qual_Acad", 4}});

  f_teacher_qual();

  // The four graduates of category 1 and the one without a category.
  EXPECT_EQ(figures("Tch_{BS,S,HS,Grad,PGrad,MPH,OTH,EduQual_NR}3"), (Row{1, 2, 3, 4 + 1, 5, 6, 7, 9}));
  EXPECT_EQ(figures("Tch_{Grad,MPH}{,_P}"), (Row{0, 1, 1, 0}));
}

}  // namespace
}  // namespace palko

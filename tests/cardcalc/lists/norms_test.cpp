#include "tests/cardcalc/lists/shown.h"

namespace palko {
namespace {

using testing::EndsWith;

class Norms : public testing::Test {
 protected:
  // Schools are listed in the order in which they are made.
  Census::School school(Fields figures, const SchoolKeys& keys = {}) {
    return census.school(keys).set({{"SchName", std::string(1, next_name++)}}).summary(std::move(figures));
  }

  Census census;
  char next_name = 'a';
};

TEST_F(Norms, ShortfallsAreRoundedToTenthsAndThenRaised) {
  for (const auto& [pupils, count] : {std::pair{80, 2}, {81, 2}, {85, 2}, {50, 3}, {70, 2}, {99, 0}}) {
    school({{"Enr_B", pupils}, {"Tot_Cls", count}, {"Tch_F", count}});
  }
  school({{"Enr_B", 500}, {"Tot_Cls", 1}, {"Tch_F", 1}, {"CluCd", "2701019999"}});
  school({{"Enr_B", 200}, {"Tot_Cls", 5}, {"Tch_F", 1}});
  const char* cases[][3] = {{"dw_rep_acr_dst", "acr", "0 1"},
                            {"dw_rep_atr_dst", "atr", "0 1 4"},
                            {"dw_rep_schwithexcesscls_dst", "acr", "-1 0"},
                            {"dw_rep_schwithexcesstch_dst_g", "atr", "-1 0"}};
  for (const auto& [name, field, expected] : cases)
    EXPECT_EQ(values(retrieve_list(census, name), field), expected) << name;
  EXPECT_EQ(summary(retrieve_list(census, "dw_rep_atr_dst")),
            "Total Schools :|3|366|0|366|0|0|0|5|0|5|9|73.20|5");
  EXPECT_THAT(detail(retrieve_list(census, "dw_rep_schwithexcesscls_dst"), 1), EndsWith("|35.00|0"));
}

TEST_F(Norms, EachLevelTotalsItsOwnSchools) {
  school({{"Enr_B", 120}, {"Tot_Cls", 1}});
  school({{"Enr_G", 130}, {"Tot_Cls", 3}}, {.block = "270102"});
  const auto list = retrieve_list(census, "dw_rep_acr_dst_1");
  const auto& groups = list.definition().groups;
  EXPECT_EQ(shown(list, groups[2].trailer, 0),
            "Cluster Total|Total Schools :|1|120|0|120|0|0|0|0|0|0|1|120.00|2");
  EXPECT_EQ(shown(list, groups[1].trailer, 1), "Block Total|Schools :|1|0|130|130|0|0|0|0|0|0|3|43.33|1");
  EXPECT_EQ(shown(list, groups[0].trailer, 1),
            "District Total |Schools :|2|120|130|250|0|0|0|0|0|0|4|62.50|3");
}

// Each stage holds the teachers that its entitlement is raised to, the primary first: "e" has a teacher left
// for the upper primary, "d" none.
TEST_F(Norms, EntitlementsGoByThresholdsAndATeacherCountsOnce) {
  census.insert("Palko_TchCat", {{"TchCat_Id", 41}, {"TchCat_Parent", 4}});
  school({{"EnrPri_B", 60}, {"EnrUpr_G", 1}})
      .teacher({{"Category", 5}})
      .teacher({{"Category", 41}})
      .teacher({{"Category", 1}});
  school({{"EnrPri_G", 61}, {"EnrUpr_G", 2}});
  school({{"EnrPri_B", 120}, {"EnrUpr_B", 105}});
  school({{"EnrPri_B", 210}, {"EnrUpr_B", 140}, {"Tch_M", 2}});
  school({{"EnrPri_B", 240}, {"EnrUpr_B", 50}, {"Tch_F", 7}});
  const auto list = retrieve_list(census, "dw_awp_atr_dst");
  EXPECT_EQ(values(list, "total_parateachers"), "2 0 0 0 0");
  EXPECT_EQ(values(list, "ent_pr"), "2 3 4 5.25 6");
  EXPECT_EQ(values(list, "ent_upr"), "0 3 3 4 3");
  EXPECT_EQ(values(list, "rte_atr"), "2 3 4 4 0");
  EXPECT_EQ(values(list, "rte_atr_upr"), "0 3 3 4 2");
  EXPECT_EQ(values(list, "tchreq"), "2 6 7 8 2");
  EXPECT_THAT(detail(list, 4), EndsWith("|e|240|0|240|6|0|50|0|50|3|2|0|7|0|7|0|41.43|2"));
  EXPECT_EQ(summary(list), "Total Schools :|5|630|61|691|20|13|295|3|298|13|12|2|7|0|9|2|109.89|25");
}

// A school's pupils, its teachers, then what each stage lacks, what it lacks in all, and its ratio over the
// pupils of both stages. Where the teachers are more than a stage's entitlement, the surplus is no negative
// requirement, and a stage without pupils is entitled to no teacher.
TEST_F(Norms, NoStageRequiresFewerThanNoTeacher) {
  const std::tuple<int, int, int, const char*> schools[] = {
      {151, 73, 12, "0 0 0 18.67"},
      {0, 77, 0, "0 3 3 "},
      {0, 91, 7, "0 0 0 13"},
      {30, 0, 3, "0 0 0 10"},
      {0, 0, 0, "0 0 0 "},
      // An entitlement of 5.25 holds 6 teachers, and leaves 1 for an entitlement of 4.2.
      {210, 147, 7, "0 4 4 51"},
  };
  for (const auto& [primary, upper, teachers, expected] : schools)
    school({{"EnrPri_G", primary}, {"EnrUpr_B", upper}, {"Tch_Nr", teachers}});
  const auto list = retrieve_list(census, "dw_awp_atr_dst");
  for (size_t row = 0; row < std::size(schools); ++row) {
    EXPECT_EQ(list.evaluate("rte_atr", {row}).to_string() + " " +
                  list.evaluate("rte_atr_upr", {row}).to_string() + " " +
                  list.evaluate("tchreq", {row}).to_string() + " " +
                  list.evaluate("Round( ptr, 2 )", {row}).to_string(),
              std::get<3>(schools[row]))
        << row;
  }
  EXPECT_EQ(values(list, "ent_pr"), "5 0 0 2 0 5.25");
  // The totals add what the lines show, and the ratio is that of the sums: 779 pupils over 29 teachers.
  EXPECT_EQ(summary(list), "Total Schools :|6|0|391|391|12|0|388|0|388|13|7|0|0|29|29|0|26.86|7");
}

// Every figure of a school differs from its others. a and e have more pupils than 40 a classroom and fewer
// than 40 a teacher, b and f the other way round; c has 40 of both, d neither classroom nor teacher.
TEST_F(Norms, EachListShowsEveryColumnOfItsSchoolsAndTotalsThem) {
  school({{"Enr_B", 101},
          {"Enr_G", 23},
          {"Enr9_B", 5},
          {"Enr9_G", 7},
          {"Tch_M", 2},
          {"Tch_F", 3},
          {"Tch_Nr", 1},
          {"Tot_Cls", 2}});
  school({{"Enr_B", 130},
          {"Enr_G", 47},
          {"Enr9_B", 9},
          {"Enr9_G", 4},
          {"Tch_M", 3},
          {"Tch_F", 1},
          {"Tch_Nr", 0},
          {"Tot_Cls", 7}});
  school({{"Enr_B", 50}, {"Enr_G", 30}, {"Tch_M", 2}, {"Tot_Cls", 2}});
  school({{"Enr_B", 33}});
  school({{"Enr_B", 200},
          {"Enr_G", 11},
          {"Enr9_B", 3},
          {"Enr9_G", 0},
          {"Tch_M", 0},
          {"Tch_F", 5},
          {"Tch_Nr", 2},
          {"Tot_Cls", 3}});
  school({{"Enr_B", 160},
          {"Enr_G", 75},
          {"Enr9_B", 12},
          {"Enr9_G", 6},
          {"Tch_M", 1},
          {"Tch_F", 0},
          {"Tch_Nr", 2},
          {"Tot_Cls", 9}});
  // Serial, code, name, boys, girls and total of classes 1-8, boys and girls of 9-12, male, female, not
  // recorded and all teachers, classrooms, the ratio and the requirement.
  const char* a = "27010100101|a|101|23|124|5|7|2|3|1|6|2|";
  const char* b = "27010100102|b|130|47|177|9|4|3|1|0|4|7|";
  const char* e = "27010100105|e|200|11|211|3|0|0|5|2|7|3|";
  const char* f = "27010100106|f|160|75|235|12|6|1|0|2|3|9|";
  const std::string rooms_short[] = {std::string("1|") + a + "62.00|2", std::string("2|") + e + "70.33|3",
                                     "Total Schools :|2|301|34|335|8|7|2|8|3|13|5|67.00|5"};
  const std::string staff_short[] = {std::string("1|") + b + "44.25|1", std::string("2|") + f + "78.33|3",
                                     "Total Schools :|2|290|122|412|21|10|4|1|2|7|16|58.86|4"};
  const std::string rooms_over[] = {std::string("1|") + b + "25.29|-2", std::string("2|") + f + "26.11|-3",
                                    "Total Schools :|2|290|122|412|21|10|4|1|2|7|16|25.75|-5"};
  const std::string staff_over[] = {std::string("1|") + a + "20.67|-2", std::string("2|") + e + "30.14|-1",
                                    "Total Schools :|2|301|34|335|8|7|2|8|3|13|5|25.77|-3"};
  const std::pair<const char*, const std::string*> cases[] = {
      {"dw_rep_acr_dst", rooms_short},
      {"dw_rep_acr_dst_1", rooms_short},
      {"dw_rep_atr_dst", staff_short},
      {"dw_rep_schwithexcesscls_dst", rooms_over},
      {"dw_rep_schwithexcesscls_dst_g", rooms_over},
      {"dw_rep_schwithexcesstch_dst", staff_over},
      {"dw_rep_schwithexcesstch_dst_g", staff_over},
  };
  for (const auto& [name, expected] : cases) {
    const auto list = retrieve_list(census, name);
    ASSERT_EQ(list.rows().size(), 2U) << name;
    EXPECT_EQ(detail(list, 0), expected[0]) << name;
    EXPECT_EQ(detail(list, 1), expected[1]) << name;
    EXPECT_EQ(summary(list), expected[2]) << name;
    const std::string total = expected[2].substr(std::string_view("Total ").size());
    EXPECT_EQ(shown(list, list.definition().groups[0].trailer, 1), "District Total |" + total) << name;
  }
}

// Each ratio at 40 itself, just above and just below, and undefined: pupils, classrooms and teachers.
TEST_F(Norms, EachNormListsOnlyTheSchoolsBeyondItsEdge) {
  for (const auto& [pupils, rooms, teachers] :
       {std::tuple{81, 2, 3}, {80, 2, 1}, {79, 2, 2}, {80, 1, 2}, {81, 4, 2}, {60, 0, 0}, {0, 0, 0}})
    school({{"Enr_G", pupils}, {"Tot_Cls", rooms}, {"Tch_Nr", teachers}});
  const char* cases[][2] = {{"dw_rep_acr_dst", "a d"},
                            {"dw_rep_acr_dst_1", "a d"},
                            {"dw_rep_atr_dst", "b e"},
                            {"dw_rep_schwithexcesscls_dst", "c e"},
                            {"dw_rep_schwithexcesscls_dst_g", "c e"},
                            {"dw_rep_schwithexcesstch_dst", "a c"},
                            {"dw_rep_schwithexcesstch_dst_g", "a c"}};
  for (const auto& [name, schools] : cases)
    EXPECT_EQ(values(retrieve_list(census, name), "palko_keyvar_schname"), schools) << name;
}

// The entitlements on both sides of every step, primary then upper primary, with "a" to "j" in order.
TEST_F(Norms, EntitlementsChangeJustPastEachStep) {
  const std::pair<int, int> enrolments[] = {{0, 0},   {60, 1},  {61, 2},  {90, 105}, {91, 106},
                                            {120, 0}, {121, 0}, {200, 0}, {201, 0},  {280, 140}};
  for (const auto& [primary, upper] : enrolments) school({{"EnrPri_G", primary}, {"EnrUpr_B", upper}});
  const auto list = retrieve_list(census, "dw_awp_atr_dst");
  EXPECT_EQ(values(list, "ent_pr * 40"), "0 80 120 120 160 160 200 200 201 280");
  EXPECT_EQ(values(list, "ent_upr * 35"), "0 0 105 105 106 0 0 0 0 140");
}

// Every figure of the school differs from its others. Of its teachers, those of categories 4 and 5 and of the
// categories under them are para teachers, one of each 4 and two of each 5; those of 3 and 6 and under them,
// three of each, are not, so a category counted in the place of another changes the count.
TEST_F(Norms, TheEntitlementListShowsEveryColumnOfItsSchool) {
  for (const auto& [category, parent] : {std::pair{41, 4}, {51, 5}, {31, 3}, {61, 6}})
    census.insert("Palko_TchCat", {{"TchCat_Id", category}, {"TchCat_Parent", parent}});
  Census::School listed = school({{"EnrPri_B", 170},
                                  {"EnrPri_G", 120},
                                  {"EnrUpr_B", 90},
                                  {"EnrUpr_G", 225},
                                  {"Tch_M", 2},
                                  {"Tch_F", 1},
                                  {"Tch_Nr", 4},
                                  {"Tot_Cls", 5}});
  for (const auto& [category, teachers] :
       {std::pair{4, 1}, {41, 1}, {5, 2}, {51, 2}, {3, 3}, {31, 3}, {6, 3}, {61, 3}}) {
    for (int teacher = 0; teacher < teachers; ++teacher) listed.teacher({{"Category", category}});
  }
  const auto list = retrieve_list(census, "dw_awp_atr_dst");
  // Boys, girls, total and entitlement of classes 1-5 and what it lacks, the same of classes 6-8, male,
  // female, not recorded and all teachers, para teachers, the ratio and all that is lacking.
  const char* figures = "170|120|290|7|1|90|225|315|9|9|2|1|4|7|6|86.43|10";
  EXPECT_EQ(detail(list, 0), std::string("1|27010100101|a|") + figures);
  EXPECT_EQ(summary(list), std::string("Total Schools :|1|") + figures);
}

TEST_F(Norms, TheOlderListAddsClassesAndKindsOfRoom) {
  census.native(R"(
      Insert Into Orva2k_District ( DistName ) Values ( 'OLD' );
      Insert Into Orva2k_Block ( BlkCode, BlkName ) Values ( '01', 'EAST' );
      Insert Into Orva2k_Village ( VilCode, VilName ) Values ( '01001', 'HILL' );
      Insert Or Ignore Into Orva2k_SchCat ( SchCat_Id ) Values ( 0 );
      Insert Or Ignore Into Orva2k_SchMgt ( SchMgt_Id ) Values ( 0 );
      Insert Into Orva2k_Master ( SchCode, Ac_Year, SchName, SchCat, SchMgt, RurUrb, SchStatus, ClsPucca, ClsTent )
        Values ( '0100101', '2010-11', 'a', 1, 1, 1, 0, 2, 1 ), ( '0100102', '2010-11', 'b', 1, 1, 1, 0, 1, Null );
      Insert Into Orva2k_EnrCentXam ( SchCode, Ac_Year, C1GB, C5OG, C6CB, C8TG )
        Values ( '0100101', '2010-11', 1000, 20, 100, 80 ), ( '0100102', '2010-11', 40, Null, Null, Null ))");
  const auto list = retrieve_list(census, "dw_rpt_acr_dist_2k6_list");
  EXPECT_EQ(detail(list, 0), "1|0100101|a||HILL|400.00|27|1,020|180|1,200|3");
  EXPECT_EQ(summary(list), "D i s t r i c t   T o t a l|400.00|27|1,020|180|1,200|3");
}

}  // namespace
}  // namespace palko

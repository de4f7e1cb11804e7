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

TEST_F(Norms, EntitlementsGoByThresholdsAndASurplusIsHidden) {
  census.insert("Palko_TchCat", {{"TchCat_Id", 41}, {"TchCat_Parent", 4}});
  school({{"EnrPri_B", 60}, {"EnrUpr_G", 1}})
      .teacher({{"Category", 5}})
      .teacher({{"Category", 41}})
      .teacher({{"Category", 1}});
  school({{"EnrPri_G", 61}, {"EnrUpr_G", 2}});
  school({{"EnrPri_B", 120}, {"EnrUpr_B", 105}});
  school({{"EnrPri_B", 210}, {"EnrUpr_B", 140}, {"Tch_M", 1}});
  school({{"EnrPri_B", 240}, {"EnrUpr_B", 50}, {"Tch_F", 7}});
  const auto list = retrieve_list(census, "dw_awp_atr_dst");
  EXPECT_EQ(values(list, "total_parateachers"), "2 0 0 0 0");
  EXPECT_EQ(values(list, "ent_pr"), "2 3 4 5.25 6");
  EXPECT_EQ(values(list, "ent_upr"), "0 3 3 4 3");
  EXPECT_EQ(values(list, "tchreq"), "2 6 7 8 -4");
  EXPECT_THAT(detail(list, 4), EndsWith("|e|240|0|240|6|0|50|0|50|3||0|7|0|7|0|34.29|-4"));
  EXPECT_EQ(summary(list), "Total Schools :|5|630|61|691|20|14|295|3|298|13|5|1|7|0|8|2|86.38|19");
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

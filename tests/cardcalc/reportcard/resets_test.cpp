// Which figures of the school functions start again from 0, and which a district keeps when no census row
// reaches it.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

// Every family that the school functions write.
constexpr const char* kSchoolFamilies =
    "{Tot_Cls,Cls_Good,Cls_Minor,Cls_Major,Cls_Other}{1..5,} Bld_{P,PP,Kuccha,Tent,Multi,None}{1..5,}"
    " KitShed{1..5} Sch_Since_2003_{1..5} {PC_Girls,Sch_50Enr,Sch_100PTR,Sch_1995Estd}{1..5,}"
    " SDG_{1..5} SDG TLM_{1..5} TLM {Sch,Sch_R_,Enr_,Enr_R_}{Govt,Pvt}{1..5,9} Tch_{Govt,Pvt}{1..5,9}"
    " {Cls1_School,Tch1_School,SCR60_Sch,PP_Sch,CToilet_Sch,GToilet_Sch,Water_Sch,BB_Sch}{1..5,}"
    " {Enr_Stch_Sch,No_Fem_Sch,E_ScWBuild,E_ScWBB}{1..5,}";

TEST_F(CardFigures, ADistrictWithoutSchoolsKeepsItsFiguresSaveTheResetOnes) {
  const std::string school =
      census.school().building().master().enrolment().teacher().summary({{"Enr_B", 500}, {"Tch_M", 1}}).code;
  add_ratio_views(census, {{school, 500}}, {{school, 1}});
  const Names all = expand(kSchoolFamilies);
  add_row("2702");
  add_row("2702", {}, kEarlierYear);

  const struct {
    void (*function)();
    const char* reset;
  } cases[] = {
      {f_classroom, "Bld_{P,PP,Kuccha,Tent,Multi,None}{1..5,}"},
      {f_rep_card_kitshed_sch_open2003, "KitShed{1..5} Sch_Since_2003_{1..5}"},
      {f_indicators, "Sch_100PTR{1..5,}"},
      {+[] { f_d_indicators(kYear); }, "Sch_100PTR{1..5,}"},
      {f_tlm_sdg_grant, ""},
      {f_keydata, "Enr_R_{Govt,Pvt}{1..5,9}"},
      {f_p_indicators, ""},
  };
  for (const auto& [function, reset] : cases) {
    census.native("Update DRC_05061 Set " + listed(all, "$ = 5") + " Where DistCd = '2702'");
    function();

    const Names zeros = expand(reset);
    Row expected;
    for (const std::string& column : all)
      expected.push_back(std::ranges::find(zeros, column) != zeros.end() ? 0 : 5);
    EXPECT_EQ(figures(kSchoolFamilies, "2702"), expected) << reset;
    EXPECT_EQ(figures(kSchoolFamilies, "2702", kEarlierYear), Row(all.size(), 5)) << reset;
  }
}

}  // namespace
}  // namespace palko

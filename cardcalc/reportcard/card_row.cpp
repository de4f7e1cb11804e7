#include "cardcalc/reportcard/card_row.h"

#include "platform/db/connection.h"

namespace palko {
namespace {

// The 570 figures that start at 0.
constexpr std::string_view kFigureColumns =
    "P_06_Pop P_Urb_Pop SexRatio SexRatio_06 GrowthRate P_SC_Pop P_ST_Pop Overall_Lit Female_Lit "
    "{Sch,Sch_R_,Enr_,Enr_R_}{Govt,Pvt}{1..5,9} Tch_Govt{1..5,9} "
    "{Cls1_School,Tch1_School,SCR60_Sch,PP_Sch,CToilet_Sch,GToilet_Sch,Water_Sch,BB_Sch}{1..5,} "
    "{Eng_GSch,Enr_Stch_Sch,No_Fem_Sch,E_ScWBuild,E_ScWBB}{1..5,} "
    "Enr_PY{1..4}_C{1..8} Enr_CY_C{1..8} "
    "{SC,SCG}_Enr{P,UP}_{PY1,PY2,CY} {GER,NER}{P,UP}_{PY1,PY2,CY} "
    "{PC_Girls,PTR,SCR,Sch_50Enr,Sch_100PTR,Sch_1995Estd}{1..5,} "
    "Enr_G_C{1..8} Enr_Dis_{B,G}_C{1..8} "
    "{Tot_Cls,Cls_Good,Cls_Minor,Cls_Other}{1..5,} Bld_{P,PP,Kuccha,Tent,Multi,None}{1..5,} "
    "Tch_{BS,S,HS,Grad,PGrad,MPH,OTH,EduQual_NR}{1..5,,_P} "
    "Tch_{M,F,NR,M_P,F_P,NR_P,SC_M,SC_F,ST_M,ST_F}{1..5,} "
    "Pass_{,60_}{B5,G5,B8,G8} Trn_Tch_{M,F}{1..5,} Enr_Med1_{1..5} Grossness_{P,UP} "
    "SDG_{1..5} SDG TLM_{1..5} TLM {Book,Uniform,Attend,Station}_{P,UP}_{B,G} Tch_Pvt{1..5,,9} "
    "{ST,STG}_EnrP_{PY1,PY2,CY} {ST,STG}_EnrUP_{PY1,PY2,CY} Cls_Major{1..5,} "
    "Enr_Med{2..5}_{1..5} Enr_Med{1..5} Rep_C{1..8} {Pop_GER,Pop_NER,Enr_NER}_{P,UP} "
    "KitShed{1..5} Sch_Since_2003_{1..5}";

}  // namespace

std::string card_insert() {
  const Names figures = expand(kFigureColumns);
  return "Insert Into DRC_05061 ( StateCd, StateName, DistCd, DistName, Ac_Year, " + listed(figures) +
         ", Levels ) Values ( :state, :state_name, :district, :district_name, :year, " +
         listed(figures, "0") + ", 1 )";
}

std::string card_update(const Names& columns, std::string_view district, Nulls nulls) {
  return "Update DRC_05061 Set " +
         listed(columns, nulls == Nulls::AsZero ? "$ = Nvl( :figure, 0 )" : "$ = :figure") + " Where " +
         std::string(district) + " And Ac_Year = :year";
}

void reset_card_columns(const Names& columns, const Value& year) {
  connection().execute_update("Update DRC_05061 Set " + listed(columns, "$ = 0") + " Where Ac_Year = :year",
                              {year});
}

}  // namespace palko

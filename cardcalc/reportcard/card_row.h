// The report-card row: one row of DRC_05061 for each district and academic year.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/names.h"
#include "platform/runtime/value.h"

namespace palko {

// What a column holds in a new row.
enum class Start { Zero, Empty };

struct ColumnFamily {
  std::string_view patterns;  // as `expand` takes them
  int decimals = 0;
  Start start = Start::Zero;
};

// The row's figures: every column of DRC_05061 in host/schema/report_card.sql but the five that name the row
// and `Levels`, with the table's decimals. A test holds the two lists together. The card's reports read the
// figures in this order.
inline constexpr ColumnFamily kCardFigures[] = {
    {"PrimaryCycle UPrimaryCycle Blocks Clusters Villages TotSchools", 0, Start::Empty},
    {"TotPopulation", 2, Start::Empty},
    {"P_06_Pop P_Urb_Pop SexRatio SexRatio_06 GrowthRate P_SC_Pop P_ST_Pop Overall_Lit Female_Lit", 2},
    {"{Sch,Sch_R_,Enr_,Enr_R_}{Govt,Pvt}{1..5,9} Tch_Govt{1..5,9}"},
    {"{Cls1_School,Tch1_School,SCR60_Sch,PP_Sch,CToilet_Sch,GToilet_Sch,Water_Sch,BB_Sch}{1..5,}", 2},
    {"{Eng_GSch,Enr_Stch_Sch,No_Fem_Sch,E_ScWBuild,E_ScWBB}{1..5,}", 2},
    {"Enr_PY{1..4}_C{1..8} Enr_CY_C{1..8}"},
    {"{SC,SCG}_Enr{P,UP}_{PY1,PY2,CY} {GER,NER}{P,UP}_{PY1,PY2,CY}", 2},
    {"{PC_Girls,PTR,SCR,Sch_50Enr,Sch_100PTR,Sch_1995Estd}{1..5,}", 2},
    {"Enr_G_C{1..8} Enr_Dis_{B,G}_C{1..8}"},
    {"{Tot_Cls,Cls_Good,Cls_Minor,Cls_Other}{1..5,} Bld_{P,PP,Kuccha,Tent,Multi,None}{1..5,}"},
    {"Tch_{BS,S,HS,Grad,PGrad,MPH,OTH,EduQual_NR}{1..5,,_P}"},
    {"Tch_{M,F,NR,M_P,F_P,NR_P,SC_M,SC_F,ST_M,ST_F}{1..5,}"},
    {"Pass_{,60_}{B5,G5,B8,G8} Trn_Tch_{M,F}{1..5,}", 2},
    {"Enr_Med1_{1..5}"},
    {"Grossness_{P,UP} SDG_{1..5} SDG TLM_{1..5} TLM", 2},
    {"{Book,Uniform,Attend,Station}_{P,UP}_{B,G} Tch_Pvt{1..5,,9}"},
    {"{ST,STG}_EnrP_{PY1,PY2,CY} {ST,STG}_EnrUP_{PY1,PY2,CY} Cls_Major{1..5,}", 2},
    {"Enr_Med{2..5}_{1..5} Enr_Med{1..5} Rep_C{1..8} {Pop_GER,Pop_NER,Enr_NER}_{P,UP}"},
    {"KitShed{1..5} Sch_Since_2003_{1..5}", 2},
    {"{Muslim,OBC}{,_G}_{P,UP}", 2, Start::Empty},
};

// Makes a new row. Its inputs are the state's code and name, the district's code and name, and the year.
std::string card_insert();

enum class Nulls { AsZero, AsTheyAre };

inline constexpr std::string_view kByDistrictCode = "DistCd = :district";

// Sets `columns` in one year's rows that meet `district`. Its inputs are the figures, the district and the
// year.
std::string card_update(const Names& columns, std::string_view district = kByDistrictCode,
                        Nulls nulls = Nulls::AsZero);

// Sets `columns` to 0 in every row of the year. It neither reports nor commits.
void reset_card_columns(const Names& columns, const Value& year);

}  // namespace palko

-- The district report card. A suffix 1 to 5 or 9 is the school category; the column without one holds all
-- schools in some families and category 9 in others. CY is the row's year, PY1 to PY4 the years before it.
-- cardcalc/reportcard/card_row.h states the figures again, for the functions and the reports; a test holds the
-- two together.

Create Table DRC_05061 (
  StateCd Varchar2(2),
  StateName Varchar2(50),
  DistCd Varchar2(4) Not Null,
  DistName Varchar2(50),
  Ac_Year Varchar2(7) Not Null,
  P_06_Pop P_Urb_Pop SexRatio SexRatio_06 GrowthRate P_SC_Pop P_ST_Pop Overall_Lit Female_Lit Number(14,2),
  {SchGovt,SchPvt,Sch_R_Govt,Sch_R_Pvt,Enr_Govt,Enr_Pvt,Enr_R_Govt,Enr_R_Pvt,Tch_Govt}{1..5,9} Number(12),
  {Cls1_School,Tch1_School,SCR60_Sch,PP_Sch,CToilet_Sch,GToilet_Sch,Water_Sch}{1..5,} Number(14,2),
  {BB_Sch,Eng_GSch,Enr_STch_Sch,No_Fem_Sch,E_ScWBuild,E_ScWBB}{1..5,} Number(14,2),
  Enr_{PY1,PY2,PY3,PY4,CY}_C{1..8} Number(12),
  {SC,SCG}_Enr{P,UP}_{PY1,PY2,CY} Number(14,2),
  {GER,NER}{P,UP}_{PY1,PY2,CY} Number(14,2),
  {PC_Girls,PTR,SCR,Sch_50Enr,Sch_100PTR,Sch_1995Estd}{1..5,} Number(14,2),
  Enr_{G,Dis_B,Dis_G}_C{1..8} Number(12),
  {Tot_Cls,Cls_Good,Cls_Minor,Cls_Other}{1..5,} Number(12),
  Bld_{P,PP,Kuccha,Tent,Multi,None}{1..5,} Number(12),
  Tch_{BS,S,HS,Grad,PGrad,MPh,Oth,EduQual_NR}{1..5,,_P} Number(12),
  Tch_{M,F,NR,M_P,F_P,NR_P,SC_M,SC_F,ST_M,ST_F}{1..5,} Number(12),
  Pass_{,60_}{B5,G5,B8,G8} Number(14,2),
  Trn_Tch_{M,F}{1..5,} Number(14,2),
  Enr_Med1_{1..5} Number(12),
  Grossness_{P,UP} Number(14,2),
  {SDG,TLM}{_1,_2,_3,_4,_5,} Number(14,2),
  {Book,Uniform,Attend,Station}_{P,UP}_{B,G} Number(12),
  Tch_Pvt{1..5,,9} Number(12),
  {ST,STG}_EnrP_{PY1,PY2,CY} {ST,STG}_EnrUP_{PY1,PY2,CY} Number(14,2),
  Cls_Major{1..5,} Number(14,2),
  Enr_Med{2..5}_{1..5} Enr_Med{1..5} Number(12),
  Rep_C{1..8} Number(12),
  {Pop_GER,Pop_NER,Enr_NER}_{P,UP} Number(12),
  {KitShed,Sch_Since_2003_}{1..5} Number(14,2),
  Levels Number(1),
  Blocks Clusters Villages TotSchools Number(12),
  {Muslim,Muslim_G,OBC,OBC_G}_{P,UP} Number(14,2),
  PrimaryCycle UPrimaryCycle Number(2),
  TotPopulation Number(14,2),
  Primary Key ( Ac_Year, DistCd )
);

-- An earlier copy of the card. Its district codes may be padded with blanks, and may repeat.
Create Table DRC_05061_0607_Copy (
  DistCd Varchar2(10),
  Enr_{CY,PY1,PY2,PY3}_C{1..8} Enr_{P,UP}_0506 Pop_GER_{P,UP} Number(12),
  NER{P,UP}_CY Number(14,2)
);

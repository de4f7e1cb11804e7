-- The schools' figures as they are published on the web.

Create Table SchData4Net_Incent (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  {Text,Station,Uniform,Attend}_P_M{B,G} {Tran,Res}_P_{G,C,T,O,M}{B,G} Number(9),
  {Text,Station,Uniform,Attend,Tran,Res}_UP_{G,C,T,O,M}{B,G} Number(9),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Data4Net_RTE (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  {WorkDays,SchHrsChild,SchHrsTch}_{Pr,UPr} Number(5),
  CCE_YN PCR_{Maintained,Shared} WSec25p_{Applied,Enrolled} AidRecd StuAdmitted Number(9),
  SMC_YN {SMCMem,SMSParents,SMCNomLocal}_{M,F} SMCMeetings {SMCSDP,SMSChildRec,SMCBankAc}_YN Number(5),
  SMCBank SMCBankBranch SMCAcNo IFSCCode Varchar2(60),
  SplTrg_{CY,PY}_{Enrolled,Provided}_{B,G} SplTrg_{By,Place,Type,TotEV,EVTrnd,Material_YN} Number(5),
  TxtBkRecd_YN TxtBkMnth TxtBkYear AcStartMnth Number(5),
  Anganwadi_{Stu,Tch,YN} ApproachByRoad CWSNSch_YN {Lat,Lon}{Deg,Min,Sec} Number(5),
  NT{Posn,Sanct}_{HSec,Sec} ParaPosn_{HSec,Sec} ParaSanct_{Ele,HSec,Pr,Sec} Number(5),
  Tch{Para,Part,Regu}_UPr TchPosn_{HSec,Sec} TchSanct_{HSec,Pr,Sec} Number(5),
  VisitsRTCWSN YearRecog YearUpgrd Number(5),
  Benefitted_{Boys,Girls} Cook_{F,M} Days_WithFood Inspect_{CM,SO} Number(5),
  KitDevGrant_YN KitShed MDM_Maintainer Number(3),
  MealServed Number(9),
  MealsInSch Number(3),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Data4Net_TxtBk (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1..12}_{Txt,TLE,Spo} Number(9),
  Primary Key ( Ac_Year, SchCd )
);

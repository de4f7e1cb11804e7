-- The elementary schools: the yearly register, and what each school answered about itself.

-- CheckBit is the change mark: 0 until the band tables have taken the row in.
Create Table Palko_KeyVar (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  SchName Varchar2(35),
  DistCd Varchar2(4),
  DistName Varchar2(35),
  BlkCd Varchar2(6),
  CluCd Varchar2(10),
  VilCd Varchar2(9),
  PanCd Varchar2(10),
  SchCat SchMgt RurUrb SchType SchStatus Number(3),
  CheckBit Number(1) Default 0,
  Primary Key ( Ac_Year, SchCd )
);
Create Index KeyVar_By_District On Palko_KeyVar ( Ac_Year, DistCd, SchCd );
Create Index KeyVar_By_Block On Palko_KeyVar ( Ac_Year, BlkCd, SchCd );
-- The band tables' passes over the changed schools of a year read this alone, in the order of their cells.
Create Index KeyVar_By_Change On Palko_KeyVar ( Ac_Year, CheckBit, DistCd, SchCat, SchMgt, RurUrb, SchCd, BlkCd );
-- The report card sums a year by district and category over what a school is and where it lies, and so
-- reads this alone.
Create Index KeyVar_By_Kind On Palko_KeyVar ( Ac_Year, DistCd, SchCat, SchCd, SchMgt, RurUrb, SchType, SchStatus, BlkCd, CluCd, VilCd, DistName );

-- The grants are received (_R) and spent (_E), in rupees; Conti is the school development grant. DistCrc and
-- DistHq are kilometres to the cluster centre and the block headquarters; WorkDays, days the school worked in
-- the year; NoInspect and Visits{BRC,CRC}, how many; PPStudent and PPTeacher, the pre-primary section's pupils
-- and teachers; EstdYear, the year of establishment. The _YN columns are yes/no codes (docs/census.md).
Create Table Palko_Master (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  HabitCd City MunicipalCd AConstCd Varchar2(12),
  EstdYear Number(5),
  DistCrc DistHq WorkDays NoInspect Visits{BRC,CRC} Number(5),
  {PPSec,SchRes,SchShi}_YN Number(1),
  PPStudent PPTeacher Number(5),
  {Conti,TLM}_{R,E} Number(12,2),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Palko_Master09 (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Anganwadi_{Stu,Tch} Number(5),
  Anganwadi_YN ApproachByRoad CWSNSch_YN Number(1),
  {Lat,Lon}{Deg,Min,Sec} Number(3),
  NT{Posn,Sanct}_{HSec,Sec} ParaPosn_{HSec,Sec} ParaSanct_{Ele,HSec,Pr,Sec} Number(5),
  Tch{Para,Part,Regu}_UPr TchPosn_{HSec,Sec} TchSanct_{HSec,Pr,Sec} Number(5),
  VisitsRTCWSN YearRecog Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- Counts: rooms (ClRooms the classrooms, Cl and Oth the classrooms and other rooms by condition: good, needing
-- minor and major repair), buildings of each kind (pucca, partly pucca, kuccha, tent: not yes/no codes),
-- blackboards, those at the children's height (AnandClass) and computers. BldStatus, BndryWall, Water, FurnStu,
-- FurnTch and the _YN columns are codes, listed in docs/census.md. The toilet columns are yes/no codes for some
-- reports and numbers of toilets for others, whatever the year (docs/census.md).
Create Table Palko_BldEqp (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  ClRooms {Cl,Oth}{Good,Minor,Major} Bld{Pucca,PPucca,Kuccha,Tent} Number(5),
  BldStatus BndryWall Water FurnStu FurnTch Number(3),
  Toilet_{C,G} Blackboard AnandClass Computer Number(5),
  KitShed {BookBank,Electric,MedChk,PGround,Ramps}_YN Number(1),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Palko_BldEqp09 (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  ToiletB Number(5),
  HMRoom_YN Number(1),
  Primary Key ( Ac_Year, SchCd )
);

-- Mid-day meals.
Create Table Palko_Mdm (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Benefitted_{Boys,Girls} Cook_{F,M} Days_WithFood Inspect_{CM,SO} Number(5),
  KitDevGrant_YN KitShed MDM_Maintainer Number(3),
  MealServed Number(9),
  MealsInSch Number(3),
  Primary Key ( Ac_Year, SchCd )
);

-- Right to education: working hours, the management committee, special training, textbooks.
Create Table Palko_RteInfo (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  {WorkDays,SchHrsChild,SchHrsTch}_{Pr,UPr} Number(5),
  CCE_YN PCR_{Maintained,Shared} WSec25p_{Applied,Enrolled} AidRecd StuAdmitted Number(9),
  SMC_YN {SMCMem,SMSParents,SMCNomLocal}_{M,F} SMCMeetings {SMCSDP,SMSChildRec,SMCBankAc}_YN Number(5),
  SMCBank SMCBankBranch SMCAcNo IFSCCode Varchar2(60),
  SplTrg_{CY,PY}_{Enrolled,Provided}_{B,G} SplTrg_{By,Place,Type,TotEV,EVTrnd,Material_YN} Number(5),
  TxtBkRecd_YN TxtBkMnth TxtBkYear AcStartMnth Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- ItemId: 1 textbooks, 2 teaching-learning equipment, 3 sports material.
Create Table Palko_TxtBkTleSports (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  ItemId Number(3) Not Null,
  C{1..12} Number(5),
  Primary Key ( Ac_Year, SchCd, ItemId )
);

-- One row for each teacher of a school. Sex, Caste, Category, Qual_Acad and Cls_Taught (the stage taught) are
-- codes (docs/census.md); Trn_* are days of training in service, 0 for none.
Create Table Palko_Teacher (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  SlNo Number(5),
  Sex Caste Category Qual_Acad Cls_Taught Number(3),
  Dob Date,
  Trn_{BRC,CRC,DIET,Other} Number(5)
);
-- With SlNo, a school's teachers are counted from the index alone.
Create Index Teacher_By_School On Palko_Teacher ( Ac_Year, SchCd, SlNo );

-- The analytical summary of a school. Enr counts the classes 1 to 8, Enr9 the classes 9 to 12.
Create Table Palko_R_AnaRepByMCR (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  CluCd Varchar2(10),
  SchCat SchMgt RurUrb Number(3),
  {Enr,EnrPri,EnrUPr,Enr9}_{B,G} Tch_{M,F,NR} Tot_Cls Number(7),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Palko_R_SchGrade (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Grade Varchar2(1),
  Primary Key ( Ac_Year, SchCd )
);

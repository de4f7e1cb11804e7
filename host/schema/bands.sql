-- The band, aggregate, indicator and profile tables.

-- Schools of a block by enrolment (RepId 6), working days (7), category (8), and those not inspected (9).
Create Table Palko_R_Sch_Enr_Wrk (
  Ac_Year Varchar2(7) Not Null,
  BlkCd Varchar2(6) Not Null,
  BlkName DistName Varchar2(35),
  RepId Number(3) Not Null,
  Day{1..8} Number(12),
  Rur Mgt Cat Number(3) Not Null,
  CheckBit Number(1) Default 0,
  Primary Key ( Ac_Year, RepId, BlkCd, Rur, Mgt, Cat )
);

-- Schools of a district by classrooms (RepId 1) and teachers (2). SeqId is the band.
Create Table Palko_R_Sch_Cat_Mgt_Rur (
  Ac_Year Varchar2(7) Not Null,
  DistCd Varchar2(4) Not Null,
  DistName Varchar2(35),
  RepId SeqId Number(3) Not Null,
  Day{1..8} Number(12),
  Rur Mgt Number(3) Not Null,
  Cat Number(3),
  Primary Key ( Ac_Year, RepId, DistCd, Mgt, Rur, SeqId )
);

-- Schools of a block by classrooms (RepId 5).
Create Table Palko_R_RepByMgtCat (
  BlkCd Varchar2(6) Not Null,
  Ac_Year Varchar2(7) Not Null,
  MgtId RurId RepId SeqId Number(3) Not Null,
  Cat{1..5,9} Number(12),
  Primary Key ( Ac_Year, RepId, BlkCd, MgtId, RurId, SeqId )
);

-- Some indicators are built by addition, so all start at 0.
Create Table Palko_R_SelIndicator (
  DistCd Varchar2(4) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Cat Mgt RurUrb Number(3) Not Null,
  TotSch TotWDays TotClass ClsMajRep SchL10Yr SchNInspect TotTch Sch1Tch TotPop Number(12) Default 0,
  TotEnr TotEnr15 TotSec TotEnr_Age610 TotRepPri TotRepUPri Number(12) Default 0,
  Primary Key ( Ac_Year, DistCd, Cat, Mgt, RurUrb )
);

Create Table Palko_R_StAgg (
  BlkCd Varchar2(6) Not Null,
  Ac_Year Varchar2(7) Not Null,
  BlkName DistName Varchar2(35),
  BRC Village CRC {Rur,Urb,Govt,Pvt,Resi,Shft}School NR_{RurUrb,Mgt,Tch} PPSch Number(12),
  {Pr,UPr}_{Schools,Students,Sections,Teachers} Mgt{1..6}_Enr{B,G} Number(12),
  Primary Key ( Ac_Year, BlkCd )
);

-- Teachers of a block by age (GrpId 8). A row copied from a filled skeleton has no group and no band, so
-- those two can't be part of a primary key; the unique index still refuses a second row for one cell.
Create Table Palko_R_TchProf (
  BlkCd Varchar2(6) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Mgt RurUrb GrpId SeqId Number(3),
  Cat{1..5,9}{M,F} Sex9 Number(12),
  DistCd Varchar2(4)
);
Create Unique Index TchProf_By_Cell On Palko_R_TchProf ( Ac_Year, BlkCd, Mgt, RurUrb, GrpId, SeqId );

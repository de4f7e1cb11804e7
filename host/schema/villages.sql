-- The village survey, the child population, and the block summary that is built from the survey.

-- Habitation counts the village's habitations; Hab_Pr those *without* a primary school within 1 km, Hab_UPr
-- those without an upper primary school within 3 km. CheckBit is the change mark: 0 until the summary has
-- taken the village in.
Create Table Palko_VilMaster (
  VilCd Varchar2(9) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Habitation Hab_{Pr,UPr} Number(5),
  CheckBit Number(1) Default 0,
  Primary Key ( Ac_Year, VilCd )
);

-- How many institutions of each kind, recognised and unrecognised.
Create Table Palko_VilInst (
  VilCd Varchar2(9) Not Null,
  Ac_Year Varchar2(7) Not Null,
  {Pri,PUP,UPri,PUPSec,PUPSch,UPSec,UPHSec,Sec,SHSec,HSec}_{Rec,URec} Number(5),
  Primary Key ( Ac_Year, VilCd )
);

-- One row for each non-formal centre. Nature: 1 NFE, 2 AS, 3 EGS, 4 others. Mgt_Type, its management, is read
-- by no figure.
Create Table Palko_VilNfe (
  VilCd Varchar2(9) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Nature Mgt_Type Number(3),
  Enrol_{B,G} Tch_{M,F} Number(5)
);
Create Index VilNfe_By_Village On Palko_VilNfe ( Ac_Year, VilCd );

-- One row for each pre-primary facility. Facil_Type: 1 balwadi, 2 anganwadi, 3 independent pre-primary school,
-- 4 pre-primary attached to a regular school.
Create Table Palko_VilPpf (
  VilCd Varchar2(9) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Facil_Type Number(3),
  Enrol_{B,G} Tch_{M,F} Number(5)
);
Create Index VilPpf_By_Village On Palko_VilPpf ( Ac_Year, VilCd );

-- The household survey, counted only where Hhld_YN is 1 (yes): ChRec_Pr and ChRc_UPr the children at
-- unrecognised primary and upper primary schools; NE never enrolled, DO dropped out, aged 6 to 11 and 12 to 14.
Create Table Palko_VilHhld (
  VilCd Varchar2(9) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Hhld_YN Number(1),
  ChRec_Pr ChRc_UPr {NE,DO}_{611,1214}{B,G} Number(7),
  Primary Key ( Ac_Year, VilCd )
);

Create Table Palko_Population (
  DistCd Varchar2(4) Not Null,
  Ac_Year Varchar2(7) Not Null,
  {Tot,SC,ST,OBC,Gen}_{610,1113}{B,G} Number(12),
  Primary Key ( Ac_Year, DistCd )
);

-- CodeId: 0 a district, 1 a block.
Create Table Palko_Population_All (
  BvhCode Varchar2(12) Not Null,
  Ac_Year Varchar2(7) Not Null,
  CodeId Number(1) Not Null,
  {Tot,SC,ST,OBC,Gen,Min_}{610,1113}{B,G} Number(12),
  Primary Key ( Ac_Year, BvhCode, CodeId )
);

-- The child population by district name. Stage: P primary, UP upper primary.
Create Table CENSUS_0506 (
  DistN Varchar2(60),
  Stage Varchar2(10),
  Pop Number(12)
);

Create Table Palko_R_VilSummary (
  BlkCd Varchar2(6) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Village Habitat Hab_{Pr,UPr} Number(12),
  {Pr,PUP,UP,PUPSec,PUPHSec,UPSec,UPHSec,Sec,SecHSec,HSec}_{Rec,UnRec} Number(12),
  {NFE,ASH,EGS,Oth,Bal,Ang,Ind,PPA}{,_Enr_B,_Enr_G,_Tch_M,_Tch_F} Number(12),
  {T,G,SC,ST,O}Pop_{610,1113}_{B,G} Number(12),
  Enr_{P,UP}_UnRec {NEC,DOC}_{611,1214}{B,G} Number(12),
  CheckBit Number(1) Default 0,
  Primary Key ( Ac_Year, BlkCd )
);

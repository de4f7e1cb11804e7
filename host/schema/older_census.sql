-- The older census, which holds one district. A school's code (7 characters) begins with its village's (5),
-- and that with its block's (2).

Create Table Orva2k_District (
  DistCode Varchar2(4),
  DistName Varchar2(35)
);

Create Table Orva2k_Block (
  BlkCode Varchar2(2) Not Null,
  BlkName Varchar2(35),
  Primary Key ( BlkCode )
);

Create Table Orva2k_Cluster (
  CluCode Varchar2(5) Not Null,
  CluName Varchar2(35),
  Primary Key ( CluCode )
);

Create Table Orva2k_Village (
  VilCode Varchar2(5) Not Null,
  VilName Varchar2(35),
  InitYear Varchar2(7),
  Primary Key ( VilCode )
);

Create Table Orva2k_School (
  SchCode Varchar2(7) Not Null,
  SchName Varchar2(35),
  VilCode Varchar2(5),
  InitYear Varchar2(7),
  Primary Key ( SchCode )
);

Create Table Orva2k_Master (
  SchCode Varchar2(7) Not Null,
  Ac_Year Varchar2(7) Not Null,
  SchName Varchar2(35),
  CluCode Varchar2(5),
  SchCat SchMgt RurUrb SchStatus Number(3),
  Cls{Pucca,PPucca,Kuccha,Tent} Number(5),
  Primary Key ( Ac_Year, SchCode )
);

-- Pupils by class, social group (general, SC, ST, OBC) and sex.
Create Table Orva2k_EnrCentXam (
  SchCode Varchar2(7) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1..8}{G,C,T,O}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCode )
);

Create Table Orva2k_SchCat (
  SchCat_Id Number(3) Not Null,
  SchCat_Desc Varchar2(75),
  Primary Key ( SchCat_Id )
);

Create Table Orva2k_SchMgt (
  SchMgt_Id Number(3) Not Null,
  SchMgt_Desc Varchar2(75),
  Primary Key ( SchMgt_Id )
);

Create Table Orva2k_Water (
  Water_Id Number(3) Not Null,
  Water_Desc Varchar2(75),
  Visible_YN Number(1),
  Primary Key ( Water_Id )
);

-- Areas. Each code begins with the code of the area that holds it: state 2 characters, district 4, block 6,
-- village 9, school 11. A cluster's code (10) begins with its block's.

Create Table Palko_StatList (
  StatCd Varchar2(2) Not Null,
  StatName Varchar2(50),
  Primary Key ( StatCd )
);

Create Table Palko_District (
  DistCd Varchar2(4) Not Null,
  DistName StatName Varchar2(35),
  Primary Key ( DistCd )
);

Create Table Palko_Block (
  BlkCd Varchar2(6) Not Null,
  BlkName Varchar2(35),
  Primary Key ( BlkCd )
);
Create Index Block_By_District On Palko_Block ( Substr( BlkCd, 1, 4 ) );

-- InitYear is the academic year from which the cluster or village exists.
Create Table Palko_Cluster (
  CluCd Varchar2(10) Not Null,
  CluName Varchar2(35),
  InitYear Varchar2(7),
  Primary Key ( CluCd )
);

Create Table Palko_Village (
  VilCd Varchar2(9) Not Null,
  VilName Varchar2(35),
  CenCd Varchar2(21),
  InitYear Varchar2(7),
  Primary Key ( VilCd )
);

Create Table Palko_School (
  SchCd Varchar2(11) Not Null,
  SchName Varchar2(35),
  Primary Key ( SchCd )
);

-- PrLimit is the last class of the primary stage.
Create Table Palko_Cycle (
  Ac_Year Varchar2(7),
  StatCd Varchar2(2),
  StatName Varchar2(35),
  PrLimit Number(2)
);

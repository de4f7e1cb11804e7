-- The secondary schools, which have a census of their own.

Create Table Vinta_States (
  StatCd Varchar2(2) Not Null,
  StatName Varchar2(100),
  Primary Key ( StatCd )
);

Create Table Vinta_Districts (
  DistCd Varchar2(4) Not Null,
  DistName Varchar2(100),
  Primary Key ( DistCd )
);

-- YearEstd is the year of establishment. SchCat and SchMgt are the secondary census's own codes, and the
-- other columns of these tables yes/no codes, but BldType and Boundary_Type (docs/census.md); LabAsst counts
-- the laboratory assistants.
Create Table Vinta_SchProfile (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  SchCat SchMgt RurUrb Number(3),
  YearEstd Number(5),
  {AC,SBC,SMDC,SMDCBank,SMDCSIP}_YN SchCWSN Hilly Tribal Number(1),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Vinta_Building (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Building_YN Number(1),
  BldType Varchar2(1),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Vinta_Building2 (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Boundary_Type Varchar2(1),
  Boundary Electricity Hostel_{Boys,Girls} Indoor_Fac Internet Playground Sports_Mat Water_YN Number(1),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Vinta_Furniture (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Admin_Fur Library_YN Lib_Pucca Librarian Number(1),
  LabAsst Number(5),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Vinta_Toilets (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Urin_{G,PC,Tch}_YN Number(1),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Vinta_Laboratory (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Int_Sci_Lab Number(1),
  Primary Key ( Ac_Year, SchCd )
);

Create Table Vinta_Equipment (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Ramps_Etc Number(1),
  Primary Key ( Ac_Year, SchCd )
);

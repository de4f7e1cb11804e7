-- The reports that the host offers, and its record of compilation runs. Each digit of Rep_Arg is a flag:
-- the levels, then year, management, category and area (1 on, 2 off).

Create Table Palko_R_RepInfo (
  Rep_Category Varchar2(40),
  Rep_Code Number(5),
  Rep_Title Varchar2(60),
  Rep_Desc Varchar2(254),
  Rep_Arg Number(9)
);

Create Table Palko_R_AnaRepInfo (
  Rep_Cat Rep_Code Number(5),
  Rep_Category Varchar2(40),
  Rep_Title Varchar2(60),
  Rep_Desc Varchar2(254),
  Rep_Arg Number(9)
);

Create Table Orva2k_RepInfo (
  Rep_Category Varchar2(20),
  Rep_Title Varchar2(40),
  Rep_Code Number(5),
  Rep_Desc Varchar2(254),
  Rep_Arg Number(9)
);

-- Process_Id: 1 school reports, 2 village reports.
Create Table Orva2k_Process (
  Process_Id Number(3),
  Ac_Year Varchar2(7),
  Process_Date Date,
  Data_Modified Number(1)
);

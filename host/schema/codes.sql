-- The captions of codes. The row 0 of the categories and of the managements stands for all of them.

Create Table Palko_SchCat (
  SchCat_Id Number(3) Not Null,
  SchCat_Desc Varchar2(75),
  Primary Key ( SchCat_Id )
);

Create Table Palko_SchMgt (
  SchMgt_Id Number(3) Not Null,
  SchMgt_Desc Varchar2(75),
  Primary Key ( SchMgt_Id )
);

Create Table Palko_Water (
  Water_Id Number(3) Not Null,
  Water_Desc Varchar2(75),
  Primary Key ( Water_Id )
);

Create Table Palko_BldStatus (
  BldStatus_Id Number(3) Not Null,
  BldStatus_Desc Varchar2(75),
  Primary Key ( BldStatus_Id )
);

Create Table Palko_BndryWall (
  BndryWall_Id Number(3) Not Null,
  BndryWall_Desc Varchar2(75),
  Primary Key ( BndryWall_Id )
);

Create Table Palko_TchCat (
  TchCat_Id Number(3) Not Null,
  TchCat_Desc Varchar2(75),
  TchCat_Parent Number(3),
  Primary Key ( TchCat_Id )
);

-- The pupils of the elementary schools. C1 to C8 are the classes, B the boys and G the girls.

-- As a rule one row for each school and year.
Create Table Palko_TotEnrolment (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1..8}_Tot{B,G} Number(5)
);
Create Index TotEnrolment_By_School On Palko_TotEnrolment ( Ac_Year, SchCd );

-- Sections, and pupils by social group: C is SC, T is ST, O is OBC.
Create Table Palko_Enrolment (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1..8}_Sec Number(3),
  C{1..8}_{C,T,O}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- Muslim pupils.
Create Table Palko_Enrolment912 (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1..8}M{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- Pupils by class and age.
Create Table Palko_EnrolAge (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1,2}_{5..11}{B,G} C3_{6..11}{B,G} C4_{7..12}{B,G} C5_{8..12}{B,G} Number(5),
  C{6,7}_{10..14}{B,G} C8_{11..15}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- One row for each medium of instruction of a school.
Create Table Palko_EnrMedInstr (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  Medium Number(3),
  C{1..8}_{B,G} Number(5)
);
Create Index EnrMedInstr_By_School On Palko_EnrMedInstr ( Ac_Year, SchCd );

Create Table Palko_Disability (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1..8}_{Blind,Deaf,Dumb,Mental,Ortho,Oth}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- Repeaters who failed, were readmitted or were long absent.
Create Table Palko_Repeaters (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{1..8}_{Fail,Read,Abs}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- M60 counts those who passed with more than 60 per cent.
Create Table Palko_ExamResult (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  C{5,7}_{Appear,Pass,M60}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- Beneficiaries of the primary stage: textbooks, uniforms, stationery and attendance grants, by social group.
-- A is the general group, those of none of the others, and not all pupils; C SC, T ST, O OBC.
Create Table Palko_PIncentives (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  {Text,Uniform,Station,Attend}_{A,C,T,O}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- The same of the upper primary stage.
Create Table Palko_UIncentives (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  {Text,Uniform,Station,Attend}_{A,C,T,O}{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd )
);

-- GradePrUpr is the stage: 5 primary, 8 upper primary. Incent_Type: 1 textbooks, 2 stationery, 3 uniforms,
-- 4 attendance, 5 transport, 6 residential. The figures are beneficiaries of each group: general, SC, ST,
-- OBC, minorities.
Create Table Palko_Incentives09 (
  SchCd Varchar2(11) Not Null,
  Ac_Year Varchar2(7) Not Null,
  GradePrUpr Incent_Type Number(3) Not Null,
  {Gen,SC,ST,OBC,Min}_{B,G} Number(5),
  Primary Key ( Ac_Year, SchCd, GradePrUpr, Incent_Type )
);

// What the sample's schools answer in one year.
#pragma once

#include "host/sample/pupils.h"

namespace palko::sample {

// Holds a writer for each table that a school answers into, so that every insert statement is
// built once and used again for all the schools of the year. The order of names in a pattern is a
// contract with the rows in the methods: values are matched to columns by position alone, so a
// column added here needs its value at the same place there.
class SchoolTables {
 public:
  SchoolTables(Connection& db, int year);
  // Adds the school's rows to every table, and returns its pupils.
  Pupils add(const School& school, const Area& district, Dice dice);

 private:
  // The private methods expect the key that `add` made, because its two values fill the first two
  // columns of each table.
  void add_particulars(const Row& key, const School& school, Dice& dice);
  void add_building(const Row& key, int classrooms, Dice& dice);
  // Returns the numbers of male and female teachers, and of those whose sex is not recorded.
  Row add_teachers(const Row& key, const School& school, int teachers, Dice& dice);
  void add_programmes(const Row& key, const Pupils& pupils, Dice& dice);
  // Called just for categories 3 and 5, so other schools have no row in the tables filled here.
  void add_secondary(const Row& key, const School& school, Dice& dice);

  // The calendar year in which the academic year begins: 2009 is written as 2009-10. Teachers'
  // birth dates are reckoned back from it.
  int year_;
  // Must stay above the writers. Members are initialised in the order of their declaration, and
  // each writer below is made from this reference.
  Connection& db_;
  PupilTables pupils_{db_};
  TableWriter register_{
      db_, "Palko_KeyVar",
      "SchCd Ac_Year CluCd SchCat SchMgt RurUrb SchName DistCd DistName BlkCd VilCd PanCd SchType SchStatus"};
  // A pattern with two groups varies the last one fastest: Enr_B, Enr_G, EnrPri_B and so on, which
  // is why each stage is given as boys, then girls.
  TableWriter summary_{
      db_, "Palko_R_AnaRepByMCR",
      "SchCd Ac_Year CluCd SchCat SchMgt RurUrb {Enr,EnrPri,EnrUPr,Enr9}_{B,G} Tch_{M,F,NR} Tot_Cls"};
  TableWriter grades_{db_, "Palko_R_SchGrade", "SchCd Ac_Year Grade"};
  // The compiler joins the adjacent strings into one, so the space at the end of the first keeps
  // NoInspect apart from the next name.
  TableWriter master_{
      db_, "Palko_Master",
      "SchCd Ac_Year HabitCd City MunicipalCd AConstCd EstdYear DistCrc DistHq WorkDays NoInspect "
      "Visits{BRC,CRC} PPSec_YN PPStudent PPTeacher {SchRes,SchShi}_YN {Conti,TLM}_{R,E}"};
  TableWriter posts_{db_, "Palko_Master09",
                     "SchCd Ac_Year Anganwadi_YN ApproachByRoad CWSNSch_YN {Lat,Lon}Deg {Lat,Lon}{Min,Sec} "
                     "TchSanct_Pr TchRegu_UPr ParaSanct_Pr VisitsRTCWSN YearRecog"};
  TableWriter building_{
      db_, "Palko_BldEqp",
      "SchCd Ac_Year ClRooms Cl{Good,Minor,Major} Oth{Good,Minor,Major} Bld{Pucca,PPucca,Kuccha,Tent} "
      "BldStatus BndryWall Water FurnStu FurnTch Toilet_{C,G} Blackboard AnandClass Computer "
      "KitShed {BookBank,Electric,MedChk,PGround,Ramps}_YN"};
  TableWriter building09_{db_, "Palko_BldEqp09", "SchCd Ac_Year ToiletB HMRoom_YN"};
  TableWriter teachers_{
      db_, "Palko_Teacher",
      "SchCd Ac_Year SlNo Sex Caste Category Qual_Acad Cls_Taught Dob Trn_{BRC,CRC,DIET,Other}"};
  TableWriter meals_{
      db_, "Palko_Mdm",
      "SchCd Ac_Year Benefitted_{Boys,Girls} Days_WithFood Cook_{F,M} Inspect_{CM,SO} KitDevGrant_YN KitShed "
      "MealsInSch"};
  TableWriter rights_{
      db_, "Palko_RteInfo",
      "SchCd Ac_Year WorkDays_{Pr,UPr} {SchHrsChild,SchHrsTch}_{Pr,UPr} {CCE,SMC,SMCSDP,TxtBkRecd}_YN "
      "SMCMem_{M,F} SMCMeetings SMCBank TxtBkMnth TxtBkYear AcStartMnth"};
  TableWriter materials_{db_, "Palko_TxtBkTleSports", "SchCd Ac_Year ItemId C{1..12}"};
  TableWriter profile_{
      db_, "Vinta_SchProfile",
      "SchCd Ac_Year SchCat SchMgt RurUrb YearEstd {AC,SBC,SMDC,SMDCBank,SMDCSIP}_YN SchCWSN Hilly Tribal"};
  TableWriter premises_{db_, "Vinta_Building", "SchCd Ac_Year Building_YN BldType"};
  TableWriter grounds_{
      db_, "Vinta_Building2",
      "SchCd Ac_Year Boundary_Type Boundary Electricity Hostel_{Boys,Girls} Indoor_Fac Internet Playground "
      "Sports_Mat Water_YN"};
  TableWriter furniture_{db_, "Vinta_Furniture",
                         "SchCd Ac_Year LabAsst Admin_Fur Library_YN Lib_Pucca Librarian"};
  TableWriter toilets_{db_, "Vinta_Toilets", "SchCd Ac_Year Urin_{G,PC,Tch}_YN"};
  TableWriter laboratory_{db_, "Vinta_Laboratory", "SchCd Ac_Year Int_Sci_Lab"};
  TableWriter equipment_{db_, "Vinta_Equipment", "SchCd Ac_Year Ramps_Etc"};
};

}  // namespace palko::sample

// A census written by hand leaves a cell empty where a school has no pupils, and a code empty where nobody
// answered. The card, the band tables and the pupil-teacher ratios by stage read such a blank as the 0 or the
// 9 that it stands for: the same census written in full gives the same figures.
#include <algorithm>

#include "host/compute/run.h"
#include "tests/cardcalc/districts/report_rows.h"
#include "tests/support/called_run.h"
#include "tests/support/census.h"
#include "tests/support/native_lines.h"

namespace palko {
namespace {

using testing::ElementsAre;

enum class Written {
  InFull,
  // Each class cell that holds 0 empty, and each teacher's category and classes taught that hold 9.
  WithBlanks,
  // The same, and each school's category, management and area that hold 9 empty too.
  WithBlankSchoolCodes,
};

struct Pupils {
  int boys[8], girls[8];
};

class CensusByHand {
 public:
  explicit CensusByHand(Written written) : written_(written) {
    // Government, primary only, rural: no boys in class 3 and no girls in class 2, which has boys. 125
    // pupils, 60 of them girls, in 2 rooms; a man of category 3, a woman of category 9 and a man who gave no
    // classes.
    school({.cat = 1, .mgt = 1, .area = 1}, {{20, 18, 0, 15, 12}, {19, 0, 14, 16, 11}}, 2)
        .teacher(teacher(1, 3, 1))
        .teacher(teacher(2, 9, 1))
        .teacher(teacher(1, 3, 9));
    // Government, with secondary classes, urban, without a building or a blackboard: 39 pupils and one
    // teacher.
    school({.cat = 3, .mgt = 2, .area = 2}, {{3, 0, 4, 2, 0, 5, 3, 0}, {2, 4, 0, 3, 6, 0, 2, 5}}, 1,
           {{"BldStatus", 5}, {"Blackboard", 0}})
        .teacher(teacher(2, 3, 2));
    // Private, no girls in class 8: 143 pupils; a para teacher and a woman who gave neither category nor
    // classes.
    school({.cat = 2, .mgt = 4, .area = 1}, {{10, 10, 10, 10, 10, 10, 10, 10}, {9, 9, 9, 9, 9, 9, 9, 0}}, 3)
        .teacher(teacher(1, 4, 2))
        .teacher(teacher(2, 9, 9));
    // A school that gave no category, one no management and one no area.
    for (const SchoolKeys& keys :
         {SchoolKeys{.cat = 9, .mgt = 1, .area = 1}, SchoolKeys{.cat = 1, .mgt = 9, .area = 1},
          SchoolKeys{.cat = 1, .mgt = 1, .area = 9}})
      school(keys, {{30, 25, 20}, {28, 0, 22}}, 2).teacher(teacher(2, 3, 1));
  }

  // Computes the card and the band tables of the year.
  void compute() {
    CalledRun run;
    run.year = kYear;
    run.state = "27";
    compute_card(run);
    compute_bands(run);
  }

  // Every row of the table, read apart from the database layer, in order.
  std::vector<std::string> rows_of(const std::string& table) {
    std::vector<std::string> rows = native_lines(census.file(), "Select * From " + table);
    std::ranges::sort(rows);
    return rows;
  }
  Value card(const std::string& column) {
    return census.value("Select " + column + " From DRC_05061 Where DistCd = '2701'");
  }
  std::vector<std::string> teachers_by_stage() {
    return lines_of(census.retrieve("cardcalc", "dw_rep_ptrprupr_dst", {Value(kYear), kNull, kNull, kNull}),
                    "teachers_{pr,upr,noresponse} total_teachers");
  }

  Census census;

 private:
  Value cell(int pupils) const { return pupils == 0 && written_ != Written::InFull ? kNull : Value(pupils); }
  Value code(int code, Written blank_from) const {
    return code == 9 && written_ >= blank_from ? kNull : Value(code);
  }
  Fields teacher(int sex, int category, int classes) const {
    return {{"Sex", sex},
            {"Category", code(category, Written::WithBlanks)},
            {"Cls_Taught", code(classes, Written::WithBlanks)},
            {"Qual_Acad", 4},
            {"Caste", 1},
            {"Dob", DateTime{1980, 5, 1}}};
  }
  Census::School school(SchoolKeys keys, const Pupils& pupils, int rooms, const Fields& building = {}) {
    for (Value* school_code : {&keys.cat, &keys.mgt, &keys.area})
      *school_code = code(static_cast<int>(school_code->number_or(0)), Written::WithBlankSchoolCodes);
    Fields classes;
    for (int c = 0; c < 8; ++c) {
      classes.emplace_back("C" + std::to_string(c + 1) + "_TotB", cell(pupils.boys[c]));
      classes.emplace_back("C" + std::to_string(c + 1) + "_TotG", cell(pupils.girls[c]));
    }
    Fields rooms_and_more = {{"ClRooms", rooms}, {"CLGood", rooms}, {"CLMinor", 0},
                             {"CLMajor", 0},     {"BldStatus", 1},  {"Blackboard", 2}};
    for (const auto& [column, value] : building)
      std::ranges::find(rooms_and_more, column, &Fields::value_type::first)->second = value;
    Census::School school = census.school(keys);
    school.enrolment(classes)
        .building(rooms_and_more)
        .master({{"WorkDays", 200}, {"NoInspect", 1}})
        .summary();
    return school;
  }

  Written written_;
};

const char* const kBandTables[] = {"Palko_R_Sch_Enr_Wrk", "Palko_R_Sch_Cat_Mgt_Rur", "Palko_R_SelIndicator",
                                   "Palko_R_TchProf",     "Palko_R_RepByMgtCat",     "Palko_R_StAgg"};

TEST(Blanks, AnEmptyClassCellIsNoPupilsAndAnEmptyTeachersCodeIsNoResponse) {
  CensusByHand in_full(Written::InFull);
  in_full.compute();
  CensusByHand by_hand(Written::WithBlanks);
  by_hand.compute();

  EXPECT_EQ(by_hand.rows_of("DRC_05061"), in_full.rows_of("DRC_05061"));
  for (const char* table : kBandTables) EXPECT_EQ(by_hand.rows_of(table), in_full.rows_of(table)) << table;
  EXPECT_EQ(by_hand.teachers_by_stage(), in_full.teachers_by_stage());

  // Counted by hand: the key data's pupils, the complete-class sums and the girls, all of them over the
  // whole school; every teacher of the three schools in the card's teacher tables.
  const std::pair<const char*, int> counted[] = {
      {"Enr_Govt1", 125 + 2 * 125},  // the school above and the two of category 1 below it with 125 pupils
      {"Enr_Govt3", 39},
      {"Enr_Pvt2", 143},
      {"PC_Girls1", 60 + 2 * 50},
      {"SCR60_Sch1", 3},  // each with 62.5 pupils a room
      {"Sch_50Enr3", 1},
      {"Enr_Stch_Sch3", 39},
      {"E_ScWBuild3", 39},
      {"E_ScWBB3", 39},
      {"Tch_M1", 2},  // a man of category 3 and one without classes
      {"Tch_F1", 1 + 2},
      {"Tch_F_P2", 0},
      {"Tch_M_P2", 1},
      {"Tch_F2", 1},  // the woman without a category is a regular teacher
      {"Tch_Grad2", 1},
  };
  for (const auto& [column, figure] : counted) EXPECT_EQ(by_hand.card(column), Value(figure)) << column;
  // Primary, upper primary, no response and all, for the one district.
  EXPECT_THAT(by_hand.teachers_by_stage(), ElementsAre("5 2 2 9"));
}

TEST(Blanks, ABandTableCountsASchoolWithoutACodeUnderNoResponse) {
  CensusByHand in_full(Written::InFull);
  in_full.compute();
  CensusByHand by_hand(Written::WithBlankSchoolCodes);
  by_hand.compute();
  for (const char* table : kBandTables) EXPECT_EQ(by_hand.rows_of(table), in_full.rows_of(table)) << table;
}

}  // namespace
}  // namespace palko

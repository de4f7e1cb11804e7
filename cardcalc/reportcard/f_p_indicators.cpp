/*
 * Counts schools, or sums their pupils, by category for twelve tests of buildings, toilets, water,
 * staff and crowding. The SQL fragments built first are shared among the tests, and
 * of_key_data_schools wraps the whole list before run_fills takes it. Teachers are looked up by
 * subquery, because joining Palko_Teacher would repeat a school's enrolment once for each teacher.
 */
#include "cardcalc/reportcard/enrolment.h"
#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/managements.h"
#include "cardcalc/reportcard/teachers.h"

namespace palko {
namespace {

Fill schools(const Labels& labels, const std::string& stem, const Names& join, const std::string& where) {
  return {
      .labels = labels, .join = join, .where = where, .figures = count_by_category(stem, Last::AllSchools)};
}

// The join must include Palko_TotEnrolment, whose columns the sum reads.
Fill pupils(const Labels& labels, const std::string& stem, const Names& join, const std::string& where) {
  return {.labels = labels,
          .join = join,
          .where = where,
          .figures = sum_by_category(stem, Last::AllSchools, pupils_of_school())};
}

}  // namespace

// Facilities and staffing, of the schools that the key data count. A school needs a row in every joined
// table, also where the test reads nothing of it.
void f_p_indicators() {
  const Names building = {"Palko_BldEqp"};
  const Names enrolment = {"Palko_TotEnrolment"};
  const Names both = {"Palko_BldEqp", "Palko_TotEnrolment"};

  const std::string staff = rows_of_school("Palko_Teacher");
  const std::string teachers = "( Select Count( * ) " + staff + " )";
  // Also true of a school without teachers, so the NoFemTch fill asks for more than one teacher as
  // well.
  const std::string no_woman =
      "Not Exists ( Select 1 " + staff + " And " + kFemale + " And SlNo Is Not Null )";
  // Null if one of the three counts is missing. The ratio is then null too, and the school is not
  // counted as crowded.
  const std::string rooms = total_if_complete("CL{Good,Minor,Major}");
  // The test for rooms above 0 prevents a division by zero. With 2 rooms, 130 pupils give 65 and
  // pass the limit of 60, while 120 give exactly 60 and do not.
  const std::string pupils_a_room =
      "Case When " + rooms + " > 0 Then Round( " + pupils_of_school() + " / " + rooms + ", 2 ) End";

  run_fills(of_key_data_schools({
      schools({"keydata", "update Govt sch"}, "Cls1_School", building,
              total_of_known("CL{Good,Minor,Major}") + " = 1"),
      schools(Labels::all("Com_Toilet"), "CToilet_Sch", building, "Toilet_C = 1"),
      schools(Labels::all("Girls_Toilet"), "GToilet_Sch", building,
              "Palko_KeyVar.SchType In ( 2, 3 ) And Toilet_G = 1"),
      schools(Labels::all("Water"), "Water_Sch", building, "Water < 5"),
      schools(Labels::all("Black"), "BB_Sch", building, "Blackboard > 0"),
      schools(Labels::all("ESing_Tch"), "Tch1_School", building, teachers + " = 1"),
      schools(Labels::all("SCR60"), "SCR60_Sch", both, pupils_a_room + " > 60"),
      schools(Labels::all("PrePr"), "PP_Sch", {"Palko_Master"}, "PPSec_YN = 1"),
      pupils(Labels::all("ESing_Tch"), "Enr_Stch_Sch", enrolment, teachers + " = 1"),
      schools(Labels::all("NoFemTch"), "No_Fem_Sch", enrolment, no_woman + " And " + teachers + " > 1"),
      pupils(Labels::all("SchWBld"), "E_ScWBuild", both, "BldStatus In ( 5, 9 )"),
      pupils(Labels::all("SchWBB"), "E_ScWBB", both, "Nvl( Blackboard, 0 ) = 0"),
  }));
}

}  // namespace palko

/*
 * Fills the card's school, pupil and teacher figures under government and under private
 * management, split by category. The three helpers only describe a fill by its labels, joined
 * table, condition and columns. f_keydata hands ten such descriptions, in order, to one run_fills
 * call.
 */
#include "cardcalc/reportcard/enrolment.h"
#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/managements.h"

namespace palko {
namespace {

Fill schools(const std::string& label, const std::string& stem, const std::string& where,
             const Names& reset = {}) {
  return {.labels = {label, "update Govt sch"},
          .reset = reset,
          .where = where,
          .figures = count_by_category(stem, Last::Suffixed9)};
}

Fill pupils(const std::string& label, const std::string& stem, const std::string& where) {
  return {.labels = {label, "update Primary " + label},
          .join = {"Palko_TotEnrolment"},
          .where = where,
          .figures = sum_by_category(stem, Last::Suffixed9, pupils_of_school())};
}

Fill teachers(const std::string& label, const std::string& stem, const std::string& where) {
  // A row of Palko_Teacher whose SlNo is null is not counted.
  return {.labels = {label, "update Primary " + label},
          .join = {"Palko_Teacher"},
          .where = where,
          .figures = count_by_category(stem, Last::Suffixed9, "SlNo Is Not Null")};
}

}  // namespace

// Schools, pupils and teachers by management.
void f_keydata() {
  const std::string& government = kGovernmentManaged;
  const std::string& privately_run = kPrivatelyManaged;
  // Starts with And because it is appended to a management condition, which must stay one unit
  // when And follows it.
  const std::string rural = " And Palko_KeyVar.RurUrb = 1";
  // The reset in the first fill names twelve rural pupil columns, Enr_R_Govt1 to Enr_R_Pvt9, which
  // pupils fills write further down, so it has to stay ahead of them.
  run_fills({
      schools("keydata", "SchGovt", government, expand("Enr_R_{Govt,Pvt}{1..5,9}")),
      schools("keydata", "SchPvt", privately_run),
      schools("KeydataR", "Sch_R_Govt", government + rural),
      schools("keydata", "Sch_R_Pvt", privately_run + rural),
      pupils("GovtEnr", "Enr_Govt", government),
      pupils("PvtEnr", "Enr_Pvt", privately_run),
      pupils("GovtEnrR", "Enr_R_Govt", government + rural),
      pupils("PvtEnrR", "Enr_R_Pvt", privately_run + rural),
      teachers("GovtTch", "Tch_Govt", government),
      teachers("PvtTch", "Tch_Pvt", privately_run),
  });
}

}  // namespace palko

// Girls' enrolment, and the schools that are small, short of teachers or young, among the schools that the
// key data count. Two functions compute these, and differ in where they find a school's pupils and teachers.
#pragma once

#include <string>
#include <vector>

#include "cardcalc/reportcard/enrolment.h"
#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/managements.h"

namespace palko {

struct IndicatorSources {
  std::string girls_label;
  std::string girls_table;
  std::string girls;
  // The rows that hold a school's pupils and teachers, as in `Fill`.
  Names ratio_join{};
  Names ratio_also_from{};
  std::string ratio_where{};
  std::string pupils;
  std::string teachers;
  std::string since_1995_label;
};

inline std::vector<Fill> indicator_fills(const IndicatorSources& from) {
  // Multiplying keeps the ratio's test exact, and nothing is divided by 0.
  const std::string over_100 = from.teachers + " > 0 And " + from.pupils + " > 100 * " + from.teachers;
  return of_key_data_schools({
      {.labels = Labels::all(from.girls_label),
       .reset = expand("Sch_100PTR{1..5,}"),
       .join = {from.girls_table},
       .figures = sum_by_category("PC_Girls", Last::AllSchools, from.girls)},
      {.labels = Labels::all("SchEnr50"),
       .where = "Exists ( Select 1 " + rows_of_school("Palko_TotEnrolment") + " And " + pupils_of_school() +
                " <= 50 )",
       .figures = count_by_category("Sch_50Enr", Last::AllSchools)},
      {.labels = Labels::all("PTR100"),
       .join = from.ratio_join,
       .also_from = from.ratio_also_from,
       .where = from.ratio_where.empty() ? over_100 : from.ratio_where + " And " + over_100,
       .figures = count_by_category("Sch_100PTR", Last::AllSchools)},
      {.labels = Labels::all(from.since_1995_label),
       .join = {"Palko_Master"},
       .where = "Palko_Master.EstdYear >= 1995",
       .figures = count_by_category("Sch_1995Estd", Last::AllSchools)},
  });
}

}  // namespace palko

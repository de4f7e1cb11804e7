#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/teachers.h"

namespace palko {
namespace {

constexpr std::pair<int, const char*> kQualifications[] = {
    {1, "Tch_BS"},    {2, "Tch_S"},   {3, "Tch_HS"},  {4, "Tch_Grad"},
    {5, "Tch_PGrad"}, {6, "Tch_MPH"}, {7, "Tch_OTH"}, {9, "Tch_EduQual_NR"},
};

}  // namespace

// Teachers by academic qualification: regular ones by category, the unsuffixed columns holding category 9,
// and para-teachers of the categories 1 to 5 together.
void f_teacher_qual() {
  Figures regular, para;
  for (const auto& [code, stem] : kQualifications) {
    const std::string qualified = "Qual_Acad = " + std::to_string(code);
    regular += count_by_category(stem, Last::Category9, qualified);
    para.push_back({std::string(stem) + "_P", "Count( Case When " + qualified + " Then 1 End )"});
  }
  run_fills({
      {.labels = Labels::all("Tch_Qual"),
       .join = {"Palko_Teacher"},
       .where = kRegularTeacher,
       .figures = regular},
      {.labels = Labels::all("PTchEQual"),
       .join = {"Palko_Teacher"},
       .where = std::string(kParaTeacher) + " And Palko_KeyVar.SchCat In ( 1, 2, 3, 4, 5 )",
       .figures = para},
  });
}

}  // namespace palko

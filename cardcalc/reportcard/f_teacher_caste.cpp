#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/managements.h"
#include "cardcalc/reportcard/teachers.h"

namespace palko {
namespace {

Fill by_sex(const std::string& label, const std::string& group, const std::string& suffix) {
  return {.labels = Labels::all(label),
          .join = {"Palko_Teacher"},
          .where = group,
          .figures = count_by_category("Tch_M" + suffix, Last::Category9, kMale) +
                     count_by_category("Tch_F" + suffix, Last::Category9, kFemale) +
                     count_by_category("Tch_NR" + suffix, Last::Category9, kSexNotRecorded)};
}

// The caste is tested in the counts, so a district with teachers of other castes alone is written too.
Fill of_caste(const std::string& name, const std::string& caste) {
  return {.labels = Labels::all("PTch_Caste_" + name),
          .join = {"Palko_Teacher"},
          .figures = count_by_category("Tch_" + name + "_M", Last::Category9, caste + " And " + kMale) +
                     count_by_category("Tch_" + name + "_F", Last::Category9, caste + " And " + kFemale)};
}

}  // namespace

// Regular, para, SC, ST and trained teachers by sex, in the schools that the key data count. The unsuffixed
// columns hold category 9, not the total.
void f_teacher_caste() {
  run_fills(of_key_data_schools({
      by_sex("Tch_Caste", kRegularTeacher, ""),
      by_sex("PTch_Caste", kParaTeacher, "_P"),
      of_caste("SC", "Caste = 2"),
      of_caste("ST", "Caste = 3"),
      trained_teachers_fill("Tch_Trnd", Last::Category9),
  }));
}

}  // namespace palko

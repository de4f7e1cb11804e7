// The groups of teachers that several functions count, as conditions on Palko_Teacher.
#pragma once

#include <string>

#include "cardcalc/reportcard/fill.h"

namespace palko {

// A teacher without a category counts as one of category 9, no response, and so as a regular teacher.
inline constexpr const char* kRegularTeacher = "Nvl( Category, 9 ) Not In ( 4, 5, 6 )";
inline constexpr const char* kParaTeacher = "Category In ( 4, 5, 6 )";

inline constexpr const char* kMale = "Sex = 1";
inline constexpr const char* kFemale = "Sex = 2";
// A teacher without a sex counts as one whose sex is not recorded, as the key data count every teacher.
inline constexpr const char* kSexNotRecorded = "Nvl( Sex, 9 ) = 9";

// Teachers trained in service, by sex. One whose four kinds of training are not all filled in doesn't count.
inline Fill trained_teachers_fill(const std::string& label, Last last) {
  return {
      .labels = Labels::all(label),
      .join = {"Palko_Teacher"},
      .where = total_if_complete("Trn_{BRC,CRC,DIET,Other}") + " > 0",
      .figures = count_by_category("Trn_Tch_M", last, kMale) + count_by_category("Trn_Tch_F", last, kFemale),
  };
}

}  // namespace palko

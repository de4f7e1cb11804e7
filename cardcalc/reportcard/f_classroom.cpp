#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/managements.h"

namespace palko {
namespace {

Figures rooms(const std::string& stem, const std::string& amount) {
  return sum_by_category(stem, Last::AllSchools, amount);
}

Fill buildings(const std::string& label, const std::string& stem, Last last, const std::string& where,
               const Names& reset = {}) {
  return {.labels = Labels::all(label),
          .reset = reset,
          .join = {"Palko_BldEqp"},
          .where = where,
          .figures = count_by_category(stem, last)};
}

// A school with any of the four figures missing has no single type.
std::string only(const std::string& type) {
  Names others = expand("Bld{Pucca,PPucca,Kuccha,Tent}");
  std::erase(others, type);
  return type + " > 0 And " + listed(others, "$ = 0", " And ");
}

}  // namespace

// Rooms by condition in the schools that the key data count, and schools by type of building in all of them.
// Tents are no second type, so a school with tents and one other kind of building is counted nowhere.
void f_classroom() {
  run_fills({
      of_key_data_schools({.labels = Labels::all("Classroom"),
                           .join = {"Palko_BldEqp"},
                           .figures = rooms("Tot_Cls", "CLRooms") + rooms("Cls_Good", "CLGood") +
                                      rooms("Cls_Minor", "CLMinor") + rooms("Cls_Major", "CLMajor") +
                                      rooms("Cls_Other", total_if_complete("Oth{Good,Major,Minor}"))}),
      buildings("BldType", "Bld_P", Last::Category9, only("BldPucca"),
                expand("Bld_{P,PP,Kuccha,Tent,None,Multi}{1..5,}")),
      buildings("BldPPucca", "Bld_PP", Last::Category9, only("BldPPucca")),
      buildings("BldKuchha", "Bld_Kuccha", Last::Category9, only("BldKuccha")),
      buildings("BldTTent", "Bld_Tent", Last::Category9, only("BldTent")),
      buildings(
          "BldMulti", "Bld_Multi", Last::AllSchools,
          "( BldPucca > 0 And ( BldPPucca > 0 Or BldKuccha > 0 ) ) Or ( BldPPucca > 0 And BldKuccha > 0 )"),
      buildings("NoBld", "Bld_None", Last::AllSchools,
                total_if_complete("Bld{Pucca,PPucca,Kuccha,Tent}") + " = 0"),
  });
}

}  // namespace palko

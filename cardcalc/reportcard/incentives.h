// The beneficiaries of the four incentives in one stage, boys and girls apart, over all social groups.
#pragma once

#include <string>
#include <utility>

#include "cardcalc/reportcard/fill.h"

namespace palko {

// `stage` is "P" or "UP", as in the card's columns.
inline Fill incentives_fill(const std::string& table, const std::string& stage) {
  constexpr std::pair<const char*, const char*> kIncentives[] = {
      {"Book_", "Text"}, {"Uniform_", "Uniform"}, {"Station_", "Station"}, {"Attend_", "Attend"}};
  Figures figures;
  for (const auto& [column, source] : kIncentives) {
    for (const std::string sex : {"B", "G"}) {
      figures.push_back(sum(column + stage + "_" + sex, total_of_known(source + ("_{A,C,T,O}" + sex))));
    }
  }
  return {.labels = Labels::all("Incentives"), .join = {table}, .figures = figures};
}

}  // namespace palko

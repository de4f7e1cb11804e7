#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {
namespace {

// The card's columns that end in 8 hold the examination of class 7.
struct Examination {
  std::string column, source, sex;
};

const Examination kExaminations[] = {
    {"B5", "C5_", "B"}, {"G5", "C5_", "G"}, {"B8", "C7_", "B"}, {"G8", "C7_", "G"}};

std::string percentage(const std::string& part, const std::string& whole) {
  return "Round( 100 * " + part + " / " + whole + ", 2 )";
}

}  // namespace

// The share of the candidates who passed, and of those the share with more than 60 per cent. A district with
// no candidate or no pass in any one examination gets no figures at all.
void f_p_examresult() {
  Figures figures;
  Names divisors;
  for (const Examination& exam : kExaminations) {
    const auto total = [&](const char* count) { return "Sum( " + exam.source + count + exam.sex + " )"; };
    figures.push_back({"Pass_" + exam.column, percentage(total("Pass"), total("Appear"))});
    figures.push_back({"Pass_60_" + exam.column, percentage(total("M60"), total("Pass"))});
    divisors.insert(divisors.end(), {total("Appear"), total("Pass")});
  }
  run_fills({{
      .labels = Labels::all("Enr_Class"),
      .join = {"Palko_ExamResult"},
      .figures = figures,
      .having = listed(divisors, "$ > 0", " And "),
  }});
}

}  // namespace palko

/*
 * Builds the column names and SQL aggregate texts that a fill selects, without touching the
 * database itself. The category counts and sums both go through by_category, which gives each
 * figure an aggregate, a share and a category. A fill either selects the aggregate or groups the
 * share by category and picks from it, so both must lead to the same number.
 */
#include "cardcalc/reportcard/figures.h"

#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

Figures by_category(const std::string& stem, Last last, const std::string& function,
                    const std::string& amount) {
  Figures family;
  // The inner spaces matter: over_rows_that_meet looks for "( " and cuts the closing " )" to wrap
  // the amount.
  const std::string share = function + "( " + amount + " )";
  const auto add = [&](const std::string& column, const std::string& category) {
    family.push_back(
        {column, function + "( Case When Palko_KeyVar.SchCat = " + category + " Then " + amount + " End )",
         share, std::stoi(category)});
  };
  for (const std::string& category : expand("{1..5}")) add(stem + category, category);

  // "SDG_" gives SDG_1 to SDG_5 and then SDG; Suffixed9 keeps the underscore.
  const std::string alone = stem.ends_with('_') ? stem.substr(0, stem.size() - 1) : stem;
  if (last == Last::AllSchools) family.push_back({alone, share, share});
  if (last == Last::Category9) add(alone, "9");
  if (last == Last::Suffixed9) add(stem + "9", "9");
  return family;
}

}  // namespace

Figures operator+(Figures first, const Figures& second) { return std::move(first += second); }

Figures& operator+=(Figures& first, const Figures& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Figures count_by_category(const std::string& stem, Last last, const std::string& condition) {
  return by_category(stem, last, "Count", condition.empty() ? "1" : "Case When " + condition + " Then 1 End");
}

Figures sum_by_category(const std::string& stem, Last last, const std::string& amount) {
  return by_category(stem, last, "Sum", amount);
}

Figures sum_by_class(const std::string& stem, const std::string& amount) {
  Figures family;
  for (const std::string& number : expand("{1..8}")) {
    family.push_back(sum(stem + number, replace_all(amount, "#", number)));
  }
  return family;
}

Figure sum(std::string column, const std::string& amount) {
  std::string aggregate = "Sum( " + amount + " )";
  return {std::move(column), aggregate, aggregate};
}

std::string total_of_known(std::string_view patterns) {
  return "( " + listed(expand(patterns), "Nvl( $, 0 )", " + ") + " )";
}

// With one NULL among the columns, Sum skips the row and a test such as "> 0" doesn't hold.
std::string total_if_complete(std::string_view patterns) {
  return "( " + listed(expand(patterns), "$", " + ") + " )";
}

}  // namespace palko

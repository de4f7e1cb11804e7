#include "cardcalc/reportcard/fill.h"

#include "cardcalc/reportcard/card_row.h"

namespace palko {
namespace {

constexpr std::string_view kSameSchoolAndYear =
    "$.SchCd = Palko_KeyVar.SchCd And $.Ac_Year = Palko_KeyVar.Ac_Year";

std::string select_of(const Fill& fill) {
  std::string select = "Select " + fill.district;
  for (const Figure& figure : fill.figures) select += ", " + figure.aggregate;
  select += " From Palko_KeyVar" + listed(fill.join, ", $", "") + listed(fill.also_from, ", $", "");
  select += " Where Palko_KeyVar.Ac_Year = :year";
  if (!fill.join.empty()) select += " And " + listed(fill.join, kSameSchoolAndYear, " And ");
  if (!fill.where.empty()) select += " And ( " + fill.where + " )";
  select += " Group By " + fill.district;
  if (!fill.having.empty()) select += " Having " + fill.having;
  return select;
}

}  // namespace

void run_fills(const std::vector<Fill>& fills, const Years& years) {
  computing_function([&] {
    set_pointer(Pointer::Busy);
    for (const Fill& fill : fills) {
      if (run_fill(fill, years) == Then::Stop) return;
    }
    set_pointer(Pointer::Normal);
  });
}

Then run_fill(const Fill& fill, const Years& years) {
  if (!fill.reset.empty()) reset_card_columns(fill.reset, years.card);

  Names columns;
  for (const Figure& figure : fill.figures) columns.push_back(figure.column);
  return run_pass({
      .labels = fill.labels,
      .select = select_of(fill),
      .inputs = {years.census},
      .write = columns.empty() ? [](const Row&) { return true; }
                               : write_district(card_update(columns), years.card),
      .failures = fill.failures,
  });
}

std::string rows_of_school(const std::string& table) {
  return "From " + table + " Where " + listed({table}, kSameSchoolAndYear);
}

}  // namespace palko

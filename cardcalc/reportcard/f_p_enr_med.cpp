#include <map>
#include <utility>

#include "cardcalc/reportcard/card_row.h"
#include "cardcalc/reportcard/figures.h"
#include "cardcalc/reportcard/functions.h"
#include "platform/db/cursor_pass.h"

namespace palko {
namespace {

constexpr size_t kRanks = 5;
constexpr int kCategories = 5;
constexpr int kNoMedium = -1;

// Every district's enrolment by `keys`, without the schools that gave no category: the district, then the
// keys, then the pupils. Within a district and a medium, the largest come first.
std::string enrolment_by(const std::string& keys, const std::string& order) {
  return "Select K.DistCd, " + keys + ", Sum( " + total_of_known("M.C{1..8}_{B,G}") +
         " ) From Palko_KeyVar K, Palko_EnrMedInstr M"
         " Where K.Ac_Year = :year And K.SchCat <> 9 And M.SchCd = K.SchCd And M.Ac_Year = K.Ac_Year"
         " Group By K.DistCd, Substr( K.SchCd, 1, 4 ), " +
         keys + " Order By " + order;
}

// A failure only ends the reading; the frame then raises `flagerror`.
std::vector<Row> read_all(const std::string& select) {
  std::vector<Row> rows;
  for_each_row(select, {host().gyear}, {}, [&](const Row& row) { rows.push_back(row); });
  return rows;
}

// The state is read twice, once for the ranking and once for the categories, and not once a district.
class Media {
 public:
  // The codes of the district's five largest media, then each one's enrolment by category.
  Row figures_of(const Value& district) {
    if (!read_) read();
    Row codes;
    if (const auto ranked = ranked_.find(district.to_string());
        !district.is_null() && ranked != ranked_.end())
      codes = ranked->second;
    codes.resize(kRanks, kNoMedium);

    Row figures = codes;
    for (const Value& code : codes) {
      Row by_category(kCategories, 0);
      const auto found = by_category_.find({district.to_string(), code.to_string()});
      if (!district.is_null() && code.number_or(0) > 0 && found != by_category_.end())
        by_category = found->second;
      figures.insert(figures.end(), by_category.begin(), by_category.end());
    }
    return figures;
  }

 private:
  // A district without a code, or a medium without one, matches none.
  void read() {
    read_ = true;
    for (const Row& row : read_all(enrolment_by("M.Medium", "1, 3 Desc, 2"))) {
      if (!row[0].is_null()) ranked_[row[0].to_string()].push_back(row[1]);
    }
    // Where a district's schools carry two district codes, a category can come twice; the smaller stands.
    for (const Row& row : read_all(enrolment_by("M.Medium, K.SchCat", "1, 2, 4 Desc, 3"))) {
      if (row[0].is_null() || row[1].is_null()) continue;
      Row& by_category = by_category_[{row[0].to_string(), row[1].to_string()}];
      if (by_category.empty()) by_category.assign(kCategories, 0);
      const double category = row[2].number_or(0);
      if (category >= 1 && category <= kCategories) by_category[static_cast<size_t>(category) - 1] = row[3];
    }
  }

  bool read_ = false;
  std::map<std::string, Row> ranked_;
  std::map<std::pair<std::string, std::string>, Row> by_category_;
};

}  // namespace

// The five media of instruction with the most pupils in each district. Equal ones rank by their code.
void f_p_enr_med() {
  computing_function(
      [] {
        const ErrorReport untitled = {.title = Title::Alone, .flag = Flag::LeaveAlone};
        const std::string update =
            card_update(expand("Enr_Med{1..5} Enr_Med{1..5}_{1..5}"), kByDistrictCode, Nulls::AsTheyAre);
        Media media;

        for_each_row("Select Distinct DistCd From Palko_KeyVar", {},
                     {.open = {"ERROR IN OPEN CURSOR", untitled},
                      .first_fetch = {"ERROR IN FETCH", untitled},
                      .write = {"ERROR IN UPDATE IN MEDIUM", {.flag = Flag::LeaveAlone}}},
                     [&](const Row& district) {
                       Row inputs = media.figures_of(district[0]);
                       inputs.insert(inputs.end(), {district[0], host().gyear});
                       connection().execute_update(update, inputs);
                     });
        connection().commit_transaction();
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko

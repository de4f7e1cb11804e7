#include "cardcalc/reportcard/card_row.h"
#include "cardcalc/reportcard/figures.h"
#include "cardcalc/reportcard/functions.h"
#include "platform/db/computing.h"

namespace palko {
namespace {

constexpr size_t kRanks = 5;
constexpr int kCategories = 5;
constexpr int kNoMedium = -1;

// A district's enrolment by `key`, largest first, without the schools that gave no category.
std::string enrolment_by(const std::string& key, const std::string& condition = "") {
  return "Select " + key + ", Sum( " + total_of_known("M.C{1..8}_{B,G}") +
         " ) From Palko_KeyVar K, Palko_EnrMedInstr M"
         " Where K.Ac_Year = :year And K.DistCd = :district And K.SchCat <> 9"
         " And M.SchCd = K.SchCd And M.Ac_Year = K.Ac_Year" +
         condition + " Group By Substr( K.SchCd, 1, 4 ), " + key + " Order By 2 Desc, 1";
}

// A failure only ends the reading; the frame then raises `flagerror`.
std::vector<Row> read_all(Cursor& cursor, const Row& inputs) {
  Connection& db = connection();
  std::vector<Row> rows;
  db.open_cursor(cursor, inputs);
  for (Row row; db.fetch_cursor(cursor, row);) rows.push_back(row);
  db.close_cursor(cursor);
  return rows;
}

class Media {
 public:
  // The codes of the district's five largest media, then each one's enrolment by category.
  Row figures_of(const Value& district) {
    Row codes;
    for (const Row& row : read_all(ranking_, {host().gyear, district})) codes.push_back(row[0]);
    codes.resize(kRanks, kNoMedium);

    Row figures = codes;
    for (const Value& code : codes) {
      const Row by_category = enrolment_of(district, code);
      figures.insert(figures.end(), by_category.begin(), by_category.end());
    }
    return figures;
  }

 private:
  Row enrolment_of(const Value& district, const Value& medium) {
    Row by_category(kCategories, 0);
    if (medium.number_or(0) <= 0) return by_category;
    for (const Row& row : read_all(categories_, {host().gyear, district, medium})) {
      const double category = row[0].number_or(0);
      if (category >= 1 && category <= kCategories) by_category[static_cast<size_t>(category) - 1] = row[1];
    }
    return by_category;
  }

  Cursor ranking_ = connection().declare_cursor(enrolment_by("M.Medium"));
  Cursor categories_ = connection().declare_cursor(enrolment_by("K.SchCat", " And M.Medium = :medium"));
};

}  // namespace

// The five media of instruction with the most pupils in each district. Equal ones rank by their code.
void f_p_enr_med() {
  computing_function([] {
    Connection& db = connection();
    const ErrorReport untitled = {.title = Title::Alone, .flag = Flag::LeaveAlone};
    const std::string update =
        card_update(expand("Enr_Med{1..5} Enr_Med{1..5}_{1..5}"), kByDistrictCode, Nulls::AsTheyAre);
    Media media;

    Cursor districts = db.declare_cursor("Select Distinct DistCd From Palko_KeyVar");
    if (!db.open_cursor(districts)) error_report("ERROR IN OPEN CURSOR", untitled);
    Row district;
    bool fetched = db.fetch_cursor(districts, district);
    if (!fetched) error_report("ERROR IN FETCH", untitled);
    for (; fetched; fetched = db.fetch_cursor(districts, district)) {
      Row inputs = media.figures_of(district[0]);
      inputs.insert(inputs.end(), {district[0], host().gyear});
      if (!db.execute_update(update, inputs))
        error_report("ERROR IN UPDATE IN MEDIUM", {.flag = Flag::LeaveAlone});
    }
    db.close_cursor(districts);
    db.commit_transaction();
  });
}

}  // namespace palko

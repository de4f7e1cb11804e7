// The card's tables about teachers.
#include "cardcalc/reports/card/panels.h"

namespace palko::reportkit::card {

// Para-teachers are a further row over the same eight columns: the suffix `_p` takes the place of
// the category's digit, so tch_bs@ is read as tch_bs_p.
Panel qualifications(Edition edition) {
  Names rows = kCategories + "Para-teachers";
  // Replaces the third label by position, so it depends on the order of kCategories.
  if (edition == Edition::Of2006) rows[2] = "Primary with Upper primary & sec/higher sec.";
  return {
      {kCategoryWidth, 250, 255, 250, 220, 215, 185, 175, 220},
      Rows{{caption("Position of teachers by educational qualification (other than para teacher)").wide(9)},
           headings({"", "Below\rsecondary", "Secondary", "Higher\rsecondary", "Graduate", "Post\rgraduate",
                     "M. Phil.", "Others", "No\rresponse"})} +
          rows_for(rows, counts("tch_{bs,s,hs,grad,pgrad,mph,oth,eduqual_nr}@"), "{1..5,_p}")};
}

Panel teachers_by_sex_and_caste() {
  const auto teachers = [](const char* column, const char* name) {
    return count(column, kWhole).named(name);
  };
  // Adds up the names given to the fields below, regular and para-teachers alike. The sum is
  // itself named tch@, which the average divides by the schools: 45 teachers in 10 schools give
  // 4.5.
  const std::string all = "t_m@ + t_f@ + " + known("tch_nr@") + " + tch_pm@ + tch_pf@ + tch_pnr@";
  const Cells figures =
      Cells{quotient("tch@", kSchools, kTenths),
            field(all, kWhole).named("tch@"),
            teachers("tch_m@", "t_m@"),
            teachers("tch_f@", "t_f@"),
            count("tch_nr@", kWhole),
            teachers("tch_m_p@", "tch_pm@"),
            teachers("tch_f_p@", "tch_pf@"),
            teachers("tch_nr_p@", "tch_pnr@")} +
      counts("tch_{sc,st}_{m,f}@", kWhole) +
      Cells{share("trn_tch_m@", total("t_m@ tch_pm@")), share("trn_tch_f@", total("t_f@ tch_pf@"))};

  const Cells two = headings({"Male", "Female"});
  const Cells three = two + heading("No res");
  // The three tall headings take no cell in the second row, whose 3 + 3 + 2 + 2 + 2 = 12 cells
  // complete the 15 columns.
  return {std::vector{kCategoryWidth, 200, 160, 160, 180, 170, 160, 180, 170, 160, 180, 160, 180, 220, 220},
          Rows{{caption("Gender and caste distribution\rof teachers*").tall(2),
                heading("Avg. No.\rof Tchs.").tall(2), heading("Total").tall(2),
                heading("Regular teachers").wide(3), heading("Para-teachers").wide(3),
                heading("SC teachers").wide(2), heading("ST teachers").wide(2),
                heading("%Teachers recvd.\rin-service training").wide(2)},
               three + three + two + two + two} +
              rows_for(kCategories, figures)};
}

}  // namespace palko::reportkit::card

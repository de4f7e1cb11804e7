/*
 * Adapts shared report families to the catalogue. The changes are made on a TableReport, before
 * build() turns it into a Definition: with_picture renames the report and turns the page's picture
 * on, and raised closes up the top of the page. The no-response report instead gets a page of its
 * own.
 */
#include "catalogview/reports/summary_variants.h"

#include "reportfamilies/comparison.h"
#include "reportfamilies/no_response.h"
#include "reportfamilies/summary.h"
#include "reportkit/packer/naming.h"

namespace palko::reportkit {
namespace {

// The catalogue's form, under `name`.
TableReport with_picture(TableReport report, const std::string& name) {
  report.name = named_as(kCatalogueFormName, report.name, name);
  report.page.picture = true;
  return report;
}

// The title goes to the top, and the captions and the headings move up by `units`.
TableReport raised(TableReport report, int units) {
  // Needs at least one title. The captions are set from kCaptionsY and not from the report's own
  // value, so raising a report twice doesn't add up.
  report.page.titles[0].y = 12;
  report.page.captions_y = kCaptionsY - units;
  return report;
}

Definition enrolment_teacher_variant() {
  TableReport report =
      raised(with_picture(district_report(enrolment_teacher_summary()), "dw_srep_enrtch_summary_dst"), 144);
  report.page.table_number.width = 668;
  report.page.footer.height = 81;
  return report.build();
}

Definition no_response_2010() {
  TableReport report = no_response_report(
      {.name = "dw_rep_schwithnoresponse2010_dst",
       .filters = {.category = false, .management = false, .area = false},
       .joins = {inner("Palko_BldEqp"), inner("Palko_Mdm")},
       .first_facilities = {{"MDM\rStatus", "Palko_Mdm.MealsInSch", report::kGeneralFormat},
                            {"Kitchen\rDevice\rGrant", "Palko_Mdm.KitDevGrant_YN", report::kGeneralFormat}},
       .kitchen_shed = "Palko_Mdm.KitShed",
       .district_code = DistrictCode::Shown});
  // Replaces the whole page, so settings that the family made there are lost, and further page
  // changes have to come after this.
  report.page = {
      .titles = {{"S c h o o l s    w i t h    N o    R e s p o n s e    i n     D a t a     I t e m s"},
                 subtitle("( S t a t e   L e v e l  )")},
      .captions = {{state_caption(), year_caption()}},
      .product_title = true};
  return report.build();
}

}  // namespace

std::vector<Definition> summary_variants() {
  return {enrolment_teacher_variant(),
          raised(with_picture(enrolment_comparison(Stages::Without), "dw_srep_enr_compare_dst"), 132).build(),
          with_picture(key_variable_comparison(Habitations::With), "dw_srep_keyvar_compare_dst").build(),
          no_response_2010()};
}

}  // namespace palko::reportkit

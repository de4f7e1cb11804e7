#include "catalogview/reports/distributions.h"

#include <algorithm>

#include "cardcalc/reports/building_codes.h"
#include "cardcalc/reports/facility.h"
#include "cardcalc/reports/ranges.h"
#include "platform/runtime/text.h"

namespace palko::reportkit {
namespace {

constexpr const char* kShared =
    "dw_rep_schwith{0femtch,1classroom,1teacher,enrless50,ptrmore100}_dst "
    "dw_rep_schwith{,out}{bboard,comp,electricity,pground,ramps,water}_dst "
    "dw_rep_schwithout{bldg,classroom,teacher}_dst dw_rep_schby{cls,enr,scr,water}_dst";
// Carried with "dw_srep_" in the place of "dw_rep_".
constexpr const char* kSharedAsSecondary = "dw_rep_schby{age,bldstatus,bndrywall,cls,enr}_dst";

constexpr const char* kBoysSchools =
    "( i n   B o y s    o n l y    &&   C o - E d u c a t i o n a l   s c h o o l s   o n l y )";
constexpr const char* kNorCommonToilets = "\rand also dont have Common Toilets";

void make_room_for_two_lines(TableReport& report, int note_y) {
  report.page.titles.front().y = 12;
  report.page.titles.back().y = note_y;
}

std::vector<FacilityReport> own_facility_members() {
  const std::vector<Join> rooms{inner("Palko_BldEqp"), inner("Palko_BldEqp09")};
  const std::vector<Join> committee{inner("Palko_BldEqp"), inner("Palko_RteInfo")};
  return {
      {.name = "dw_rep_schwithhmroom_dst",
       .title = "Distribution of Schools Having Seperate Room for Head Master",
       .joins = rooms,
       .predicate = "Nvl( Palko_BldEqp09.HMRoom_YN, 9 ) = 1"},
      {.name = "dw_rep_schwithouthmroom_dst",
       .title = "Distribution of Schools not Having Seperate Room for Head Master",
       .joins = rooms,
       .predicate = "Nvl( Palko_BldEqp09.HMRoom_YN, 9 ) In (2,9)"},
      {.name = "dw_rep_schwithsmc_dst",
       .title = "Distribution of Schools Having SMC",
       .joins = committee,
       .predicate = "Nvl( Palko_RTEInfo.SMC_YN, 9 ) = 1"},
      {.name = "dw_rep_schwithoutsmc_dst",
       .title = "Distribution of Schools Not Having SMC",
       .joins = committee,
       .predicate = "Nvl( Palko_RTEInfo.SMC_YN, 9 ) In (2,9)"},
      {.name = "dw_rep_schwithtoiletb_dst",
       .title = "Distribution of Schools having Boys Toilets",
       .second_line = kBoysSchools,
       .joins = rooms,
       .predicate = "( Nvl( Palko_BldEqp09.ToiletB, 0 ) > 0 And Palko_KeyVar.SchType In (1, 3) )"},
      {.name = "dw_rep_schwithouttoiletb_dst",
       .title = std::string("Distribution of Schools not having Boys Toilets") + kNorCommonToilets,
       .second_line = kBoysSchools,
       .joins = rooms,
       .predicate =
           "( Nvl( Palko_BldEqp09.ToiletB, 0 ) = 0 And Nvl( Palko_BldEqp.Toilet_C, 0 ) = 0 And Palko_KeyVar.SchType In (1, 3) )",
       .finish =
           [](TableReport& report) {
             make_room_for_two_lines(report, 160);
             report.page.product_title = true;
           }},
  };
}

// Here the toilet columns are always numbers of toilets, as in cardcalc's "09" members.
FacilityReport counting_toilets(const std::string& name) {
  FacilityReport member = facility_member(replace_all(name, "_dst", "09_dst"));
  member.name = name;
  return member;
}

std::vector<FacilityReport> changed_facility_members() {
  FacilityReport no_toilets = counting_toilets("dw_rep_schwithouttoiletg_dst");
  no_toilets.title += kNorCommonToilets;
  no_toilets.predicate =
      "( Nvl( Palko_BldEqp.Toilet_G, 0 ) = 0 And Nvl( Palko_BldEqp.Toilet_C, 0 ) = 0 And Palko_KeyVar.SchType In (2, 3) )";
  no_toilets.finish = [](TableReport& report) { make_room_for_two_lines(report, 156); };

  FacilityReport crowded = facility_member("dw_rep_schwithscrmore60_dst");
  crowded.name = "dw_rep_schwithscrmore40_dst";
  crowded.title = "Distribution of Schools Having Student Classroom Ratio > 40";
  crowded.predicate = crowding_predicate(kClassrooms, "> 40");

  return {counting_toilets("dw_rep_schwithtoiletc_dst"), counting_toilets("dw_rep_schwithouttoiletc_dst"),
          counting_toilets("dw_rep_schwithtoiletg_dst"), no_toilets, crowded};
}

Definition ratio_in_six_classes() {
  RangeReport member = range_member("dw_rep_schbyptr_dst");
  member.classes = six_ratio_classes();
  TableReport report = range_report(member);
  report.page.product_title = true;
  return report.build();
}

Definition teachers_with_small_staffs() {
  RangeReport member = range_member("dw_rep_schbytch_dst");
  member.extra_figures = {number_item(count_below(kMeasure, 3, kMeasuredSchool), "SchLess3Tch")};
  member.extra_columns = {figure("Schools with\rless than\r3 Teachers", "schless3tch")};
  return range_report(member).build();
}

}  // namespace

std::vector<Definition> catalogue_distribution_reports() {
  std::vector<Definition> all{ratio_in_six_classes(), teachers_with_small_staffs()};
  for (const FacilityReport& member : own_facility_members() + changed_facility_members())
    all.push_back(facility_report(member).build());

  const Names shared = expand(kShared), secondary = expand(kSharedAsSecondary);
  for (Definition& definition : facility_reports() + range_reports() + building_code_reports()) {
    if (std::ranges::count(shared, definition.name)) all.push_back(definition);
    if (!std::ranges::count(secondary, definition.name)) continue;
    definition.name = replace_all(definition.name, "dw_rep_", "dw_srep_");
    all.push_back(definition);
  }
  return all;
}

}  // namespace palko::reportkit

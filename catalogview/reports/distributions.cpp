/*
 * Collects the catalogue's reports on how schools are distributed by facilities, ratios and sizes.
 * Some are described here in full, some start as a copy of a shared member and change a few
 * fields, and the rest are taken by name from the finished shared lists, with or without a new
 * name. Changes to a member come before `facility_report` or `range_report`, changes to the page
 * or table after it, and `build()` ends both.
 */
#include "catalogview/reports/distributions.h"

#include <algorithm>

#include "platform/runtime/text.h"
#include "reportfamilies/building_codes.h"
#include "reportfamilies/facility.h"
#include "reportfamilies/ranges.h"
#include "reportkit/packer/naming.h"

namespace palko::reportkit {
namespace {

// The members of the shared families that this library carries as they are.
const char* const kShared[] = {"dw_rep_schwith0femtch_dst",
                               "dw_rep_schwith1classroom_dst",
                               "dw_rep_schwith1teacher_dst",
                               "dw_rep_schwithenrless50_dst",
                               "dw_rep_schwithptrmore100_dst",
                               "dw_rep_schwithbboard_dst",
                               "dw_rep_schwithcomp_dst",
                               "dw_rep_schwithelectricity_dst",
                               "dw_rep_schwithpground_dst",
                               "dw_rep_schwithramps_dst",
                               "dw_rep_schwithwater_dst",
                               "dw_rep_schwithoutbboard_dst",
                               "dw_rep_schwithoutcomp_dst",
                               "dw_rep_schwithoutelectricity_dst",
                               "dw_rep_schwithoutpground_dst",
                               "dw_rep_schwithoutramps_dst",
                               "dw_rep_schwithoutwater_dst",
                               "dw_rep_schwithoutbldg_dst",
                               "dw_rep_schwithoutclassroom_dst",
                               "dw_rep_schwithoutteacher_dst",
                               "dw_rep_schbycls_dst",
                               "dw_rep_schbyenr_dst",
                               "dw_rep_schbyscr_dst",
                               "dw_rep_schbywater_dst"};

// And those that it carries under its own name.
struct Copy {
  const char *member, *name;
};
// The members by class and by enrolment are also in `kShared`, so the library carries each of them
// under two names.
const Copy kCopies[] = {{"dw_rep_schbyage_dst", "dw_srep_schbyage_dst"},
                        {"dw_rep_schbybldstatus_dst", "dw_srep_schbybldstatus_dst"},
                        {"dw_rep_schbybndrywall_dst", "dw_srep_schbybndrywall_dst"},
                        {"dw_rep_schbycls_dst", "dw_srep_schbycls_dst"},
                        {"dw_rep_schbyenr_dst", "dw_srep_schbyenr_dst"}};

constexpr const char* kBoysSchools =
    "( i n   B o y s    o n l y    &&   C o - E d u c a t i o n a l   s c h o o l s   o n l y )";
// Starts with a line break because it is appended to a title, which then takes two lines.
constexpr const char* kNorCommonToilets = "\rand also dont have Common Toilets";

// Moves the first title up and the last one down. The report needs at least one title, and with
// only one the second assignment wins.
void make_room_for_two_lines(TableReport& report, int note_y) {
  report.page.titles.front().y = 12;
  report.page.titles.back().y = note_y;
}

// In the pairs on rooms and committees, `Nvl` turns a missing answer into 9, which counts as not
// having the facility. The pair on boys' toilets is not a plain opposite: "not having" also
// requires no common toilets, so a school with `ToiletB` 0 and `Toilet_C` 2 is in neither report.
std::vector<FacilityReport> own_facility_members() {
  // Both tables are needed, as the predicates read `ToiletB` and `HMRoom_YN` from `Palko_BldEqp09`
  // but `Toilet_C` from `Palko_BldEqp`.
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
FacilityReport counting_toilets(const std::string& counted, const std::string& name) {
  // Works on a copy, so the shared member keeps its name; joins, predicate and titles carry over
  // unless the caller changes them.
  FacilityReport member = facility_member(counted);
  member.name = name;
  return member;
}

std::vector<FacilityReport> changed_facility_members() {
  FacilityReport no_toilets =
      counting_toilets("dw_rep_schwithouttoiletg09_dst", "dw_rep_schwithouttoiletg_dst");
  no_toilets.title += kNorCommonToilets;
  // Replaces the inherited predicate to match the longer title: a school with no girls' toilets
  // but one common toilet is left out.
  no_toilets.predicate =
      "( Nvl( Palko_BldEqp.Toilet_G, 0 ) = 0 And Nvl( Palko_BldEqp.Toilet_C, 0 ) = 0 And Palko_KeyVar.SchType In (2, 3) )";
  // Assigning `finish` replaces any step that the copied member had.
  no_toilets.finish = [](TableReport& report) { make_room_for_two_lines(report, 156); };

  // Name, title and predicate all state the limit, so the three must change together when 60
  // becomes 40; everything else stays as in the shared member.
  FacilityReport crowded = facility_member("dw_rep_schwithscrmore60_dst");
  crowded.name = "dw_rep_schwithscrmore40_dst";
  crowded.title = "Distribution of Schools Having Student Classroom Ratio > 40";
  crowded.predicate = crowding_predicate(kClassrooms, "> 40");

  return {counting_toilets("dw_rep_schwithtoiletc09_dst", "dw_rep_schwithtoiletc_dst"),
          counting_toilets("dw_rep_schwithouttoiletc09_dst", "dw_rep_schwithouttoiletc_dst"),
          counting_toilets("dw_rep_schwithtoiletg09_dst", "dw_rep_schwithtoiletg_dst"), no_toilets, crowded};
}

Definition ratio_in_six_classes() {
  RangeReport member = range_member("dw_rep_schbyptr_dst");
  member.classes = six_ratio_classes();
  TableReport report = range_report(member);
  // The page exists only once `range_report` has made the report, hence the change here and not on
  // the member.
  report.page.product_title = true;
  return report.build();
}

Definition teachers_with_small_staffs() {
  RangeReport member = range_member("dw_rep_schbytch_dst");
  // The alias must match the column's name below. A school with 2 teachers counts here, one with 3
  // does not.
  member.extra_figures = {number_item(count_below(kMeasure, 3, kMeasuredSchool), "SchLess3Tch")};
  member.extra_columns = {figure("Schools with\rless than\r3 Teachers", "schless3tch")};
  return range_report(member).build();
}

}  // namespace

// Selection is by exact name: an entry of `kShared` or `kCopies` that matches no family definition
// adds nothing and raises no error, so a renamed member silently disappears from the library.
std::vector<Definition> catalogue_distribution_reports() {
  std::vector<Definition> all{ratio_in_six_classes(), teachers_with_small_staffs()};
  for (const FacilityReport& member : own_facility_members() + changed_facility_members())
    all.push_back(facility_report(member).build());

  // The joined list is a temporary that lives as long as the loop, so renaming an element changes
  // no shared definition.
  for (Definition& definition : facility_reports() + range_reports() + building_code_reports()) {
    // Must come before the renaming below. `dw_rep_schbycls_dst` is first added under this name
    // and then, a few lines on, as `dw_srep_schbycls_dst`.
    if (std::ranges::count(kShared, definition.name)) all.push_back(definition);
    const auto copy = std::ranges::find(kCopies, definition.name, &Copy::member);
    if (copy == std::end(kCopies)) continue;
    // The new name goes through `named_as` together with the old one, so this must run while
    // `definition.name` still holds the member's name.
    definition.name = named_as(kCatalogueFormName, definition.name, copy->name);
    all.push_back(definition);
  }
  return all;
}

}  // namespace palko::reportkit

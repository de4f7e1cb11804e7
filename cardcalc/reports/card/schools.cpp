// The card's tables about schools, each by school category.
#include "cardcalc/reports/card/panels.h"

namespace palko::reportkit::card {
namespace {

Cells category_headings() { return headings({kShortCategories.begin(), kShortCategories.end()}); }

// Adds the `@` that stands for the category to `stem`, so callers leave it off. `whole` is passed
// on as it is and must bring its own, as "schg@" does.
Cells share_row(const char* text, const std::string& stem, const char* whole = kSchools) {
  return across_categories(text, share(stem + "@", whole));
}

}  // namespace

// One label column and ten figures: five groups, each split into government and private. The
// caption is two rows tall, so the second heading row starts at the first figure and holds ten
// cells, not eleven.
Panel key_data() {
  Cells groups = {caption("Key data: Elementary Education").tall(2)};
  for (const char* group :
       {"Total schools*", "Rural schools*", "Total enrolment*", "Rural enrolment*", "Teachers*"}) {
    groups.push_back(heading(group).wide(2));
  }
  const Cells managements = headings(
      {"Govt.", "Private", "Govt.", "Private", "Govt.", "Private", "Govt.", "Private", "Govt", "Private"});
  // The pair for "sch" reads schgovt@ and schpvt@ and names them schg@ and schp@. The formulas of
  // performance() and indicators() use schg@, enrg@, tchg@ and tchp@, so a change of these names
  // has to be made there too.
  const auto named_pair = [](const std::string& column, const std::string& name) {
    return Cells{count(column + "govt@").named(name + "g@"), count(column + "pvt@").named(name + "p@")};
  };
  // The order has to follow the group headings above, government before private in each pair.
  const Cells figures = named_pair("sch", "sch") + counts("sch_r_{govt,pvt}@") + named_pair("enr_", "enr") +
                        counts("enr_r_{govt,pvt}@") + named_pair("tch_", "tch");
  // Suffixes pair with the row labels in order, so 9 belongs to the row of kNoCategory.
  return {widths(kCategoryWidth, 10, 250),
          Rows{groups, managements} + rows_for(kCategories + kNoCategory, figures, "{1..5,9}")};
}

// Lies the other way round from key_data(): a row for each measure and a column for each category.
// Both editions add two rows to the common ones, so the panel keeps its number of rows.
Panel performance(Edition edition) {
  const Rows common = {
      Cells{caption("Performance indicators")} + category_headings(),
      share_row("% Single classroom schools", "cls1_school"),
      share_row("% Single teacher schools", "tch1_school"),
      share_row("% Schools with SCR > 60", "scr60_sch"),
      share_row("% Schools with pre-primary sections", "pp_sch"),
      share_row("% Schools with common toilets", "ctoilet_sch"),
      share_row("% Schools with girls toilets", "gtoilet_sch"),
      share_row("% Schools with drinking water facility", "water_sch"),
      share_row("% Schools with blackboard", "bb_sch"),
      share_row("% Enrolment in Govt. schools", "enrg", kPupils),
      share_row("% Enrolment in single-teacher schools", "enr_stch_sch", kPupils),
      share_row("% No female teacher schools (tch>=2)", "no_fem_sch"),
  };
  const Rows of_2006 = {share_row("% Enrolment in schools without building", "e_scwbuild", kPupils),
                        share_row("%Enrolment in schools without blackboard", "e_scwbb", kPupils)};
  // These divide by government schools, not by all schools. card_rows() leaves the kitshed and
  // sch_since_2003_ columns out of the query for Edition::Of2006, so the rows can't be shown in
  // that edition.
  const Rows of_2011 = {share_row("% Govt. schools with kitchen-shed", "kitshed", "schg@"),
                        share_row("% Govt. schools opened since 2003", "sch_since_2003_", "schg@")};
  return {widths(kCategoryWidth, 5, 222), common + (edition == Edition::Of2006 ? of_2006 : of_2011)};
}

// Some divisors are fields that other panels name: cls@ comes from classrooms_and_buildings() and
// tch@ from teachers_by_sex_and_caste().
Panel indicators() {
  return {widths(760, 5, 222),
          {{caption("Indicators").wide(6)},
           Cells{heading("\r")} + category_headings(),
           share_row("% Girls", "pc_girls", kPupils),
           across_categories("Pupil-teacher ratio (PTR)", quotient(kPupils, total("tchg@ tchp@"), kWhole)),
           across_categories("Student-classroom ratio (SCR)", quotient(kPupils, "cls@", kWhole)),
           share_row("% Schools with <= 50 students", "sch_50enr"),
           share_row("% Schools with PTR > 100", "sch_100ptr"),
           across_categories("% Female teachers", share(total("tch_f@ tch_pf@"), "tch@")),
           share_row("% Schools established since 1995", "sch_1995estd")}};
}

Panel classrooms_and_buildings() {
  // The three conditions are shares of the graded rooms alone, so other rooms don't lower them: 6
  // good, 3 minor and 1 major give 60, 30 and 10 percent.
  const std::string graded =
      "( " + known("cls_good@") + " + " + known("cls_minor@") + " + " + known("cls_major@") + " )";
  const Cells figures = Cells{count("tot_cls@").named("cls@"), share("cls_good@", graded),
                              share("cls_minor@", graded), share("cls_major@", graded)} +
                        counts("cls_other@ bld_{p,pp,kuccha,tent,multi,none}@");
  // The widths come to 3 + 3 + 6 = 12, one for each heading, and the two captions span six columns
  // each.
  return {std::vector{kCategoryWidth, 270, 240} + std::vector(3, 220) + std::vector(6, 222),
          Rows{{caption("Classrooms/Other rooms").wide(6),
                caption("No. of schools by type of building*").wide(6)},
               headings({"", "Total\rclassrooms", "% good\rcondition", "% minor\rrepairs", "% major\rrepairs",
                         "Other\rrooms", "Pucca", "Partially\rPucca", "Kuccha", "Tent", "Multiple\rType",
                         "No\rBuilding"})} +
              rows_for(kCategories, figures)};
}

Panel grants() {
  return {{220, 240, 180},
          Rows{{caption("% Schools recvd.\r(Previous year)").wide(3)},
               headings({"", "School\rdev. grant", "T L M\rgrant"})} +
              rows_for(kShortCategories, {share("sdg_@", kSchools), share("tlm_@", kSchools)})};
}

}  // namespace palko::reportkit::card

/*
 * Builds the definitions of five printed forms, each from a query and a stack of strips of panels.
 * card_forms pairs the two as callables, and form runs them: the query first, then the strips,
 * which are laid out against the definition that the query gave. Two forms show the whole card in
 * its two editions. The other three reuse the panels of the older edition and pass them through
 * emptied, which strips figures but leaves the frame, so a change to a shared panel shows in all
 * of them.
 */
#include "cardcalc/reports/card/forms.h"

#include <algorithm>

#include "cardcalc/reports/card/queries.h"
#include "reportkit/member.h"

namespace palko::reportkit {
namespace card {
namespace {

using Strips = std::vector<Strip>;

constexpr const char* kTitle = "DISTRICT ELEMENTARY EDUCATION REPORT CARD : ";

// Everything below the key data.
Strips body(Edition edition) {
  // The strips go down the page in this order. ratios_and_social_groups returns a whole strip,
  // because its number of panels depends on the edition.
  return {
      {performance(edition), enrolment(edition)},
      ratios_and_social_groups(edition),
      {flow_rates(), girls_and_disabled(), indicators()},
      {classrooms_and_buildings()},
      {qualifications(edition), examinations(edition)},
      {teachers_by_sex_and_caste()},
      {media(edition), grossness(), grants(), incentives()},
      {foot()},
  };
}

Strips whole_card(Edition edition) {
  // The current edition puts this text between single quotes in an expression, giving 'DISTRICT
  // ... : ' + TYear, so it must not hold a single quote itself. The older edition prints it as
  // plain text with a fixed year.
  const std::string title = kTitle;
  return Strips{{title_panel(edition == Edition::Of2011 ? value_of("'" + title + "' + TYear")
                                                        : title + "2005-06")},
                {identity("statename")},
                {reported_from()},
                {basic_data()},
                {key_data()}} +
         body(edition);
}

// The same texts and ruling, but figures only in the rows whose first text begins with one of `kept`, and in
// the panels whose first text does.
Strips emptied(Strips strips, const Names& kept = {}) {
  // Reads the first face of the first cell, so a row must have both when it is tested. With "% OBC
  // girls" kept, the row "% OBC girls to\rOBC Enrolment" stays and the row "% OBC\rEnrolment"
  // loses its figures.
  const auto is_kept = [&](const Cells& row) {
    const std::string& text = row.front().faces.front().content.source;
    return std::ranges::any_of(kept, [&](const std::string& start) { return text.starts_with(start); });
  };
  for (Strip& strip : strips) {
    for (Panel& panel : strip) {
      if (is_kept(panel.rows.front())) continue;
      for (Cells& row : panel.rows) {
        if (is_kept(row)) continue;
        for (Cell& cell : row) {
          // Headings with computed text, such as the names of the media, go too. The cell itself
          // stays with its role and size, so its ruling and fill are still drawn, and a row of
          // figures still takes its part of any spare height.
          if (cell.role == Role::Figure || cell.faces.front().content.is_value) cell.faces.clear();
        }
      }
    }
  }
  return strips;
}

Panel census_reported_from() {
  return facts("Data reported from", {6, 3, 6, 3, 6, 3, 6, 3, 6, 3, 8, 3},
               {{label("Blocks / Taluks"), field("totblk"), label("# Clusters"), field("totclu"),
                 label("# Villages"), field("totvil"), label("# Panchayats"), field("totpnc"),
                 label("# Habitations"), field("tothab"), label("Number of schools"), field("totsch")}});
}

Panel census_key_data() {
  Cells figures, totals = {label("Total by School category")};
  // Ten stems for the ten columns after the first, in the order of the headings below. The stem
  // schcat gives the field schcat@ in each category's row and ( schcat1 + ... + schcat5 + schcat9
  // ) in the total. Member 9 is the row without a category.
  for (const std::string& stem : expand("{sch,tch1,cls1,enrb,enrg,enr,enr912,tchf,tch,cls}cat")) {
    figures.push_back(field(stem + "@", kGrouped));
    totals.push_back(field(total(stem + "{1..5,9}"), kGrouped));
  }
  const Names categories = {
      "Primary only",       "Primary with upper primary",      "Primary with upper pri. && sec/H. sec.",
      "Upper primary only", "Upper primary with sec./H. sec.", kNoCategory};
  return {widths(kCategoryWidth, 10, 250),
          Rows{{caption("Key data: by School Category").tall(2), heading("Total\rSchools").tall(2),
                heading("Schools having one").wide(2), heading("Enrolment (Classes 1 - 8)").wide(3),
                heading("Enrolment\r(9 - 12)").tall(2), heading("Teachers").wide(2),
                heading("Class\rrooms").tall(2)},
               headings({"Teacher", "Classroom", "Boys", "Girls", "Total", "Female", "Total"})} +
              rows_for(categories, figures, "{1..5,9}") + in_bold(totals)};
}

// Its first table comes straight from the census; the rest is an empty frame.
Strips census_card() {
  return Strips{{title_panel("DISTRICT REPORT CARD")},
                {identity("statname")},
                {census_reported_from()},
                {census_key_data()}} +
         emptied(body(Edition::Of2006));
}

Strips partial_card() {
  return emptied(whole_card(Edition::Of2006),
                 {"District", "% OBC girls", "% ST girls", "Enrolment by medium", "Incentives"});
}

// `query` and `strips` make the form's query and strips inside `building`, so that what fails in either names
// the form.
template <class MakeQuery, class MakeStrips>
Definition form(const char* name, const MakeQuery& query, const MakeStrips& strips) {
  return building(name, [&] {
    // The query must come first, since laying out the strips needs the result columns of the
    // definition.
    Definition definition = define(name, query());
    definition.detail = lay_out(definition, strips());
    return definition;
  });
}

}  // namespace
}  // namespace card

std::vector<Definition> card_forms() {
  using namespace card;
  const report::Argument year = {"TYear"}, district = {"TDistCd"};
  const auto code = [](const char* name) { return report::Argument{name, report::ArgumentType::Number}; };
  // These return callables that hold copies of their arguments, so the query and the strips are
  // made only when form calls them inside building.
  const auto rows_of = [](Edition edition) { return [=] { return card_rows(edition); }; };
  const auto card_of = [](Edition edition) { return [=] { return whole_card(edition); }; };
  const auto census_of = [](const std::vector<report::Argument>& arguments) {
    return [=] { return census_row(arguments); };
  };
  return {
      form("dw_rep_drc_july2011", rows_of(Edition::Of2011), card_of(Edition::Of2011)),
      form("dw_repd_main_2006", rows_of(Edition::Of2006), card_of(Edition::Of2006)),
      form("dw_rep_drc", partial_card_rows, partial_card),
      form("dw_rep_drc_dst", census_of({district, year, code("TCat"), code("TMgt"), code("TRur")}),
           census_card),
      form("dw_rep_drc_new", census_of({year, district, code("TMgt")}), census_card),
  };
}

}  // namespace palko::reportkit

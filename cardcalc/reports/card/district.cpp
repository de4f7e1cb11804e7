// The head and the foot of the card: which district it is, and what its data stand on.
#include "cardcalc/reports/card/panels.h"

namespace palko::reportkit::card {
namespace {

// Yields two cells, the text and the number, with "na" in the number's place when it is 0. The
// name ties the two together, so it must differ between the figures of a panel. Testing both signs
// keeps a negative figure visible: a growth rate of -2.5 prints as a number.
Cells census_figure(const char* text, const std::string& name, const std::string& value, const char* format) {
  const Cell not_available = label("na").hidden_if({name + " < 0", name + " > 0"});
  return {label(text), count(value, format).named(name).hidden_if({"$ = 0"}).otherwise(not_available)};
}

}  // namespace

Panel title_panel(Content title) { return {{1}, {{{Role::Title, {{std::move(title)}}, Align::Centre}}}}; }

// Eight widths for eight cells, headings and values in turn. The two cycles are fixed text, not
// read from the data.
Panel identity(const std::string& state_column) {
  return {{200, 1020, 160, 960, 340, 150, 410, 150},
          {in_bold({heading("District"), field("distname").aligned(Align::Left), heading("State"),
                    field(state_column).aligned(Align::Left), heading("Primary cycle"),
                    label("1 - 5").aligned(Align::Centre), heading("U. primary cycle"),
                    label("6 - 8").aligned(Align::Centre)})}};
}

Panel facts(const std::string& title, std::vector<int> widths, const Rows& lines) {
  // The width count is taken here because the next statement moves the widths away.
  const Cell over_all = caption(title).wide(static_cast<int>(widths.size()));
  return {std::move(widths), Rows{{over_all}} + lines};
}

Panel reported_from() {
  return facts(
      "Data reported from", {5, 2, 5, 2, 5, 2, 5, 2},
      {{label("Number of blocks/taluks"), field("blocks"), label("Number of Clusters"), field("clusters"),
        label("Number of villages"), field("villages"), label("Number of schools"), field("totschools")}});
}

// Each line joins five figures of two cells, which fills the ten widths. Population is shown in
// thousands, so 1,500,000 gives 1500. The 0 - 6 share is worked out from two columns, while the
// other percentages are printed as stored.
Panel basic_data() {
  return facts(
      "Basic Data, 2001", {570, 160, 500, 160, 500, 160, 500, 160, 500, 160},
      {census_figure("Total population (in 000's)", "totpop", "totpopulation / 1000", kWhole) +
           census_figure("% 0 - 6 population", "pop06", per_cent("p_06_pop", "totpopulation"), kTenths) +
           census_figure("% Urban population", "popurb", "p_urb_pop", kTenths) +
           census_figure("Sex ratio", "sr", "sexratio", kWhole) +
           census_figure("Sex ratio 0-6", "sr06", "sexratio_06", kWhole),
       census_figure("Decadal growth rate", "dec", "growthrate", kTenths) +
           census_figure("% SC population", "popsc", "p_sc_pop", kTenths) +
           census_figure("% ST population", "popst", "p_st_pop", kTenths) +
           census_figure("Overall literacy", "lit", "overall_lit", kTenths) +
           census_figure("Female literacy", "flit", "female_lit", kTenths)});
}

Panel foot() {
  // The round brackets make thirty spaces; braces would make a string of two characters.
  const std::string gap(30, ' ');
  return {{1},
          {{label("# = not applicable" + gap + "na = not available" + gap +
                  "* Some totals may not match due to no response in classificatory data items")}}};
}

}  // namespace palko::reportkit::card

// Pupils who received an incentive, by stage, kind of incentive, social group and sex.
#include "cardcalc/publication/pass.h"
#include "cardcalc/publication/tables.h"

namespace palko {
namespace {

const std::string kTable = "schdata4net_incent";

struct Coded {
  std::string name;
  int code;
};

constexpr int kPrimary = 5;
// The first code that the minorities-only rule below leaves out: `code < kTransport` holds for 1
// to 4, so a new incentive with a lower code would fall under the rule too.
constexpr int kTransport = 5;
const Coded kStages[] = {{"p", kPrimary}, {"up", 8}};
const Coded kIncentives[] = {{"text", 1},   {"station", 2},       {"uniform", 3},
                             {"attend", 4}, {"tran", kTransport}, {"res", 6}};

PublishedColumns incentive_columns() {
  // One index reads both lists, so they must expand to the same length and order: gb goes with
  // gen_b, cg with sc_g, mb with min_b.
  const Names suffixes = expand("{g,c,t,o,m}{b,g}");
  const Names figures = expand("{gen,sc,st,obc,min}_{b,g}");
  PublishedColumns columns;
  for (const Coded& stage : kStages) {
    for (const Coded& incentive : kIncentives) {
      // At the primary stage the first four incentives are published for minorities only.
      const bool minorities_only = stage.code == kPrimary && incentive.code < kTransport;
      for (size_t i = 0; i < figures.size(); ++i) {
        if (minorities_only && !figures[i].starts_with("min")) continue;
        // For example, text_p_mb takes min_b from the row where gradeprupr is 5 and incent_type is
        // 1. The primary stage gives 4 x 2 + 2 x 10 = 28 columns and the upper one 6 x 10 = 60.
        columns.pivot(incentive.name + "_" + stage.name + "_" + suffixes[i], figures[i],
                      {{"gradeprupr", stage.code}, {"incent_type", incentive.code}});
      }
    }
  }
  return columns;
}

void write_figures(const Value& year, const Value& state) {
  // Only schools with a row in Palko_Incentives09 are read, so the others keep whatever their
  // published row held.
  update_figures(kTable, incentive_columns(), PublishedSchools::of_state(year, state, {"Palko_Incentives09"}),
                 {.declaring = "error in  declaring incentives",
                  .opening = "error in  opening incentives",
                  .fetching = "error in  fetching incentives",
                  .writing = "error in  UPDATE incentives",
                  .flag = Flag::LeaveAlone});
}

}  // namespace

void f_sch4net_incentives(const char* tyear, const char* tstatcd) {
  publish(
      [&] {
        // This must come before the figures, because the update passes over a school without a
        // row. No table is joined here, so schools without incentives get a row as well.
        insert_key_rows(kTable, PublishedSchools::of_state(tyear, tstatcd),
                        {.declaring = "Error in  declaring school",
                         .opening = "Error in  opening school",
                         .fetching = "Error in  Fetching school",
                         .flag = Flag::LeaveAlone});
        write_figures(tyear, tstatcd);
      },
      FlagLeftAlone::ByDesign);
}

void f_incentives(const char* tyear, const char* tstcd) {
  publish(
      [&] {
        message_box("ac_year", Value(tyear).to_string());
        message_box("statcd", Value(tstcd).to_string());
        // No key rows are made on this path, so a school new to the register needs
        // `f_sch4net_incentives` to be published.
        write_figures(tyear, tstcd);
        message_box(host().modname, "incentives completed");
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko

#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

// What the named field shows on the first card; "hidden" when it is not shown.
std::string shown(const report::Report& card, const std::string& name) {
  for (const report::Object& object : card.definition().detail.objects) {
    if (!same_name(object.name, name)) continue;
    return card.is_visible(object, {}) ? card.display_text(object, {}) : "hidden";
  }
  return "no such field";
}

TEST(CardForm, ShowsTheRatesOfAHandCalculation) {
  Census census;
  census.insert("DRC_05061", {{"DistCd", "2701"},
                              {"Ac_Year", kYear},
                              {"Enr_CY_C1", 6000},
                              {"Enr_CY_C2", 4000},
                              {"Enr_CY_C6", 950},
                              {"Enr_PY1_C1", 4000},
                              {"Enr_PY1_C5", 1200},
                              {"Rep_C1", 320},
                              {"Rep_C2", 200},
                              {"Rep_C6", 50},
                              {"Pop_GER_P", 8000},
                              {"NERP_CY", 9000},
                              {"SC_EnrP_CY", 40},
                              {"ST_EnrP_CY", 100},
                              {"GERP_PY1", 180},
                              {"NERP_PY1", 90},
                              {"Grossness_P", 9125}});
  const report::Report card = census.retrieve("cardcalc", "dw_rep_drc_july2011", {Value(kYear)});
  const std::pair<const char*, const char*> cases[] = {
      {"enr_p_0506", "10,000"}, {"trans", "75.0"},   {"gerp", "125.0"},
      {"nerp", "100.0"},        {"gerup", ""},       {"gerp1p", "hidden"},
      {"nerp1p", "hidden"},     {"scp", "hidden"},   {"scpm0", "0.400"},
      {"stp", "1.0"},           {"stpm0", "hidden"}, {"rr1", "8.0"},
      {"pr1", "hidden"},        {"dor1", "hidden"},  {"pr5", "75.0"},
      {"dor5", "25.0"},         {"gross_pr", "8.8"}, {"totpop", "hidden"}};
  for (const auto& [name, text] : cases) EXPECT_EQ(shown(card, name), text) << name;
}

}  // namespace
}  // namespace palko

// Which figures of the school functions start again from 0, and which a district keeps when no census row
// reaches it.
#include "cardcalc/reportcard/card_row.h"
#include "platform/runtime/text.h"
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

using testing::IsEmpty;

// Every figure of the row, so that a family that a school function comes to write is held here too.
std::string card_figures() {
  Names patterns;
  for (const ColumnFamily& family : kCardFigures) patterns.emplace_back(family.patterns);
  return join(patterns, " ");
}

TEST_F(CardFigures, ADistrictWithoutSchoolsKeepsItsFiguresSaveTheResetOnes) {
  const std::string school =
      census.school().building().master().enrolment().teacher().summary({{"Enr_B", 500}, {"Tch_M", 1}}).code;
  add_ratio_views(census, {{school, 500}}, {{school, 1}});
  const std::string figured = card_figures();
  const Names all = expand(figured);
  add_row("2702");
  add_row("2702", {}, kEarlierYear);
  // The figures of the district's row of `year` that hold neither 0, where `zeros` has them, nor 5, each with
  // what it holds.
  const auto amiss = [&](const std::string& year, const Names& zeros) {
    const Row held = figures(figured, "2702", year);
    Names amiss;
    for (size_t i = 0; i < all.size(); ++i) {
      const Value expected = std::ranges::count(zeros, all[i]) > 0 ? 0 : 5;
      if (held[i] != expected) amiss.push_back(all[i] + " = " + held[i].to_string());
    }
    return amiss;
  };

  const struct {
    void (*function)();
    const char* reset;
  } cases[] = {
      {f_classroom, "Bld_{P,PP,Kuccha,Tent,Multi,None}{1..5,}"},
      {f_rep_card_kitshed_sch_open2003, "KitShed{1..5} Sch_Since_2003_{1..5}"},
      {f_indicators, "Sch_100PTR{1..5,}"},
      {+[] { f_d_indicators(kYear); }, "Sch_100PTR{1..5,}"},
      {f_tlm_sdg_grant, ""},
      {f_keydata, "Enr_R_{Govt,Pvt}{1..5,9}"},
      {f_p_indicators, ""},
  };
  for (const auto& [function, reset] : cases) {
    census.native("Update DRC_05061 Set " + listed(all, "$ = 5") + " Where DistCd = '2702'");
    function();

    EXPECT_THAT(amiss(kYear, expand(reset)), IsEmpty()) << reset;
    EXPECT_THAT(amiss(kEarlierYear, {}), IsEmpty()) << reset;
  }
}

}  // namespace
}  // namespace palko

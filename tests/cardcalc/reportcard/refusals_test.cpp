// What each school function reports when the database refuses a district's row, pass by pass.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Two answers to a refused write are checked here. The school functions report the refusal pass by
// pass, raise the host's flag, carry on with their remaining passes and restore the pointer. The
// row builder stops at the first refusal, with the flag unset and the pointer still busy. Both
// tests walk a table of cases against one census, so messages, pointers and open transactions are
// cleared between cases.
constexpr const char* kBuildings = "Bld{Pucca,PPucca,Kuccha,Tent}";

// One district whose schools reach every pass of every school function.
struct EveryPass : CardFigures {
  EveryPass() {
    // One school meets many conditions at once: 101 pupils to 1 teacher is just over the 100 that
    // the ratio pass tolerates, the same 101 share 1 good classroom, and its lone teacher is a
    // man.
    const std::string government =
        census.school()
            .building(each(kBuildings, 0,
                           {{"BldPucca", 1},
                            {"CLGood", 1},
                            {"CLMinor", 0},
                            {"CLMajor", 0},
                            {"Toilet_C", 1},
                            {"Toilet_G", 1},
                            {"Water", 1},
                            {"Blackboard", 1},
                            {"BldStatus", 5},
                            {"KitShed", 1}}))
            .master({{"PPSec_YN", 1}, {"EstdYear", 2005}, {"Conti_R", 1}, {"TLM_R", 1}})
            .enrolment({{"C1_TotB", 100}, {"C1_TotG", 1}})
            .teacher({{"Sex", 1}})
            .summary({{"Enr_B", 101}, {"Enr_G", 0}, {"Tch_M", 1}, {"Tch_F", 0}, {"Tch_NR", 0}})
            .code;
    // Management 4 falls in the private group of the key data, and pucca beside kuccha makes this
    // the school of more than one building type.
    census.school({.mgt = 4})
        .building(each(kBuildings, 0, {{"BldPucca", 1}, {"BldKuccha", 1}, {"Blackboard", 0}}))
        .enrolment({{"C1_TotB", 1}, {"C1_TotG", 1}})
        .teacher({{"Sex", 1}})
        .teacher({{"Sex", 1}});
    for (const char* type : {"BldPPucca", "BldKuccha", "BldTent"}) {
      census.school().building(each(kBuildings, 0, {{type, 1}}));
    }
    // With all four building types at 0, this school gives the NoBld pass its row.
    census.school().building(each(kBuildings, 0));
    add_ratio_views(census, {{government, 101}}, {{government, 1}});
    refuse_updates_of("2701");
  }
};

TEST_F(EveryPass, EachRefusedUpdateNamesItsPassAndTheOtherPassesStillRun) {
  const struct {
    void (*function)();
    std::vector<std::string> writes;
    std::optional<int> flag;
  } cases[] = {
      {f_classroom,
       {"update Classroom", "update BldType", "update BldPPucca", "update BldKuchha", "update BldTTent",
        "update BldMulti", "update NoBld"},
       1},
      {f_rep_card_kitshed_sch_open2003, {"update Schools yearwise"}, 1},
      {f_tlm_sdg_grant, {"update Grants"}, 1},
      {f_indicators, {"update PGirls", "update SchEnr50", "update PTR100", "update Sch1995"}, 1},
      {+[] { f_d_indicators(kYear); },
       {"update girls", "update SchEnr50", "update PTR100", "update sch_since_1995"},
       1},
      {f_keydata,
       {"update Govt sch", "update Govt sch", "update Govt sch", "update Govt sch", "update Primary GovtEnr",
        "update Primary PvtEnr", "update Primary GovtEnrR", "update Primary PvtEnrR",
        "update Primary GovtTch", "update Primary PvtTch"},
       1},
      {f_p_indicators,
       {"update Govt sch", "update Com_Toilet", "update Girls_Toilet", "update Water", "update Black",
        "update ESing_Tch", "update SCR60", "update PrePr", "update ESing_Tch", "update NoFemTch",
        "update SchWBld", "update SchWBB"},
       1},
  };
  for (const auto& [function, writes, flag] : cases) {
    census.user.messages.clear();
    census.user.pointers.clear();
    // Without this reset, the 1 raised by an earlier case would satisfy the flag check of a later
    // one.
    host().flagerror.reset();
    function();

    std::vector<std::string> titles;
    for (const std::string& write : writes) titles.push_back("Test: Error in  " + write);
    // The match covers order and number, so the four equal "update Govt sch" titles of f_keydata
    // stand for four separate refusals.
    EXPECT_THAT(census.user.titles(), ElementsAreArray(titles));
    for (const Message& message : census.user.messages) EXPECT_THAT(message.text, HasSubstr("refused"));
    EXPECT_EQ(host().flagerror, flag) << writes.front();
    EXPECT_EQ(census.user.pointers.back(), Pointer::Normal) << writes.front();
    EXPECT_FALSE(census.user.stopped);
    census.db().rollback_transaction();
  }
}

TEST_F(Card, ARefusedCountStopsTheBuilderWithoutRaisingTheFlag) {
  census.school();
  const struct {
    const char* column;
    const char* title;
    Row counts;  // the blocks, clusters, villages and schools that were committed before the refusal
  } cases[] = {
      {"Blocks", "Test: Error in  updating blks", {kNull, kNull, kNull, kNull}},
      {"Clusters", "Test: Error in  updating cluster", {1, kNull, kNull, kNull}},
      {"Villages", "Test: Error in  updating vilcur", {1, 1, kNull, kNull}},
      {"TotSchools", "Test: Error in  updating schcur", {1, 1, 1, kNull}},
  };
  for (const auto& [column, title, counts] : cases) {
    // The trigger fires just for updates that name this column, so the counts written before it go
    // through.
    census.native(std::string("Create Trigger refusal Before Update Of ") + column +
                  " On DRC_05061 Begin Select Raise( Abort, 'refused' ); End");
    census.user.messages.clear();
    census.user.pointers.clear();
    census.user.stopped = false;

    data_reported_from();

    EXPECT_THAT(census.user.titles(), ElementsAre(title));
    EXPECT_TRUE(census.user.stopped) << column;
    EXPECT_EQ(host().flagerror, std::nullopt) << column;
    // A lone Busy shows that the builder left before the step that sets the pointer back to
    // Normal.
    EXPECT_THAT(census.user.pointers, ElementsAre(Pointer::Busy)) << column;
    // Rolling back first means that the counts read next are those already committed: for
    // Villages, blocks and clusters hold 1 and the other two stay null.
    census.db().rollback_transaction();
    EXPECT_EQ(figures("Blocks Clusters Villages TotSchools"), counts) << column;
    // The next case creates a trigger of the same name, and must not meet this column's refusal.
    census.native("Drop Trigger refusal");
  }
}

}  // namespace
}  // namespace palko

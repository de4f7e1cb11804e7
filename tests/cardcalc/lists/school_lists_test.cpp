/*
 * Checks which schools the retrieved lists name, how groups total them and where the columns come
 * from. A test adds schools to a census, retrieves reports by name and compares school names or
 * the shown texts of a row. Names are mostly single letters, so one string such as "a b d f"
 * states both who is listed and in what order. The schools of a test are shared by its lists, so
 * changing one can alter several expectations.
 */
#include "tests/cardcalc/lists/shown.h"

namespace palko {
namespace {

class SchoolLists : public testing::Test {
 protected:
  // Adds the school with a name and a summary row only. Lists that join buildings or another table
  // leave it out until the test chains on that row.
  Census::School school(const char* name, Fields figures = {}, const SchoolKeys& keys = {}) {
    return census.school(keys).set({{"SchName", name}}).summary(std::move(figures));
  }

  // The ending "_g" does more than pick a report: retrieve_list then also passes the managements 1
  // and 2.
  void expect_lists(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [name, schools] : cases) {
      EXPECT_EQ(values(retrieve_list(census, "dw_rep_" + name), "palko_keyvar_schname"), schools) << name;
    }
  }

  Census census;
};

// A null status is treated differently from list to list: b is in operationalschools_dst but not
// in schoollist_dst. Without a building row, d drops out of the lists that join buildings; e,
// without a category, and g, of another year, are in none.
TEST_F(SchoolLists, StatusJoinsAndKeysDecideWhoIsListed) {
  school("a").building();
  school("b", {}, {.status = kNull}).building();
  school("c", {}, {.status = 1});
  school("d").with("Palko_BldEqp09");
  school("e", {}, {.cat = kNull}).building();
  // Tells two sources of the management apart: schoollist_withtch_sch_g keeps f by the summary's
  // 1, schoollist_bybldblock_sch_g drops it by this 5.
  school("f").building().set({{"SchMgt", 5}});  // The summary still says 1.
  school("g", {}, {.year = "2009-10"}).building();
  expect_lists({{"operationalschools_dst", "a b d f"},
                {"schoollist_dst", "a d f"},
                {"closedschools_dst", "c"},
                {"schoollist_withtch_sch_g", "a f"},
                {"schoollist_bybldblock_sch_g", "a"},
                {"schoollist_wo_toiletg_dst", "a b f"},
                {"schoollist_wo_toiletg_dst_g", "a f"},
                {"schoollist_wo_hmroom_dst", "d"},
                {"schoollist_byinstrdays_sch", ""}});
}

TEST_F(SchoolLists, ConditionsHoldAtTheirBounds) {
  // Tch_M and Tch_Nr make two teachers, so 200 / 2 = 100 pupils each, which the list above 100
  // includes. 200 / 5 = 40 pupils a class is not enough for the list above 40.
  school("a", {{"Enr_B", 200}, {"Tch_M", 1}, {"Tch_Nr", 1}, {"Tot_Cls", 5}})
      .building({{"BldStatus", 5}, {"BookBank_YN", 1}, {"FurnStu", 3}})
      .with("Palko_BldEqp09");
  // 81 / 2 = 40.5 is just over 40. Type 1 stays out of schoollist_wo_toiletg_dst although no
  // Toilet_G is given.
  school("b", {{"Enr_G", 81}, {"Tch_F", 1}, {"Tot_Cls", 2}}, {.type = 1})
      .building({{"BldStatus", 1}, {"BookBank_YN", 2}, {"FurnStu", 2}})
      .with("Palko_BldEqp09", {{"ToiletB", 1}});
  // 60 / 1 = 60 does count for the list above 60. Type 2 stays out of schoollist_wo_toiletb_dst
  // although no ToiletB is given.
  school("c", {{"Enr_B", 60}, {"Tot_Cls", 1}}, {.type = 2})
      .building({{"Toilet_G", 2}})
      .with("Palko_BldEqp09");
  // The 70 of Enr9_B must not count: Enr_B alone is 50, which the limit still includes.
  school("d", {{"Enr_B", 50}, {"Enr9_B", 70}}).building();
  expect_lists({{"schoollist_with1cls_sch", "c"},
                {"schoollist_with1tch_sch", "b"},
                {"schoollist_withenrless50_sch", "d"},
                {"schoollist_withptrabove100_sch", "a"},
                {"schoollist_withscrabove40_sch", "b c"},
                {"schoollist_withscrabove60_sch", "c"},
                {"schoollist_wo_bldg_sch", "a c d"},
                {"schoollist_wo_bbank_dst", "b c d"},
                {"schwithoutfurnstulist_dst", "a c d"},
                {"schoollist_wo_toiletb_dst", "a"},
                {"schoollist_wo_toiletg_dst", "a d"}});
}

// One condition with answers on both sides of it. Ratios get a fixed divisor through figures: with
// Tot_Cls 2, an Enr_G of 120 gives 60 and is listed, 119 gives 59.5 and is not.
struct Edge {
  const char* list;
  const char* table;  // the school's row that holds the answer
  const char* column;
  std::vector<Value> listed, left_out;
  Fields figures{};  // of the summary, besides the answer
};

// Each school has a row in every table; only the answer at the condition's edge tells them apart.
TEST_F(SchoolLists, ConditionsTellTheAnswersOnBothSidesOfTheirEdgesApart) {
  constexpr const char* kFigures = "Palko_R_AnaRepByMCR";
  const Edge edges[] = {
      {"schoollist_with1cls_sch", kFigures, "Tot_Cls", {1}, {0, 2}},
      {"schoollist_with1tch_sch", kFigures, "Tch_Nr", {1}, {0, 2}},
      {"schoollist_withenrless50_sch", kFigures, "Enr_G", {50, 0}, {51}},
      {"schoollist_withptrabove100_sch", kFigures, "Enr_G", {200, 300}, {199}, {{"Tch_F", 2}}},
      {"schoollist_withscrabove40_sch", kFigures, "Enr_G", {81}, {80}, {{"Tot_Cls", 2}}},
      {"schoollist_withscrabove60_sch", kFigures, "Enr_G", {120}, {119}, {{"Tot_Cls", 2}}},
      {"schoollist_estd1994_sch", "Palko_Master", "EstdYear", {1994, 2000}, {1993, kNull}},
      {"schoollist_wo_bldg_sch", "Palko_BldEqp", "BldStatus", {5, 9, kNull}, {1, 4, 6}},
      {"schoollist_wo_bbank_dst", "Palko_BldEqp", "BookBank_Yn", {2, 9, kNull}, {1, 3}},
      {"schoollist_wo_toiletg_dst", "Palko_BldEqp", "Toilet_G", {0, kNull}, {1}},
      {"schoollist_wo_toiletb_dst", "Palko_BldEqp09", "ToiletB", {0, kNull}, {1}},
      {"schoollist_wo_hmroom_dst", "Palko_BldEqp09", "HMRoom_YN", {2, 9, kNull}, {1, 3}},
  };
  for (const Edge& edge : edges) {
    // Hides the fixture's census, so that no school of the previous edge, named alike, gets into
    // this list.
    Census census;
    std::vector<std::string> listed;
    const auto add = [&](const Value& answer, const std::string& name) {
      Fields figures = edge.figures;
      // The string_view makes this compare texts, not pointers.
      const bool summary = edge.table == std::string_view(kFigures);
      if (summary) figures.push_back({edge.column, answer});
      Census::School added = census.school().set({{"SchName", name}}).summary(figures);
      for (const char* table : {"Palko_BldEqp", "Palko_BldEqp09", "Palko_Master"})
        added.with(table, !summary && edge.table == std::string_view(table) ? Fields{{edge.column, answer}}
                                                                            : Fields{});
    };
    // The list is in the order of the names: "a", "b" and so on are listed, "p", "q" and so on are not.
    for (const Value& answer : edge.listed) {
      // The size is read before the name is added, so the first is "a". A sixteenth would be "p"
      // and clash with the schools left out.
      listed.push_back(std::string(1, static_cast<char>('a' + listed.size())));
      add(answer, listed.back());
    }
    for (size_t other = 0; other < edge.left_out.size(); ++other)
      add(edge.left_out[other], std::string(1, static_cast<char>('p' + other)));
    EXPECT_EQ(values(retrieve_list(census, std::string("dw_rep_") + edge.list), "palko_keyvar_schname"),
              join(listed, " "))
        << edge.list;
  }
}

TEST_F(SchoolLists, GroupsCountTheirOwnSchoolsEvenUnderOneName) {
  school("a", {{"Enr_B", 1},
               {"Enr_G", 2},
               {"Enr9_B", 3},
               {"Enr9_G", 4},
               {"Tch_M", 5},
               {"Tch_F", 6},
               {"Tch_Nr", 7},
               {"Tot_Cls", 8}})
      .building();
  school("c", {{"Enr_B", 10}}).building();
  school("b", {}, {.block = "270102"}).building();
  // Has neither teachers nor classes, so both ratios are shown empty. Its 100 girls count in the
  // final summary, 2 + 100 = 102, but not in the total of district 2701.
  school("a", {{"Enr_G", 100}}, {.block = "270201", .code = "27020100107"}).building();
  // With names alike, only codes keep the blocks apart: 270101 counts a and c, not b. Schools must
  // also stay listed when their village or cluster is gone.
  census.native(
      "Update Palko_Block Set BlkName = 'SAME'; Update Palko_Cluster Set CluName = 'SAME';"
      "Delete From Palko_Village; Delete From Palko_Cluster Where CluCd Like '2702%'");

  const auto list = retrieve_list(census, "dw_rep_schoollist_withtch_sch");
  const auto& groups = list.definition().groups;
  EXPECT_EQ(values(list, "palko_keyvar_schname"), "a c b a");
  EXPECT_EQ(shown(list, groups[1].header, 0),
            "Block Code & Name:|270101|SAME|Total Schools in this block :|2");
  EXPECT_EQ(shown(list, groups[2].header, 3), "Cluster Code & Name:||");
  EXPECT_THAT(detail(list, 0), testing::EndsWith("|a||0.17|0.38|1|2|3|3|4|5|6|7|18|8"));
  EXPECT_EQ(detail(list, 3), "4|0100107|a||||0|100|100|0|0|0|0|0|0|0");
  EXPECT_EQ(shown(list, groups[0].trailer, 2), "District Total :|11|2|13|3|4|5|6|7|18|8");
  EXPECT_EQ(summary(list), "All Districts Total Schools :|4|11|102|113|3|4|5|6|7|18|8");
}

// The three lists of instruction days differ only in their source: 200 is from the master row, 210
// and 220 from Palko_RteInfo.
TEST_F(SchoolLists, AddedColumnsShowTheirOwnSources) {
  school("a", {{"Enr_B", 30}, {"Tot_Cls", 9}}, {.cat = 2, .mgt = 4})
      .building({{"BldPucca", 1},
                 {"BldPPucca", 2},
                 {"BldKuccha", 3},
                 {"BldTent", 4},
                 {"Toilet_C", 5},
                 {"Toilet_G", 6},
                 {"BlackBoard", 8},
                 {"Computer", 11},
                 {"Electric_Yn", 2},
                 {"Water", 3},
                 {"ClGood", 4},
                 {"ClMajor", 3},
                 {"ClMinor", 2}})
      .master({{"EstdYear", 1994}, {"WorkDays", 200}})
      .with("Palko_BldEqp09", {{"ToiletB", 7}})
      .with("Palko_Mdm", {{"KitShed", 0}})
      .with("Palko_RteInfo", {{"WorkDays_Pr", 210}, {"WorkDays_UPr", 220}});
  census.native("Delete From Palko_Village");
  const std::pair<std::string, std::string> cases[] = {
      {"estd1994_sch", "1|2|3|4|30|0|30|1994|16|0|0|0|0|9"},
      {"bywater_sch", "1|2|3|4|30|0|30|3|7|6|5|0|0|0|0|9"},
      {"fac_sch", "2|4|1|3|5|6|7|30|0|30|8|11|0|0|0|0|9|No|NA|3|No Response"},
      {"condofcls_dst", "30|0|30|0|0|0|0|4|3|2|9"},
      {"byinstrdays_sch", "200||30|0|30|0|0|0|0|0|0|9"},
      {"byinstrdays_pr_sch", "210||30|0|30|0|0|0|0|0|0|9"},
      {"byinstrdays_upr_sch", "220||30|0|30|0|0|0|0|0|0|9"}};
  for (const auto& [name, cells] : cases) {
    EXPECT_THAT(detail(retrieve_list(census, "dw_rep_schoollist_" + name), 0),
                testing::EndsWith("|a||" + cells));
  }
}

// Age is counted to 2010, so 2012 gives -2 and is accepted. A year of 0 fails the whole retrieval,
// not just the row of c.
TEST_F(SchoolLists, AgeIsZeroWithoutAYearAndFailsOnOneThatIsNone) {
  school("a").building().master();
  school("b").building().master({{"EstdYear", 2012}});
  EXPECT_EQ(values(retrieve_list(census, "dw_rep_schoollist_byage_sch"), "age"), "0 -2");
  school("c").building().master({{"EstdYear", 0}});
  EXPECT_THROW(retrieve_list(census, "dw_rep_schoollist_byage_sch"), report::Error);
}

TEST_F(SchoolLists, OnlyAMissingOrShortClusterCodeCountsAsUnattached) {
  school("a", {{"Enr_B", 1}, {"Enr_G", 2}, {"Enr9_B", 3}, {"Enr9_G", 4}, {"Tch_M", 5}})
      .set({{"CluCd", kNull}});
  // With its blanks this has ten characters, as many as the full code of c; only trimmed to eight
  // is it short. The boys counted are thus 1 + 10 = 11, without the 100 of c.
  school("b", {{"Enr_B", 10}, {"Tch_F", 6}, {"Tch_Nr", 7}, {"Tot_Cls", 8}}).set({{"CluCd", " 27010100 "}});
  school("c", {{"Enr_B", 100}}).set({{"CluCd", "2701019999"}});
  school("d", {}, {.block = "270201"});
  const auto list = retrieve_list(census, "dw_rep_schwithoutcluster_dst");
  ASSERT_EQ(list.rows().size(), 1);
  EXPECT_EQ(detail(list, 0), "1|DISTRICT 2701|2|11|2|13|3|4|5|6|7|18|8");
}

}  // namespace
}  // namespace palko

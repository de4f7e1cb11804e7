/*
 * Checks the functions that copy a state's school data into the publication tables for incentives,
 * right to education and textbooks. Tests fill the source tables, call the functions and read the
 * published rows back, together with the messages shown to the user and the host's error flag.
 * Both of these are checked because the functions differ in what they report and in whether they
 * raise the flag. Some tests follow a few figures through failures and repeated runs; others give
 * the sources figures that encode their origin, so that a mixed-up column shows.
 */
#include "cardcalc/publication/tables.h"

#include <functional>

#include "host/compute/run.h"
#include "tests/support/called_run.h"
#include "tests/support/census.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<Row>;

// The fixture is itself a census, so tests call school(), rows() and host() directly, and each
// test starts with a new one.
struct Publication : testing::Test, Census {};

// A source row becomes columns by its stage and kind: stage 5, kind 2 and min_g end up in
// station_p_mg. A school without incentives still gets its key row, while the one in state 28 gets
// none. The second call meets the key rows of the first and must pass over them silently.
TEST_F(Publication, IncentivesArePivotedByStageAndKindAndExistingRowsAreNoFailure) {
  school()
      .with("Palko_Incentives09", {{"gradeprupr", 5}, {"incent_type", 2}, {"min_g", 3}})
      .with("Palko_Incentives09", {{"gradeprupr", 8}, {"incent_type", 5}, {"sc_b", 4}, {"st_g", 5}});
  school();
  school({.block = "280101"});
  f_sch4net_incentives(kYear, "27");
  f_sch4net_incentives(kYear, "27");
  EXPECT_EQ(
      rows(
          "Select station_p_mg, station_up_mg, tran_up_cb, tran_up_tg From schdata4net_incent Order By SchCd"),
      (Rows{{3, kNull, 4, 5}, Row(4)}));
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_FALSE(host().flagerror);

  // No school was added in state 29, so the cursor is empty. That is reported, but this function
  // leaves the flag alone.
  f_incentives(kYear, "29");
  EXPECT_THAT(user.titles(),
              ElementsAre("ac_year", "statcd", "Test: error in  fetching incentives", "Test: "));
  EXPECT_FALSE(host().flagerror);
}

// The fields that the patterns spell, numbered on from `next`, so that no two columns hold the same figure.
Fields numbered(std::string_view patterns, int& next) {
  Fields fields;
  for (const std::string& name : expand(patterns)) fields.emplace_back(name, next++);
  return fields;
}

// Appends to a copy of the row, so calls can be chained: counting(5109, 2, row) adds 5109 and
// 5110.
Row counting(int first, int count, Row row = {}) {
  for (int n = 0; n < count; ++n) row.push_back(first + n);
  return row;
}

// A source row's figures hold its stage (thousands), its incentive (hundreds) and the place of the group and
// sex from gen_b to min_g (1 to 10), so that each published column shows where it was read from.
TEST_F(Publication, EachIncentiveColumnTakesItsOwnStageKindGroupAndSex) {
  const Names groups = expand("{gen,sc,st,obc,min}_{b,g}");
  const auto incentive = [&](int stage, int kind) {
    // Stage 5, kind 2 and min_g, the tenth place, give 5000 + 200 + 10 = 5210. Places stay below
    // 100, so no two sources share a figure.
    Fields fields = {{"gradeprupr", stage}, {"incent_type", kind}};
    for (size_t i = 0; i < groups.size(); ++i)
      fields.emplace_back(groups[i], 1000 * stage + 100 * kind + static_cast<int>(i) + 1);
    return fields;
  };
  School published = school();
  for (int stage : {5, 8}) {
    for (int kind = 1; kind <= 6; ++kind) published.with("Palko_Incentives09", incentive(stage, kind));
  }
  // Codes beside those of the stages and incentives.
  const std::pair<int, int> beside[] = {{4, 5}, {6, 1}, {9, 6}, {5, 0}, {8, 7}};
  // None of these figures, such as 4501 or 9601, is in the expected row, so a condition that is
  // too wide shows up.
  for (const auto& [stage, kind] : beside) published.with("Palko_Incentives09", incentive(stage, kind));
  const std::string without = school().code;

  f_sch4net_incentives(kYear, "27");

  // The primary stage's first four incentives are published for minorities alone.
  Row expected = {published.code, kYear};
  // Places 9 and 10 are min_b and min_g. That makes 4 * 2 columns here, then 2 * 10 and 6 * 10: 88
  // figures after the two keys.
  for (int kind = 1; kind <= 4; ++kind) expected = counting(5000 + 100 * kind + 9, 2, expected);
  for (int kind = 5; kind <= 6; ++kind) expected = counting(5000 + 100 * kind + 1, 10, expected);
  for (int kind = 1; kind <= 6; ++kind) expected = counting(8000 + 100 * kind + 1, 10, expected);
  Row none = {without, kYear};
  none.resize(expected.size());
  // The table's columns stand in the published order: text, station, uniform, attend, tran, res.
  EXPECT_EQ(rows("Select * From schdata4net_incent Order By SchCd"), (Rows{expected, none}));
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Publication, AKeyRowRefusedForAnotherReasonRaisesTheFlag) {
  school().with("Palko_Incentives09", {{"gradeprupr", 5}, {"incent_type", 1}});
  // This refusal is no duplicate key. It must not be passed over like an existing row, though the
  // flag is its only sign.
  native(
      "Create Trigger refuse Before Insert On schdata4net_incent Begin Select Raise( Abort, 'refused' ); End");
  f_sch4net_incentives(kYear, "27");
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(host().flagerror, 1);
}

TEST_F(Publication, RightToEducationRowsAreInsertedOnceAndUpdatedOnlyFromBothSources) {
  school()
      .with("Palko_RteInfo", {{"SmcAcNo", "007"}})
      .with("Palko_Master09", {{"LatMin", 12}})
      .with("Palko_Mdm", {{"Cook_F", 2}});
  // Without a Palko_Mdm row the school gets nothing from Palko_Master09 either: its LatMin of 13
  // stays unpublished.
  school().with("Palko_RteInfo").with("Palko_Master09", {{"LatMin", 13}});
  f_sch4net_rteinfo("27", kYear);
  f_sch4net_rte(kYear, "27");
  EXPECT_EQ(rows("Select SmcAcNo, LatMin, YearUpgrd, Cook_F From DATA4NET_RTE Order By SchCd"),
            (Rows{{"007", 12, 0, 2}, Row(4)}));
  EXPECT_FALSE(host().flagerror);

  ASSERT_TRUE(db().commit_transaction());
  // Unlike the incentives, rows that exist already are a failure here: one message for each of the
  // two schools, and the flag.
  f_sch4net_rteinfo("27", kYear);
  EXPECT_THAT(user.titles(), ElementsAre("Test: Error in  UPDATE SMC", "Test: Error in  UPDATE SMC"));
  EXPECT_EQ(host().flagerror, 1);
}

// Every published column but the year of upgrading copies the column of its name, each source column here
// holding a figure of its own.
TEST_F(Publication, EachRightToEducationColumnCopiesItsOwnSource) {
  int next = 1;
  Fields answers = numbered(
      "WorkDays_{Pr,UPr} SchHrsChild_{Pr,UPr} SchHrsTch_{Pr,UPr} Cce_YN Pcr_Maintained Pcr_Shared "
      "WSec25p_Applied WSec25p_Enrolled AidRecd StuAdmitted Smc_YN SmcMem_{M,F} SmsParents_{M,F} "
      "SmcNomLocal_{M,F} SmcMeetings SmcSdp_YN SmsChildRec_YN SmcBankAc_YN "
      "SplTrg_Cy_Enrolled_{B,G} SplTrg_Cy_Provided_{B,G} SplTrg_Py_Enrolled_{B,G} SplTrg_Py_Provided_{B,G} "
      "SplTrg_By SplTrg_Place SplTrg_Type SplTrg_TotEv SplTrg_EvTrnd SplTrg_Material_YN "
      "TxtBkRecd_YN TxtBkMnth TxtBkYear AcStartMnth",
      next);
  // Account numbers are text: "0042" must keep its leading zeros, which a number would lose.
  answers.insert(
      answers.end(),
      {{"SmcBank", "BANK"}, {"SmcBankBranch", "BRANCH"}, {"SmcAcNo", "0042"}, {"IfscCode", "IFSC7"}});
  // Numbering goes on from the answers: they hold 1 to 42, these columns 43 to 73 and the meals 74
  // to 85.
  const Fields master = numbered(
      "Anganwadi_Stu Anganwadi_Tch Anganwadi_YN ApproachByRoad CwsnSch_YN LatDeg LatMin LatSec LonDeg LonMin "
      "LonSec NtPosn_HSec NtPosn_Sec NtSanct_HSec NtSanct_Sec ParaPosn_HSec ParaPosn_Sec ParaSanct_Ele "
      "ParaSanct_HSec ParaSanct_Pr ParaSanct_Sec TchPara_UPr TchPart_UPr TchPosn_HSec TchPosn_Sec "
      "TchRegu_UPr TchSanct_HSec TchSanct_Pr TchSanct_Sec VisitsRtCwsn YearRecog",
      next);
  const Fields meals = numbered(
      "Benefitted_Boys Benefitted_Girls Cook_F Cook_M Days_WithFood Inspect_Cm Inspect_So KitDevGrant_YN "
      "KitShed Mdm_Maintainer MealServed MealsInSch",
      next);
  // Guards the patterns above: a name lost or expanded wrongly would otherwise just go unchecked.
  // The 46 are the 42 numbered answers and four texts.
  ASSERT_EQ(answers.size() + master.size() + meals.size(), 46 + 31 + 12);
  school().with("Palko_RteInfo", answers).with("Palko_Master09", master).with("Palko_Mdm", meals);

  // Has to come first: it inserts the rows that f_sch4net_rte then updates.
  f_sch4net_rteinfo("27", kYear);
  f_sch4net_rte(kYear, "27");

  Fields expected = answers;
  expected.insert(expected.end(), master.begin(), master.end());
  expected.insert(expected.end(), meals.begin(), meals.end());
  // Has no source column; the functions publish 0.
  expected.emplace_back("YearUpgrd", 0);
  Names names;
  Row values;
  // Names and values are collected in one pass, so the selected columns and the expected row keep
  // the same order.
  for (const auto& [name, value] : expected) {
    names.push_back(name);
    values.push_back(value);
  }
  EXPECT_EQ(row("Select " + listed(names) + " From DATA4NET_RTE"), values);
  // Two keys and the figures above: the table has no column that the functions leave out.
  EXPECT_EQ(row("Select * From DATA4NET_RTE").size(), 2 + expected.size());
  EXPECT_FALSE(host().flagerror);
}

// Each class and material in a column of its own: a figure holds its material (hundreds) and its class.
TEST_F(Publication, EachTextbookColumnTakesItsOwnClassAndMaterial) {
  School published = school();
  for (int item = 1; item <= 3; ++item) {
    Fields classes = {{"ItemId", item}};
    for (int grade = 1; grade <= 12; ++grade)
      classes.emplace_back("C" + std::to_string(grade), 100 * item + grade);
    published.with("Palko_TxtBkTleSports", classes);
  }
  // A material beside the three.
  int next = 1;
  // Figures 1 to 12 lie below the 101 to 312 of the three materials, so one that slips in is
  // recognized.
  Fields other = numbered("C{1..12}", next);
  other.emplace_back("ItemId", 4);
  published.with("Palko_TxtBkTleSports", other);

  f_sch4net_txtbktlesports(kYear, "27");

  Row expected = {published.code, kYear};
  // Class is the outer loop, so the row runs 101, 201, 301, 102 and so on.
  for (int grade = 1; grade <= 12; ++grade) {
    for (int item = 1; item <= 3; ++item) expected.push_back(100 * item + grade);
  }
  // The columns stand by class, and within one by textbooks, equipment and sports material.
  EXPECT_EQ(row("Select * From DATA4NET_TXTBK"), expected);
}

// The state given limits the figures, not the rows: the school in 280101 gets a row with its
// figures left empty, although it has the same source rows.
TEST_F(Publication, EveryStateGetsTextbookRowsButOnlyOneItsFigures) {
  for (const char* block : {"270101", "280101"}) {
    school({.block = block})
        .with("Palko_TxtBkTleSports", {{"ItemId", 1}, {"C1", 6}})
        .with("Palko_TxtBkTleSports", {{"ItemId", 3}, {"C12", 7}});
  }
  f_sch4net_txtbktlesports(kYear, "27");
  EXPECT_EQ(rows("Select C1_Txt, C1_Tle, C12_Spo From DATA4NET_TXTBK Order By SchCd"),
            (Rows{{6, kNull, 7}, Row(3)}));
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Publication, EmptyCursorsAndTheHostsLastStatusAreReportedWithEachFunctionsFlag) {
  school()
      .with("Palko_RteInfo")
      .with("Palko_Incentives09", {{"gradeprupr", 8}, {"incent_type", 1}, {"gen_b", 5}});
  // One call with what it must report. A year without schools, or the year and state swapped,
  // makes the cursors empty.
  struct Case {
    std::function<void()> call;
    // Sets the status to kNoRow before the call. The functions take it for a failed declaration of
    // their own cursor, report it and still go on.
    bool host_left_no_row;
    std::vector<std::string> titles;
    bool flag;
  };
  const Case cases[] = {
      {[] { f_sch4net_incentives("2001-02", "27"); },
       false,
       {"Test: Error in  Fetching school", "Test: error in  fetching incentives"},
       false},
      {[] { f_sch4net_txtbktlesports("2001-02", "27"); },
       false,
       {"Test: Error in  Fetching school", "Test: Error in  Fetching txtbk"},
       true},
      // The state belongs first.
      {[] { f_sch4net_rteinfo(kYear, "27"); }, false, {"Test: Error in  Fetching SMC"}, true},
      {[] { f_sch4net_rte(kYear, "27"); }, false, {"Test: Error in  Fetching tch-mdm"}, true},
      {[] { f_sch4net_incentives(kYear, "27"); }, true, {"Test: Error in  declaring school"}, false},
      {[] { f_incentives(kYear, "27"); },
       true,
       {"ac_year", "statcd", "Test: error in  declaring incentives", "Test: "},
       false},
  };
  for (const Case& c : cases) {
    user.messages.clear();
    // Cleared for each case, as a flag raised by one call would otherwise still stand in the next.
    host().flagerror.reset();
    if (c.host_left_no_row) db().sql_status = Connection::kNoRow;
    c.call();
    EXPECT_EQ(user.titles(), c.titles);
    // A flag that was never set does not equal 1 either, so false covers both that and a flag of
    // 0.
    EXPECT_EQ(host().flagerror == 1, c.flag) << c.titles.back();
  }
  // The passes went on after the reports.
  EXPECT_EQ(value("Select text_up_gb From schdata4net_incent"), Value(5));
  EXPECT_THAT(rows("Select * From DATA4NET_RTE"), IsEmpty());
}

TEST_F(Publication, ARunAgainKeepsNoFiguresOfSchoolsThatLostTheirRows) {
  const auto published = [&](School school) {
    school.with("Palko_Incentives09", {{"gradeprupr", 8}, {"incent_type", 3}, {"gen_b", 11}})
        .with("Palko_TxtBkTleSports", {{"ItemId", 2}, {"C5", 9}})
        .with("Palko_RteInfo", {{"SmcMeetings", 4}})
        .with("Palko_Master09")
        .with("Palko_Mdm", {{"Cook_M", 1}});
    return school.code;
  };
  const std::string kept = published(school());
  const std::string gone = published(school());
  const std::string other = school({.block = "280101"}).code;
  CalledRun run;
  run.year = kYear;
  run.state = "27";
  const auto figures = [&] {
    // Starts from the textbook table, which has a row for schools of every state. The outer joins
    // (+) keep the school of state 28, which the other two tables lack.
    return rows(
        "Select K.SchCd, I.uniform_up_gb, K.C5_Tle, R.SmcMeetings, R.Cook_M From DATA4NET_TXTBK K,"
        " schdata4net_incent I, DATA4NET_RTE R Where I.SchCd(+) = K.SchCd And I.Ac_Year(+) = K.Ac_Year"
        " And R.SchCd(+) = K.SchCd And R.Ac_Year(+) = K.Ac_Year Order By K.SchCd");
  };

  compute_publication(run);
  EXPECT_EQ(figures(), (Rows{{kept, 11, 9, 4, 1}, {gone, 11, 9, 4, 1}, {other, kNull, kNull, kNull, kNull}}));

  // Takes away sources in three ways: the incentives of one school, the textbooks of all, and the
  // key row of another school whose remaining source rows stay.
  native("Delete From Palko_Incentives09 Where SchCd = '" + kept +
         "'; Delete From Palko_TxtBkTleSports;"
         " Delete From Palko_KeyVar Where SchCd = '" +
         gone + "'");
  // The run must clear what the first one published. The kept school loses 11 and 9 but keeps 4
  // and 1, whose sources remain; the school without its key row disappears although its other
  // sources are still there.
  compute_publication(run);
  EXPECT_EQ(figures(), (Rows{{kept, kNull, kNull, 4, 1}, {other, kNull, kNull, kNull, kNull}}));
}

}  // namespace
}  // namespace palko

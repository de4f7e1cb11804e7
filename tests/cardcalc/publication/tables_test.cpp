#include "cardcalc/publication/tables.h"

#include <functional>

#include "host/compute/run.h"
#include "host/functions.h"
#include "tests/support/census.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<Row>;

struct Publication : testing::Test, Census {};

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

  f_incentives(kYear, "29");
  EXPECT_THAT(user.titles(),
              ElementsAre("ac_year", "statcd", "Test: error in  fetching incentives", "Test: "));
  EXPECT_FALSE(host().flagerror);
}

TEST_F(Publication, AKeyRowRefusedForAnotherReasonRaisesTheFlag) {
  school().with("Palko_Incentives09", {{"gradeprupr", 5}, {"incent_type", 1}});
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
  school().with("Palko_RteInfo").with("Palko_Master09", {{"LatMin", 13}});
  f_sch4net_rteinfo("27", kYear);
  f_sch4net_rte(kYear, "27");
  EXPECT_EQ(rows("Select SmcAcNo, LatMin, YearUpgrd, Cook_F From DATA4NET_RTE Order By SchCd"),
            (Rows{{"007", 12, 0, 2}, Row(4)}));
  EXPECT_FALSE(host().flagerror);

  ASSERT_TRUE(db().commit_transaction());
  f_sch4net_rteinfo("27", kYear);
  EXPECT_THAT(user.titles(), ElementsAre("Test: Error in  UPDATE SMC", "Test: Error in  UPDATE SMC"));
  EXPECT_EQ(host().flagerror, 1);
}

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
  struct Case {
    std::function<void()> call;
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
    host().flagerror.reset();
    if (c.host_left_no_row) db().sql_status = Connection::kNoRow;
    c.call();
    EXPECT_EQ(user.titles(), c.titles);
    EXPECT_EQ(host().flagerror == 1, c.flag) << c.titles.back();
  }
  // The passes went on after the reports.
  EXPECT_EQ(value("Select text_up_gb From schdata4net_incent"), Value(5));
  EXPECT_THAT(rows("Select * From DATA4NET_RTE"), IsEmpty());
}

// Calls the functions as the command does.
struct CalledRun : Run {
  Outcome call(const std::string& function, const Row& arguments) override {
    call_function(function, arguments);
    return Outcome::Done;
  }
  void tell(const std::string&) override {}
};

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
    return rows(
        "Select K.SchCd, I.uniform_up_gb, K.C5_Tle, R.SmcMeetings, R.Cook_M From DATA4NET_TXTBK K,"
        " schdata4net_incent I, DATA4NET_RTE R Where I.SchCd(+) = K.SchCd And I.Ac_Year(+) = K.Ac_Year"
        " And R.SchCd(+) = K.SchCd And R.Ac_Year(+) = K.Ac_Year Order By K.SchCd");
  };

  compute_publication(run);
  EXPECT_EQ(figures(), (Rows{{kept, 11, 9, 4, 1}, {gone, 11, 9, 4, 1}, {other, kNull, kNull, kNull, kNull}}));

  native("Delete From Palko_Incentives09 Where SchCd = '" + kept +
         "'; Delete From Palko_TxtBkTleSports;"
         " Delete From Palko_KeyVar Where SchCd = '" +
         gone + "'");
  compute_publication(run);
  EXPECT_EQ(figures(), (Rows{{kept, kNull, kNull, 4, 1}, {other, kNull, kNull, kNull, kNull}}));
}

}  // namespace
}  // namespace palko

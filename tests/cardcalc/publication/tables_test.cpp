#include "cardcalc/publication/tables.h"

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

}  // namespace
}  // namespace palko

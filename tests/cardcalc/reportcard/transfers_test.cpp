// The figures that come from outside the school census: the population and the earlier copy of the card.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCopy = "DRC_05061_0607_copy";

struct Population : CardFigures {
  Population() {
    census.school();
    add("2701", 0, {{"Tot610B", 100}, {"Tot610G", 90}, {"Tot1113G", 40}});
    census.user.answer = kYes;
  }

  void add(const char* code, int level, Fields fields) {
    fields.insert(fields.end(), {{"BVHCode", code}, {"Ac_Year", kYear}, {"CodeId", level}});
    census.insert("Palko_Population_All", fields);
  }

  void expect_the_district_row_to_stay(const char* reason) {
    f_p_ger(kYear);
    ASSERT_THAT(census.user.titles(), ElementsAre("Test: Error in Inserting Population"));
    EXPECT_THAT(census.user.messages[0].text, HasSubstr(reason));
    EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{190, 40}));
    EXPECT_EQ(host().flagerror, std::nullopt);
  }
};

TEST_F(Population, BlocksAreAddedUpOnlyOnRequest) {
  add("270101", 1, {{"Tot610B", 10}, {"Tot1113B", 5}, {"Min_1113G", 2}});
  add("270102", 1, {{"Tot610G", 20}, {"Min_1113G", 1}});
  add("2799", 0, {{"Tot610B", 5}});
  add_row("2799");

  census.user.answer = kNo;
  f_p_ger(kYear);
  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{190, 40}));
  EXPECT_EQ(figures("Pop_GER_P", "2799"), Row{kNull});
  EXPECT_THAT(census.user.messages, IsEmpty());

  census.user.answer = kYes;
  f_p_ger(kYear);
  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{30, 5}));
  EXPECT_EQ(census.row("Select Min_1113G, SC610B From Palko_Population_All Where CodeId = 0"), (Row{3, 0}));
  EXPECT_THAT(census.user.messages,
              ElementsAre(Message{
                  "Test: ", "Block Level Popoulation Data Successfully Aggregated at District Population"}));
}

TEST_F(Population, DistrictRowsStayWhenThereAreNoBlocks) { expect_the_district_row_to_stay("no block"); }

TEST_F(Population, DistrictRowsStayWhenTheInsertFails) {
  add("270101", 1, {{"Tot610B", 10}});
  census.native(
      "Create Trigger refusal Before Insert On Palko_Population_All Begin Select Raise( Abort, 'full' ); End");
  expect_the_district_row_to_stay("full");
}

TEST_F(Population, DistrictRowsStayWhenTheDeleteFails) {
  add("270101", 1, {{"Tot610B", 10}});
  census.native(
      "Create Trigger refusal Before Delete On Palko_Population_All Begin Select Raise( Abort, 'kept' ); End");
  expect_the_district_row_to_stay("kept");
}

TEST_F(Population, ARefusedUpdateStopsTheFunction) {
  census.user.answer = kNo;
  refuse_updates_of("2701");

  f_p_ger(kYear);

  EXPECT_THAT(census.user.titles(), ElementsAre("Test: Error in  update Temp_Pop"));
  EXPECT_TRUE(census.user.stopped);
  EXPECT_THAT(census.user.pointers, IsEmpty());
}

TEST_F(Card, TheCensusTableMatchesDistrictsByName) {
  add_row("2701", {{"DistName", " Pune "}});
  add_row("2801", {{"DistName", "pune"}});
  add_row("2701", {{"DistName", "PUNE"}}, kEarlierYear);
  for (const auto& [stage, people] : {std::pair{" P", 500}, {"UP ", 300}, {"S", 7}}) {
    census.insert("CENSUS_0506", {{"DistN", "PUNe  "}, {"Stage", stage}, {"Pop", people}});
  }
  census.insert("CENSUS_0506", {{"DistN", "NOWHERE"}, {"Stage", "P"}, {"Pop", 9}});

  f_pop_ger_transfer();

  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{500, 300}));
  EXPECT_EQ(figures("Pop_GER_{P,UP}", "2801"), (Row{500, 300}));
  EXPECT_EQ(figures("Pop_GER_P", "2701", kEarlierYear), Row{kNull});
  EXPECT_THAT(census.user.messages, IsEmpty());
}

TEST_F(CardFigures, TwoDistrictsTakeTheCopysEnrolmentOneYearBack) {
  add_row("2723");
  for (const char* district : {"2701", "2723 "}) {
    census.insert(kCopy,
                  {{"DistCd", district}, {"Enr_CY_C1", 16777217}, {"Enr_PY1_C1", 110}, {"Enr_PY3_C8", 90}});
  }

  f_old_transfer();

  EXPECT_EQ(figures("Enr_PY{1..3}_C1 Enr_PY4_C8", "2723"), (Row{16777217, 110, 0, 90}));
  EXPECT_EQ(figures("Enr_PY1_C1"), Row{kNull});
}

TEST_F(CardFigures, LastYearsRatiosSurviveAPopulationOf0) {
  add_row("2702");
  add_row("2703", each("GERP_PY1", 5));
  const char* pupils = "Enr_{P,UP}_0506 NER{P,UP}_CY";
  census.insert(kCopy, each(pupils, 520, {{"DistCd", "2701"}, {"Pop_GER_P", 0}, {"Pop_GER_UP", 1040}}));
  census.insert(kCopy, each(pupils, 520, {{"DistCd", "2702"}, {"Pop_GER_P", 500}}));

  f_old_transfer_gerner();

  const char* ratios = "{GER,NER}P_PY1 {GER,NER}UP_PY1";
  EXPECT_EQ(figures(ratios), (Row{0, 0, 50, 50}));
  EXPECT_EQ(figures(ratios, "2702"), (Row{104, 100, 0, 0}));
  EXPECT_EQ(figures(ratios, "2703"), Row(4, 0));
  EXPECT_EQ(host().flagerror, std::nullopt);
}

TEST_F(CardFigures, LastYearsRatiosKeepEveryDigit) {
  census.insert(kCopy, {{"DistCd", "2701"}, {"Enr_P_0506", 16777217}, {"NERP_CY", 2}, {"Pop_GER_P", 3}});

  f_old_transfer_gerner();

  EXPECT_EQ(figures("{GER,NER}P_PY1"), (Row{559240566.67, 66.67}));
}

}  // namespace
}  // namespace palko

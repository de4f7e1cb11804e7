// The row builder, the frame's failure handling, and the host's run of all the functions.
#include "host/compute/run.h"
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Card, RowsAreMadeAnewWithTheirCountsAndOtherYearsStay) {
  census.school();
  census.school({.status = kNull});
  census.school({.block = "270102", .status = 1});
  census.school({.block = "270201", .status = 1});
  census.school({.block = "270301", .year = kEarlierYear});
  census.school({.block = "280101"});  // of a state that the list lacks
  add_row("2701", {{"SDG", 7}});
  add_row("2701", {{"SDG", 8}}, kEarlierYear);

  data_reported_from();

  // The school of status 1 still adds its block, cluster and village, while TotSchools leaves out
  // both it and the one without a status. SDG falls from 7 to 0 because the old row is replaced,
  // not updated.
  EXPECT_EQ(figures("StateCd StateName DistName Blocks Clusters Villages TotSchools SDG Levels OBC_P"),
            (Row{"27", "STATE", "DISTRICT 2701", 2, 2, 2, 1, 0, 1, kNull}));
  // Where no school is operational, TotSchools stays null instead of becoming 0.
  EXPECT_EQ(figures("Blocks TotSchools", "2702"), (Row{1, kNull}));
  EXPECT_EQ(figures("SDG", "2701", kEarlierYear), Row{8});
  // The three are 2701 and 2702 of this year and the untouched 2701 of the earlier one.
  EXPECT_EQ(census.value("Select Count( * ) From DRC_05061"), 3);
  // This pins how many columns a new row starts at 0, so a change to the set of zeroed columns
  // shows up here.
  EXPECT_EQ(std::ranges::count(census.row("Select * From DRC_05061 Where DistCd = '2702'"), Value(0)), 570);
  EXPECT_THAT(census.user.messages, IsEmpty());
  EXPECT_THAT(census.user.pointers, ElementsAre(Pointer::Busy, Pointer::Normal));
}

// The district 2701 has 2 blocks, 3 clusters, 4 villages (one of them with a closed school alone) and 6
// operational schools, beside schools of status -1, 1, 2 and none, and one of another year in a block of its
// own. The district 2801 lies in a second state, has 1 block, cluster and village with 2 schools, and the
// register spells its name otherwise than the district list. Neither a district of an unlisted state nor one
// of another year only gets a row.
TEST_F(Card, EachColumnOfTheRowsHasItsOwnCodesAndSchools) {
  // A district gets a row only if its state is listed, so 2801 depends on this entry.
  census.insert("Palko_StatList", {{"StatCd", "28"}, {"StatName", "COAST"}});
  const struct {
    const char* code;
    const char* cluster;
    Value status;
    const char* year = kYear;
  } schools[] = {
      {"27010100101", "2701010001", 0},
      {"27010100102", "2701010001", 0},
      {"27010100201", "2701010002", 0},
      {"27010100202", "2701010002", 0},
      {"27010200101", "2701020001", 0},
      {"27010200102", "2701020001", 0},
      {"27010200201", "2701020001", 1},
      {"27010100103", "2701010001", 2},
      {"27010100104", "2701010001", kNull},
      {"27010100105", "2701010001", -1},
      {"27010300101", "2701030001", 0, kEarlierYear},
  };
  for (const auto& [code, cluster, status, year] : schools) {
    // The block is the first six digits of the code, but the cluster is set by hand: villages
    // 270102001 and 270102002 share cluster 2701020001, which keeps the cluster count (3) apart
    // from the village count (4).
    census.school({.block = std::string(code).substr(0, 6), .year = year, .status = status, .code = code})
        .set({{"CluCd", cluster}});
  }
  for (int n = 0; n < 2; ++n) census.school({.block = "280101"}).set({{"DistName", "HILLS"}});
  census.school({.block = "290101"});
  census.school({.block = "270201", .year = kEarlierYear});

  data_reported_from();

  const char* columns =
      "StateCd StateName DistCd DistName Ac_Year Blocks Clusters Villages TotSchools Levels";
  EXPECT_EQ(figures(columns), (Row{"27", "STATE", "2701", "DISTRICT 2701", "2010-11", 2, 3, 4, 6, 1}));
  EXPECT_EQ(figures(columns, "2801"), (Row{"28", "COAST", "2801", "HILLS", "2010-11", 1, 1, 1, 2, 1}));
  EXPECT_EQ(census.value("Select Count( * ) From DRC_05061"), 2);
  EXPECT_THAT(census.user.messages, IsEmpty());
}

TEST_F(Card, ADistrictWithTwoSpellingsStopsTheBuilderBeforeAnyCommit) {
  census.school();
  census.school().set({{"DistName", "OTHER"}});
  add_row("2701", {{"SDG", 7}});

  data_reported_from();

  // The title carries the spelling whose insert failed, as the district already had its row under
  // the other name.
  EXPECT_THAT(census.user.titles(), ElementsAre("Test: Error in  Insert District Code 2701, OTHER"));
  EXPECT_TRUE(census.user.stopped);
  EXPECT_EQ(host().flagerror, std::nullopt);
  EXPECT_THAT(census.user.pointers, ElementsAre(Pointer::Busy));
  census.db().rollback_transaction();
  // Getting 7 back proves that the removal of the old row was still uncommitted when the builder
  // stopped.
  EXPECT_EQ(figures("SDG"), Row{7});
}

TEST_F(Card, AnEmptyYearIsReportedAsFailedFetches) {
  add_ratio_views(census, {}, {});
  // Labels are brace patterns, expanded in order: "{Com,Girls}_Toilet" expects a message for
  // Com_Toilet, then one for Girls_Toilet. A flag of nullopt marks a function that reports its
  // empty fetch without raising the flag.
  const struct {
    void (*function)();
    const char* labels;
    std::optional<int> flag;
  } cases[] = {
      {data_reported_from, "distcur blkcur cluscur vilcur schcur", 1},
      {f_classroom, "Classroom Bld{Type,PPucca,Kuchha,TTent,Multi} NoBld", 1},
      {f_keydata, "keydata keydata KeydataR keydata {Govt,Pvt}Enr {Govt,Pvt}EnrR {Govt,Pvt}Tch", 1},
      {f_p_indicators,
       "keydata {Com,Girls}_Toilet Water Black ESing_Tch SCR60 PrePr ESing_Tch NoFemTch SchW{Bld,BB}", 1},
      {f_teacher_caste, "Tch_Caste PTch_Caste{,_SC,_ST} Tch_Trnd", 1},
      {f_rep_card_kitshed_sch_open2003, "kitshed", std::nullopt},
      {f_tlm_sdg_grant, "Grants", 1},
      {f_indicators, "PGirls SchEnr50 PTR100 Sch1995", 1},
      {+[] { f_d_indicators(kYear); }, "girls SchEnr50 PTR100 sch_since_1995", 1},
      {f_old_transfer, "Temp_Enr", std::nullopt},
      {f_pop_ger_transfer, "Temp_Pop", std::nullopt},
      {f_teacher_qual, "Tch_Qual PTchEQual", 1},
      {+[] { f_d_tch_inservice(kYear); }, "tch_inservice", 1},
      {f_p_enrolment, "Enr_Class Enr_Net", 1},
      {f_p_grossness, "Enr_Age", 1},
      {+[] { f_p_enrolment_pyear(kEarlierYear, 5); }, "Enr_Class", 1},
      {f_p_enr_dis, "Enr_Class", 1},
      {f_p_enr_scst, "Enr_SCST Enr_Muslim", 1},
      {f_p_examresult, "Enr_Class", 1},
      {f_p_repeaters, "Rep_Class", 1},
      {f_p_incentives, "Incentives", 1},
      {f_p_incentives_up, "Incentives", 1},
      {f_old_transfer_gerner, "Temp_Enr", std::nullopt},
      {+[] { f_p_ger(kYear); }, "Temp_Pop", std::nullopt},
  };
  for (const auto& [function, labels, flag] : cases) {
    census.user.messages.clear();
    host().flagerror.reset();
    function();

    std::vector<Message> expected;
    for (const std::string& label : expand(labels)) {
      expected.push_back({"Test: Error in  Fetching " + label, "", Message::Kind::Error});
    }
    EXPECT_EQ(census.user.messages, expected);
    EXPECT_EQ(host().flagerror, flag) << labels;
    // This holds for data_reported_from too: an empty year lets it finish, unlike a refused write,
    // which leaves the pointer busy.
    EXPECT_EQ(census.user.pointers.back(), Pointer::Normal);
  }
}

TEST_F(CardFigures, OneRefusedDistrictDoesNotStopTheOthers) {
  census.school().master({{"Conti_R", 1}});
  census.school({.block = "270201"}).master({{"Conti_R", 1}});
  add_row("2702");
  refuse_updates_of("2701");

  f_tlm_sdg_grant();

  // An ASSERT is needed, since the next line indexes the first message.
  ASSERT_THAT(census.user.titles(), ElementsAre("Test: Error in  update Grants"));
  EXPECT_THAT(census.user.messages[0].text, HasSubstr("refused"));
  EXPECT_EQ(host().flagerror, 1);
  census.db().rollback_transaction();
  // The figure of 2702 survives the rollback, so its update was committed despite the refusal for
  // 2701.
  EXPECT_EQ(figures("SDG_1", "2702"), Row{1});
}

TEST_F(CardFigures, AFailureWithoutAMessageStillRaisesTheFlag) {
  census.school();
  // Losing its table makes the function fail with no message at all, which leaves the flag as the
  // sole sign of failure.
  census.native("Drop Table Palko_EnrMedInstr");

  f_p_enr_med();

  EXPECT_THAT(census.user.messages, IsEmpty());
  EXPECT_EQ(host().flagerror, 1);
}

TEST_F(Card, OnlyTheTrainedTeachersTestTheirOpen) {
  census.native("Drop Table Palko_Teacher");

  f_d_tch_inservice(kYear);

  // The failed open does not end the function: it goes on to fetch, and so reports twice.
  EXPECT_THAT(census.user.titles(),
              ElementsAre("Test: Error in  opening tch_inservice", "Test: Error in  Fetching tch_inservice"));
}

// Records each call in place of running it, save f_indicators, which really runs so that the ratio
// views must exist by then. Answering Failed everywhere but at stop_at shows that a failure lets
// the run go on and Stopped ends it.
struct RecordedRun : Run {
  Outcome call(const std::string& function, const Row& arguments) override {
    if (function == "f_p_enrolment_pyear") earlier_years.push_back(arguments);
    if (function == "f_indicators") f_indicators();
    calls.push_back(function);
    return function == stop_at ? Outcome::Stopped : Outcome::Failed;
  }
  void tell(const std::string&) override {}

  std::string stop_at;
  Names calls;
  std::vector<Row> earlier_years;
};

TEST_F(CardFigures, TheRunMakesTheViewsAndTakesTheEarlierYearsThatHaveRows) {
  // Two enrolment rows: the school still counts once.
  census.school({.code = "27010100101"})
      .enrolment({{"C1_TotB", 201}})
      .enrolment({{"C1_TotB", 201}})
      .teacher()
      .teacher();
  // 200 pupils to 2 teachers is exactly 100 and is not counted, whereas the 201 of the school
  // above are over the limit.
  census.school().enrolment({{"C1_TotB", 200}}).teacher().teacher();
  census.school({.year = kEarlierYear, .code = "27010100101"}).enrolment().teacher();
  census.school({.year = "2008-09"});
  census.school({.year = "2006-07"}).enrolment();
  RecordedRun run;
  run.year = kYear;

  compute_card(run);

  EXPECT_EQ(figures("Sch_100PTR1"), Row{1});
  // Each pair is a year and its distance from 2010-11. The year 2008-09 has a school but no
  // enrolment, so it is passed over.
  EXPECT_THAT(run.earlier_years, ElementsAre(Row{"2009-10", 1}, Row{"2006-07", 4}));
  const auto place = [&](const char* function) {
    return std::ranges::find(run.calls, function) - run.calls.begin();
  };
  EXPECT_LT(place("f_d_indicators"), place("f_indicators"));
  // Both write the unsuffixed Trn_Tch columns, the first for category 9 and the second for every
  // school, so the later call decides what they hold.
  EXPECT_LT(place("f_teacher_caste"), place("f_d_tch_inservice"));

  run.calls.clear();
  run.stop_at = "data_reported_from";
  compute_card(run);
  EXPECT_THAT(run.calls, ElementsAre("data_reported_from"));
}

}  // namespace
}  // namespace palko

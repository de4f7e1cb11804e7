/*
 * Runs the builders of the band reports on a small census that each test makes up, then reads the
 * report tables back with SQL. Besides the tables, a builder is judged by the state it shares with
 * the fixture: the messages, questions and pointers recorded in user, whether it stopped, and the
 * host's error flag. Order matters: f_ts_sch_enr lays out the skeleton that the copying builders
 * start from, and f_ts_sch_enr_last marks it as finished, so it comes after them. Failures are
 * provoked with triggers that refuse chosen rows.
 */
#include "trendcalc/bands/builders.h"

#include "host/statements.h"
#include "platform/runtime/names.h"
#include "tests/support/census.h"
#include "trendcalc/bands/bounds.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<Row>;

// As the results below show, a plain school() is a changed school of block 270101 with category,
// management and area 1; a CheckBit of 1 makes it unchanged.
struct Bands : testing::Test, Census {
  void SetUp() override { host().flagroll = 0; }

  // The flag is an optional that must be empty: a flag set to 0 would fail here too.
  void expect_no_failure() {
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_FALSE(host().flagerror);
  }
  void primary_limit(int limit) { insert("Palko_Cycle", {{"Ac_Year", kYear}, {"PrLimit", limit}}); }
  // Makes SQLite refuse a write, with event naming the operation, the table and, if wanted, a
  // condition on the row. Abort undoes the refused statement but keeps what the transaction did
  // before it, so tests can look at half-finished work. The trigger stays for the rest of the
  // test.
  void refuse(const std::string& event) {
    native("Create Trigger refuse" + std::to_string(++triggers) + " Before " + event +
           " Begin Select Raise( Abort, 'refused' ); End");
  }
  // Numbers the triggers, since a test may install several and their names must differ.
  int triggers = 0;
  // Rows of one report that count at least one school. The filter adds up all eight columns but
  // only five are returned, so a school counted in Day3 would show up as a row of zeros.
  Rows counted(int report) {
    return rows("Select Rur, Mgt, Cat, Day1, Day2, Day6, Day7, Day8 From Palko_R_Sch_Enr_Wrk Where RepId = " +
                std::to_string(report) +
                " And Day1 + Day2 + Day3 + Day4 + Day5 + Day6 + Day7 + Day8 > 0 Order By Rur, Mgt, Cat");
  }
};

// Each band's first and last value, and the values just outside it, as the published bands give them.
TEST(BandBounds, BothEndsOfABandAreInside) {
  // The values step over each edge: 20 pupils belong in band 1 and 21 in band 2. A null is
  // expected in the same band as 0, which for pupils and ages is the last band, not the first.
  const struct {
    const char* bands;  // and the tables that count in them
    const BandBounds& bounds;
    std::vector<std::pair<Value, int>> values;
  } cases[] = {
      {"kEnrolmentBands: pupils, Palko_R_Sch_Enr_Wrk RepId 6",
       kEnrolmentBands,
       {{-1, 8},
        {0, 8},
        {kNull, 8},
        {1, 1},
        {20, 1},
        {21, 2},
        {60, 2},
        {61, 3},
        {100, 3},
        {101, 4},
        {140, 4},
        {141, 5},
        {220, 5},
        {221, 6},
        {300, 6},
        {301, 7},
        {5000, 7}}},
      {"kWorkingDayBands: working days, Palko_R_Sch_Enr_Wrk RepId 7",
       kWorkingDayBands,
       {{-1, 1},
        {0, 1},
        {kNull, 1},
        {125, 1},
        {126, 2},
        {150, 2},
        {151, 3},
        {175, 3},
        {176, 4},
        {200, 4},
        {201, 5},
        {225, 5},
        {226, 6},
        {250, 6},
        {251, 7},
        {366, 7}}},
      {"kClassroomBands: classrooms, Palko_R_Sch_Cat_Mgt_Rur RepId 1 and Palko_R_RepByMgtCat",
       kClassroomBands,
       {{-1, kNowhere},
        {0, 1},
        {kNull, 1},
        {1, 2},
        {2, 3},
        {3, 4},
        {4, 5},
        {6, 5},
        {7, 6},
        {10, 6},
        {11, 7},
        {15, 7},
        {16, 8},
        {90, 8}}},
      {"kTeacherCountBands: teachers, Palko_R_Sch_Cat_Mgt_Rur RepId 2",
       kTeacherCountBands,
       {{0, 1},
        {1, 2},
        {2, 3},
        {3, 4},
        {4, 5},
        {5, 6},
        {6, 7},
        {7, 8},
        {10, 8},
        {11, 9},
        {15, 9},
        {16, 10},
        {20, 10},
        {21, 11},
        {25, 11},
        {26, 12},
        {90, 12}}},
      {"kAgeBands: teachers' ages, Palko_R_TchProf",
       kAgeBands,
       {{-3, 7},
        {0, 7},
        {kNull, 7},
        {1, 1},
        {17, 1},
        {18, 2},
        {25, 2},
        {26, 3},
        {35, 3},
        {36, 4},
        {45, 4},
        {46, 5},
        {55, 5},
        {56, 6},
        {99, 6}}},
  };
  for (const auto& [bands, bounds, values] : cases) {
    for (const auto& [value, band] : values) {
      EXPECT_EQ(bounds.band_of(value), band)
          << bands << ": " << value.to_string() << " belongs in band " << band;
    }
  }
  // These counts equal the highest band named in each case above, so a band added to a table
  // without values here is noticed.
  EXPECT_EQ((std::vector{kEnrolmentBands.count(), kWorkingDayBands.count(), kClassroomBands.count(),
                         kTeacherCountBands.count(), kAgeBands.count()}),
            (std::vector{8, 7, 8, 12, 7}));
}

// Block 270102 is unchanged but lies in changed district 2701, so it gets its rows; 270301 has no
// changed school in its district and gets none. District 2702 has lost its own row, and its block
// must show a null name, not that of the district before it.
TEST_F(Bands, SkeletonCoversTheListedBlocksOfChangedDistrictsAndLendsNoName) {
  school();
  school({.block = "270102"}).set({{"CheckBit", 1}});
  school({.block = "270201"});
  school({.block = "270301"}).set({{"CheckBit", 1}});
  native("Delete From Palko_District Where DistCd = '2702'");
  const std::string blocks =
      "Select BlkCd, DistName, Count(*) From Palko_R_Sch_Enr_Wrk Where Mgt > 0 Group By BlkCd, DistName Order By BlkCd";

  // Run twice, as a second run must replace the rows: 126 for a block, not 252.
  f_ts_sch_enr(kYear);
  f_ts_sch_enr(kYear);
  EXPECT_EQ(
      rows(blocks),
      (Rows{{"270101", "DISTRICT 2701", 126}, {"270102", "DISTRICT 2701", 126}, {"270201", kNull, 126}}));

  // This one takes unchanged districts too: all four blocks, 4 * 126 = 504 rows, with no
  // management or category below 1.
  f_ts_sch_enrold(kYear);
  EXPECT_EQ(row("Select Count(*), Min( Mgt ), Min( Cat ) From Palko_R_Sch_Enr_Wrk"), (Row{4 * 126, 1, 1}));
  expect_no_failure();
}

// Each builder on a year whose only school is unchanged: what it shows, whether it stops, and how it ends.
TEST_F(Bands, AYearWithoutChangedSchoolsEndsEachBuilderItsOwnWay) {
  struct Case {
    const char* name;
    std::function<int()> build;
    std::vector<std::string> titles;
    // The defaults describe a quiet ending: result 1, no stop, no flag, and the pointer set to
    // busy and back to normal. A case names only what differs.
    int result = 1;
    bool stopped = false;
    std::optional<int> flag{};
    bool pointer_back = true;
  };
  // Gives a builder that returns nothing a result of 1, so that all fit one signature; for these
  // the check of the result cannot fail.
  const auto done = [](void (*builder)(const char*)) { return [builder] { return builder(kYear), 1; }; };
  const Case cases[] = {
      {.name = "skeleton", .build = done(f_ts_sch_enr)},
      {.name = "working days", .build = done(f_ts_sch_wrk)},
      {.name = "category",
       .build = done(f_ts_sch_cat),
       .titles = {"Test: Error in  School by category", "Test: Error in  School by category"},
       .stopped = true,
       .flag = 1,
       .pointer_back = false},
      {.name = "not inspected", .build = done(f_ts_sch_mgt_rururb)},
      {.name = "indicators", .build = [] { return f_sy_selindicator(kYear); }},
      {.name = "classrooms", .build = [] { return f_sy_sch_clrooms(kYear); }},
      {.name = "teachers", .build = [] { return f_sy_sch_tch(kYear); }},
      {.name = "teacher ages", .build = [] { return f_ts_tchprof_byage(kYear); }},
      {.name = "finisher", .build = done(f_ts_sch_enr_last), .titles = {"Error in fetching School Cursor"}},
      {.name = "block classrooms",
       .build = done(f_sch_bycls_nav),
       .titles = {"Function - Schools by Number of Classrooms"}},
      {.name = "aggregate rows",
       .build = done(f_ts_state_aggr),
       .titles = {"Test: Error in State aggregate"},
       .stopped = true,
       .flag = 1,
       .pointer_back = false},
      {.name = "stage figures", .build = done(f_ts_bed), .flag = 1, .pointer_back = false},
      {.name = "enrolment by management",
       .build = done(f_ts_enrbymgt),
       .titles = {"Test: Error in Enrolment by management "},
       .stopped = true,
       .flag = 1,
       .pointer_back = false},
  };
  // One school serves all cases, so a case must not leave anything behind that changes the next.
  school().set({{"CheckBit", 1}});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Made afresh for every case because the finisher drops this view. It has the columns the
    // finisher reads but no rows.
    replace_view(
        db(), "Palko_VClsEnrFil",
        "Select SchCd, SchMgt, SchCat, RurUrb, 0 As c17tot, 0 As c18tot From Palko_KeyVar Where 1 = 0");
    // The records and the flag pile up from one builder to the next, so they are emptied before
    // each.
    user.messages.clear();
    user.pointers.clear();
    user.stopped = false;
    host().flagerror.reset();
    EXPECT_EQ(test.build(), test.result);
    EXPECT_EQ(user.titles(), test.titles);
    EXPECT_EQ(user.stopped, test.stopped);
    EXPECT_EQ(host().flagerror, test.flag);
    // The comparison is exact: the pointer is set once to busy and, where it comes back, once to
    // normal.
    const std::vector<Pointer> pointers = {Pointer::Busy, Pointer::Normal};
    EXPECT_EQ(user.pointers, test.pointer_back ? pointers : std::vector{Pointer::Busy});
  }
  EXPECT_EQ(value("Select Count(*) From Palko_R_Sch_Enr_Wrk"), Value(0));
}

// The run without a limit has to come first, as the inserted limit stays. Under it the builder
// reports the error and raises the flag, yet still returns 1 and does not stop.
TEST_F(Bands, TheIndicatorsReportAYearWithoutPupilsOnlyUnderTheLimitOf4) {
  school().set({{"CheckBit", 1}});
  EXPECT_EQ(f_sy_selindicator(kYear), 1);
  expect_no_failure();
  primary_limit(4);
  EXPECT_EQ(f_sy_selindicator(kYear), 1);
  EXPECT_EQ(user.messages,
            (std::vector<Message>{{"Test: Error in SELECTED INDICATORS", "", Message::Kind::Error}}));
  EXPECT_EQ(host().flagerror, 1);
  EXPECT_FALSE(user.stopped);
}

TEST_F(Bands, ARefusedTemplateRowStopsTheSkeletonUnderTheBusyPointer) {
  school();
  // Without a condition the trigger refuses the very first row, so the builder fails before any
  // block is copied.
  refuse("Insert On Palko_R_Sch_Enr_Wrk");
  f_ts_sch_enr(kYear);
  ASSERT_THAT(user.titles(), ElementsAre("Test: Error in Insert"));
  EXPECT_THAT(user.messages[0].text, testing::StartsWith("Error in f_ts_sch_enr function"));
  EXPECT_TRUE(user.stopped);
  EXPECT_THAT(user.pointers, ElementsAre(Pointer::Busy));
}

TEST_F(Bands, ARefusedBlockCopyIsReportedAndTheOtherBlocksAreStillCopied) {
  school();
  school({.block = "270102"}).set({{"CheckBit", 1}});
  school({.block = "270103"}).set({{"CheckBit", 1}});
  // The condition spares the other blocks. One message for 126 missing rows shows that the failure
  // is reported once for the block, and 270103, which comes after it, is still complete.
  refuse("Insert On Palko_R_Sch_Enr_Wrk When New.BlkCd = '270102'");
  f_ts_sch_enr(kYear);
  ASSERT_THAT(user.titles(), ElementsAre("Test: Error in Insert"));
  EXPECT_THAT(user.messages[0].text, testing::StartsWith("Error in f_ts_sch_enr function"));
  EXPECT_EQ(rows("Select BlkCd, Count(*) From Palko_R_Sch_Enr_Wrk Group By BlkCd Order By BlkCd"),
            (Rows{{"270101", 126}, {"270103", 126}}));
  EXPECT_FALSE(user.stopped);
  EXPECT_THAT(user.pointers, ElementsAre(Pointer::Busy, Pointer::Normal));
}

// The copies of the two district reports and of the age profile are tested band by band.
TEST_F(Bands, ARefusedBandCopyStopsWithTheBandsBeforeItUncommitted) {
  school();
  f_ts_sch_enr(kYear);
  // Each band adds 21 rows. Bands 1 and 2 are in place when the third is refused, which leaves 42
  // rows.
  refuse("Insert On Palko_R_Sch_Cat_Mgt_Rur When New.SeqId = 3");
  EXPECT_EQ(f_sy_sch_clrooms(kYear), 0);
  EXPECT_THAT(user.titles(), ElementsAre("Test: Error in school by class rooms"));
  EXPECT_EQ(row("Select Count(*), Max( SeqId ) From Palko_R_Sch_Cat_Mgt_Rur"), (Row{2 * 21, 2}));
  EXPECT_TRUE(user.stopped);
  EXPECT_EQ(host().flagerror, 1);
  // The rows vanish with the rollback, which proves that the builder had not committed them. It
  // also closes the transaction before the next builder runs.
  db().rollback_transaction();
  EXPECT_EQ(value("Select Count(*) From Palko_R_Sch_Cat_Mgt_Rur"), Value(0));

  user.messages.clear();
  user.pointers.clear();
  // The earlier trigger is still there but watches another table. This builder names the failed
  // band in its text, here 3, and again leaves bands 1 and 2 behind.
  refuse("Insert On Palko_R_TchProf When New.SeqId = 3");
  EXPECT_EQ(f_ts_tchprof_byage(kYear), 0);
  ASSERT_THAT(user.titles(), ElementsAre("Test: Error in Insert "));
  EXPECT_THAT(user.messages[0].text, testing::StartsWith("Grp, Mgt, Seq8, 0, 3"));
  EXPECT_EQ(value("Select Max( SeqId ) From Palko_R_TchProf"), Value(2));
  EXPECT_THAT(user.pointers, testing::Each(Pointer::Busy));
}

TEST_F(Bands, ARefusedClassroomRowIsNamedAndTheRestAreBuilt) {
  // Two classrooms fall in band 3, the band of the refused row, but the school is in area 1 and
  // the refused row belongs to area 2, so its count survives.
  school().building({{"ClRooms", 2}});
  refuse("Insert On Palko_R_RepByMgtCat When New.MgtId = 1 And New.RurId = 2 And New.SeqId = 3");
  f_sch_bycls_nav(kYear);
  ASSERT_THAT(user.titles(), ElementsAre("Error in Insert MgtId, RurId, RepId, Seq",
                                         "Function - Schools by Number of Classrooms"));
  EXPECT_EQ(user.messages[0].text, "1, 2, 5, 3");
  // Eight bands of 21 rows make 168, less the refused one. The second title is no sign of failure:
  // this builder shows it in an undisturbed run as well.
  EXPECT_EQ(row("Select Count(*), Sum( Cat1 ) From Palko_R_RepByMgtCat"), (Row{167, 1}));
  EXPECT_FALSE(host().flagerror);
}

// District 2702 is no longer changed, so its rows stay, but its skeleton is still unfinished.
TEST_F(Bands, AnAgeProfileCopyThatWouldRepeatARowIsRefused) {
  school();
  Census::School other = school({.block = "270201"});
  f_ts_sch_enr(kYear);
  EXPECT_EQ(f_ts_tchprof_byage(kYear), 1);
  // With its only school unchanged, district 2702 is no longer cleared before the copy, while its
  // unfinished skeleton is still copied. The second copy meets the rows of the first.
  other.set({{"CheckBit", 1}});
  EXPECT_EQ(f_ts_tchprof_byage(kYear), 0);
  EXPECT_THAT(user.titles(), ElementsAre("Test: Error in Insert "));
  // Seven age bands of 21 rows: the first copy is intact and nothing was added to it.
  EXPECT_EQ(value("Select Count(*) From Palko_R_TchProf Where BlkCd = '270201'"), Value(147));
}

// Where the view's name is taken by a table, the table is not read as the block's teachers.
TEST_F(Bands, ABlockWhoseViewCannotBeMadeIsNotCounted) {
  school().teacher({{"Sex", 1}});
  // The planted row holds five teachers aged 30, who would appear as 5 in Cat1M if the table were
  // read in place of the view.
  native(
      "Create Table Palko_VTchAge ( SchMgt, SchCat, RurUrb, sex, age, count_tch );"
      "Insert Into Palko_VTchAge Values ( 1, 1, 1, 1, 30, 5 )");
  f_ts_sch_enr(kYear);
  // The builder still returns 1, so here the failure is visible only in the messages and the flag.
  EXPECT_EQ(f_ts_tchprof_byage(kYear), 1);
  ASSERT_THAT(user.titles(), ElementsAre("Test: Error in creating in tch_prof_byage",
                                         "Test: Error in creating in tch_prof_byage ",
                                         "Test: Error in teachers by professional qualification"));
  EXPECT_THAT(user.messages[1].text, testing::StartsWith(" create view Palko_VTchAge as Select "));
  EXPECT_EQ(value("Select Sum( Cat1M ) From Palko_R_TchProf"), Value(0));
  EXPECT_EQ(host().flagerror, 1);
}

TEST_F(Bands, ARefusedAggregateUpdateStopsTwoBuildersAndOnlyFlagsTheThird) {
  school().enrolment({{"C1_TotB", 3}});
  // The aggregate rows must exist before the trigger is set: it fires for rows being updated, and
  // an update that finds none would not be refused.
  f_ts_state_aggr(kYear);
  expect_no_failure();
  refuse("Update On Palko_R_StAgg");
  // This builder shows nothing and does not stop; the raised flag is the only trace of its
  // failure.
  f_ts_bed(kYear);
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_FALSE(user.stopped);
  EXPECT_EQ(host().flagerror, 1);

  f_ts_enrbymgt(kYear);
  EXPECT_THAT(user.titles(), ElementsAre("Test: Error in Enrolment by management "));
  EXPECT_TRUE(user.stopped);

  user.messages.clear();
  f_ts_state_aggr(kYear);
  EXPECT_THAT(user.titles(), ElementsAre("Test: Error in State aggregate"));
  EXPECT_THAT(user.pointers, testing::Each(Pointer::Busy));
}

// The finisher has marked the skeleton, so a copier run after it only deletes.
TEST_F(Bands, ACopierAfterTheFinisherLeavesTheChangedDistrictsWithoutRows) {
  school().master();
  f_ts_sch_enr(kYear);
  f_ts_sch_wrk(kYear);
  // Five pupils for every school put it in enrolment band 1, the single school found in Day1 at
  // the end. The view must be in place before the finisher, which reads it.
  replace_view(db(), "Palko_VClsEnrFil",
               "Select SchCd, SchMgt, SchCat, RurUrb, 5 As c17tot, 5 As c18tot From Palko_KeyVar");
  f_ts_sch_enr_last(kYear);
  EXPECT_EQ(value("Select Count(*) From Palko_R_Sch_Enr_Wrk Where RepId = 7 And CheckBit = 1"), Value(126));
  // The copier clears its rows of the changed district first, then finds no unfinished skeleton
  // row to copy. Report 6, which is not its own, keeps its count.
  f_ts_sch_wrk(kYear);
  EXPECT_EQ(value("Select Count(*) From Palko_R_Sch_Enr_Wrk Where RepId = 7"), Value(0));
  EXPECT_EQ(value("Select Sum( Day1 ) From Palko_R_Sch_Enr_Wrk Where RepId = 6"), Value(1));
  expect_no_failure();
}

TEST_F(Bands, BlockReportsCollapseOnlyTheirOwnCodes) {
  // The schools differ in one point each: 126 working days and two inspections, plain master data,
  // category 7 in area 2, management 7, no master data, and unchanged.
  school().master({{"WorkDays", 126}, {"NoInspect", 2}});
  school().master();
  school({.cat = 7, .area = 2}).master({{"WorkDays", 200}});
  school({.mgt = 7}).master();
  school();
  school().set({{"CheckBit", 1}}).master();
  f_ts_sch_enr(kYear);
  f_ts_sch_wrk(kYear);
  f_ts_sch_cat(kYear);
  f_ts_sch_mgt_rururb(kYear);
  // The 126 days fall in band 2 and the plain school in band 1. Category 7 has no row in this
  // report, so that school is missing.
  EXPECT_EQ(counted(7), (Rows{{1, 1, 1, 1, 1, 0, 0, 0}}));
  // This report drops the area and counts categories in columns: three schools of category 1,
  // including the one without master data, and category 7 in Day6. Management 7 appears in none of
  // the three reports.
  EXPECT_EQ(counted(8), (Rows{{0, 1, 0, 3, 0, 1, 0, 0}}));
  // The area is kept here. The school with two inspections is left out, as is the one without
  // master data.
  EXPECT_EQ(counted(9), (Rows{{1, 1, 0, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 1, 0, 0}}));
  expect_no_failure();
}

// Category n has n schools, and the column of category 9 takes six: two of category 9, one without a
// category, and three whose category has no column of its own. Those three count in the category reports
// only.
TEST_F(Bands, EveryCategoryCodeIsCountedInItsOwnColumn) {
  const std::pair<Value, int> categories[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                                              {9, 2}, {6, 1}, {8, 1}, {10, 1}, {kNull, 1}};
  for (const auto& [category, schools] : categories) {
    // No classrooms and no teachers both mean band 1, so every school lands in the rows with SeqId
    // 1 that are read below.
    for (int n = 0; n < schools; ++n) school({.cat = category}).master().building({{"ClRooms", 0}});
  }
  f_ts_sch_enr(kYear);
  f_ts_sch_cat(kYear);
  f_ts_sch_mgt_rururb(kYear);
  EXPECT_EQ(f_sy_sch_clrooms(kYear), 1);
  EXPECT_EQ(f_sy_sch_tch(kYear), 1);
  const std::string days = " Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8 ";
  EXPECT_EQ(row("Select" + days + "From Palko_R_Sch_Enr_Wrk Where RepId = 8 And Mgt = 1"),
            (Row{1, 2, 3, 4, 5, 6, 0, 0}));
  EXPECT_EQ(row("Select" + days + "From Palko_R_Sch_Enr_Wrk Where RepId = 9 And Mgt = 1 And Rur = 1"),
            (Row{1, 2, 3, 4, 5, 6, 0, 0}));
  // Day6 is 3 here, against 6 above: the two schools of category 9 and the one without a category,
  // but not categories 6, 8 and 10.
  EXPECT_EQ(rows("Select RepId," + days +
                 "From Palko_R_Sch_Cat_Mgt_Rur Where SeqId = 1 And Mgt = 1 And Rur = 1 Order By RepId"),
            (Rows{{1, 1, 2, 3, 4, 5, 3, 0, 0}, {2, 1, 2, 3, 4, 5, 3, 0, 0}}));
  f_sch_bycls_nav(kYear);
  EXPECT_EQ(row("Select Cat1, Cat2, Cat3, Cat4, Cat5, Cat9 From Palko_R_RepByMgtCat"
                " Where SeqId = 1 And MgtId = 1 And RurId = 1"),
            (Row{1, 2, 3, 4, 5, 3}));
  EXPECT_FALSE(host().flagerror);
}

// Fifteen schools of one block, whose codes fall in groups of different sizes: four government schools, three
// private, two without a management; seven rural, one urban, five without an area; eight primary, nine upper
// primary. The codes 7, 8, 3, 0 and 6 are counted in no group. Each management enrols its own figures.
TEST_F(Bands, AggregatesSortEveryCodeIntoItsGroup) {
  const struct {
    Value management, area, category;
  } schools[] = {
      {1, 1, 1},     {2, 1, 1}, {3, 1, 1}, {6, 1, 2},     {4, 1, 2},     {5, 1, 3}, {5, 1, 3},     {9, 2, 3},
      {kNull, 9, 4}, {7, 9, 4}, {8, 9, 5}, {7, kNull, 5}, {8, kNull, 6}, {7, 3, 9}, {8, 0, kNull},
  };
  // The handles are kept because the teachers and sections are added later, to the first school
  // alone; the totals are for the block, so it does not matter which school has them.
  std::vector<Census::School> added;
  for (const auto& [management, area, category] : schools) {
    const bool managed = !management.is_null() && management.number() <= 6;
    // The figures tell the managements apart: management 3 enrols 31 boys and 32 girls in class 1.
    // The eight schools with another code or none enrol 1000 boys each in class 8 instead, which
    // gives the 8000 of UPr_Students.
    const double boys = managed ? 10 * management.number() + 1 : 0;
    added.push_back(
        school({.cat = category, .mgt = management, .area = area})
            .enrolment(
                {{"C1_TotB", boys}, {"C1_TotG", managed ? boys + 1 : 0}, {"C8_TotB", managed ? 0 : 1000}}));
  }
  // Classes taught: 1 and 3 primary, 2 and 4 upper primary, 5, 9 and none neither; 6 and 0 nowhere.
  const std::pair<Value, int> classes_taught[] = {{1, 4}, {3, 6},     {2, 5}, {4, 6}, {5, 3},
                                                  {9, 4}, {kNull, 5}, {6, 1}, {0, 1}};
  for (const auto& [classes, teachers] : classes_taught) {
    for (int n = 0; n < teachers; ++n) added.front().teacher({{"Cls_Taught", classes}});
  }
  added.front().with("Palko_Enrolment", {{"C1_Sec", 13}, {"C6_Sec", 14}});

  f_ts_state_aggr(kYear);
  f_ts_bed(kYear);
  f_ts_enrbymgt(kYear);
  // Categories 1 to 3 count as primary and 2 to 5 as upper primary, so the five schools of
  // categories 2 and 3 are in both: 8 + 9 - 5 = 12 schools, and categories 6, 9 and none make up
  // the fifteen. Teachers add up as 4 + 6, 5 + 6 and 3 + 4 + 5.
  EXPECT_EQ(
      row("Select GovtSchool, PvtSchool, Nr_Mgt, RurSchool, UrbSchool, Nr_RurUrb, Pr_Schools, UPr_Schools,"
          " Pr_Teachers, UPr_Teachers, Nr_Tch, Pr_Students, UPr_Students, Pr_Sections, UPr_Sections"
          " From Palko_R_StAgg"),
      (Row{4, 3, 2, 7, 1, 5, 8, 9, 10, 11, 12,
           11 + 12 + 21 + 22 + 31 + 32 + 61 + 62 + 41 + 42 + 2 * (51 + 52), 8 * 1000, 13, 14}));
  // The pattern expands to twelve columns, boys before girls for each management. Management 5 has
  // two schools, hence the doubled figures.
  EXPECT_EQ(row("Select " + listed(expand("Mgt{1..6}_Enr{B,G}")) + " From Palko_R_StAgg"),
            (Row{11, 12, 21, 22, 31, 32, 41, 42, 2 * 51, 2 * 52, 61, 62}));
  EXPECT_FALSE(host().flagerror);
}

TEST_F(Bands, AnUncheckedUpdateThatFailsStillRaisesTheFlag) {
  school().master();
  f_ts_sch_enr(kYear);
  // Set only after the skeleton is built, so that the refusal meets the working-day builder alone.
  // Its inserts still succeed; only the counting fails.
  refuse("Update On Palko_R_Sch_Enr_Wrk");
  f_ts_sch_wrk(kYear);
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(host().flagerror, 1);
}

TEST_F(Bands, TheFinisherFollowsThePrimaryLimitThenMarksTheRowsAndDropsTheView) {
  school();
  primary_limit(4);
  f_ts_sch_enr(kYear);
  // 20 and 21 pupils lie on either side of the edge between bands 1 and 2, so the band tells which
  // total was read. Under the limit of 4 it is c17tot, band 1.
  replace_view(db(), "Palko_VClsEnrFil",
               "Select SchCd, SchMgt, SchCat, RurUrb, 20 As c17tot, 21 As c18tot From Palko_KeyVar");
  f_ts_sch_enr_last(kYear);
  EXPECT_EQ(counted(6), (Rows{{1, 1, 1, 1, 0, 0, 0, 0}}));
  EXPECT_EQ(value("Select Min( CheckBit ) From Palko_R_Sch_Enr_Wrk"), Value(1));
  expect_no_failure();

  // The first run has dropped the view, so now opening the cursor fails as well as fetching from
  // it. Neither raises the flag.
  native("Delete From Palko_Cycle");
  f_ts_sch_enr_last(kYear);
  EXPECT_THAT(user.titles(),
              ElementsAre("Error in Opening School Cursor", "Error in fetching School Cursor"));
  EXPECT_FALSE(host().flagerror);
}

TEST_F(Bands, IndicatorsFollowThePrimaryLimit) {
  // The figures are chosen so that each sum can be traced to its classes: 1, 10 and 100 pupils,
  // and repeaters of 1, 2, 4 and 8.
  school()
      .master({{"WorkDays", 200}, {"EstdYear", 2001}})
      .building({{"ClRooms", 5}, {"ClMajor", 2}})
      .teacher()
      .enrolment({{"C4_TotB", 1}, {"C5_TotG", 10}, {"C8_TotB", 100}})
      .with("Palko_Enrolment", {{"C7_Sec", 1}, {"C8_Sec", 2}})
      .with("Palko_EnrolAge", {{"C1_6B", 1}, {"C5_9G", 2}})
      .with("Palko_Repeaters", {{"C4_AbsB", 1}, {"C5_FailG", 2}, {"C5_ReadB", 4}, {"C8_FailB", 8}});
  school().master({{"EstdYear", 2000}, {"NoInspect", 1}}).teacher().teacher();
  school();
  insert("Palko_Population", {{"DistCd", "2701"}, {"Ac_Year", kYear}, {"Tot_610B", 70}});
  const auto cell = [&](const std::string& columns) {
    return row("Select " + columns + " From Palko_R_SelIndicator Where Cat = 1 And Mgt = 1 And RurUrb = 1");
  };
  const std::string pupils = "TotEnr, TotEnr15, TotSec, TotEnr_Age610, TotRepPri, TotRepUPri";
  f_ts_sch_enr(kYear);

  EXPECT_EQ(f_sy_selindicator(kYear), 1);
  // Without a limit, classes 1 to 5 are primary and the total runs to class 8: 1 + 10 + 100 = 111
  // pupils, 11 of them primary. The 4 in C5_ReadB count in neither sum of repeaters.
  EXPECT_EQ(cell(pupils), (Row{111, 11, 3, 3, 3, 8}));
  primary_limit(4);
  f_sy_selindicator(kYear);
  // With a limit of 4, class 8 drops out and class 5 moves up: 11 pupils, 1 of them primary. The
  // upper primary repeaters become 2 + 4 = 6, now with C5_ReadB and without the 8 of class 8.
  EXPECT_EQ(cell(pupils), (Row{11, 1, 1, 1, 1, 6}));
  // These do not depend on the limit. Of the founding years, 2001 counts as recent and 2000 does
  // not.
  EXPECT_EQ(cell("TotSch, TotWDays, TotClass, ClsMajRep, SchL10Yr, SchNInspect, TotTch, Sch1Tch"),
            (Row{3, 200, 5, 2, 1, 1, 3, 1}));
  // The district's population of 70 is repeated in each of the block's 126 rows, not shared out
  // among them.
  EXPECT_EQ(value("Select Sum( TotPop ) From Palko_R_SelIndicator"), Value(126 * 70));
  expect_no_failure();
}

// The teachers count their serial numbers, the single-teacher schools their rows.
TEST_F(Bands, ASchoolWithTwoTeacherRowsIsNoSingleTeacherSchool) {
  // The second teacher has no serial number and is missing from TotTch, but the row still keeps
  // this school from counting as one with a single teacher.
  school().teacher().teacher({{"SlNo", kNull}});
  school().teacher();
  f_ts_sch_enr(kYear);
  f_sy_selindicator(kYear);
  EXPECT_EQ(row("Select TotTch, Sch1Tch From Palko_R_SelIndicator Where Cat = 1 And Mgt = 1 And RurUrb = 1"),
            (Row{2, 1}));
}

// The school without a management counts under 9.
TEST_F(Bands, ClassroomsBelowZeroAreCountedNowhere) {
  school().building({{"ClRooms", 4}}).teacher().teacher();
  school().building({{"ClRooms", 6}});
  school({.cat = 9}).building({{"ClRooms", -1}});
  school({.mgt = kNull}).building();
  f_ts_sch_enr(kYear);
  EXPECT_EQ(f_sy_sch_clrooms(kYear), 1);
  EXPECT_EQ(f_sy_sch_tch(kYear), 1);
  // The school with -1 classrooms is absent from report 1 but present in report 2, in Day6, as it
  // has no teachers. Four and six classrooms share band 5.
  EXPECT_EQ(rows("Select RepId, SeqId, Mgt, Day1, Day6 From Palko_R_Sch_Cat_Mgt_Rur Where Day1 + Day6 > 0"
                 " Order By RepId, SeqId, Mgt"),
            (Rows{{1, 1, 9, 1, 0}, {1, 5, 1, 2, 0}, {2, 1, 1, 1, 1}, {2, 1, 9, 1, 0}, {2, 3, 1, 1, 0}}));
  expect_no_failure();

  f_sch_bycls_nav(kYear);
  EXPECT_EQ(
      rows("Select MgtId, SeqId, Cat1, Cat9 From Palko_R_RepByMgtCat Where Cat1 + Cat9 > 0 Order By MgtId"),
      (Rows{{1, 5, 2, 0}, {9, 1, 1, 0}}));
  EXPECT_THAT(user.titles(), ElementsAre("Function - Schools by Number of Classrooms"));
}

TEST_F(Bands, AggregatesTakeEverySchoolOfTheBlockExceptByManagement) {
  school({.cat = 2})
      .master({{"SchRes_YN", 1}})
      .teacher({{"Cls_Taught", 3}})
      .teacher()
      .enrolment({{"C5_TotB", 1}, {"C8_TotG", 2}});
  // The unchanged school tells the builders apart: its 10 pupils are part of Pr_Students, 1 + 10 =
  // 11, but Mgt4_EnrB stays 0.
  school({.mgt = 4, .area = kNull}).set({{"CheckBit", 1}}).enrolment({{"C1_TotB", 10}});
  f_ts_state_aggr(kYear);
  f_ts_bed(kYear);
  f_ts_enrbymgt(kYear);
  EXPECT_EQ(row("Select RurSchool, Nr_RurUrb, GovtSchool, PvtSchool, ResiSchool, Pr_Schools, UPr_Schools,"
                " Pr_Teachers, Nr_Tch From Palko_R_StAgg"),
            (Row{1, 1, 1, 1, 1, 2, 1, 1, 1}));
  // Pr_Sections is null, not 0, because no school has section figures.
  EXPECT_EQ(
      row("Select Pr_Students, UPr_Students, Pr_Sections, Mgt1_EnrB, Mgt1_EnrG, Mgt4_EnrB From Palko_R_StAgg"),
      (Row{11, 2, kNull, 1, 2, 0}));
  expect_no_failure();
}

TEST_F(Bands, ASecondRowForABlockIsPutToTheUser) {
  school();
  // Two spellings of the district's name give two rows for one block. Answering yes lets the
  // builder go on without a flag; no stops it.
  school().set({{"DistName", "ANOTHER SPELLING"}});
  user.answer = kYes;
  f_ts_state_aggr(kYear);
  ASSERT_EQ(user.questions.size(), 1u);
  EXPECT_EQ(user.questions[0].title, "Test: Error in Inserting Block 270101");
  expect_no_failure();

  user.answer = kNo;
  f_ts_state_aggr(kYear);
  EXPECT_TRUE(user.stopped);
  EXPECT_EQ(host().flagerror, 1);
}

TEST_F(Bands, TeachersAreCountedByRoundedAgeEvenWithAQuoteInTheBlockCode) {
  // The quote would end a text literal early if the code were put into the SQL as it is.
  school({.block = "2701'1"})
      .teacher({{"Sex", 1}, {"Dob", DateTime{1993, 3, 31}}})  // 17 years and 6 months
      .teacher({{"Sex", 2}, {"Dob", DateTime{1993, 4, 1}}})
      .teacher({{"Sex", 2}, {"Dob", DateTime{2015, 1, 1}}})
      .teacher({{"Sex", kNull}});
  school({.block = "270102"});
  f_ts_sch_enr(kYear);
  EXPECT_EQ(f_ts_tchprof_byage(kYear), 1);
  // The age of 17 years and 6 months rounds up to 18, band 2, while a birth one day later stays at
  // 17, band 1. The birth in 2015 gives an age below zero and goes to band 7, as does the teacher
  // without a sex, who counts in Sex9.
  EXPECT_EQ(
      rows(
          "Select SeqId, Cat1M, Cat1F, Sex9 From Palko_R_TchProf Where Cat1M + Cat1F + Sex9 > 0 Order By SeqId"),
      (Rows{{1, 0, 1, 0}, {2, 1, 0, 0}, {7, 0, 1, 1}}));
  expect_no_failure();
}

}  // namespace
}  // namespace palko

// The figures that come from outside the school census: the population and the earlier copy of the card.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The copy is a table of its own, so its rows go in by census.insert and name their district in
// DistCd.
constexpr const char* kCopy = "DRC_05061_0607_copy";

// Starts from one school, a district row with 100 + 90 children aged 6 to 10 and 40 girls aged 11
// to 13, and the answer yes. With that answer f_p_ger first replaces the district rows by the sums
// of the block rows; a test that wants the rows read as they stand must set kNo.
struct Population : CardFigures {
  Population() {
    census.school();
    add("2701", 0, {{"Tot610B", 100}, {"Tot610G", 90}, {"Tot1113G", 40}});
    census.user.answer = kYes;
  }

  // Takes the fields by value, since the key columns are appended to them. Level 0 is a district
  // row and level 1 a block row.
  void add(const char* code, int level, Fields fields, const char* year = kYear) {
    fields.insert(fields.end(), {{"BVHCode", code}, {"Ac_Year", year}, {"CodeId", level}});
    census.insert("Palko_Population_All", fields);
  }

  // Runs f_p_ger and checks that a failed adding up leaves the old district row in place and still
  // read: 100 + 90 = 190 and 40. The titles are asserted first, because messages[0] would be out
  // of bounds if no message had come; a failed assertion leaves this helper only, not the test
  // that calls it.
  void expect_the_district_row_to_stay(const char* reason) {
    f_p_ger(kYear);
    ASSERT_THAT(census.user.titles(), ElementsAre("Test: Error in Inserting Population"));
    EXPECT_THAT(census.user.messages[0].text, HasSubstr(reason));
    EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{190, 40}));
    EXPECT_EQ(host().flagerror, std::nullopt);
  }
};

TEST_F(Population, BlocksAreAddedUpOnlyOnRequest) {
  // Neither block gives both sexes, so the sums must take a missing figure as 0: 10 + 20 = 30 for
  // the younger children and 5 + 0 = 5 for the older.
  add("270101", 1, {{"Tot610B", 10}, {"Tot1113B", 5}, {"Min_1113G", 2}});
  add("270102", 1, {{"Tot610G", 20}, {"Min_1113G", 1}});
  add("2799", 0, {{"Tot610B", 5}});
  add_row("2799");

  census.user.answer = kNo;
  f_p_ger(kYear);
  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{190, 40}));
  // Read without adding up, 5 boys and a missing number of girls make null, not 5.
  EXPECT_EQ(figures("Pop_GER_P", "2799"), Row{kNull});
  EXPECT_THAT(census.user.messages, IsEmpty());

  census.user.answer = kYes;
  f_p_ger(kYear);
  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{30, 5}));
  // Min_1113G is 2 + 1; SC610B, which neither block gives, is stored as 0 and not as null.
  EXPECT_EQ(census.row("Select Min_1113G, SC610B From Palko_Population_All Where CodeId = 0"), (Row{3, 0}));
  EXPECT_THAT(census.user.messages,
              ElementsAre(Message{
                  "Test: ", "Block Level Popoulation Data Successfully Aggregated at District Population"}));
}

// The two block rows of the argument year hold each figure's place in the table (1 to 24) and a hundred times
// as much; the year's old district row, a row of CodeId 2 and a block row of the other year hold 10000.
TEST_F(Population, EachFigureOfTheArgumentYearIsAddedUpAndRead) {
  add_row("2701", {}, kEarlierYear);
  // The last brace varies fastest, so places 1 to 4 are Tot610B, Tot610G, Tot1113B and Tot1113G.
  // The two card figures expected below rest on that order.
  const char* pattern = "{Tot,SC,ST,OBC,Gen,Min_}{610,1113}{B,G}";
  const Names columns = expand(pattern);
  Fields ones, hundreds;
  // Each column must come out as 101 times its place. Place 5 gives 5 + 500 = 505; counting one
  // block twice would give 510 or 1005, and a swapped column would show another place's number.
  for (size_t i = 0; i < columns.size(); ++i) {
    ones.emplace_back(columns[i], static_cast<int>(i + 1));
    hundreds.emplace_back(columns[i], static_cast<int>(100 * (i + 1)));
  }
  add("270101", 1, ones, kEarlierYear);
  add("270102", 1, hundreds, kEarlierYear);
  // The largest right sum is 24 + 2400 = 2424, so a figure taken from one of these three rows
  // would stand out at once.
  add("2701", 0, each(pattern, 10000), kEarlierYear);
  add("27010101", 2, each(pattern, 10000), kEarlierYear);
  add("270103", 1, each(pattern, 10000));

  f_p_ger(kEarlierYear);

  EXPECT_EQ(census.row("Select " + listed(columns) +
                       " From Palko_Population_All Where Ac_Year = '2009-10' And CodeId = 0"),
            (Row{101,  202,  303,  404,  505,  606,  707,  808,  909,  1010, 1111, 1212,
                 1313, 1414, 1515, 1616, 1717, 1818, 1919, 2020, 2121, 2222, 2323, 2424}));
  // 101 + 202 children aged 6 to 10, and 303 + 404 aged 11 to 13.
  EXPECT_EQ(figures("Pop_GER_{P,UP}", "2701", kEarlierYear), (Row{303, 707}));
  // The other year keeps its card row unfilled and its district row unsummed, although it has a
  // block row with 10000 in every column.
  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{kNull, kNull}));
  EXPECT_EQ(census.row("Select Tot610B, Tot610G, Tot1113G From Palko_Population_All"
                       " Where Ac_Year = '2010-11' And CodeId = 0"),
            (Row{100, 90, 40}));
}

// The fixture's own population row is a district row, so there is nothing to add up.
TEST_F(Population, DistrictRowsStayWhenThereAreNoBlocks) { expect_the_district_row_to_stay("no block"); }

TEST_F(Population, DistrictRowsStayWhenTheInsertFails) {
  add("270101", 1, {{"Tot610B", 10}});
  // The trigger has to come after the block row, as it refuses every insert into this table, the
  // test's own included. Its text is what the message must contain.
  census.native(
      "Create Trigger refusal Before Insert On Palko_Population_All Begin Select Raise( Abort, 'full' ); End");
  expect_the_district_row_to_stay("full");
}

TEST_F(Population, DistrictRowsStayWhenTheDeleteFails) {
  add("270101", 1, {{"Tot610B", 10}});
  // The old district row holds 190 younger children and the block 10, so the figure tells which of
  // them was read after the refused delete.
  census.native(
      "Create Trigger refusal Before Delete On Palko_Population_All Begin Select Raise( Abort, 'kept' ); End");
  expect_the_district_row_to_stay("kept");
}

TEST_F(Population, ARefusedUpdateStopsTheFunction) {
  // With the answer no there is no adding up, so the one title expected is that of the card's
  // update. Unlike a failed adding up, after which the figures are still filled, this failure
  // stops the function.
  census.user.answer = kNo;
  refuse_updates_of("2701");

  f_p_ger(kYear);

  EXPECT_THAT(census.user.titles(), ElementsAre("Test: Error in  update Temp_Pop"));
  EXPECT_TRUE(census.user.stopped);
  EXPECT_THAT(census.user.pointers, IsEmpty());
}

// District names match whatever their case and outer blanks, and two districts of the same name
// both take the figures. Blanks around the stage are dropped too. The census rows carry no year,
// and the earlier year's card row stays null.
TEST_F(Card, TheCensusTableMatchesDistrictsByName) {
  add_row("2701", {{"DistName", " Pune "}});
  add_row("2801", {{"DistName", "pune"}});
  add_row("2701", {{"DistName", "PUNE"}}, kEarlierYear);
  for (const auto& [stage, people] : {std::pair{" P", 500}, {"UP ", 300}, {"S", 7}}) {
    census.insert("CENSUS_0506", {{"DistN", "PUNe  "}, {"Stage", stage}, {"Pop", people}});
  }
  // A name that no district has is passed over without a message.
  census.insert("CENSUS_0506", {{"DistN", "NOWHERE"}, {"Stage", "P"}, {"Pop", 9}});

  f_pop_ger_transfer();

  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{500, 300}));
  EXPECT_EQ(figures("Pop_GER_{P,UP}", "2801"), (Row{500, 300}));
  EXPECT_EQ(figures("Pop_GER_P", "2701", kEarlierYear), Row{kNull});
  EXPECT_THAT(census.user.messages, IsEmpty());
}

// Each district has figures of its own for the two stages; every stage beside them, the small letters
// included, has one too, and none is written.
TEST_F(Card, EachStageOfTheCensusTableGoesToItsOwnColumnAndDistrict) {
  add_row("2701", {{"DistName", "PUNE"}});
  add_row("2702", {{"DistName", "SATARA"}});
  // The 7 stands there before the transfer. NASHIK has no row of stage P or UP, so it must keep
  // the 7, and its other figure must stay null rather than become 0.
  add_row("2703", {{"DistName", "NASHIK"}, {"Pop_GER_UP", 7}});
  // Outer blanks are dropped from a stage, but case counts, unlike in the district's name. " P "
  // is P, while "P UP", "PP" and "UPP" would slip in if the stage were matched by a part of it.
  const struct {
    const char* district;
    const char* stage;
    int people;
  } rows[] = {
      {"PUNE", "P", 510},   {"PUNE", "UP", 320}, {"SATARA", " P ", 640}, {"SATARA", "UP  ", 250},
      {"NASHIK", "p", 1},   {"NASHIK", "up", 2}, {"NASHIK", "U", 3},     {"NASHIK", "PP", 4},
      {"NASHIK", "UPP", 5}, {"NASHIK", "S", 6},  {"NASHIK", "P UP", 8},
  };
  for (const auto& [district, stage, people] : rows)
    census.insert("CENSUS_0506", {{"DistN", district}, {"Stage", stage}, {"Pop", people}});

  f_pop_ger_transfer();

  EXPECT_EQ(figures("Pop_GER_{P,UP}"), (Row{510, 320}));
  EXPECT_EQ(figures("Pop_GER_{P,UP}", "2702"), (Row{640, 250}));
  EXPECT_EQ(figures("Pop_GER_{P,UP}", "2703"), (Row{kNull, 7}));
  EXPECT_THAT(census.user.messages, IsEmpty());
}

TEST_F(CardFigures, TwoDistrictsTakeTheCopysEnrolmentOneYearBack) {
  add_row("2723");
  // One code has a trailing blank and must still find the card row 2723. District 2701 is in the
  // copy too, yet its card row is not filled.
  for (const char* district : {"2701", "2723 "}) {
    // 16777217 is 2^24 + 1, the first whole number that single precision cannot hold; it would
    // come back as 16777216.
    census.insert(kCopy,
                  {{"DistCd", district}, {"Enr_CY_C1", 16777217}, {"Enr_PY1_C1", 110}, {"Enr_PY3_C8", 90}});
  }

  f_old_transfer();

  // CY goes to PY1, PY1 to PY2 and PY3 to PY4. Enr_PY3_C1 would come from the copy's Enr_PY2_C1,
  // which is missing, and so is 0.
  EXPECT_EQ(figures("Enr_PY{1..3}_C1 Enr_PY4_C8", "2723"), (Row{16777217, 110, 0, 90}));
  EXPECT_EQ(figures("Enr_PY1_C1"), Row{kNull});
}

// The copy's year y (the current one 1, then three earlier) holds 100 × y + the class, and each of its two
// districts adds its own thousands.
TEST_F(CardFigures, EachClassOfTheCopyGoesOneYearBack) {
  add_row("2722");
  add_row("2723");
  // The order fixes the numbers: CY is y = 1 and lands in PY1. Class 1 of 2722 then gives 1000 +
  // 100 + 1 = 1101, and class 8 of its PY3 gives 1000 + 400 + 8 = 1408 in PY4.
  const Names years = {"CY", "PY1", "PY2", "PY3"};
  for (const auto& [district, thousands] : {std::pair{"2722", 1000}, {"2723", 2000}, {"2701", 3000}}) {
    Fields copy = {{"DistCd", district}};
    for (int y = 1; y <= 4; ++y) {
      for (int j = 1; j <= 8; ++j)
        copy.emplace_back("Enr_" + years[y - 1] + "_C" + std::to_string(j), thousands + 100 * y + j);
    }
    census.insert(kCopy, copy);
  }

  f_old_transfer();

  EXPECT_EQ(figures("Enr_PY1_C{1..8}", "2722"), (Row{1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108}));
  EXPECT_EQ(figures("Enr_PY2_C{1..8}", "2722"), (Row{1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208}));
  EXPECT_EQ(figures("Enr_PY3_C{1..8}", "2722"), (Row{1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308}));
  EXPECT_EQ(figures("Enr_PY4_C{1..8}", "2722"), (Row{1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408}));
  EXPECT_EQ(figures("Enr_PY{1..4}_C{1,8}", "2723"), (Row{2101, 2108, 2201, 2208, 2301, 2308, 2401, 2408}));
  EXPECT_EQ(figures("Enr_PY1_C1 Enr_PY4_C8"), (Row{kNull, kNull}));
}

// Every source of the ratios has a figure of its own: 300 and 150 of 200 children, 180 and 90 of 400.
TEST_F(CardFigures, EachRatioOfLastYearReadsItsOwnPupilsAndPopulation) {
  // NERP_CY and NERUP_CY are divided by the population like the other two, so they are numbers of
  // pupils here and not ratios.
  census.insert(kCopy, {{"DistCd", "2701"},
                        {"Enr_P_0506", 300},
                        {"NERP_CY", 150},
                        {"Pop_GER_P", 200},
                        {"Enr_UP_0506", 180},
                        {"NERUP_CY", 90},
                        {"Pop_GER_UP", 400}});

  f_old_transfer_gerner();

  EXPECT_EQ(figures("GERP_PY1 NERP_PY1 GERUP_PY1 NERUP_PY1"), (Row{150, 75, 45, 22.5}));
}

TEST_F(CardFigures, LastYearsRatiosSurviveAPopulationOf0) {
  add_row("2702");
  add_row("2703", each("GERP_PY1", 5));
  const char* pupils = "Enr_{P,UP}_0506 NER{P,UP}_CY";
  // A population of 0 gives the ratio 0 instead of a failed division; the other stage still gets
  // 520 of 1040, which is 50.
  census.insert(kCopy, each(pupils, 520, {{"DistCd", "2701"}, {"Pop_GER_P", 0}, {"Pop_GER_UP", 1040}}));
  // 520 of 500 is 104. The GER keeps it, while the NER is held at 100. The missing Pop_GER_UP
  // gives 0, as a population of 0 does.
  census.insert(kCopy, each(pupils, 520, {{"DistCd", "2702"}, {"Pop_GER_P", 500}}));

  f_old_transfer_gerner();

  const char* ratios = "{GER,NER}P_PY1 {GER,NER}UP_PY1";
  EXPECT_EQ(figures(ratios), (Row{0, 0, 50, 50}));
  EXPECT_EQ(figures(ratios, "2702"), (Row{104, 100, 0, 0}));
  // District 2703 has no row in the copy, and its old 5 is overwritten with 0. The parentheses
  // make four zeros; braces would make the row 4, 0.
  EXPECT_EQ(figures(ratios, "2703"), Row(4, 0));
  EXPECT_EQ(host().flagerror, std::nullopt);
}

TEST_F(CardFigures, LastYearsRatiosKeepEveryDigit) {
  // 16777217 of 3 is 559240566.67 per cent, rounded to two places. Pupils held in single precision
  // would give 559240533.33.
  census.insert(kCopy, {{"DistCd", "2701"}, {"Enr_P_0506", 16777217}, {"NERP_CY", 2}, {"Pop_GER_P", 3}});

  f_old_transfer_gerner();

  EXPECT_EQ(figures("{GER,NER}P_PY1"), (Row{559240566.67, 66.67}));
}

}  // namespace
}  // namespace palko

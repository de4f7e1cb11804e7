/*
 * Runs `f_update` over small hand-made tables and reads back which names and codes it changed.
 * Each test puts rows that should change beside near neighbours that should not, from another
 * state or another year, so a filter that is too wide shows as clearly as one that is too narrow.
 */
#include "trendcalc/clean_up.h"

#include "tests/support/census.h"

namespace palko {
namespace {

TEST(CleanUp, NamesChangeInOneYearAndShortCodesInAllButOnlyInTheState) {
  Census census;
  // Short codes that begin with 27 come back filled out, "2701  " as 270101 and "27" as 270101001,
  // even in the earlier year. "01", "28" and null stay as they are.
  census.school({.year = "2009-10"}).set({{"SchName", " old "}, {"BlkCd", "2701  "}, {"VilCd", kNull}});
  census.school().set({{"SchName", " new school "}, {"BlkCd", "01"}, {"VilCd", "27"}});
  census.school({.block = "280101"}).set({{"SchName", "other"}, {"BlkCd", "28"}, {"VilCd", "28"}});
  f_update(kYear);
  EXPECT_EQ(census.rows("Select SchName, BlkCd, VilCd From Palko_KeyVar Order By Ac_Year, SchCd"),
            (std::vector<Row>{
                {" old ", "270101", kNull}, {"NEW SCHOOL", "01", "270101001"}, {"other", "28", "28"}}));
  EXPECT_FALSE(host().flagerror);
}

TEST(CleanUp, NamesOfTheGeographyChangeOnlyInTheStateAndTheCycleOnlyInTheYear) {
  Census census;
  census.insert("Palko_District", {{"DistCd", "2701"}, {"DistName", " north "}, {"StatName", "State"}});
  census.insert("Palko_District", {{"DistCd", "2801"}, {"DistName", " south "}, {"StatName", kNull}});
  // Both cycle rows are of state 27, so only the year tells them apart.
  census.insert("Palko_Cycle", {{"Ac_Year", kYear}, {"StatCd", "27"}, {"StatName", "state "}});
  census.insert("Palko_Cycle", {{"Ac_Year", "2009-10"}, {"StatCd", "27"}, {"StatName", "state "}});
  census.insert("Palko_School", {{"SchCd", "27010100101"}, {"SchName", "a b"}});
  census.insert("Palko_School", {{"SchCd", "28010100101"}, {"SchName", "a b"}});
  f_update(kYear);
  EXPECT_EQ(census.rows("Select DistName, StatName From Palko_District Order By DistCd"),
            (std::vector<Row>{{"NORTH", "STATE"}, {" south ", kNull}}));
  EXPECT_EQ(census.rows("Select StatName From Palko_Cycle Order By Ac_Year"),
            (std::vector<Row>{{"state "}, {"STATE"}}));
  EXPECT_EQ(census.rows("Select SchName From Palko_School Order By SchCd"),
            (std::vector<Row>{{"A B"}, {"a b"}}));
  EXPECT_FALSE(host().flagerror);
}

}  // namespace
}  // namespace palko

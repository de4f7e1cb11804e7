#include "trendcalc/clean_up.h"

#include "tests/support/census.h"

namespace palko {
namespace {

TEST(CleanUp, NamesChangeInOneYearAndShortCodesInAllButOnlyInTheState) {
  Census census;
  census.school({.year = "2009-10"}).set({{"SchName", " old "}, {"BlkCd", "2701  "}, {"VilCd", kNull}});
  census.school().set({{"SchName", " new school "}, {"BlkCd", "01"}, {"VilCd", "27"}});
  census.school({.block = "280101"}).set({{"SchName", "other"}, {"BlkCd", "28"}, {"VilCd", "28"}});
  f_update(kYear);
  EXPECT_EQ(census.rows("Select SchName, BlkCd, VilCd From Palko_KeyVar Order By Ac_Year, SchCd"),
            (std::vector<Row>{
                {" old ", "270101", kNull}, {"NEW SCHOOL", "01", "270101001"}, {"other", "28", "28"}}));
  EXPECT_FALSE(host().flagerror);
}

}  // namespace
}  // namespace palko

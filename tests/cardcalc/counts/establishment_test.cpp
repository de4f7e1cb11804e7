/*
 * Fills a Census with a few schools and compares the first row of reports that count schools by
 * class. The expected figures follow the order of the expanded column list, so the braces give
 * total, total1994, rural, rural1994 and so on.
 */
#include "tests/support/census.h"

namespace palko {
namespace {

TEST(Establishment, CountsFrom1994AndTakesAMissingAreaAsNoResponse) {
  Census census;
  census.school().master({{"EstdYear", 1994}}).summary({{"Enr_B", 10}}).building({{"BldStatus", 5}});
  census.school().master({{"EstdYear", 1993}}).summary({{"Enr_G", 5}}).building({{"BldStatus", 5}});
  census.school({.area = kNull}).master({{"EstdYear", 2000}}).summary().building({{"BldStatus", 5}});
  // Its master row has no EstdYear, so it enters the total but not the 1994 columns, where 1994
  // and 2000 make 2 of 4.
  census.school({.area = 2}).master().summary().building();
  census.school({.status = 1}).master({{"EstdYear", 2000}}).summary().building();
  EXPECT_EQ(
      census.first_row("cardcalc", "dw_rep_schbyestd1994bldg_dst", 3,
                       "{total,rural,urban,noresponse}{,1994}_schools rural1994bldg_schools totenrol1to8"),
      "4 2 2 1 1 0 1 1 1 15");
}

TEST(CatalogueCounts, CountEachSchoolInItsOwnDistrictAndClass) {
  Census census;
  census.school({.mgt = 3}).building({{"BldPucca", 2}});
  census.school({.mgt = 50}).building({{"BldPucca", 1}, {"BldTent", 1}});
  census.school({.cat = 9, .mgt = 99}).building();
  // This school lies in another district; counted in the first row, it would raise totsch to 4.
  census.school({.block = "270201"}).building({{"BldTent", 1}});
  EXPECT_EQ(
      census.first_row("catalogview", "dw_rep_schbybuildingtype_dst", 4, "pucca tent nobld noresp totsch"),
      "1 0 1 1 3");
  EXPECT_EQ(census.first_row("catalogview", "dw_rep_schbymgt_dst", 2, "cat3 catoth tot_cat"), "1 1 3");
  EXPECT_EQ(census.first_row("catalogview", "dw_rep_schbycatmgt_dst", 2, "cat1_mgt123 catnoresp tot_cat"),
            "1 1 3");
}

}  // namespace
}  // namespace palko

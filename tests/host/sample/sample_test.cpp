/*
 * Fills a fresh in-memory database with a generated census for each call of sample_of, then checks
 * it by selects alone: equal seeds must give equal teachers, and the per-school summary must add
 * up to the tables it condenses.
 */
#include "host/sample/sample.h"

#include <gtest/gtest.h>

#include "host/schema/schema.h"
#include "host/statements.h"
#include "platform/db/database_file.h"
#include "tests/support/recording_host.h"

namespace palko {
namespace {

std::unique_ptr<Connection> sample_of(unsigned seed) {
  auto db = create_database(":memory:");
  create_schema(*db);
  fill_sample(*db, {.schools = 400, .years = 2, .seed = seed}, {});
  return db;
}

TEST(Sample, DependsOnItsSeedAlone) {
  const auto teachers = [](unsigned seed) {
    // The temporary connection lives until the full expression ends, so it is still open while the
    // rows are read. The sort matters because the results are compared row by row.
    return select_rows(*sample_of(seed),
                       "Select SchCd, Dob From Palko_Teacher Order By Ac_Year, SchCd, SlNo");
  };
  EXPECT_TRUE(teachers(1) == teachers(1));
  EXPECT_FALSE(teachers(1) == teachers(2));
}

TEST(Sample, HasTheSchoolsAskedForAndSummariesThatMatchTheirSources) {
  const auto db = sample_of(1);
  const auto rows = [&](const char* select) { return select_rows(*db, select); };
  // The sample spans two years, so the count is held to one of them.
  EXPECT_EQ(
      rows("Select Count( * ), Count( Distinct DistCd ) From Palko_KeyVar Where Ac_Year = '2010-11'").at(0),
      (Row{400, 24}));
  EXPECT_EQ(rows("Select Sum( Tch_M + Tch_F + Tch_NR ) From Palko_R_AnaRepByMCR"),
            rows("Select Count( * ) From Palko_Teacher"));
  EXPECT_EQ(rows("Select Sum( EnrUPr_G ) From Palko_R_AnaRepByMCR"),
            rows("Select Sum( C6_TotG + C7_TotG + C8_TotG ) From Palko_TotEnrolment"));
  EXPECT_EQ(rows("Select Sum( Tot_Cls ) From Palko_R_AnaRepByMCR"),
            rows("Select Sum( ClGood + ClMinor + ClMajor ) From Palko_BldEqp"));
}

}  // namespace
}  // namespace palko

// Fills that read the same rows share one read of them. That read is only quicker: when it fails, a function
// tells what its fills' own reads and writes tell, and nothing more.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> fetch_titles(const std::vector<std::string>& cursors) {
  std::vector<std::string> titles;
  for (const std::string& cursor : cursors) titles.push_back("Test: Error in  Fetching " + cursor);
  return titles;
}

TEST_F(CardFigures, AMissingTableIsToldOnceByEachFillThatReadsIt) {
  const struct {
    void (*function)();
    const char* table;
    std::vector<std::string> cursors;
  } cases[] = {
      {f_classroom,
       "Palko_BldEqp",
       {"Classroom", "BldType", "BldPPucca", "BldKuchha", "BldTTent", "BldMulti", "NoBld"}},
      {f_keydata, "Palko_TotEnrolment", {"GovtEnr", "PvtEnr", "GovtEnrR", "PvtEnrR"}},
      {f_teacher_caste,
       "Palko_Teacher",
       {"Tch_Caste", "PTch_Caste", "PTch_Caste_SC", "PTch_Caste_ST", "Tch_Trnd"}},
  };
  census.school({.mgt = 1}).teacher({{"Sex", 1}});
  census.school({.mgt = 4}).teacher({{"Sex", 1}});
  for (const auto& [function, table, cursors] : cases) {
    SCOPED_TRACE(table);
    census.native(std::string("Alter Table ") + table + " Rename To Hidden");
    census.user.messages.clear();
    host().flagerror.reset();

    function();

    EXPECT_THAT(census.user.titles(), ElementsAreArray(fetch_titles(cursors)));
    EXPECT_THAT(census.db().take_unreported_failures(), IsEmpty());
    EXPECT_EQ(host().flagerror, 1);
    census.native(std::string("Alter Table Hidden Rename To ") + table);
  }
}

// Two private schools whose pupils add up past the largest whole number: the shared read of the pupils fails,
// and then only the private schools' own reads.
TEST_F(CardFigures, AnOverflowInOneFamilyFailsOnlyThatFamilysFills) {
  const auto pupils = [](const Value& boys) { return each("C{1..8}_Tot{B,G}", 0, {{"C1_TotB", boys}}); };
  census.school({.mgt = 1}).enrolment(pupils(7)).teacher({{"Sex", 1}});
  for (int school = 0; school < 2; ++school) {
    census.school({.mgt = 4}).enrolment(pupils(5'000'000'000'000'000'000)).teacher({{"Sex", 1}});
  }

  f_keydata();

  EXPECT_THAT(census.user.titles(), ElementsAreArray(fetch_titles({"PvtEnr", "PvtEnrR"})));
  for (const Message& message : census.user.messages) EXPECT_THAT(message.text, HasSubstr("overflow"));
  EXPECT_THAT(census.db().take_unreported_failures(), IsEmpty());
  EXPECT_EQ(figures("SchGovt1 SchPvt1 Enr_Govt1 Enr_R_Govt1 Tch_Govt1 Tch_Pvt1"), (Row{1, 2, 7, 7, 1, 2}));
  // The rural figures are set to 0 before the first fill.
  EXPECT_EQ(figures("Enr_Pvt1 Enr_R_Pvt1"), (Row{kNull, 0}));
}

}  // namespace
}  // namespace palko

/*
 * Runs small reports against a census database and compares the school codes they return with
 * those that five known summary rows should give. The fixture writes the rows, codes() wraps a
 * Where clause in a one-column report and retrieves it on the census's connection, and the sort
 * test builds two-column reports of its own because it needs a sort key. GoogleTest makes a new
 * fixture for each test, so one test can drop a table without the next noticing.
 */
#include "tests/support/census.h"

#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Schools of category 1 to 3 and of category 10, of managements 1, 2, 5 and one without a management.
class Retrieval : public testing::Test {
 protected:
  // school() has to come first in each chain: summary() copies category and management from the
  // row that school() registered.
  Retrieval() {
    census.school({.cat = 1, .mgt = 1, .code = "27010100101"}).summary();
    census.school({.cat = 2, .mgt = 2, .code = "27010100102"}).summary();
    census.school({.cat = 3, .mgt = 5, .code = "27010100103"}).summary();
    census.school({.cat = 10, .mgt = 1, .code = "27010100104"}).summary();
    census.school({.cat = 1, .mgt = kNull, .code = "27010100105"}).summary();
  }

  // The school codes that the statement selects, in their order.
  std::vector<std::string> codes(const std::string& where, const std::vector<Argument>& arguments,
                                 std::vector<ArgumentValue> values) {
    Report report({.name = "schools",
                   .columns = {{"schcd", "schcd", ColumnType::Text, 12}},
                   .arguments = arguments,
                   .statement = "Select SchCd From Palko_R_AnaRepByMCR Where " + where + " Order By SchCd"});
    report.retrieve(census.db(), std::move(values));
    std::vector<std::string> found;
    // A code has 11 characters, so substr(8) keeps the last three: "27010100101" becomes "101".
    for (const Row& row : report.rows()) found.push_back(row[0].text().substr(8));
    return found;
  }

  Census census;
};

// A row without a sort value goes where the database's own ORDER BY puts it: last in ascending order.
TEST_F(Retrieval, SortsANullWhereTheDatabaseDoes) {
  // The statement's own order stays visible through the sort key, since it decides between equal
  // keys.
  const auto codes_of = [&](std::string order, std::vector<SortKey> sort) {
    Report report(
        {.name = "schools",
         .columns = {{"schcd", "schcd", ColumnType::Text, 12}, {"schmgt", "schmgt", ColumnType::Number}},
         .statement = "Select SchCd, SchMgt From Palko_R_AnaRepByMCR Order By " + order,
         .sort = std::move(sort)});
    report.retrieve(census.db(), {});
    std::vector<std::string> found;
    for (const Row& row : report.rows()) found.push_back(row[0].text().substr(9));
    return found;
  };
  // Schools 01 and 04 share management 1 and keep their SchCd order in both directions. Only the
  // managements turn round: 1, 1, 2, 5, null becomes null, 5, 2, 1, 1.
  EXPECT_THAT(codes_of("SchCd", {{"schmgt"}}), ElementsAre("01", "04", "02", "03", "05"));
  EXPECT_THAT(codes_of("SchCd", {{"schmgt", true}}), ElementsAre("05", "03", "02", "01", "04"));
  // With an empty sort the rows stay as the database ordered them, which makes the database itself
  // the yardstick here.
  EXPECT_EQ(codes_of("SchCd", {{"schmgt"}}), codes_of("SchMgt, SchCd", {}));
  EXPECT_EQ(codes_of("SchCd", {{"schmgt", true}}), codes_of("SchMgt Desc, SchCd", {}));
}

TEST_F(Retrieval, ANumberListIsBoundValueByValueAndAnEmptyOrNullOneMatchesNothing) {
  const std::vector<Argument> arguments = {{"TYear"}, {"TMgt", ArgumentType::NumberList}};
  const std::string where = "Ac_Year = :TYear And SchMgt In ( :TMgt )";
  // Managements 1 and 5 belong to 101, 104 and 103. School 105 has none, and a null is never in a
  // list.
  EXPECT_THAT(codes(where, arguments, {Value(kYear), NumberList{1, 5}}), ElementsAre("101", "103", "104"));
  EXPECT_THAT(codes(where, arguments, {Value(kYear), NumberList{2}}), ElementsAre("102"));
  EXPECT_THAT(codes(where, arguments, {Value(kYear), NumberList{}}), IsEmpty());
  EXPECT_THAT(codes(where, arguments, {Value(kYear), kNull}), IsEmpty());
  // A list with a thousand values is still bound, not pasted.
  NumberList many(1000, 7);
  // No school has management 7, so 102 is found only if the last of the thousand values is bound
  // too.
  many.back() = 2;
  EXPECT_THAT(codes(where, arguments, {Value(kYear), many}), ElementsAre("102"));
}

TEST_F(Retrieval, ANullArgumentMatchesEveryCodeThatIsThereAndAGivenOneExactlyItsOwn) {
  const std::vector<Argument> arguments = {{"TCat", ArgumentType::Number}, {"TMgt", ArgumentType::Number}};
  // A null argument turns into the pattern '%', which matches anything but a null. That is why
  // 105, without a management, is missing even when both arguments are null.
  const std::string where = "SchCat Like Nvl( :TCat, '%' ) And SchMgt Like Nvl( :TMgt, '%' )";
  EXPECT_THAT(codes(where, arguments, {1, kNull}), ElementsAre("101"));  // not 10
  // The same statement on the same connection, now with all categories.
  EXPECT_THAT(codes(where, arguments, {kNull, kNull}), ElementsAre("101", "102", "103", "104"));
  EXPECT_THAT(codes(where, arguments, {1, 1}), ElementsAre("101"));
  EXPECT_THAT(codes(where, arguments, {10, kNull}), ElementsAre("104"));
  // One argument bound in two places takes the same value in both.
  EXPECT_THAT(codes("SchCat = :TCat And SchMgt = :TCat And SchMgt <> :TMgt", arguments, {1, 5}),
              ElementsAre("101"));
}

TEST_F(Retrieval, RefusesWrongArgumentsAndStatementsWithTheCauseAndLeavesNoRows) {
  const std::vector<Argument> arguments = {{"TCat", ArgumentType::Number}};
  const std::string where = "SchCat = :TCat";
  // Returns the error's text, or "no error" when the retrieval succeeds, so an unexpected success
  // fails the substring checks below.
  const auto refusal = [&](const std::string& statement, std::vector<ArgumentValue> values) {
    try {
      codes(statement, arguments, std::move(values));
    } catch (const Error& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_THAT(refusal(where, {"1"}), testing::HasSubstr("TCat must be a number"));
  EXPECT_THAT(refusal(where, {1, 2}), testing::HasSubstr("wrong number of arguments"));
  EXPECT_THAT(refusal("SchCat = :TCat And Nonesuch = 1", {1}), testing::HasSubstr("Nonesuch"));
  // The script runs over a second connection to the same file, and the report's next retrieval
  // then finds the table gone.
  census.native("Drop Table Palko_R_AnaRepByMCR");
  EXPECT_THAT(refusal(where, {1}), testing::HasSubstr("Palko_R_AnaRepByMCR"));
}

}  // namespace
}  // namespace palko::report

/*
 * Exercises a connection's statements, cursors and transactions, and then the database file
 * itself, against the small tables that the fixture builds afresh for each test. A statement goes
 * in through the connection, and the test looks at its result, at the status and error text it
 * leaves, and at the list of unreported failures. Where the file's own rules or locks matter, a
 * second connection to the same file writes, installs a trigger or holds a lock. The order of
 * calls inside a test matters, since a commit, a refusal or a reopened connection changes what the
 * next call finds.
 */
#include <fstream>

#include "tests/platform/db/small_database.h"

namespace palko {
namespace {

using Statements = SmallDatabase;
using DatabaseFile = SmallDatabase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kAddArea = "Insert Into Area ( Code ) Values ( :1 )";
const std::string kAreas = "Select Code From Area Order By 1";

TEST_F(Statements, CursorKeepsTheRowsOfItsOpen) {
  Cursor first = db->declare_cursor(kAreas), second = db->declare_cursor(kAreas);
  ASSERT_TRUE(db->open_cursor(first));
  // Removes 2702 and 2703 between the two openings, so the first cursor must still give three rows
  // and the second only one.
  db->execute_delete("Delete From Area Where Code > '2701'");
  EXPECT_EQ(db->rows_touched(), 2);
  ASSERT_TRUE(db->open_cursor(second));
  // With the table gone, neither cursor could fetch from it any more; both have to hold their rows
  // from the moment they were opened.
  run("Drop Table Area");
  EXPECT_EQ(rest_of(first), "2701;2702;2703");
  EXPECT_EQ(rest_of(second), "2701");
  EXPECT_EQ(db->sql_error_text, "");
}

TEST_F(Statements, LongResultsComeBackWhole) {
  sqlite::run_script(outsider().get(),
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                     "INSERT INTO Site (Code, Kind, Funds) SELECT 'n' || i, i, -i / 4.0 FROM n");
  // The condition on 'n' leaves out the fixture's own rows, whose codes begin with 27. The
  // products reach 3e12, past 32 bits, and quarters are exact in binary, so whole rows can be
  // compared with ==.
  Cursor cursor = db->declare_cursor(
      "Select Code, Kind * 100000000, Funds, Opened From Site Where Code > 'n' Order By Kind");
  db->open_cursor(cursor);
  int i = 0;
  for (Row row; db->fetch_cursor(cursor, row);) {
    ++i;
    ASSERT_EQ(row, (Row{"n" + std::to_string(i), i * 1e8, -i / 4.0, kNull}));
  }
  EXPECT_EQ(i, 30000);
}

TEST_F(Statements, DeclarationChecksSyntaxAndLeavesTheStatus) {
  // Set beforehand to a value that a declaration would overwrite if it touched the status.
  db->sql_status = Connection::kNoRow;
  EXPECT_THAT(db->declare_cursor("Select From").declaration_error(), HasSubstr("syntax error"));
  Cursor cursor = db->declare_cursor("Select 1 From Later");
  EXPECT_EQ(cursor.declaration_error(), "");
  EXPECT_EQ(db->sql_status, Connection::kNoRow);

  // Names are looked up when the cursor opens, not when it is declared: the same cursor fails here
  // and opens below, once the view exists.
  EXPECT_FALSE(db->open_cursor(cursor));
  EXPECT_EQ(rest_of(cursor), "failed: no such table or view: Later");
  db->failure_reported();
  EXPECT_FALSE(db->has_unreported_failures());
  run("Create View Later As Select Code From Area");
  EXPECT_TRUE(db->open_cursor(cursor));
}

TEST_F(Statements, SelectIntoNeedsExactlyOneRow) {
  // The 7 must survive both refusals. No row is an ordinary outcome and isn't remembered, while
  // three rows for one target count as a failure.
  Row targets = {7};
  EXPECT_FALSE(db->select_into("Select Kind From Site Where Kind > 5", {}, targets));
  EXPECT_FALSE(db->has_unreported_failures());
  EXPECT_FALSE(db->select_into("Select Kind From Site", {}, targets));
  EXPECT_TRUE(db->has_unreported_failures());
  EXPECT_EQ(targets, Row{7});
}

TEST_F(Statements, OneTextServesInputsOfAnyKind) {
  const std::string above_nine = "Select Count(*) From Dual Where :1 > '9'";
  // The input's kind decides the comparison: the number 10 is above '9', the text "10" sorts below
  // it. Alternating them shows that one kind's meaning isn't carried over to the next call.
  expect_answers(above_nine, {{"", "0", {kNull}}, {"", "1", {10}}, {"", "0", {"10"}}, {"", "1", {10}}});
  // A NULL is untyped, whatever came before it: it never makes the '%' a number.
  const std::string any_code = "Select Count(*) From Site Where Kind Like Nvl( :1, '%' )";
  // With '%' the count is 2, not 3, because the site whose Kind is null matches no pattern.
  expect_answers(any_code, {{"", "1", {1}}, {"", "2", {kNull}}, {"", "1", {2}}, {"", "2", {""}}});
}

TEST_F(Statements, FailureUndoesOnlyItselfAndIsRemembered) {
  db->execute_insert(kAddArea, {"2704"});
  EXPECT_FALSE(db->execute_update("Update Site Set Funds = 8 / ( Kind - 2 )"));
  // Asking for the wrong refusal leaves the division by zero on the list, whereas the matching
  // question below takes the duplicate key off it.
  EXPECT_FALSE(db->expect_refusal(Refusal::DuplicateKey));
  EXPECT_FALSE(db->execute_insert(kAddArea, {"2704"}));
  EXPECT_TRUE(db->expect_refusal(Refusal::DuplicateKey));
  EXPECT_TRUE(db->commit_transaction());
  // The site of Kind 1 could have been set to -8 before Kind 2 divided by zero; the sum of 0.1 and
  // 0.2 shows that no row kept a change.
  EXPECT_EQ(answer("Select Sum( Funds ) From Site"), "0.3");
  EXPECT_EQ(answer(kAreas), "2701;2702;2703;2704");
  EXPECT_THAT(db->take_unreported_failures(), ElementsAre("division by zero"));
}

TEST_F(Statements, ViewStatementCommitsEvenWhenRefused) {
  db->execute_insert(kAddArea, {"2704"});
  EXPECT_FALSE(db->execute_immediate("drop view Absent"));
  EXPECT_TRUE(db->expect_refusal(Refusal::NoSuchObject));
  db->execute_insert(kAddArea, {"2705"});
  // Closes the connection without a commit. 2704 survives because the refused Drop View had
  // already committed it, and 2705 is lost.
  db.reset();
  db = open_database(file);
  EXPECT_EQ(answer(kAreas), "2701;2702;2703;2704");
}

TEST_F(Statements, RollbackSegmentMustComeFirst) {
  const std::string use = "SET TRANSACTION USE ROLLBACK SEGMENT NXR01 ";
  EXPECT_TRUE(db->execute_immediate(use));
  // The first use already began the transaction, so the same statement is no longer its first. A
  // commit makes room for it again.
  EXPECT_FALSE(db->execute_immediate(use));
  db->commit_transaction();
  db->execute_insert(kAddArea, {"2704"});
  EXPECT_FALSE(db->execute_immediate(use));
  EXPECT_TRUE(db->expect_refusal(Refusal::NotFirstInTransaction));
  db->commit_transaction();
  EXPECT_TRUE(db->execute_immediate(use));
}

TEST_F(Statements, CommitFailsAfterTheWholeTransactionWasLost) {
  sqlite::run_script(outsider().get(),
                     "CREATE TRIGGER t BEFORE DELETE ON Site BEGIN SELECT RAISE(ROLLBACK, 'full'); END");
  // The trigger's ROLLBACK takes this row away together with the failed delete. The commit must
  // then fail rather than pass for success, and 2705, inserted after the loss, is dropped too.
  db->execute_insert(kAddArea, {"2704"});
  EXPECT_FALSE(db->execute_delete("Delete From Site"));
  db->execute_insert(kAddArea, {"2705"});
  EXPECT_FALSE(db->commit_transaction());
  EXPECT_EQ(answer(kAreas), "2701;2702;2703");
  EXPECT_TRUE(db->commit_transaction());
}

TEST_F(DatabaseFile, OtherProgramsCanWriteOnlyValuesOfTheRightKind) {
  // The index makes the other connection's insert compute Substr as well. Its number 270301 must
  // be found as text and its '3' added as a number, 3 + 1.5.
  run("Create Index Site_Area On Site ( Substr( Code, 1, 4 ), Substr( Code, 5, 2 ) )");
  const auto other = outsider();
  sqlite::run_script(other.get(), "INSERT INTO Site VALUES (270301, '3', 1.5, '2010-09-30')");
  EXPECT_EQ(answer("Select Kind + Funds From Site Where Substr( Code, 1, 4 ) = '2703'"), "4.5");
  for (const std::string setting :
       {"Site SET Kind = ''", "Site SET Funds = 'x'", "Site SET Opened = '2010-02-30'",
        "Site SET Opened = 2010", "Area SET Name = ''"}) {
    EXPECT_THAT([&] { sqlite::run_script(other.get(), "UPDATE " + setting); },
                ThrowsMessage<DatabaseError>(HasSubstr("must be")))
        << setting;
  }
}

TEST_F(DatabaseFile, RefusesWhatIsNotOursOrNotThere) {
  std::ofstream(folder / "empty.db").close();
  std::ofstream(folder / "letter.db") << std::string(200, 'x');
  std::filesystem::copy_file(file, folder / "cut.db");
  std::filesystem::resize_file(folder / "cut.db", 20000);
  const auto other = outsider();
  // The lock lasts as long as this connection, which has to outlive the loop for small.db to be
  // reported as locked.
  sqlite::run_script(other.get(), "BEGIN EXCLUSIVE");
  for (const auto& [name, reason] :
       std::vector<std::pair<std::string, std::string>>{{"absent.db", "no such file"},
                                                        {"empty.db", "not a Palko database"},
                                                        {"letter.db", "not a database"},
                                                        {"cut.db", "malformed"},
                                                        {"small.db", "locked"}}) {
    const auto path = folder / name;
    EXPECT_THAT([&] { open_database(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
  // A failed opening must not leave a new, empty file behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "absent.db"));
  EXPECT_THAT([&] { create_database(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("already exists")));
}

}  // namespace
}  // namespace palko

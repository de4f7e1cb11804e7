// A database of two small tables, and its answers as text: "1,a;2,null" is two rows of two values.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/db/database_file.h"
#include "platform/db/sqlite/handles.h"
#include "platform/runtime/text.h"
#include "tests/support/recording_host.h"
#include "tests/support/scratch_folder.h"

namespace palko {

// Builds a new database file for each test, so a test may drop tables, lock the file or close the
// connection without affecting another.
struct SmallDatabase : testing::Test {
  struct Case {
    std::string statement, expected;
    // The default lets a case without inputs be written as two strings.
    Row inputs{};
  };

  SmallDatabase() {
    for (
        const char* statement : {
            "Create Table Area ( Code Varchar2(4) Not Null, Name Varchar2(20), Primary Key ( Code ) )",
            "Create Table Site ( Code Varchar2(6) Not Null, Kind Number(1) Default 9, Funds Number(12,2), Opened Date, Primary Key ( Code ) )",
            "Insert Into Area Values ( '2701', 'North' )",
            "Insert Into Area Values ( '2702', 'south' )",
            "Insert Into Area Values ( '2703', '' )",
            "Insert Into Site Values ( '270101', 1, 0.1, To_Date( '15-03-1993', 'DD-MM-YYYY' ) )",
            "Insert Into Site Values ( '270102', 2, 0.2, Null )",
            "Insert Into Site Values ( '270201', Null, Null, Null )",
        }) {
      run(statement);
    }
    // Ends the fixture's own transaction: other connections can see the rows, and a rollback in a
    // test can't take them away.
    db->commit_transaction();
  }

  void run(const std::string& statement) {
    // A failed ASSERT returns from this function only; the caller goes on with its next statement.
    ASSERT_TRUE(db->execute_immediate(statement)) << statement << ": " << db->sql_error_text;
  }

  std::string rest_of(Cursor& cursor) {
    std::vector<std::string> rows;
    for (Row row; db->fetch_cursor(cursor, row);) {
      std::vector<std::string> values;
      for (const Value& value : row) values.push_back(value.is_null() ? "null" : value.to_string());
      rows.push_back(join(values, ","));
    }
    // The loop ends both at the last row and at a failure, and only the status tells them apart. A
    // failure replaces the rows read so far, and a result without rows is an empty string.
    return db->sql_status == Connection::kNoRow ? join(rows, ";") : "failed: " + db->sql_error_text;
  }

  std::string answer(const std::string& select, const Row& inputs = {}) {
    Cursor cursor = db->declare_cursor(select);
    // The result is left unchecked because a failed opening shows up in rest_of as its error text.
    db->open_cursor(cursor, inputs);
    return rest_of(cursor);
  }

  // Each statement stands in the place of the "$".
  void expect_answers(const std::string& form, const std::vector<Case>& cases) {
    for (const auto& [statement, expected, inputs] : cases) {
      EXPECT_EQ(answer(replace_all(form, "$", statement), inputs), expected) << statement;
    }
  }

  // Another program's connection to the file.
  sqlite::Database outsider() const { return sqlite::open(file); }

  // These three stay in this order: each is initialised from the one before, and in reverse the
  // connection closes before the folder goes.
  ScratchFolder folder;
  std::filesystem::path file = folder / "small.db";
  std::unique_ptr<Connection> db = create_database(file);
};

}  // namespace palko

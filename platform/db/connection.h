// The host's connection: statements in the database server's dialect, one transaction, and the status of
// the last statement.
//
// No operation throws, rolls back, retries or shows anything. Each returns whether `sql_status` is 0
// afterwards. Every placeholder (":1", ":TYear") takes the next input in text order, whatever its name. A
// statement's text is translated once for each pattern of kinds of its inputs (a NULL being untyped) and
// prepared once for each translation, however often it runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/file_identity.h"
#include "platform/runtime/host.h"
#include "platform/runtime/value.h"

namespace palko {

class Driver;

// A declared SELECT. Once open it yields the rows as of its open, whatever is written or committed later.
class Cursor {
 public:
  Cursor(Cursor&&) noexcept;
  Cursor& operator=(Cursor&&) noexcept;
  ~Cursor();

  // Why the statement can't be parsed; empty when the cursor can be used. A missing table shows at the open.
  const std::string& declaration_error() const;

 private:
  friend class Connection;
  struct State;
  explicit Cursor(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// The kinds of failure that a caller may expect.
enum class Refusal { DuplicateKey, NoSuchObject, NotFirstInTransaction, Other };

class Connection {
 public:
  static constexpr long kOk = 0;
  static constexpr long kNoRow = 100;
  static constexpr long kFailed = -1;

  explicit Connection(std::unique_ptr<Driver> driver);
  // Rolls back what is uncommitted.
  ~Connection();

  long sql_status = kOk;
  // The database's message; empty after success and after a fetch that finds no row.
  std::string sql_error_text;

  // Runs nothing and leaves the status alone.
  Cursor declare_cursor(std::string_view select);
  bool open_cursor(Cursor& cursor, const Row& inputs = {});
  // `targets` becomes the next row, or stays as it was. After a failed open the text keeps that cause.
  bool fetch_cursor(Cursor& cursor, Row& targets);
  void close_cursor(Cursor& cursor);

  // A failed statement undoes only itself. Touching no row is a success.
  bool execute_insert(std::string_view statement, const Row& inputs = {});
  bool execute_update(std::string_view statement, const Row& inputs = {});
  bool execute_delete(std::string_view statement, const Row& inputs = {});
  // The rows that the last of those three touched.
  long long rows_touched() const;
  // `targets` stays as it was when no row comes.
  bool select_into(std::string_view select, const Row& inputs, Row& targets);
  // The rollback-segment statement, or one that makes or drops a table, index or view (and so commits).
  bool execute_immediate(std::string_view statement);
  bool commit_transaction();
  // Undoes everything since the last commit.
  void rollback_transaction();

  // Every real failure (not "no row") is remembered until it is accounted for, so none is lost in silence.
  //
  // The failure behind the present status, if any, has been shown to the user. For a fetch after a failed
  // open that is the open's failure.
  void failure_reported();
  // Whether the present status is a failure of this kind, which then counts as accounted for.
  bool expect_refusal(Refusal kind);
  bool has_unreported_failures() const;
  // Their distinct texts, in order; they are then forgotten.
  std::vector<std::string> take_unreported_failures();

  // The database's file, as it was opened (`Driver::file`).
  std::optional<FileIdentity> database_file() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The host's `tran_orcl`; runtime error 502 when it is null.
inline Connection& connection() { return required(host().tran_orcl, "tran_orcl"); }

}  // namespace palko

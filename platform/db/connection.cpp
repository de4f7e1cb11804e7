/*
 * Runs statements through a driver and turns every outcome, exceptions included, into a status, a
 * text and a list of failures still to be shown. Nearly every operation goes through `attempt`,
 * which sets the status and remembers what failed. The failure behind the present status and its
 * entry in that list are one shared object, and `failure_reported` relies on this to strike out
 * the right one. A cursor keeps the failure of its open, so that later fetches can repeat it.
 */
#include "platform/db/connection.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/db/driver.h"

namespace palko {
namespace {

using Failure = std::shared_ptr<const DatabaseError>;

// Lets the table of statements be searched without a copy of the text.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

}  // namespace

struct Cursor::State {
  std::string select;
  std::string declaration_error;
  std::unique_ptr<RowSource> rows;  // null unless the cursor is open
  Failure failed_open;
};

Cursor::Cursor(std::unique_ptr<State> state) : state_(std::move(state)) {}
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

const std::string& Cursor::declaration_error() const { return state_->declaration_error; }

struct Connection::State {
  Connection& connection;
  std::unique_ptr<Driver> driver;
  // Keyed by the statement's text as the caller wrote it.
  std::unordered_map<std::string, std::unique_ptr<PreparedStatement>, TextHash, std::equal_to<>> statements;
  long long rows_touched = 0;
  // Null after a success and after a fetch without a row.
  Failure present;
  std::vector<Failure> unreported;

  PreparedStatement& prepared(std::string_view text) {
    // If `prepare` throws, nothing is stored, and the next use of the same text tries again.
    auto found = statements.find(text);
    if (found == statements.end()) found = statements.emplace(text, driver->prepare(text)).first;
    return *found->second;
  }

  bool set_status(long status, Failure failure = nullptr) {
    present = std::move(failure);
    connection.sql_status = status;
    connection.sql_error_text = present ? present->what() : "";
    return status == kOk;
  }

  // Takes the status that `work` returns, or the failure that it throws.
  template <class Work>
  bool attempt(Work work) {
    try {
      // The old status stands until `work` has returned, since only then is the new one set.
      return set_status(work());
    } catch (const DatabaseError& error) {
      unreported.push_back(std::make_shared<DatabaseError>(error));
    } catch (const std::exception& error) {
      unreported.push_back(std::make_shared<DatabaseError>(error.what()));
    }
    return set_status(kFailed, unreported.back());
  }

  bool write(std::string_view statement, const Row& inputs) {
    // Zeroed first, so a write that fails doesn't show the count of an earlier one.
    rows_touched = 0;
    return attempt([&] {
      rows_touched = prepared(statement).execute(inputs);
      return kOk;
    });
  }
};

Connection::Connection(std::unique_ptr<Driver> driver) : state_(new State{*this, std::move(driver)}) {}
Connection::~Connection() = default;

Cursor Connection::declare_cursor(std::string_view select) {
  auto cursor = std::make_unique<Cursor::State>();
  cursor->select = select;
  // A failure here goes into the cursor alone: neither the status nor the unreported failures see
  // it.
  try {
    state_->prepared(select);
  } catch (const std::exception& error) {
    cursor->declaration_error = error.what();
  }
  return Cursor(std::move(cursor));
}

bool Connection::open_cursor(Cursor& cursor, const Row& inputs) {
  Cursor::State& opened = *cursor.state_;
  // Dropped before the attempt, so a failed reopening can't leave the rows of the earlier one to
  // be fetched.
  opened.rows.reset();
  state_->attempt([&] {
    opened.rows = state_->prepared(opened.select).query(inputs);
    return kOk;
  });
  // Null after a successful open, which also clears the failure of an earlier one.
  opened.failed_open = state_->present;
  return sql_status == kOk;
}

bool Connection::fetch_cursor(Cursor& cursor, Row& targets) {
  Cursor::State& fetched = *cursor.state_;
  // Set without `attempt`, which would add a second entry. A failure already reported at the open
  // thus stays settled, however many fetches follow.
  if (fetched.failed_open) return state_->set_status(kFailed, fetched.failed_open);
  return state_->attempt([&] {
    if (!fetched.rows) throw DatabaseError("the cursor is not open");
    return fetched.rows->next(targets) ? kOk : kNoRow;
  });
}

void Connection::close_cursor(Cursor& cursor) {
  // Closing clears the status but not the unreported failures, so one that must be settled through
  // the status has to be settled before this.
  cursor.state_->rows.reset();
  cursor.state_->failed_open.reset();
  state_->set_status(kOk);
}

bool Connection::execute_insert(std::string_view statement, const Row& inputs) {
  return state_->write(statement, inputs);
}

bool Connection::execute_update(std::string_view statement, const Row& inputs) {
  return state_->write(statement, inputs);
}

bool Connection::execute_delete(std::string_view statement, const Row& inputs) {
  return state_->write(statement, inputs);
}

long long Connection::rows_touched() const { return state_->rows_touched; }

bool Connection::select_into(std::string_view select, const Row& inputs, Row& targets) {
  return state_->attempt([&] {
    const auto rows = state_->prepared(select).query(inputs);
    Row row;
    if (!rows->next(row)) return kNoRow;
    // The second read proves that the row is the only one; `targets` is assigned after it, so two
    // rows leave it unchanged.
    if (rows->next(row)) throw DatabaseError("a single-row select returns more than one row");
    targets = std::move(row);
    return kOk;
  });
}

bool Connection::execute_immediate(std::string_view statement) {
  return state_->attempt([&] {
    // Prepared anew each time and not kept among the statements.
    state_->driver->prepare(statement)->execute({});
    return kOk;
  });
}

bool Connection::commit_transaction() {
  return state_->attempt([&] {
    state_->driver->commit();
    return kOk;
  });
}

void Connection::rollback_transaction() {
  state_->attempt([&] {
    state_->driver->rollback();
    return kOk;
  });
}

void Connection::failure_reported() {
  // `sql_status` is public and may be set to 0 from outside while `present` still holds an old
  // failure, so both are tested.
  if (sql_status == kOk || !state_->present) return;
  std::vector<Failure>& failures = state_->unreported;
  // Compares pointers, not texts, so an equal message from another statement stays. With failures
  // a, b, c and b present, `found.base()` points at c and `prev` steps back to b. A second call
  // finds nothing and changes nothing.
  const auto found = std::find(failures.rbegin(), failures.rend(), state_->present);
  if (found != failures.rend()) failures.erase(std::prev(found.base()));
}

bool Connection::expect_refusal(Refusal kind) {
  // A failure of another kind stays unreported, for the host to show.
  if (sql_status == kOk || !state_->present || state_->present->refusal != kind) return false;
  failure_reported();
  return true;
}

bool Connection::has_unreported_failures() const { return !state_->unreported.empty(); }

std::optional<FileIdentity> Connection::database_file() const { return state_->driver->file(); }

std::vector<std::string> Connection::take_unreported_failures() {
  std::vector<std::string> texts;
  // These views point into the failures' own texts, so the list is cleared only after the loop.
  // Failures A, B, A give A, B.
  std::unordered_set<std::string_view> seen;
  for (const Failure& failure : state_->unreported) {
    if (seen.insert(failure->what()).second) texts.emplace_back(failure->what());
  }
  state_->unreported.clear();
  return texts;
}

}  // namespace palko

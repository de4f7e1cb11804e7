#include "platform/db/sqlite/transaction.h"

namespace palko::sqlite {

Transaction::Transaction(sqlite3* database) : database_(database) {
  sqlite3_busy_timeout(database_, kWaitMilliseconds);
}

void Transaction::write(const std::function<void()>& statement) {
  note_loss();
  const bool first = !is_open();
  if (first) run_waiting_once("BEGIN IMMEDIATE");
  try {
    statement();
  } catch (const std::exception&) {
    // There is nothing to keep, so don't hold the lock.
    if (first && is_open()) run_script(database_, "ROLLBACK");
    throw;
  }
  begun_ = has_writes_ = true;
}

void Transaction::use_rollback_segment() {
  if (begun_)
    throw DatabaseError("SET TRANSACTION must be the first statement of a transaction",
                        Refusal::NotFirstInTransaction);
  begun_ = true;
}

void Transaction::commit() {
  note_loss();
  if (lost_writes_) {
    rollback();
    throw DatabaseError("the transaction was rolled back after an earlier failure");
  }
  if (is_open()) run_waiting_once("COMMIT");
  begun_ = has_writes_ = false;
}

void Transaction::rollback() {
  if (is_open()) run_script(database_, "ROLLBACK");
  begun_ = has_writes_ = lost_writes_ = false;
}

void Transaction::note_loss() { lost_writes_ = lost_writes_ || (has_writes_ && !is_open()); }

// A caller that goes on after a failure must not sit out the same lock again for each of its rows.
void Transaction::run_waiting_once(const std::string& statement) {
  try {
    run_script(database_, statement);
  } catch (const DatabaseError&) {
    if (sqlite3_errcode(database_) == SQLITE_BUSY) sqlite3_busy_timeout(database_, 0);
    throw;
  }
  sqlite3_busy_timeout(database_, kWaitMilliseconds);
}

}  // namespace palko::sqlite

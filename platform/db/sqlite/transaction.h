// The server's transaction on SQLite: it begins with the first write, and a failed statement leaves it alive.
#pragma once

#include <functional>

#include "platform/db/sqlite/handles.h"

namespace palko::sqlite {

class Transaction {
 public:
  // How long a statement waits for another process's lock.
  static constexpr int kWaitMilliseconds = 2000;

  explicit Transaction(sqlite3* database);

  // Runs a write inside the transaction.
  void write(const std::function<void()>& statement);
  // The rollback-segment statement, which must be the first of its transaction.
  void use_rollback_segment();

  // After some failures (a full disk, say) SQLite undoes the whole transaction. The commit then undoes the
  // later writes as well, and fails.
  void commit();
  void rollback();

 private:
  bool is_open() const { return sqlite3_get_autocommit(database_) == 0; }
  void note_loss();
  void run_waiting_once(const std::string& statement);

  sqlite3* database_;
  bool begun_ = false;
  bool has_writes_ = false;
  bool lost_writes_ = false;
};

}  // namespace palko::sqlite

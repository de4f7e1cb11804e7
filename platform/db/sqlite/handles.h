// SQLite's database and statement, owned, with failures thrown as `DatabaseError`.
#pragma once

#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/driver.h"
#include "platform/runtime/file_identity.h"

namespace palko::sqlite {

struct Release {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Database = std::unique_ptr<sqlite3, Release>;
using Compiled = std::unique_ptr<sqlite3_stmt, Release>;

// Opens a file that exists, without reading it yet. `opened`, when given, becomes the file that SQLite holds
// open, as its descriptor has it; it stays empty for a database in memory.
Database open(const std::string& file, std::optional<FileIdentity>* opened = nullptr);
Compiled compile(sqlite3* database, const std::string& sql);
void run_script(sqlite3* database, const std::string& script);

// Whether a row came.
bool step(sqlite3_stmt* statement);
// Counts from 1. An empty text is NULL, as on the server. A text must outlive the statement's run.
void bind(sqlite3_stmt* statement, int place, const Value& value);
std::string_view text_of(sqlite3_value* value);

// Whole numbers always go to SQLite as integers, so that they read as "1" and never as "1.0".
inline bool is_whole(double number) {
  return std::abs(number) < 1e18 && number == static_cast<double>(static_cast<long long>(number));
}

}  // namespace palko::sqlite

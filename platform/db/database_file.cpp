#include "platform/db/database_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/db/sqlite/sqlite_driver.h"
#include "platform/db/sqlite/transaction.h"

namespace palko {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x50414c4b;  // "PALK"

// An absolute path can't be taken for one of SQLite's special names.
sqlite::Database open_file(const fs::path& file) { return sqlite::open(fs::absolute(file)); }

std::unique_ptr<Connection> connect(sqlite::Database database) {
  return std::make_unique<Connection>(sqlite::make_driver(std::move(database)));
}

std::unique_ptr<Connection> mark_and_connect(sqlite::Database database) {
  // Large pages keep the widest rows in one piece. A file that is still being made has nothing to lose in a
  // power cut, so its connection doesn't wait for the disk.
  sqlite::run_script(database.get(),
                     "PRAGMA page_size = 16384; PRAGMA synchronous = OFF; PRAGMA application_id = " +
                         std::to_string(kApplicationId));
  return connect(std::move(database));
}

bool is_ours(sqlite3* database) {
  const sqlite::Compiled mark = sqlite::compile(database, "SELECT application_id FROM pragma_application_id");
  return sqlite::step(mark.get()) && sqlite3_column_int(mark.get(), 0) == kApplicationId;
}

}  // namespace

std::unique_ptr<Connection> create_database(const fs::path& file) {
  if (file == ":memory:") return mark_and_connect(sqlite::open(file));
  const std::string cannot = "cannot create " + file.string() + ": ";
  std::FILE* made = std::fopen(file.c_str(), "wx");
  if (!made)
    throw std::runtime_error(cannot + (errno == EEXIST ? "it already exists" : std::strerror(errno)));
  std::fclose(made);
  try {
    return mark_and_connect(open_file(file));
  } catch (const DatabaseError& error) {
    std::error_code ignored;
    fs::remove(file, ignored);
    throw std::runtime_error(cannot + error.what());
  }
}

std::unique_ptr<Connection> open_database(const fs::path& file) {
  try {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) throw DatabaseError("no such file");
    sqlite::Database database = open_file(file);
    sqlite3_busy_timeout(database.get(), sqlite::Transaction::kWaitMilliseconds);
    if (!is_ours(database.get())) throw DatabaseError("it is not a Palko database");
    return connect(std::move(database));
  } catch (const DatabaseError& error) {
    throw std::runtime_error("cannot open " + file.string() + ": " + error.what());
  }
}

}  // namespace palko

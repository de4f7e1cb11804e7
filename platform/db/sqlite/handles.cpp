/*
 * Gives the rest of the driver SQLite's calls with failures as exceptions: `fail` builds the
 * exception from the error that the connection last recorded, so it has to run before another call
 * on that connection. `open` also reports the file that SQLite really opened, through a hook in
 * the default VFS that writes to a thread's `noted` pointer.
 */
#include "platform/db/sqlite/handles.h"

namespace palko::sqlite {
namespace {

[[noreturn]] void fail(sqlite3* database) {
  // A NOT NULL or CHECK failure has the same primary code as a duplicate key; only the extended
  // code tells them apart.
  const int code = sqlite3_extended_errcode(database);
  const std::string text = sqlite3_errmsg(database);
  if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
    throw DatabaseError(text, Refusal::DuplicateKey);
  // SQLite reports a missing table with its general error code, so the message has to decide.
  throw DatabaseError(text, text.starts_with("no such table") ? Refusal::NoSuchObject : Refusal::Other);
}

void check(sqlite3* database, int result) {
  if (result != SQLITE_OK) fail(database);
}

// SQLite opens its files through a system call that it lets its user replace. While a database is being
// opened, the replacement notes the file of each descriptor that it opens: the last is the database's own,
// as SQLite opens a file again where it was given a descriptor below 3, which it doesn't use.
using OpenCall = int (*)(const char* path, int flags, int mode);
OpenCall system_open = nullptr;
// Null except while `open` runs, so journals and other files opened later leave no trace. Each
// thread has its own, so two opens at once don't mix.
thread_local std::optional<FileIdentity>* noted = nullptr;

int noting_open(const char* path, int flags, int mode) {
  const int descriptor = system_open(path, flags, mode);
  if (noted && descriptor >= 0) *noted = identity_of(descriptor);
  return descriptor;
}

void note_opened_files() {
  // The static's initializer runs once, even with several threads. A second replacement would
  // fetch `noting_open` as the system's call, and it would then call itself without end.
  static const bool replaced = [] {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    system_open = reinterpret_cast<OpenCall>(files->xGetSystemCall(files, "open"));
    return system_open && files->xSetSystemCall(
                              files, "open", reinterpret_cast<sqlite3_syscall_ptr>(noting_open)) == SQLITE_OK;
  }();
  (void)replaced;
}

}  // namespace

Database open(const std::string& file, std::optional<FileIdentity>* opened) {
  note_opened_files();
  sqlite3* handle = nullptr;
  noted = opened;
  const int result =
      sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  noted = nullptr;
  // SQLite usually hands out a connection even when opening fails. It is owned before `check`
  // throws, so it gets closed.
  Database database(handle);
  check(handle, result);
  return database;
}

Compiled compile(sqlite3* database, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  check(database, sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr));
  return Compiled(statement);
}

void run_script(sqlite3* database, const std::string& script) {
  check(database, sqlite3_exec(database, script.c_str(), nullptr, nullptr, nullptr));
}

bool step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) fail(sqlite3_db_handle(statement));
  return result == SQLITE_ROW;
}

void bind(sqlite3_stmt* statement, int place, const Value& value) {
  int result = SQLITE_OK;
  if (value.is_number()) {
    const double number = value.number();
    if (!std::isfinite(number)) throw DatabaseError("numeric overflow");
    result = is_whole(number) ? sqlite3_bind_int64(statement, place, static_cast<long long>(number))
                              : sqlite3_bind_double(statement, place, number);
  } else if (value.is_text() && !value.text().empty()) {
    result = sqlite3_bind_text64(statement, place, value.text().data(), value.text().size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
  } else if (value.is_date()) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so this string need not outlive
    // it, unlike the one bound above.
    result = sqlite3_bind_text(statement, place, value.date().iso().c_str(), -1, SQLITE_TRANSIENT);
  } else {
    result = sqlite3_bind_null(statement, place);
  }
  if (result != SQLITE_OK) fail(sqlite3_db_handle(statement));
}

std::string_view text_of(sqlite3_value* value) {
  // The text must be asked for before its size: the first call may turn a number into text, which
  // changes the count of bytes. The view points into the value and ends with it.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

}  // namespace palko::sqlite

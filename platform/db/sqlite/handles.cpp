#include "platform/db/sqlite/handles.h"

namespace palko::sqlite {
namespace {

[[noreturn]] void fail(sqlite3* database) {
  const int code = sqlite3_extended_errcode(database);
  const std::string text = sqlite3_errmsg(database);
  if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
    throw DatabaseError(text, Refusal::DuplicateKey);
  throw DatabaseError(text, text.starts_with("no such table") ? Refusal::NoSuchObject : Refusal::Other);
}

void check(sqlite3* database, int result) {
  if (result != SQLITE_OK) fail(database);
}

}  // namespace

Database open(const std::string& file) {
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database database(opened);
  check(opened, result);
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
    result = sqlite3_bind_text(statement, place, value.date().iso().c_str(), -1, SQLITE_TRANSIENT);
  } else {
    result = sqlite3_bind_null(statement, place);
  }
  if (result != SQLITE_OK) fail(sqlite3_db_handle(statement));
}

std::string_view text_of(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

}  // namespace palko::sqlite

/*
 * Runs the whole text with one sqlite3_exec call, whose callback adds a line per row, so the rows
 * of several SELECTs follow one another in one list.
 */
#include "tests/support/native_lines.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace palko {

std::vector<std::string> native_lines(const std::filesystem::path& file, const std::string& statements) {
  sqlite3* handle = nullptr;
  // Without SQLITE_OPEN_CREATE, a missing file is an error and not a new, empty database.
  const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
  // Owned before the result is checked, since a failed open usually leaves a handle too, which
  // must be closed and holds the error text.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owner(handle, sqlite3_close);
  std::vector<std::string> lines;
  const auto take = [](void* into, int count, char** values, char**) {
    std::string line;
    for (int i = 0; i < count; ++i) line += (i ? "|" : "") + std::string(values[i] ? values[i] : "null");
    static_cast<std::vector<std::string>*>(into)->push_back(line);
    return 0;
  };
  if (opened != SQLITE_OK || sqlite3_exec(handle, statements.c_str(), take, &lines, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(handle) + (": " + statements));
  }
  return lines;
}

}  // namespace palko

// The "palko_" functions, which translated statements call where SQLite's own would give another answer
// than the server's.
#pragma once

#include <sqlite3.h>

#include "platform/runtime/value.h"

namespace palko::sqlite {

// `today` completes a date that lacks its month or year. It must outlive the database's statements.
void add_server_functions(sqlite3* database, DateTime& today);

}  // namespace palko::sqlite

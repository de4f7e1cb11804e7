// The tables of a census database. They are kept beside this file as SQL files by subject, in the server's
// dialect with one liberty: a line of a table may declare several columns of one type, as patterns that
// `expand` spells out ("C{1..8}_Tot{B,G} Number(5),").
#pragma once

#include "platform/db/connection.h"

namespace palko {

// Makes every table and index in an empty database. Throws std::runtime_error when a statement is refused.
void create_schema(Connection& db);

}  // namespace palko

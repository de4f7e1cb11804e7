// All the rows of a query, read at once and packed, so that nothing written later can change them.
//
// Each value is a number in groups of 7 bits, lowest first, whose low two bits say what it is:
//
//   0               NULL
//   n << 2 | 1      the whole number n, not negative: a small count takes one byte
//   2               any other number; its 8 bytes follow
//   n << 2 | 3      a text or a date; its n bytes follow
#pragma once

#include <memory>
#include <vector>

#include "platform/db/dialect/types.h"
#include "platform/db/sqlite/handles.h"

namespace palko::sqlite {

// Runs the statement to its end. Memory is given back as the rows are read.
std::unique_ptr<RowSource> take_snapshot(sqlite3_stmt* statement, const std::vector<dialect::Kind>& kinds);

}  // namespace palko::sqlite

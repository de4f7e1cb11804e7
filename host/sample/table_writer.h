// Appends rows to one table.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/db/connection.h"

namespace palko {

class TableWriter {
 public:
  // `columns` are patterns for `expand`.
  TableWriter(Connection& db, std::string_view table, std::string_view columns);

  // Takes a value for each column; throws std::runtime_error when the row is refused. Doesn't commit.
  void add(const Row& row);
  // The same, for a row that is given in pieces.
  void add_joined(std::initializer_list<Row> pieces);

 private:
  Connection& db_;
  std::string insert_;
};

}  // namespace palko

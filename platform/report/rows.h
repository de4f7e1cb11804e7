// The rows of a report in their shown order, and where their groups begin.
#pragma once

#include <utility>
#include <vector>

#include "platform/report/model.h"
#include "platform/runtime/value.h"

namespace palko::report {

class Rows {
 public:
  // Refuses a sort or group key that is no result column.
  explicit Rows(const Definition& definition);

  const std::vector<Row>& all() const { return rows_; }
  // Null beyond the last row.
  const Value& value(size_t row, size_t column) const {
    return row < rows_.size() ? rows_[row][column] : kNull;
  }
  // The outermost group level (from 1) that begins at this row; one past the deepest when none does.
  size_t break_level(size_t row) const;
  // The first row and the end of the group of that level round this row. Level 0 is all rows.
  std::pair<size_t, size_t> range(size_t level, size_t row) const;

  void append(Row row);
  void assign(std::vector<Row> rows);
  // Leaves none.
  std::vector<Row> take();
  // By the sort list. Nulls come last in ascending order, texts go by their bytes, and equal rows keep their
  // order.
  void sort();

 private:
  struct Key {
    size_t column;
    bool descending;
  };

  std::vector<Key> sort_keys_;
  std::vector<size_t> group_keys_;
  std::vector<Row> rows_;
  std::vector<std::vector<size_t>> group_starts_;  // for each level, its groups' first rows
};

}  // namespace palko::report

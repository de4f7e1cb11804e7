/*
 * Keeps rows in order and records where the groups of each level begin. The constructor turns key
 * names into column positions; rows then enter through `append`, which compares each with the one
 * before it and extends `group_starts_`. `assign`, and `sort` when there are sort keys, empty both
 * and append everything again, so the starts keep fitting the rows. Grouping looks at neighbours
 * alone: a key value that returns later begins a new group.
 */
#include "platform/report/rows.h"

#include <algorithm>
#include <compare>

#include "platform/report/contents.h"

namespace palko::report {
namespace {

size_t key_column(const Definition& definition, const std::string& name) {
  const auto column = position_of(definition.columns, name);
  if (!column) throw Error("the sort or group key " + name + " is no result column");
  return *column;
}

// The values of one column are all of its type, or null. Null is the greatest value, as in the database's
// own ORDER BY, so one order holds wherever rows are sorted.
std::partial_ordering compare(const Value& a, const Value& b) {
  if (a.is_text() && b.is_text()) return a.text() <=> b.text();
  if (a.is_number() && b.is_number()) return a.number() <=> b.number();
  if (a.is_date() && b.is_date()) return a.date() <=> b.date();
  return a.is_null() <=> b.is_null();
}

}  // namespace

Rows::Rows(const Definition& definition) : group_starts_(definition.groups.size()) {
  for (const SortKey& key : definition.sort) {
    sort_keys_.push_back({key_column(definition, key.column), key.descending});
  }
  for (const Group& group : definition.groups) group_keys_.push_back(key_column(definition, group.key));
}

size_t Rows::break_level(size_t row) const {
  if (row == 0 || row >= rows_.size()) return 1;
  const auto changes = [&](size_t column) { return rows_[row][column] != rows_[row - 1][column]; };
  // The first key that differs decides. With the keys region and city, a new region gives 1, a new
  // city in the same region gives 2, and no change gives 3.
  return std::ranges::find_if(group_keys_, changes) - group_keys_.begin() + 1;
}

std::pair<size_t, size_t> Rows::range(size_t level, size_t row) const {
  if (level == 0 || rows_.empty()) return {0, rows_.size()};
  const std::vector<size_t>& starts = group_starts_[level - 1];
  // Row 0 begins a group at every level, so `starts` opens with 0 and `prev` is valid. With the
  // starts 0, 3, 7 and 10 rows, row 4 gives {3, 7} and row 8 gives {7, 10}.
  const auto next = std::ranges::upper_bound(starts, row);
  return {*std::prev(next), next == starts.end() ? rows_.size() : *next};
}

void Rows::append(Row row) {
  const size_t at = rows_.size();
  rows_.push_back(std::move(row));
  // The row must already be in `rows_`, where `break_level` compares it. A break at one level
  // begins a group at all deeper levels too.
  for (size_t level = break_level(at); level <= group_starts_.size(); ++level) {
    group_starts_[level - 1].push_back(at);
  }
}

void Rows::assign(std::vector<Row> rows) {
  take();
  rows_.reserve(rows.size());
  for (Row& row : rows) append(std::move(row));
}

std::vector<Row> Rows::take() {
  for (auto& starts : group_starts_) starts.clear();
  return std::exchange(rows_, {});
}

void Rows::sort() {
  if (sort_keys_.empty()) return;
  std::vector<Row> rows = take();
  std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) {
    for (const auto& [column, descending] : sort_keys_) {
      const std::partial_ordering order = compare(a[column], b[column]);
      if (std::is_neq(order)) return descending ? std::is_gt(order) : std::is_lt(order);
    }
    return false;
  });
  assign(std::move(rows));
}

}  // namespace palko::report

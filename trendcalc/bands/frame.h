// What the builders share, beside the delete pass: their start and end, the skeleton copy and the band
// update.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/db/cursor_pass.h"
#include "platform/runtime/names.h"
#include "trendcalc/changes.h"

namespace palko {

enum class PointerAtEnd { Normal, StaysBusy };

// Runs a builder's passes under the busy pointer. Gives 1, or 0 when a check stopped them.
int run_builder(const std::function<void()>& passes, PointerAtEnd pointer = PointerAtEnd::Normal);

// The usual report, after which the builder stops.
StatusCheck stop_with(std::string literal, std::string text_prefix = {});
// The older builders' way to stop: a title without `modname`, and the flag left alone.
StatusCheck plain_stop_with(std::string title, std::string text_prefix = {});

// The value that a single-row statement yields, or `otherwise` when it fails or finds no row.
Value look_up(std::string_view select, const Row& inputs, const Value& otherwise = kNull);
Value block_name(const Value& block);

// The first columns of a row, for a structured binding to name.
template <size_t Count>
auto columns_of(const Row& row) {
  return [&]<size_t... Column>(std::index_sequence<Column...>) { return std::tie(row.at(Column)...); }
  (std::make_index_sequence<Count>());
}

inline const std::string kBlockBandTable = "Palko_R_Sch_Enr_Wrk";
// The count columns of both band tables.
inline const Names kBandColumns = expand("Day{1..8}");

struct SkeletonCopy {
  std::string table;
  std::string columns;
  std::string values;       // a select list over the skeleton's columns
  std::string condition{};  // which of a block's 126 rows are taken
};

// Inserts the distinct rows that the year's unfinished skeleton gives. The inputs are those of `values`, then
// the year.
void copy_skeleton(const SkeletonCopy& copy, const Row& inputs);

// Adds counts to the cells of a table.
class BandUpdate {
 public:
  // `row` is the condition that finds a row by its keys.
  BandUpdate(const std::string& table, const Names& columns, const std::string& row);

  // Columns count from 1; `kNowhere` runs no statement. Keys that match no row are no failure.
  void add(int column, const Value& count, Row keys) const;

 private:
  std::vector<std::string> statements_;
};

}  // namespace palko

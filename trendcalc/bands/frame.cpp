/*
 * Runs a builder's passes under the busy pointer and gives them their shared SQL: a one-value
 * read, the copy of skeleton rows and additions to single cells. The passes run inside
 * computing_function, whose result becomes the builder's 1 or 0. The skeleton copy has to come
 * before the additions, because a BandUpdate changes rows and inserts none.
 */
#include "trendcalc/bands/frame.h"

#include "trendcalc/bands/bounds.h"

namespace palko {

// The pointer goes back to Normal only after passes() has returned; passes that are cut short do
// not reach that step.
int run_builder(const std::function<void()>& passes, PointerAtEnd pointer) {
  const bool finished = computing_function(
      [&] {
        set_pointer(Pointer::Busy);
        passes();
        if (pointer == PointerAtEnd::Normal) set_pointer(Pointer::Normal);
      },
      FlagLeftAlone::ByDesign);
  return finished ? 1 : 0;
}

StatusCheck stop_with(std::string literal, std::string text_prefix) {
  return {std::move(literal), {.text_prefix = std::move(text_prefix), .then = Then::Stop}};
}

StatusCheck plain_stop_with(std::string title, std::string text_prefix) {
  StatusCheck check = stop_with(std::move(title), std::move(text_prefix));
  check.variant.title = Title::Alone;
  check.variant.flag = Flag::LeaveAlone;
  return check;
}

Value look_up(std::string_view select, const Row& inputs, const Value& otherwise) {
  Row found;
  return connection().select_into(select, inputs, found) ? found[0] : otherwise;
}

Value block_name(const Value& block) {
  return look_up("Select Distinct BlkName From Palko_Block Where BlkCd = :block", {block});
}

void copy_skeleton(const SkeletonCopy& copy, const Row& inputs) {
  connection().execute_insert("Insert Into " + copy.table + " ( " + copy.columns + " ) Select Distinct " +
                                  copy.values + " From " + kBlockBandTable +
                                  " Where Ac_Year = :year And RepId = 6 And CheckBit = 0" +
                                  (copy.condition.empty() ? "" : " And " + copy.condition),
                              inputs);
}

BandUpdate::BandUpdate(const std::string& table, const Names& columns, const std::string& row) {
  for (const std::string& column : columns) {
    statements_.push_back("Update " + table + listed({column}, " Set $ = $ + :amount Where ") + row);
  }
}

// Column 3 runs the third statement. The count goes in front of the keys because :amount stands
// before the Where; keys is a copy, so the caller's row stays as it was.
void BandUpdate::add(int column, const Value& count, Row keys) const {
  if (column == kNowhere) return;
  keys.insert(keys.begin(), count);
  connection().execute_update(statements_.at(column - 1), keys);
}

}  // namespace palko

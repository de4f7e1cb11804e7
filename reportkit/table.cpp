/*
 * Turns a list of columns into the bands of a ruled table. The x of the rules is summed once from
 * the widths and gaps, and headings, detail cells, group lines and totals are all placed from that
 * list, which keeps them aligned. lay_out_table() adds the headings, then sets the detail band,
 * appends the groups and sets the summary. TableReport::build() runs it on a fresh definition,
 * once the page has given the y at which the headings start.
 */
#include "reportkit/table.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/text.h"
#include "reportkit/member.h"

namespace palko::reportkit {
namespace {

constexpr int kRowHeight = 73, kRowRuleY = 68, kCellY = 8;
constexpr int kCellInset = 10, kPieceInset = 23;
constexpr int kUpperHeadingPadding = 47, kHeadingPadding = 9;
constexpr int kBelowHeadings = 5;

// The x of the rule before each column, and of the one after the last.
std::vector<int> rules_of(const Columns& columns, int left) {
  // There is one more entry than there are columns, so column i lies between entries i and i + 1.
  // From 119, widths 106 and 727 with gaps of 22 give 119, 247 and 996.
  std::vector<int> rules{left};
  for (const Column& column : columns) rules.push_back(rules.back() + column.width + column.gap);
  return rules;
}

class TableLayout {
 public:
  TableLayout(Definition& definition, const Table& table)
      : definition_(definition),
        table_(table),
        columns_(table.columns),
        rules_(rules_of(columns_, table.left)) {}

  void add_headings(int top) {
    int height = table_.headings_height;
    for (const Column& column : columns_) {
      int needed = std::max(text_height(column.heading), text_height(column.beside)) + kHeadingPadding;
      for (size_t depth = 0; depth < column.over.size(); ++depth) needed += level_height(depth);
      height = std::max(height, needed);
    }
    const int bottom = top + height;
    report::Band& header = definition_.header;
    // Set before add_heading_level(), which runs its vertical rules down to this height.
    header.height = bottom + kBelowHeadings;
    header.objects.push_back(horizontal_rule(rules_.front(), rules_.back(), top));
    header.objects.push_back(horizontal_rule(rules_.front(), rules_.back(), bottom));
    for (const int x : {rules_.front(), rules_.back()})
      header.objects.push_back(vertical_rule(x, top, header.height - 1));
    add_heading_level(0, columns_.size(), 0, top, bottom);
  }

  report::Band detail() const {
    report::Band band = ruled_row(rules_, kRowHeight);
    add_cells(band, columns_, rules_);
    add_cells(band, table_.outside, rules_of(table_.outside, rules_.back()));
    for (size_t i = 0; i < columns_.size(); ++i) {
      const Column& column = columns_[i];
      if (!column.tail) continue;
      const Tail& tail = *column.tail;
      Box box = cell_box(column, rules_[i]);
      // With a cell 261 wide and a tail of 100, the tail starts 161 into the cell; add_cells()
      // narrows the main value to the same 161.
      box.x += box.width - tail.width;
      box.width = tail.width;
      band.objects.push_back(object(definition_, value_of(tail.value), box, {kPlain, Align::Right}));
      band.objects.back().visible = tail.visible;
    }
    return band;
  }

  report::Group group(const Group& level, size_t number) const {
    const std::string range = " for group " + std::to_string(number);
    report::Group group{.key = level.key};
    if (!level.header.empty()) {
      group.header = ruled_row({rules_.front(), rules_.back()}, kRowHeight);
      add_pieces(group.header, level.header, {rules_.front() + kPieceInset, rules_.back()}, range);
    }
    if (level.trailer) group.trailer = totals(*level.trailer, range);
    return group;
  }

  report::Band summary() const {
    report::Band band;
    if (table_.summary) {
      band = totals(*table_.summary, "");
      // Replaces the height that ruled_row() gave the band, and the notes are stacked from it: at
      // 73, a note 60 high stands at 81 and the band grows to 149.
      band.height = table_.summary_height;
    }
    for (const std::string& note : table_.notes) {
      const Box box{rules_.front(), band.height + kCellY, rules_.back() - rules_.front(), text_height(note)};
      band.objects.push_back(object(definition_, note, box, {kBold}));
      band.height = box.y + box.height + kCellY;
    }
    return band;
  }

 private:
  // Upper headings of one depth are equally high, so that the rules under them line up.
  int level_height(size_t depth) const {
    int height = 0;
    for (const Column& column : columns_)
      if (depth < column.over.size()) height = std::max(height, text_height(column.over[depth]));
    return height + kUpperHeadingPadding;
  }

  // Divides the columns from `first` up to `end` among their headings of one depth.
  void add_heading_level(size_t first, size_t end, size_t depth, int top, int bottom) {
    // Works through runs of columns from left to right. Under an upper heading it calls itself one
    // level deeper for that run alone, so equal headings under different parents are not merged.
    auto& objects = definition_.header.objects;
    const auto is_upper = [&](size_t i) { return depth < columns_[i].over.size(); };
    while (first < end) {
      size_t next = first + 1;
      if (is_upper(first)) {
        // Neighbours with an equal heading at this depth share one box: Male and Female under
        // Teachers form a run of two, which the next level splits.
        const Content& heading = columns_[first].over[depth];
        while (next < end && is_upper(next) && columns_[next].over[depth] == heading) ++next;
        const int middle = top + level_height(depth);
        add_heading(heading, rules_[first], rules_[next], top, middle);
        objects.push_back(horizontal_rule(rules_[first], rules_[next], middle));
        add_heading_level(first, next, depth + 1, middle, bottom);
      } else {
        while (next < end && !is_upper(next) && columns_[next - 1].heading.empty()) ++next;
        // An empty heading runs on into the next column, so the last column of the run supplies
        // the text over the whole width.
        const Column& column = columns_[next - 1];
        int left = rules_[first];
        if (!column.beside.empty()) {
          const int rule = left + column.beside_width + kCellGap;
          add_heading(column.beside, left, rule, top, bottom);
          objects.push_back(vertical_rule(rule, top, bottom));
          left = rule;
        }
        add_heading(column.heading, left, rules_[next], top, bottom);
      }
      // The rule after the last run is left to the level above, which draws it from its own,
      // higher top, or to the frame.
      if (next < end) objects.push_back(vertical_rule(rules_[next], top, definition_.header.height - 1));
      first = next;
    }
  }

  void add_heading(const Content& heading, int left, int right, int top, int bottom) {
    if (heading.empty()) return;
    const int height = text_height(heading);
    // An odd half is rounded up: between 304 and 500, a text 55 high gets y 375.
    const Box box{left + kCellInset, (top + bottom - height + 1) / 2, right - left - 2 * kCellInset, height};
    definition_.header.objects.push_back(object(definition_, heading, box, {kPlain, Align::Centre}));
  }

  report::Band ruled_row(const std::vector<int>& rules, int rule_length) const {
    report::Band band{.height = kRowHeight};
    for (const int x : rules) band.objects.push_back(vertical_rule(x, 0, rule_length));
    band.objects.push_back(horizontal_rule(rules_.front(), rules_.back(), kRowRuleY));
    return band;
  }

  static Box cell_box(const Column& column, int rule) {
    return {rule + kCellInset, kCellY, column.width, kLineHeight};
  }

  void add_cells(report::Band& band, const Columns& columns, const std::vector<int>& rules) const {
    for (size_t i = 0; i < columns.size(); ++i) {
      const Column& column = columns[i];
      if (column.value.empty()) continue;
      Box box = cell_box(column, rules[i]);
      if (column.tail) box.width -= column.tail->width;
      band.objects.push_back(object(definition_, value_of(column.value).named(column.name), box,
                                    {column.font, column.align}, column.format));
      band.objects.back().visible = column.visible;
    }
  }

  void add_pieces(report::Band& band, Pieces pieces, Span room, const std::string& range) const {
    // The first pass fixes the widths of plain texts and takes all widths and gaps from the room;
    // open values share the rest. In a room of 1000, a text of 300 and two open values leave 634,
    // so 317 each.
    int spare = room.right - room.left, sharing = 0;
    for (Piece& piece : pieces) {
      if (piece.width == 0 && !piece.content.is_value)
        piece.width = text_width(piece.content.source, piece.font);
      if (piece.width == 0) ++sharing;
      spare -= piece.width + kCellGap;
    }
    int x = room.left;
    for (Piece& piece : pieces) {
      // A piece still at width 0 was counted in `sharing`, so the divisor isn't zero for it. The
      // limit keeps the last piece off the right rule, and a piece that starts too far right to
      // have any width stops the build.
      const int width =
          std::min(piece.width > 0 ? piece.width : spare / sharing, room.right - kCellInset - x);
      if (width <= 0) throw std::logic_error("no room for " + piece.content.source);
      piece.content.source = replace_all(piece.content.source, "{range}", range);
      band.objects.push_back(object(definition_, piece.content, {x, kCellY, width, kLineHeight},
                                    {piece.font, piece.align, piece.colour}));
      x += width + kCellGap;
    }
  }

  // An empty range is what marks the summary, so a group has to pass its own.
  report::Band totals(const TotalLine& line, const std::string& range) const {
    const bool is_summary = range.empty();
    // A blank column carries the default total too, hence the check on the value.
    const auto has_total = [](const Column& column) {
      return !column.total.empty() && !column.value.empty();
    };
    const auto first_total = std::ranges::find_if(columns_, has_total);
    const auto lead = first_total - columns_.begin();

    // Before the first total only the frame's rule is drawn: with a serial, a district and a
    // count, `lead` is 2 and the first two cells form one open space. If no column has a total,
    // `lead` is the number of columns and the whole line is open.
    std::vector<int> rules(rules_.begin() + lead, rules_.end());
    if (lead > 0) rules.push_back(rules_.front());
    report::Band band = ruled_row(rules, is_summary ? kRowRuleY : kRowHeight);

    // A lone label stands under the names, which have the widest column.
    const auto widest = std::ranges::max_element(columns_.begin(), first_total, {}, &Column::width);
    // With a left rule at 119 and columns 106 and 727 wide before the totals, a single label
    // starts at 257, in the second column, and not under the row numbers.
    const int start = line.lead.size() == 1 ? rules_[widest - columns_.begin()] : rules_.front();
    add_pieces(band, line.lead, {start + kCellInset, rules_[lead]}, range);

    for (size_t i = lead; i < columns_.size(); ++i) {
      const Column& column = columns_[i];
      if (!has_total(column)) continue;
      // A named cell is totalled through its name. For `schools` the default total becomes Sum(
      // schools for group 1 ) in the first group and Sum( schools ) in the summary.
      const std::string& value = column.name.empty() ? column.value : column.name;
      const Content total =
          value_of(replace_all(replace_all(column.total, "{value}", value), "{range}", range));
      band.objects.push_back(object(definition_, is_summary ? total.named(column.total_name) : total,
                                    cell_box(column, rules_[i]), {line.font, column.align},
                                    column.total_format.empty() ? column.format : column.total_format));
    }
    return band;
  }

  // rules_ is computed from columns_, so it has to stay declared after it. The references require
  // the definition and the table to outlive the layout.
  Definition& definition_;
  const Table& table_;
  const Columns& columns_;
  std::vector<int> rules_;
};

}  // namespace

Column figure(Content heading, std::string value, int width) {
  return {.heading = std::move(heading), .value = std::move(value), .width = width};
}

Column label(Content heading, std::string value, int width, Align align) {
  return {.heading = std::move(heading),
          .value = std::move(value),
          .width = width,
          .align = align,
          .total = kNoTotal};
}

Column serial(int width) { return label({}, "GetRow()", width, Align::Right); }

// The total divides the sums and doesn't average the rows: 10 / 2 and 10 / 8 show 5 and 1.25, and
// their total is 20 / 10 = 2.
Column ratio(Content heading, const std::string& dividend, const std::string& divisor, int width) {
  return {.heading = std::move(heading),
          .value = "( " + dividend + " / " + divisor + " )",
          .width = width,
          .format = kTwoDecimals,
          .total = "Sum( " + dividend + "{range} ) / Sum( " + divisor + "{range} )"};
}

Column percentage(Content heading, const std::string& part, const std::string& whole, int width) {
  Column column = ratio(std::move(heading), part, whole, width);
  column.value += " * 100";
  column.total = "( " + column.total + ") * 100";
  return column;
}

Columns under(const Content& heading, Columns columns) {
  // Inserting at the front makes the outermost call the top heading: under(A, under(B, ...)) gives
  // A, then B.
  for (Column& column : columns) column.over.insert(column.over.begin(), heading);
  return columns;
}

Columns::iterator find_column(Columns& columns, std::string_view value) {
  const auto found =
      std::ranges::find_if(columns, [&](const Column& column) { return same_name(column.value, value); });
  if (found == columns.end()) throw std::logic_error("No column shows " + std::string(value));
  return found;
}

Columns::iterator find_column(TableReport& report, std::string_view value) {
  return building(report.name, [&] { return find_column(report.table.columns, value); });
}

// `outside` is not counted, so the page's titles and captions are placed from the frame alone.
Span Table::span() const { return {left, rules_of(columns, left).back()}; }

void lay_out_table(Definition& definition, const Table& table, int top) {
  building(definition.name, [&] {
    TableLayout layout(definition, table);
    layout.add_headings(top);
    definition.detail = layout.detail();
    // Groups are numbered from 1 in list order, and the ranges of their totals use these numbers.
    for (const Group& level : table.groups)
      definition.groups.push_back(layout.group(level, definition.groups.size() + 1));
    definition.summary = layout.summary();
  });
}

Definition TableReport::build() const {
  return building(name, [&] {
    Definition definition = define(name, query);
    definition.filter = filter;
    // lay_out_page() runs first, as an argument: its result is the top of the headings, and
    // add_headings() then sets the final height of the header band.
    lay_out_table(definition, table, lay_out_page(definition, page, table.span()));
    return definition;
  });
}

}  // namespace palko::reportkit

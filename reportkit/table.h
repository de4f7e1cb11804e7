// A ruled table, described once as a list of columns. Headings, rules, detail cells and total lines all
// come from that list.
//
//   Columns{serial(), label("District", "distname", 727), figure("Schools", "schools")} +
//       under("Teachers", {figure("Male", "tch_m"), figure("Female", "tch_f")})
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reportkit/page.h"
#include "reportkit/query.h"

namespace palko::reportkit {

// The expression of a total. "{value}" stands for the column's name or else its value, and "{range}" for
// " for group 1" and the like in a group's bands, and for nothing in the summary.
inline constexpr const char* kSum = "Sum( {value}{range} )";
inline constexpr const char* kNoTotal = "";

inline constexpr int kCellGap = 22;

// A second value in a column's detail cell: plain and right-aligned, in the right end of the cell, which
// gives up that width to it.
struct Tail {
  std::string value;
  int width = 0;
  std::string visible{};
};

struct Column {
  Content heading{};    // empty: the column shares the heading of the next one
  std::string value{};  // a result column's name or an expression; empty: a blank cell
  int width = 261;
  Align align = Align::Right;
  std::string format = report::kGeneralFormat;
  std::string total = kSum;
  std::string total_format{};   // empty: `format`
  std::string name{};           // of the detail cell, for other expressions and the filter
  std::string total_name{};     // of the summary cell
  std::string visible{};        // of the detail cell
  Font font = kPlain;           // of the detail cell
  int gap = kCellGap;           // to the next cell; the rule stands in it
  std::vector<Content> over{};  // the headings above its own, outermost first
  // A heading at the left of its own, ruled off from it, for what a group header shows above the cells.
  Content beside{};
  int beside_width = 0;
  std::optional<Tail> tail{};
};
using Columns = std::vector<Column>;

// Right-aligned and summed.
Column figure(Content heading, std::string value, int width = 261);
// Without a total.
Column label(Content heading, std::string value, int width, Align align = Align::Left);
// The row's number, under the next column's heading.
Column serial(int width = 106);
// With two decimals; its total is the ratio of the sums.
Column ratio(Content heading, const std::string& dividend, const std::string& divisor, int width = 261);
Column percentage(Content heading, const std::string& part, const std::string& whole, int width = 261);
// Puts one more heading over the columns.
Columns under(const Content& heading, Columns columns);

// A part of a line that is not divided into cells. The parts follow each other from the left; "{range}" in
// a value is replaced as in a total.
struct Piece {
  Content content{};
  int width = 0;  // 0: what a fixed text needs; a value takes an equal share of what is left
  Font font = kBold;
  Align align = Align::Left;
  report::Colour colour = report::kBlack;
};
using Pieces = std::vector<Piece>;

// The totals, with the pieces in the room before the first of them.
struct TotalLine {
  Pieces lead{};
  Font font = kBold;
};
inline TotalLine total_line(Content label) { return {.lead = {{std::move(label)}}}; }

struct Group {
  std::string key{};
  Pieces header{};  // empty: no header line
  std::optional<TotalLine> trailer{};
};

struct Table {
  Columns columns{};
  std::vector<Group> groups{};
  std::optional<TotalLine> summary{};
  Names notes{};  // in bold, a line each, at the end of the summary band
  int left = Span{}.left;
  int headings_height = 196;  // from rule to rule; more if the headings need it
  int summary_height = 73;
  Columns outside{};  // detail cells to the right of the frame, without headings, rules or totals

  Span span() const;
};

// Adds the headings to the header band from `top` down, and makes the detail, group and summary bands. A
// failure names the definition (`reportkit/member.h`).
void lay_out_table(Definition& definition, const Table& table, int top);

// A whole report. The templates return one, so that a member can state its differences before it is built.
struct TableReport {
  std::string name{};
  Query query{};
  Page page{};
  Table table{};
  std::string filter{};

  // A failure inside names the report.
  Definition build() const;
};

// The column that shows `value`. Throws when there is none, naming the report when it is a report's.
Columns::iterator find_column(Columns& columns, std::string_view value);
Columns::iterator find_column(TableReport& report, std::string_view value);

}  // namespace palko::reportkit

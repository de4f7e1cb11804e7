/*
 * Turns strips of panels into one band of positioned text boxes and lines. Layout takes the strips
 * in order, and the band's height so far is the top of the next strip. Each cell adds its texts at
 * once but only records its edges; finish then draws the collected edges, thin rules first and the
 * thick panel frames after them. It moves the band out, so a Layout serves once.
 */
#include "cardcalc/reports/card/grid.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>

#include "platform/runtime/text.h"

namespace palko::reportkit::card {
namespace {

constexpr int kPageWidth = 3390;
constexpr int kTextHeight = 44, kTitleHeight = 64;  // of one line
constexpr int kRowPadding = 7, kTitlePadding = 28, kCellPadding = 12;
constexpr int kThinPen = 2, kFramePen = 5;
constexpr report::Colour kRuleColour = 0xA0A0A0, kCaptionFill = 0xDCDCDC, kHeadingFill = 0xF1F1F1;

int text_height_of(const Cell& cell) {
  if (cell.role == Role::Title) return kTitleHeight;
  // Lines are counted in the first face alone: "Total\rSchools" needs 2 * 44 = 88. An emptied cell
  // counts as one line.
  const auto breaks = cell.faces.empty() ? 0 : std::ranges::count(cell.faces.front().content.source, '\r');
  return kTextHeight * static_cast<int>(breaks + 1);
}

int natural_height(const Cells& row) {
  int height = 0;
  for (const Cell& cell : row) {
    const int padding = cell.role == Role::Title ? kTitlePadding : kRowPadding;
    // A cell covering several rows doesn't stretch its first one. A two-line heading made tall(2)
    // beside one-line headings leaves that row at 44 + 7 = 51.
    if (cell.down == 1) height = std::max(height, text_height_of(cell) + padding);
  }
  return height;
}

int natural_height(const Panel& panel) {
  int height = 0;
  for (const Cells& row : panel.rows) height += natural_height(row);
  return height;
}

// A panel is known by its first text, its caption.
std::string caption_of(const Panel& panel) {
  if (panel.rows.empty() || panel.rows[0].empty() || panel.rows[0][0].faces.empty()) return "";
  return panel.rows[0][0].faces[0].content.source;
}

bool holds_figures(const Cells& row) { return std::ranges::count(row, Role::Figure, &Cell::role) > 0; }

// The y of every row's top, and then of the panel's bottom.
std::vector<int> row_edges(const Panel& panel, int top, int height) {
  const int spare = height - natural_height(panel);
  // Spare height goes to the rows with figures only. Take a heading and two figure rows, 51 each,
  // in a strip of 253: spare is 100, and the edges fall at 0, 51, 152 and 253. Working from
  // running sums keeps rounding from piling up, so the last edge meets the strip's bottom. With no
  // figure rows the 1 prevents a division by zero, and the panel keeps its natural height.
  const int spread = std::max<int>(1, std::ranges::count_if(panel.rows, holds_figures));
  std::vector<int> edges = {top};
  int natural = 0, passed = 0;
  for (const Cells& row : panel.rows) {
    natural += natural_height(row);
    passed += holds_figures(row);
    edges.push_back(top + natural + spare * passed / spread);
  }
  return edges;
}

// Straight lines of one pen, each run of touching pieces drawn as one.
class Rules {
 public:
  void frame(const Box& box) {
    for (int y : {box.y, box.y + box.height}) pieces_[{true, y}].emplace(box.x, box.x + box.width);
    for (int x : {box.x, box.x + box.width}) pieces_[{false, x}].emplace(box.y, box.y + box.height);
  }

  void draw(std::vector<report::Object>& objects, int pen, report::Colour colour) const {
    for (const auto& [track, pieces] : pieces_) {
      const auto [horizontal, at] = track;
      for (auto piece = pieces.begin(); piece != pieces.end();) {
        auto [from, to] = *piece;
        for (; piece != pieces.end() && piece->first <= to; ++piece) to = std::max(to, piece->second);
        objects.push_back({horizontal ? report::Line{from, at, to, at, pen, colour}
                                      : report::Line{at, from, at, to, pen, colour}});
      }
    }
  }

 private:
  // From (is horizontal, position) to the pieces on that track, as start and end. It is a multimap
  // because a wide cell and a narrow one below it can start at the same x with different ends, and
  // both count.
  std::map<std::pair<bool, int>, std::multimap<int, int>> pieces_;
};

class Layout {
 public:
  explicit Layout(const Definition& definition) : definition_(definition) {}

  void add(const Strip& strip) {
    int height = 0, total = 0;
    for (const Panel& panel : strip) {
      height = std::max(height, natural_height(panel));
      total = std::accumulate(panel.widths.begin(), panel.widths.end(), total);
    }
    int passed = 0;
    for (const Panel& panel : strip) {
      std::vector<int> xs = {kPageWidth * passed / total};
      // Each edge is computed from the running sum, not by adding rounded widths. Neighbouring
      // panels therefore share the same x, so their common edge is drawn once, and the last edge
      // is exactly the page width. Widths of 100 and 200 give 0, 1130 and 3390.
      for (int width : panel.widths) xs.push_back(kPageWidth * (passed += width) / total);
      add(panel, xs, row_edges(panel, band_.height, height));
    }
    band_.height += height;
  }

  report::Band finish() {
    rules_.draw(band_.objects, kThinPen, kRuleColour);
    frames_.draw(band_.objects, kFramePen, report::kBlack);
    // The lowest frame line lies at the old height, so the band grows by the width of its pen.
    band_.height += kFramePen;
    return std::move(band_);
  }

 private:
  void add(const Panel& panel, const std::vector<int>& xs, const std::vector<int>& ys) {
    const size_t columns = panel.widths.size(), rows = panel.rows.size();
    std::vector<size_t> free_from(columns);  // for each column, the first row that no cell covers
    for (size_t row = 0; row < rows; ++row) {
      size_t column = 0;
      for (const Cell& cell : panel.rows[row]) {
        while (column < columns && free_from[column] > row) ++column;
        if (column + cell.across > columns || row + cell.down > rows) {
          throw report::Error("the panel \"" + caption_of(panel) + "\" has " + std::to_string(columns) +
                              " columns and " + std::to_string(rows) + " rows, but a cell of its row " +
                              std::to_string(row + 1) + " reaches beyond them");
        }
        add(cell,
            {xs[column], ys[row], xs[column + cell.across] - xs[column], ys[row + cell.down] - ys[row]});
        std::fill_n(free_from.begin() + column, cell.across, row + cell.down);
        column += cell.across;
      }
    }
    frames_.frame({xs.front(), ys.front(), xs.back() - xs.front(), ys.back() - ys.front()});
  }

  void add(const Cell& cell, const Box& box) {
    rules_.frame(box);
    if (cell.role == Role::Caption || cell.role == Role::Heading) {
      const report::Colour fill = cell.role == Role::Caption ? kCaptionFill : kHeadingFill;
      // The fill is an empty text over the whole box, because the box of the words below is
      // smaller.
      band_.objects.push_back({report::Text{box, {.background = fill, .opaque = true}}});
    }
    const Font font =
        cell.role == Role::Title ? kTitleFont : Font{.points = 7, .weight = cell.bold ? 700 : 400};
    const int height = text_height_of(cell);
    const Box inside = {box.x + kCellPadding, box.y + (box.height - height) / 2, box.width - 2 * kCellPadding,
                        height};
    for (const Face& face : cell.faces) {
      band_.objects.push_back(object(definition_, face.content, inside, {font, cell.align}, face.format));
      band_.objects.back().visible = face.visible;
    }
  }

  const Definition& definition_;
  report::Band band_;
  Rules rules_, frames_;
};

template <class Member>
Cell changed(Cell cell, Member Cell::*member, Member value) {
  cell.*member = value;
  return cell;
}

}  // namespace

Cell Cell::wide(int columns) const { return changed(*this, &Cell::across, columns); }
Cell Cell::tall(int rows) const { return changed(*this, &Cell::down, rows); }
Cell Cell::aligned(Align side) const { return changed(*this, &Cell::align, side); }
Cell Cell::otherwise(const Cell& other) const { return changed(*this, &Cell::faces, faces + other.faces); }

Cell Cell::named(const std::string& name) const {
  Cell cell = *this;
  cell.faces.back().content.name = name;
  return cell;
}

// Call it after named: "$" becomes the name if there is one by then, or else the whole expression
// in parentheses. For the name nerp, the conditions "$ = 0" and "$ > 100" give If( nerp = 0, 0,
// If( nerp > 100, 0, 1 ) ). A second call replaces the first one's conditions.
Cell Cell::hidden_if(const std::vector<std::string>& conditions) const {
  Cell cell = *this;
  Face& face = cell.faces.back();
  const std::string value = face.content.name.empty() ? "( " + face.content.source + " )" : face.content.name;
  // One test for each condition, so that a null in one can't mask another.
  face.visible = "1";
  for (auto condition = conditions.rbegin(); condition != conditions.rend(); ++condition) {
    face.visible = "If( " + replace_all(*condition, "$", value) + ", 0, " + face.visible + " )";
  }
  return cell;
}

Cell caption(Content text) {
  return {.role = Role::Caption, .faces = {{std::move(text)}}, .align = Align::Left, .bold = true};
}

Cell heading(Content text) {
  return {.role = Role::Heading, .faces = {{std::move(text)}}, .align = Align::Centre, .bold = true};
}

Cells headings(const std::vector<Content>& texts) {
  Cells cells;
  for (const Content& text : texts) cells.push_back(heading(text));
  return cells;
}

Cell label(Content text) { return {Role::Label, {{std::move(text)}}, Align::Left}; }

Cell field(std::string expression, std::string format) {
  return {Role::Figure, {{value_of(std::move(expression)), std::move(format)}}};
}

Cells in_bold(Cells cells) {
  for (Cell& cell : cells) cell.bold = true;
  return cells;
}

std::vector<int> widths(int first, int count, int each) {
  // Braces make a vector of one element here, and parentheses make `count` copies of `each`;
  // widths(240, 5, 230) is 240 and five times 230.
  return std::vector{first} + std::vector(count, each);
}

report::Band lay_out(const Definition& definition, const std::vector<Strip>& strips) {
  Layout layout(definition);
  for (const Strip& strip : strips) layout.add(strip);
  return layout.finish();
}

}  // namespace palko::reportkit::card

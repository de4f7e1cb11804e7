// A form made of small ruled tables. Panels stand side by side in strips, and the strips fill one portrait
// page from the top. Only the widths of columns are given; every position follows from them.
#pragma once

#include <string>
#include <vector>

#include "reportkit/objects.h"

namespace palko::reportkit::card {

// One thing that a cell can show. A cell with several shows them in one place, each under its own condition.
struct Face {
  Content content{};
  std::string format = report::kGeneralFormat;
  std::string visible{};
};

enum class Role { Title, Caption, Heading, Label, Figure };

struct Cell {
  Role role = Role::Figure;
  std::vector<Face> faces{};
  Align align = Align::Right;
  int across = 1, down = 1;  // the columns and rows that it covers
  bool bold = false;

  Cell wide(int columns) const;
  Cell tall(int rows) const;
  Cell aligned(Align side) const;
  // Gives the last face a name, by which expressions use it.
  Cell named(const std::string& name) const;
  // Hides the last face when any of the conditions holds; "$" in them stands for its value.
  Cell hidden_if(const std::vector<std::string>& conditions) const;
  // Adds the other cell's faces.
  Cell otherwise(const Cell& other) const;
};
using Cells = std::vector<Cell>;

Cell caption(Content text);
Cell heading(Content text);
Cells headings(const std::vector<Content>& texts);
Cell label(Content text);
Cell field(std::string expression, std::string format = report::kGeneralFormat);
Cells in_bold(Cells cells);

// A row leaves out the places that a tall cell above it covers. A panel that is lower than its neighbours
// spreads the rows that hold figures.
struct Panel {
  std::vector<int> widths{};  // in proportion to all those of the strip
  std::vector<Cells> rows{};
};
using Strip = std::vector<Panel>;

// A first column and a number of equal ones.
std::vector<int> widths(int first, int count, int each);

// The definition must have its result columns. Throws when a cell reaches beyond the columns or the rows of
// its panel.
report::Band lay_out(const Definition& definition, const std::vector<Strip>& strips);

}  // namespace palko::reportkit::card

/*
 * Builds expressions as text and wraps them in cells, so nothing is calculated here. A family of
 * cells is written once with "@", and for_member turns it into the cells of one member; rows_for
 * repeats that down a panel and across_categories repeats it along a row.
 */
#include "cardcalc/reports/card/formulas.h"

#include "platform/runtime/text.h"

namespace palko::reportkit::card {

std::string known(const std::string& x) { return "If( IsNull( " + x + " ), 0, " + x + " )"; }

std::string total(std::string_view patterns) { return "( " + listed(expand(patterns), "$", " + ") + " )"; }

// Multiplying first keeps a whole percentage exact, and the hiding rules compare with whole ones.
std::string per_cent(const std::string& part, const std::string& whole) {
  // No parentheses are added, so a sum or difference must come with its own, as in "( enrc5 -
  // rep_c5 )".
  return "100 * " + part + " / " + whole;
}

std::string at_most_100(const std::string& x) { return "If( " + x + " > 100, 100, " + x + " )"; }

Cell count(const std::string& column, const char* format) { return field(known(column), format); }

Cell share(const std::string& part, const std::string& whole) {
  return count(per_cent(part, whole), kTenths);
}

Cell quotient(const std::string& dividend, const std::string& divisor, const char* format) {
  return count(dividend + " / " + divisor, format);
}

Cells counts(std::string_view patterns, const char* format) {
  Cells cells;
  for (const std::string& column : expand(patterns)) cells.push_back(count(column, format));
  return cells;
}

Cells for_member(const std::string& member, Cells cells) {
  for (Cell& cell : cells) {
    for (Face& face : cell.faces) {
      // Names and conditions change along with the expression. Otherwise the rows would share one
      // field name, and a hiding rule would test the wrong member.
      for (std::string* text : {&face.content.source, &face.content.name, &face.visible}) {
        *text = replace_all(*text, "@", member);
      }
    }
  }
  return cells;
}

std::vector<Cells> rows_for(const Names& labels, const Cells& cells, std::string_view members) {
  const Names names = expand(members);
  // Surplus members are ignored: five labels with the default eight members give rows for 1 to 5.
  // Surplus labels would have no member to stand for, hence the error.
  if (labels.size() > names.size()) {
    throw report::Error(std::to_string(labels.size()) + " labels of rows but " +
                        std::to_string(names.size()) + " members");
  }
  std::vector<Cells> rows;
  for (size_t i = 0; i < labels.size(); ++i)
    rows.push_back(Cells{label(labels[i])} + for_member(names[i], cells));
  return rows;
}

Cells across_categories(const std::string& text, const Cell& cell) {
  Cells row = {label(text)};
  for (const std::string& category : expand("{1..5}")) row = row + for_member(category, {cell});
  return row;
}

}  // namespace palko::reportkit::card

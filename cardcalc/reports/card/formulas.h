// The arithmetic of the card's fields, and its families of cells. In a family's cells "@" stands for the
// school category or the class.
#pragma once

#include <string>
#include <string_view>

#include "cardcalc/reports/card/grid.h"
#include "platform/runtime/names.h"

namespace palko::reportkit::card {

inline constexpr const char* kGrouped = "#,##0";
inline constexpr const char* kWhole = "0";
inline constexpr const char* kTenths = "0.0";

// 0 in the place of null.
std::string known(const std::string& x);
// The sum of the names that the patterns spell, in parentheses.
std::string total(std::string_view patterns);
// Null when an operand is null or the whole is 0.
std::string per_cent(const std::string& part, const std::string& whole);
std::string at_most_100(const std::string& x);

// These show 0 in the place of null.
Cell count(const std::string& column, const char* format = kGrouped);
Cell share(const std::string& part, const std::string& whole);
Cell quotient(const std::string& dividend, const std::string& divisor, const char* format);
// A count for each of the columns that the patterns spell.
Cells counts(std::string_view patterns, const char* format = kGrouped);

// The cells with `member` in the place of every "@".
Cells for_member(const std::string& member, Cells cells);
// A row for each label, for the members 1, 2, 3 ... or those given, which must not be fewer.
std::vector<Cells> rows_for(const Names& labels, const Cells& cells, std::string_view members = "{1..8}");
// One row with a cell for each of the categories 1 to 5.
Cells across_categories(const std::string& text, const Cell& cell);

}  // namespace palko::reportkit::card

// Report-card figures: each a column of the card and the aggregate over a district's census rows that fills
// it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palko {

inline constexpr int kAllCategories = -1;

struct Figure {
  std::string column;
  std::string aggregate;  // NULL is written as 0
  // When the figure adds up over the school categories: the aggregate over one category's rows, and the
  // category that the figure takes, or all of them.
  std::string share{};
  int category = kAllCategories;
};

using Figures = std::vector<Figure>;

Figures operator+(Figures first, const Figures& second);
Figures& operator+=(Figures& first, const Figures& second);

// A family has a column for each school category 1 to 5, the stem followed by the category, and mostly a
// sixth. The stem alone drops a closing underscore.
enum class Last {
  None,
  AllSchools,  // the stem alone: every school, whatever its category
  Category9,   // the stem alone: only the schools that gave no category
  Suffixed9,   // the stem and 9: likewise
};

// The number of rows, or of those that meet a condition.
Figures count_by_category(const std::string& stem, Last last, const std::string& condition = "");
// A row whose amount is NULL adds nothing.
Figures sum_by_category(const std::string& stem, Last last, const std::string& amount);
// Sums for the classes 1 to 8, the stem followed by the class. `amount` has a "#" wherever the class stands.
Figures sum_by_class(const std::string& stem, const std::string& amount);
Figure sum(std::string column, const std::string& amount);

// A row's total of the columns that the patterns spell (see `expand`), under either rule for a missing value:
// it counts as 0, or it makes the whole total NULL.
std::string total_of_known(std::string_view patterns);
std::string total_if_complete(std::string_view patterns);

}  // namespace palko

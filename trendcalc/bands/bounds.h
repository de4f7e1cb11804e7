// The bands that schools and teachers are counted in, and the codes that the band tables have rows for.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include <string>

#include "platform/runtime/names.h"
#include "platform/runtime/value.h"

namespace palko {

// Bands and count columns are numbered from 1. This is the number of what is counted nowhere.
inline constexpr int kNowhere = 0;

struct BandBounds {
  std::vector<int> lowest;  // the lowest value of each band; the last band has no end
  int below = kNowhere;     // the band of a value below the first

  int count() const { return std::max(static_cast<int>(lowest.size()), below); }
  // A missing figure counts as 0.
  int band_of(const Value& figure) const {
    const auto begun = std::ranges::upper_bound(lowest, figure.number_or(0)) - lowest.begin();
    return begun == 0 ? below : static_cast<int>(begun);
  }
};

inline const BandBounds kEnrolmentBands = {.lowest = {1, 21, 61, 101, 141, 221, 301}, .below = 8};
inline const BandBounds kWorkingDayBands = {.lowest = {0, 126, 151, 176, 201, 226, 251}, .below = 1};
inline const BandBounds kClassroomBands = {.lowest = {0, 1, 2, 3, 4, 7, 11, 16}};
inline const BandBounds kTeacherCountBands = {.lowest = {0, 1, 2, 3, 4, 5, 6, 7, 11, 16, 21, 26}};
// An unknown date of birth gives the age 0. One in the future is no better known.
inline const BandBounds kAgeBands = {.lowest = {1, 18, 26, 36, 46, 56}, .below = 7};

inline constexpr int kNoResponse = 9;
inline constexpr std::array kAreaCodes = {1, 2, kNoResponse};
inline constexpr std::array kCategoryCodes = {1, 2, 3, 4, 5, kNoResponse};
inline constexpr std::array kManagementCodes = {1, 2, 3, 4, 5, 6, kNoResponse};

// A school's category, management or area as the band tables count it: a school that gave no code counts
// under no response, as one that gave 9.
inline std::string code_or_no_response(const std::string& column) {
  return "Nvl( " + column + ", " + std::to_string(kNoResponse) + " )";
}
inline std::string codes_or_no_response(const Names& columns) {
  return listed(columns, code_or_no_response("$"));
}

// The place of a school category among `kCategoryCodes`.
inline int category_column(const Value& category, int otherwise = kNowhere) {
  const auto* found = std::ranges::find(kCategoryCodes, category.number_or(0));
  return found == kCategoryCodes.end() ? otherwise : static_cast<int>(found - kCategoryCodes.begin()) + 1;
}

}  // namespace palko

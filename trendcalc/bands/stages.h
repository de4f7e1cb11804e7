// The classes of the primary and upper-primary stages, which follow the year's primary limit.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace palko {

struct ClassRange {
  int first, last;

  // The sum of the classes' figures in one row of a table, a missing figure counting 0:
  // ClassRange{1, 2}.total("T", "Tot{B,G}") adds up T.C1_TotB, T.C1_TotG, T.C2_TotB and T.C2_TotG.
  std::string total(const std::string& table, const std::string& figures) const;
};

struct Stages {
  ClassRange primary, upper_primary;

  // Classes 1-4 and 5-7 under the limit 4; 1-5 and 6-8 under any other, or none.
  static Stages of_year(const Value& year);

  bool limit_is_4() const { return primary.last == 4; }
  ClassRange elementary() const { return {primary.first, upper_primary.last}; }
};

// The same sum over any pattern of columns.
std::string row_total(const std::string& table, std::string_view columns);

}  // namespace palko

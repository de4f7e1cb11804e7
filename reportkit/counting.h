// The SQL phrases with which the reports count, add and divide. `what` is the column counted, as a rule a
// school code. A null `x` passes no test. Counts may be added up with " + ".
#pragma once

#include <string>
#include <vector>

namespace palko::reportkit {

std::string count_equal(const std::string& x, const std::string& value, const std::string& what);
std::string count_in(const std::string& x, const std::vector<int>& values, const std::string& what);
std::string count_above(const std::string& x, int bound, const std::string& what);
std::string count_below(const std::string& x, int bound, const std::string& what);
// Both bounds are left out.
std::string count_between(const std::string& x, int above, int below, const std::string& what);

// "Nvl( x, 0 )"
std::string or_zero(const std::string& x);
// The columns that `expand` spells out, added up, each taken as 0 when it is missing.
std::string added(const std::string& patterns);
// The sum over the group; 0 when there is nothing to add.
std::string sum_or_zero(const std::string& x);
// Null when the divisor is 0. A condition beside the division would not do, since the server may evaluate
// conditions in any order.
std::string guarded_ratio(const std::string& dividend, const std::string& divisor);

// Whole years from `EstdYear` to the first calendar year of an academic year; 0 when it is missing.
std::string school_age(const std::string& academic_year);

}  // namespace palko::reportkit

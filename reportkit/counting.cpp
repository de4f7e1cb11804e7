/*
 * Writes SQL text and runs nothing. The counts rest on one rule: Decode without a default gives
 * null when nothing matches, and Count skips nulls. Comparisons become equalities through Sign,
 * which is 1 above the bound, 0 at it and -1 below.
 */
#include "reportkit/counting.h"

#include "platform/runtime/names.h"

namespace palko::reportkit {
namespace {

std::string when(const std::string& x, const std::string& value, const std::string& what) {
  return "Decode( " + x + ", " + value + ", " + what + " )";
}

std::string sign(const std::string& x, int bound) {
  return "Sign( " + x + " - " + std::to_string(bound) + " )";
}

}  // namespace

std::string count_equal(const std::string& x, const std::string& value, const std::string& what) {
  return "Count( " + when(x, value, what) + " )";
}

// The codes 1 and 3 give Count( Decode( x, 1, what, 3, what ) ). At least one code is needed, as
// Decode must have a pair to compare.
std::string count_in(const std::string& x, const std::vector<int>& values, const std::string& what) {
  Names codes;
  for (const int value : values) codes.push_back(std::to_string(value));
  return "Count( Decode( " + x + ", " + listed(codes, "$, " + what) + " ) )";
}

std::string count_above(const std::string& x, int bound, const std::string& what) {
  return count_equal(sign(x, bound), "1", what);
}

std::string count_below(const std::string& x, int bound, const std::string& what) {
  return count_equal(sign(x, bound), "-1", what);
}

// With 20 and 61 it counts the whole numbers 21 to 60; at 20 the outer Sign is 0 and at 61 the
// inner one is.
std::string count_between(const std::string& x, int above, int below, const std::string& what) {
  return count_above(x, above, when(sign(x, below), "-1", what));
}

std::string or_zero(const std::string& x) { return "Nvl( " + x + ", 0 )"; }

std::string added(const std::string& patterns) { return listed(expand(patterns), or_zero("$"), " + "); }

std::string sum_or_zero(const std::string& x) { return "Nvl( Sum( " + x + " ), 0)"; }

std::string guarded_ratio(const std::string& dividend, const std::string& divisor) {
  return "( " + dividend + " ) / Decode( " + divisor + ", 0, Null, " + divisor + " )";
}

// To_Date with only a year takes the first day of the current month, so both dates share a month
// and the quotient is whole: 2005 and 1990 give 180 / 12 = 15.
std::string school_age(const std::string& academic_year) {
  return "Nvl( ( Months_Between( To_Date( SUBSTR(" + academic_year +
         ",1,4), 'YYYY' ), To_Date( EstdYear, 'YYYY' ) ) / 12 ), 0)";
}

}  // namespace palko::reportkit

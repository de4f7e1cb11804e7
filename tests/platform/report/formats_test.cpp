/*
 * Checks how a report turns values into text and expressions into values. The display cases send a
 * value and a format through format_value, and the code cases look a stored value up in a table
 * held in one string. The expression cases run against a small report restored from fixed rows, so
 * their results can be worked out by hand from those rows. The last test builds definitions whose
 * fields can't be resolved and expects the Report constructor itself to throw, before evaluate is
 * called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "platform/report/expr/format.h"
#include "platform/report/report.h"

namespace palko::report {
namespace {

// Filled by position in both display tests, and unpacked in the same order: a new member in the
// middle would shift each case.
struct Shown {
  Value value;
  const char* format;
  const char* text;
};

TEST(DisplayFormat, ShowsNumbersRoundedHalfAwayFromZeroOnTheirDecimalValue) {
  // Rounding comes before the grouping of digits, so 999.5 becomes 1000 and only then 1,000. In
  // "#,##,##0" the last three digits stand together and those before them in pairs, which makes
  // 12345678 into 1,23,45,678.
  const Shown cases[] = {
      {-1.75, "0.0", "-1.8"},
      {1.75, "0.0", "1.8"},
      {2.005, "0.00", "2.01"},  // 2.00499999... in binary
      {1.0005, "0.000", "1.001"},
      {0.125, "0", "0"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {-0.04, "0.0", "0.0"},  // never "-0.0"
      {-0.4, "0", "0"},
      {7, "0.00", "7.00"},
      {1234567, "#,##0", "1,234,567"},
      {999.5, "#,##0", "1,000"},
      {12345678, "#,##,##0", "1,23,45,678"},
      {-1234567, "#,##,##0", "-12,34,567"},
      {100000, "#,##,##0", "1,00,000"},
      {99999, "#,##,##0", "99,999"},
      {0, "#,##,##0", "0"},
      {12.5, "[general]", "12.5"},
      {12.5, "[General]", "12.5"},
      {-0.0, "", "0"},
      {kNull, "0.00", ""},
      {"0901", "0", "0901"},  // a code is shown as it is
  };
  for (const auto& [value, format, text] : cases) {
    EXPECT_EQ(format_value(value, format), text) << value.to_string() << " through " << format;
  }
}

TEST(DisplayFormat, ShowsDatesThroughEveryFormatInUse) {
  const DateTime afternoon{2010, 9, 5, 14, 7, 9}, past_midnight{2011, 1, 31, 0, 30, 0};
  // An AM/PM mark puts the hour on the twelve-hour clock, where hours 0 and 12 both show as 12;
  // without it 14 stays 14. After "hh:" the letters mm are minutes, while mmm and mmmm are the
  // month's short and full name.
  const Shown cases[] = {
      {afternoon, "dd, mmmm yyyy hh:mm AM/PM", "05, September 2010 02:07 PM"},
      {past_midnight, "dd, mmmm yyyy hh:mm AM/PM", "31, January 2011 12:30 AM"},
      {DateTime{2011, 1, 31, 12, 0, 0}, "dd, mmmm yyyy hh:mm AM/PM", "31, January 2011 12:00 PM"},
      {afternoon, "dd-mmm-yyyy", "05-Sep-2010"},
      {afternoon, "DD-mmm-yyyy", "05-Sep-2010"},
      {afternoon, "dd/mmm/yyyy hh:mm:ss", "05/Sep/2010 14:07:09"},
      {afternoon, "dd-mmmm-yyyy hh:mm:ss AM/PM", "05-September-2010 02:07:09 PM"},
      {afternoon, "[general]", "2010-09-05 14:07:09"},
      {afternoon, "0.00", "2010-09-05 14:07:09"},  // a number format leaves a date alone
  };
  for (const auto& [value, format, text] : cases) EXPECT_EQ(format_value(value, format), text) << format;
}

TEST(CodeTable, ShowsTheLabelOfTheStoredValue) {
  // An entry is a label, a tab, the stored value and a closing slash. The number 2 and the text
  // "1" both find their entry, so the type of the stored value doesn't matter here.
  constexpr const char* kTable = "School reports compilation\t1/Village reports compilation\t2/";
  EXPECT_EQ(code_label(kTable, 2), "Village reports compilation");
  EXPECT_EQ(code_label(kTable, "1"), "School reports compilation");
  EXPECT_EQ(code_label(kTable, 3), std::nullopt);
  EXPECT_EQ(code_label(kTable, kNull), std::nullopt);
  // The label holds a slash itself, so cutting the table at each slash would lose its first half.
  EXPECT_EQ(code_label("Either/or\t9/", 9), "Either/or");
}

// A small report of towns, their schools and their pupils, as retrieved for "2009-10" and all areas.
Report towns() {
  // Arguments are matched by position: TYear is "2009-10" and TRur is null. Over the four rows
  // per_school is 15, null (5 / 0), null (null / 4) and 9, and guarded, which reads per_school, is
  // 15, 0, 0 and 9. Group 1 joins rows 0 and 1 for town A, and rows 2 and 3 for town B.
  return Report::restore(
      {.definition = {.name = "towns",
                      .columns = {{"town", "town", ColumnType::Text, 9}, {"schools"}, {"pupils"}},
                      .arguments = {{"TYear"}, {"TRur", ArgumentType::Number}},
                      .groups = {{"town"}},
                      .detail = {.height = 70,
                                 .objects = {{Computed{.expression = "pupils / schools"}, "per_school"},
                                             {Computed{.expression =
                                                           "If( IsNull( per_school ), 0, per_school )"},
                                              "guarded"}}}},
       .arguments = {Value("2009-10"), kNull},
       .rows = {{"A", 2, 30}, {"A", 0, 5}, {"B", 4, kNull}, {"B", 1, 9}}});
}

// Today's date as the clock gives it, the way "dd-mmm-yyyy" shows it.
std::string date_on_the_clock() {
  const std::time_t moment = std::time(nullptr);
  std::tm local{};
  localtime_r(&moment, &local);
  char text[16];
  // strftime returns the length without the closing zero, and its arguments are evaluated before
  // the string is built, so the buffer is filled by the time it is copied. A date such as
  // 05-Sep-2010 takes 11 of the 16 characters.
  return {text, std::strftime(text, sizeof text, "%d-%b-%Y", &local)};
}

TEST(Expression, FollowsTheNullRulesAndTheFunctionsInUse) {
  const std::string day_before = date_on_the_clock();
  const Report report = towns();
  // The row counts from 0, whereas GetRow() counts from 1, so row 2 gives 3. Comparisons and In
  // give 1 or 0. With TRur null, neither TRur = 1 nor TRur = 2 counts as true, which is how the
  // nested If reaches its IsNull branch.
  const struct {
    const char* expression;
    size_t row;
    Value value;
  } cases[] = {
      {"per_school", 0, 15},
      {"per_school", 1, kNull},  // a division by zero
      {"guarded", 1, 0},
      {"per_school", 2, kNull},  // null arithmetic
      {"Sum( pupils for group 1 )", 1, 35},
      {"Sum( pupils for group 1 )", 2, 9},  // a null is passed over
      {"Sum( pupils for all )", 0, 44},
      {"Count( town for all )", 0, 4},
      {"Count( pupils for all )", 0, 3},  // the nulls are passed over
      {"Count( pupils for group 1 )", 2, 1},
      {"Count( per_school for all )", 3, 2},
      {"Avg( schools for all )", 3, 1.75},
      {"Avg( pupils for group 1 )", 3, 9},
      {"Avg( per_school for all )", 0, 12},  // ( 15 + 9 ) / 2
      {"Sum( guarded for group 1 )", 3, 9},
      {"GetRow()", 2, 3},
      {"getrow()", 0, 1},
      {"If( TRur = 1, 'Rural Areas', If( TRur = 2, 'Urban Areas', If( IsNull( TRur ), 'All Areas','')))", 0,
       "All Areas"},
      {"Mid( TYear, 3, 2 )", 0, "09"},
      {"Left( TYear, 4 ) + '-' + 1", 0, "2009-1"},
      {"Number( Left( TYear, 4 ) ) + 1", 0, 2010},
      {"Right( town, 5 )", 0, "A"},
      {"Ceiling( 4 / 3 )", 0, 2},
      {"Ceiling( 0.7 * 10 )", 0, 7},  // 7.000000000000001 in binary
      {"Round( 2.345, 2 )", 0, 2.35},
      {"Round( -0.04, 1 )", 0, 0},
      {"'~r' + town", 0, "\nA"},
      {"town In ('B', 'C')", 2, 1},
      {"town In ('B', 'C')", 0, 0},
      {"schools > 1 And pupils > 10", 0, 1},
      {"schools > 1 Or pupils > 10", 2, 1},  // true however the null side turns out
      {"String( 1234.5, '#,##0.00' )", 0, "1,234.50"},
  };
  for (const auto& [expression, row, value] : cases) {
    EXPECT_EQ(report.evaluate(expression, {.row = row}), value) << expression << " at row " << row;
  }
  // Past midnight the clock may have moved on between the two readings.
  const Value today = report.evaluate("String( Today(), 'dd-mmm-yyyy' )", {});
  EXPECT_THAT(today.to_string(), testing::AnyOf(day_before, date_on_the_clock()));
}

TEST(Expression, RefusesFieldsThatReferToThemselvesOrToNothing) {
  // Field b always reads a, so the expression given for a decides whether the two form a loop: "b
  // * 2" closes one through b, "a + 1" one on a alone. The definition has no groups, which is why
  // "for group 2" refers to nothing.
  const auto with_field = [](const std::string& name, const std::string& expression) {
    return Definition{.name = "loops",
                      .columns = {{"n"}},
                      .detail = {.objects = {{Computed{.expression = expression}, name},
                                             {Computed{.expression = "a + 1"}, "b"}}}};
  };
  for (const auto& [name, expression] :
       std::vector<std::pair<std::string, std::string>>{{"a", "a + 1"},
                                                        {"a", "b * 2"},
                                                        {"a", "missing + 1"},
                                                        {"a", "Sum( n for group 2 )"},
                                                        {"a", "n +"}}) {
    EXPECT_THROW(Report(with_field(name, expression)), Error) << expression;
  }
  // The counterpart to the refusals: b still reads a, so a computed field that builds on another
  // is accepted as long as the chain ends at a column.
  EXPECT_NO_THROW(Report(with_field("a", "n + 1")));
}

}  // namespace
}  // namespace palko::report

/*
 * Runs statements of the Oracle dialect against the small database and compares the answers as
 * text, so that conversions, nulls and rounding show in the result. Most tests put a list of
 * expressions, conditions or whole queries into one form and check each answer, with failures
 * appearing as "failed: " and the message. The later tests check refusals, writes that convert to
 * the column, and views whose column types can change under an unchanged query. Apart from the
 * tests that write or create views, the cases read the rows the fixture inserted.
 */
#include "tests/platform/db/small_database.h"

namespace palko {
namespace {

using Dialect = SmallDatabase;
using testing::HasSubstr;

const std::string kValue = "Select $ From Dual";

// For statements too long to write out: a sum of 500 terms must still work, while 100000 open
// brackets or minus signs must be refused with a message.
std::string repeated(const std::string& text, int times) { return join(std::vector(times, text), ""); }

// Several cases go wrong in plain binary arithmetic: 7 / 100 * 100 comes out slightly above 7,
// 4.35 * 100 slightly below 435, and 2.675 is stored a little too small to round up to 2.68.
TEST_F(Dialect, ArithmeticIsDecimal) {
  // Halves round away from zero, Mod takes the sign of its first operand and returns it unchanged
  // for a divisor of 0, and Null / 0 is null, not a failure. Decode must leave its unused default
  // alone, or 5 / 0 would fail the row.
  expect_answers(
      kValue,
      {
          {"7 / 2, :1 / :2, 7 / 2 * 2", "3.5,0.25,7", {1, 4}},
          {"10 - ( 4 - 1 ), 2 * ( 3 + 4 ), 12 / ( 2 * 3 ), 1 - -1, -( 1 + 2 ), - -Abs( 2 )", "7,14,2,2,-3,2"},
          {"1 / 0", "failed: division by zero"},
          {"Null / 0, Decode( :1, 0, 0, 5 / :2 )", "null,0", {0, 0}},
          {"Sign( 7 / 100 * 100 - 7 ), Ceil( 0.1 * 30 ), Floor( 4.35 * 100 ), Trunc( 4.35, 2 )",
           "0,3,435,4.35"},
          {"Round( 2.5 ), Round( -2.5 ), Round( 2.675, 2 ), Round( 1250, -2 ), Round( Null )",
           "3,-3,2.68,1300,null"},
          {"Round( 2.05 - 2, 1 ), Round( 1000000.05 - 1000000, 1 ), Round( 282 / 40 - 6, 1 ), 0.1 + 0.2",
           "0.1,0.1,1.1,0.3"},
          {"Mod( 7, 2 ), Mod( -7, 2 ), Mod( 7, 0 ), Mod( 5.5, 2 ), Trunc( -1.7 )", "1,-1,7,1.5,-1"},
          {"'2' + 1, To_Number( ' 07 ' ), 3000000000 * 3", "3,7,9000000000"},
          {"'2010-11' + 1", "failed: invalid number: 2010-11"},
          {"1" + repeated(" + 1", 499), "500"},
      });
}

// An empty result, such as Substr past the end or LTrim of blanks, counts as null too, so Nvl
// replaces it. Joining treats null as nothing: 'a' || Null is a.
TEST_F(Dialect, EmptyTextIsNull) {
  // Substr takes position 0 as 1 and counts negative ones from the end, so -2 gives cd and -5,
  // before the start, gives null. Numbers joined to text are written the Oracle way, 1 / 2 as .5
  // and 4.0 as 4.
  expect_answers(
      kValue,
      {
          {"'', :1, 'a' || Null, Null || '', Nvl( :2, 'x' )", "null,null,a,null,x", {"", ""}},
          {"Nvl( LTrim( '  ' ), 'x' ), Length( RTrim( ' ' ) ), Nvl( Substr( 'ab', 3, 1 ), 'x' )", "x,null,x"},
          {"Substr( 'abcd', 0, 2 ), Substr( 'abcd', -2 ), Substr( 'abcd', -5 ), Substr( 'abcd', 2, -1 )",
           "ab,cd,null,null"},
          {"Substr( 2007, 3, 2 ), :1 || 'x', 1 / 2 || '', 1 + 2 || 3", "07,4x,.5,33", {4.0}},
          {"Upper( 'it''s' ), Lower( 'AB' ), Trim( ' a ' ), LTrim( '0070', '0' )", "IT'S,ab,a,70"},
          {"Upper( 'école 7' ), Lower( 'ÉCOLE Ж' ), Upper( 'पुणे' ), Upper( 12 )", "ÉCOLE 7,école ж,पुणे,12"},
      });
}

// Decode finds two nulls equal, unlike an ordinary comparison. The first result fixes the type of
// the others, so the default '07' beside 5 comes back as 7. Greatest goes by its first argument:
// beside the number 9, '10' is compared as a number and wins.
TEST_F(Dialect, ChoicesMatchNullsAndConvert) {
  expect_answers(
      kValue,
      {
          {"Decode( Null, 1, 'one', Null, 'none', 'other' ), Decode( 2, 1, 'one' )", "none,null"},
          {"Decode( :1, :2, 'same', 'not' )", "same", {kNull, kNull}},
          {"Decode( '01', 1, 'one' ), Decode( 1, '1', 'one' ), Decode( 1, 2, 5, '07' )", "one,one,7"},
          {"Case When 1 > 2 Then 'a' When 2 > 1 Then 'b' End, Case 3 When 1 Then 1 Else 0 End", "b,0"},
          {"Greatest( 9, '10' ), Least( 1, Null ), NullIf( 2, 2 ), Greatest( 4 )", "10,null,null,4"},
      });
}

// Text is compared as text only when both sides are text; one number turns the other side into a
// number. Several cases pair a condition with its own Not and expect 0 for both, which tells an
// unknown result from a false one. That is also why 3 Not In ( 1, Null ) counts nothing.
TEST_F(Dialect, ConditionsConvertTextToNumbers) {
  expect_answers(
      "Select Count(*) From Dual Where $",
      {
          {"Nvl( 2007, 0 ) >= '2006'", "1"},
          {":1 > 9", "1", {"10"}},
          {":1 > '9'", "0", {"10"}},
          {":1 > '9'", "1", {10}},
          {"1 Like 1.0 And 12 Like :1 And 3 Like :2", "1", {"1_", 3.0}},
          {"'a' Like 'A'", "0"},
          // A whole number against a pattern without wildcards: the number as written, and nothing else.
          {"12 Like '12' And -3 Like '-3' And 0 Like Nvl( :1, '0' )", "1", {Value()}},
          {"12 Like '012' Or 12 Like '12.0' Or 12 Like '1e1' Or 0 Like '-0' Or 2.5 Like '2'", "0"},
          {"Null Like '0' Or Not ( Null Like '0' )", "0"},
          // An argument left out matches every value but NULL, and Not Like then matches none.
          {"7 Like Nvl( :1, '%' ) And 'x' Like Nvl( :2, '%' ) And Nvl( :3, 4 ) = 4",
           "1",
           {Value(), Value(), Value()}},
          {"Null Like Nvl( :1, '%' ) Or Not ( Null Like Nvl( :2, '%' ) )", "0", {Value(), Value()}},
          {"7 Not Like Nvl( :1, '%' ) Or 7 Like Nvl( :2, '%' )", "0", {Value(), "8"}},
          {"'02' In ( 1, 2 ) And 5 Between '1' And '10' And 5 Not Between 6 And 7", "1"},
          {"3 Not In ( 1, Null )", "0"},
          {"( 1 = 1 Or 1 = 2 ) And 1 = 2", "0"},
          {"Not ( 1 = 2 And 1 = 2 ) And '' Is Null", "1"},
          {"2701 In ( Select Code From Area )", "1"},
      });
}

// A format without a day gives the first of the month. The year 95 is taken as written, not as
// 1995, so 2010 is 1915 years later. Two month ends are a whole month apart, and other days count
// in 31sts: from 1 February to 2 March is 1 + 1/31 months, or 32 after the multiplication.
TEST_F(Dialect, Dates) {
  expect_answers(
      kValue,
      {
          {"To_Date( 'Sep-2010', 'mon-yyyy' ), To_Char( :1, 'MON-YYYY dd/mm/yy Mon' )",
           "2010-09-01,MAR-1993 05/03/93 Mar",
           {DateTime{1993, 3, 5}}},
          {"Months_Between( To_Date( '2010', 'YYYY' ), To_Date( 95, 'YYYY' ) ) / 12", "1915"},
          {"Months_Between( '2010-03-31', '2010-02-28' ), Months_Between( '2010-03-02', '2010-02-01' ) * 31",
           "1,32"},
          {"To_Date( 0, 'YYYY' )", "failed: not a valid date: 0"},
          {"To_Date( 20101, 'YYYY' )", "failed: not a valid date: 20101"},
          {"To_Date( '30-02-2010', 'DD-MM-YYYY' )", "failed: not a valid date: 30-02-2010"},
          {"To_Date( Null, 'YYYY' )", "null"},
      });
  Row row;
  // An aggregate of a date column must come back as a date value, not as the text it would print
  // as.
  ASSERT_TRUE(db->select_into("Select Max( Opened ) From Site", {}, row));
  EXPECT_EQ(row[0], Value(DateTime{1993, 3, 15}));
}

// A condition marked (+) belongs to the join, so an area without a matching site stays with a
// count of 0. The second and third cases differ only in the mark on Kind: without it the condition
// filters afterwards and only 2701 is left.
TEST_F(Dialect, MarkedConditionsJoinAndUnmarkedOnesFilter) {
  // In the chained case each area looks for b with code 2702 and its own name, which only 2702
  // finds; b then leads to site 270201. The others join null to '01' and find no site.
  expect_answers(
      "Select a.Code, Count( s.Code ) From $ Group By a.Code Order By 1",
      {
          {"Site s, Area a Where a.Code = Substr( s.Code(+), 1, 4 )", "2701,2;2702,1;2703,0"},
          {"Area a, Site s Where a.Code = Substr( s.Code(+), 1, 4 ) And s.Kind(+) = 1",
           "2701,1;2702,0;2703,0"},
          {"Area a, Site s Where a.Code = Substr( s.Code(+), 1, 4 ) And s.Kind = 1", "2701,1"},
          {"Area a, ( Select Substr( Code, 1, 4 ) Code From Site Where Kind = :1 ) s Where s.Code(+) = a.Code And a.Code <> :2",
           "2701,1;2703,0",
           {2, "2702"}},
          {"Site s, Area b, Area a Where b.Code || '01' = s.Code(+) And Substr( a.Code, 1, 3 ) || '2' = b.Code(+) And b.Name(+) = a.Name",
           "2701,0;2702,1;2703,0"},
          {"Area a Left Join Site s On s.Code = a.Code || '02'", "2701,1;2702,0;2703,0"},
      });
}

// Nulls sort last going up and first going down. A grouped expression is recognised with or
// without its table's name, an aggregate over no rows still gives one row, and a bare Code inside
// a subquery means the inner table's column.
TEST_F(Dialect, Queries) {
  expect_answers(
      "$",
      {
          {"Select Kind From Site Order By Kind", "1;2;null"},
          {"Select Kind k From Site Order By k + 0 Desc", "null;2;1"},
          {"Select s.Code From Area a, Site s Where s.Code(+) = a.Code || '01' Order By s.Code",
           "270101;270201;null"},
          {"Select Kind From Site Union Select 1 From Dual Order By Kind", "1;2;null"},
          {"Select Count(*) From ( Select 1 From Site Union All Select 1 From Area )", "6"},
          {"Select Count( Distinct Substr( Code, 1, 4 ) ), Avg( Kind ), Sign( Sum( Funds ) - 0.3 ) From Site",
           "2,1.5,0"},
          {"Select Sum( Kind ), Count(*) From Site Where 1 = 2", "null,0"},
          {"Select Substr( Code, 1, 4 ), 7 From Site Group By Substr( Site.Code, 1, 4 ), 7 Having Count(*) > 1",
           "2701,7"},
          {"Select Code From Area a Where Not Exists ( Select 1 From Site Where Code Like a.Code || '%' )",
           "2703"},
          {"Select ( Select Name From Area Where Code = Substr( s.Code, 1, 4 ) ) From Site s Order By Code",
           "North;North;south"},
          {"Select Count(*) From Site Where Code Like :1 || '%'", "2", {"2701"}},
          {"Select Count(*) From Site Where Code Like :1", "2", {"%01"}},
          {"Select Count(*) From Site Where Code Not Like :1", "2", {"270101"}},
          {"Select a.* From Area a Where Name Is Null -- the last", "2703,null"},
      });
}

// A row gets its number when it passes the Where, before Distinct, grouping or sorting. RowNum = 2
// therefore finds nothing: the first candidate would be 1 and fails, so the next is 1 again. To
// number sorted rows, the sort has to stand in a subquery.
TEST_F(Dialect, RowNumbersComeBeforeGroupingAndSorting) {
  expect_answers(
      "$", {
               {"Select Count(*) From Site Where RowNum < 3", "2"},
               {"Select Distinct Substr( Code, 1, 4 ) From Site Where RowNum <= :1", "2701", {2}},
               {"Select RowNum, Code From ( Select Code From Site Order By Code Desc ) Where RowNum < 3",
                "1,270201;2,270102"},
               {"Select Code From Site Where RowNum = 2", ""},
               {"Select Code From Site Where RowNum < 0", ""},
           });
}

// Each case must fail with a message containing the given words instead of returning a doubtful
// answer. Some fail on syntax, others on names, types or the number of rows.
TEST_F(Dialect, RefusesWhatItCannotAnswerTruly) {
  for (const auto& [statement, expected, inputs] : std::vector<Case>{
           {"Select Code, Count(*) From Site", "not a GROUP BY expression: Code"},
           {"Select Kind From Site Group By Nvl( Kind, 0 )", "not a GROUP BY expression: Kind"},
           {"Select Code From Site, Area", "ambiguous column: Code"},
           {"Select \"Nope\" From Site", "no such column: Nope"},
           {"Select Soundex( Code ) From Site", "unknown function SOUNDEX"},
           {"Select Nvl( Code ) From Site", "wrong number of arguments"},
           {"Select ( Select Code From Area ) From Dual", "more than one row"},
           {"Select Opened + 1 From Site", "inconsistent types"},
           {"Select Code From Site Union Select Kind From Site", "inconsistent types"},
           {"Select 1 From Site s, Area a Where s.Code(+) = a.Code Or Kind = 1", "(+) is not allowed"},
           {"Select 1 From Site s, Area a Where s.Code(+) = a.Code And s.Code = a.Name(+)", "each other"},
           {"Select 1 From Site Where RowNum > 1", "ROWNUM"},
           {"Select 1 From Site Where Kind", "expected a comparison"},
           {"Select 1 From Site; Drop Table Site", "expected the end"},
           {"Select 'open From Site", "not closed"},
           {"Select :1 From Site", "takes 1 values, not 0"},
           {"Select " + repeated("(", 100000), "nested too deeply"},
           {"Select " + repeated("- ", 100000), "nested too deeply"},
       }) {
    // Only the start of the statement is printed, because two of the cases run to 100000 brackets
    // or minus signs.
    EXPECT_THAT(answer(statement), HasSubstr(expected)) << statement.substr(0, 80);
  }
}

TEST_F(Dialect, WritesConvertAndRoundToTheColumn) {
  // Code + 1 makes the number 2704, stored as text again; 2 / 3 is rounded to 0.67, and Kind, left
  // out, takes its default 9.
  run("Insert Into Site ( Code, Funds ) Select Code + 1, 2 / 3 From Area Where Code = '2703'");
  // The text "2.5" becomes 3 in a column of one digit, and 0.1 + 0.005 becomes 0.11.
  EXPECT_TRUE(
      db->execute_update("Update Site s Set s.Kind = :1, Funds = Funds + :2 Where Kind = 1", {"2.5", 0.005}));
  // Only 270201 has no Kind. Its area is 2702, named south, hence 5, and 1.234 is cut to two
  // decimals.
  run("Update Site Set ( Kind, Funds ) = ( Select Length( Name ), 1.234 From Area Where Site.Code = Area.Code || '01' ) Where Kind Is Null");
  run("Delete Site Where Kind = '2'");
  EXPECT_EQ(answer("Select Code, Kind, Funds From Site Order By 1"),
            "270101,3,0.11;270201,5,1.23;2704,9,0.67");
}

TEST_F(Dialect, ViewsAndTheDictionaryKeepTypes) {
  const std::string columns =
      "Select Column_Name, Data_Type, Data_Length, Data_Precision, Nullable From User_Tab_Columns, User_Objects "
      "Where Table_Name = Object_Name And Object_Type = :1 And Table_Name Like 'S%' Order By Column_Id";
  // Names come back in capitals and in column order. The pattern 'S%' keeps Area out of the
  // answer.
  EXPECT_EQ(answer(columns, {"TABLE"}),
            "CODE,VARCHAR2,6,null,N;KIND,NUMBER,22,1,Y;FUNDS,NUMBER,22,12,Y;OPENED,DATE,7,null,Y");
  run("Create View Seen As Select Code, Nvl( Kind, 10 ) x From Site");
  // Through the view Code may be null, though the table forbids it, and the Nvl expression loses
  // the column's precision.
  EXPECT_EQ(answer(columns, {"VIEW"}), "CODE,VARCHAR2,6,null,Y;X,NUMBER,22,null,Y");

  const std::string count = "Select Count(*) From Seen Where x > '9'";
  // x is a number here, so '9' is converted and only the 10 put in for the null Kind is above it.
  // As texts, none of 1, 2 and 10 would be.
  EXPECT_EQ(answer(count), "1");
  run("Drop View Seen");
  run("Create View Seen As Select Name x From Area");
  // The same text now meets a column of names. Both North and south sort after '9', and the
  // meaning found for the former view must not be used again.
  EXPECT_EQ(answer(count), "2");
}

}  // namespace
}  // namespace palko

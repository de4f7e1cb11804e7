// Teachers by age band, counted block by block through a view that is made anew for each block.
#include "platform/runtime/text.h"
#include "trendcalc/bands/bounds.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/bands/frame.h"

namespace palko {
namespace {

const std::string kTable = "Palko_R_TchProf";
const std::string kTitle = "Error in teachers by professional qualification";
const Names kCounts = expand("Cat{1,2,3,4,5,9}{M,F} Sex9");

// The place among `kCounts`.
int count_column(const Value& sex, const Value& category) {
  if (sex == Value(kNoResponse)) return static_cast<int>(kCounts.size());
  const int pair = category_column(category);
  if (pair == kNowhere) return kNowhere;
  return sex == Value(1) ? 2 * pair - 1 : sex == Value(2) ? 2 * pair : kNowhere;
}

// The counts start from the skeleton's zeros. A skeleton row that holds a count gives no group and no band.
void copy_rows(const Value& year) {
  for (int band = 1; band <= kAgeBands.count(); ++band) {
    copy_skeleton({.table = kTable,
                   .columns = "BlkCd, Ac_Year, Mgt, RurUrb, GrpId, SeqId, " + listed(kCounts) + ", DistCd",
                   .values = "BlkCd, Ac_Year, Mgt, Rur, Decode( Day1, 0, 8 ), Decode( Day1, 0, :band ), " +
                             listed(expand("Day{1..8} Day{1..5}")) + ", Substr( BlkCd, 1, 4 )",
                   .condition = "Cat = 1"},
                  {band, year});
    // The copy takes every management at once, which the text gives as 0.
    check_status(stop_with("Error in Insert ", "Grp, Mgt, Seq8, 0, " + number_to_string(band)));
  }
  connection().commit_transaction();
}

// Ages are whole years, rounded, in the September in which the academic year begins. A view takes no inputs,
// so the values stand in it as literals.
std::string view_statement(const Value& year, const Value& block) {
  const std::string september =
      "To_Date( " + sql_literal("Sep-" + left_string(year.to_string(), 4)) + ", 'mon-yyyy' )";
  const std::string born = "To_Date( To_Char( T.Dob, 'MON-YYYY' ), 'MON-YYYY' )";
  const std::string age =
      "Round( Nvl( Months_Between( " + september + ", Nvl( " + born + ", " + september + " ) ) / 12.0, 0 ) )";
  const std::string codes = "K.SchMgt, K.SchCat, K.RurUrb, Nvl( T.Sex, 9 )";
  return " create view Palko_VTchAge as Select " + codes + " As sex, " + age +
         " As age, Nvl( Count( T.SlNo ), 0 ) As count_tch From Palko_KeyVar K, Palko_Teacher T"
         " Where K.SchCd = T.SchCd(+) And K.Ac_Year = T.Ac_Year(+) And K.Ac_Year = " +
         sql_literal(year.to_string()) + " And K.BlkCd = " + sql_literal(block.to_string()) + " Group By " +
         codes + ", " + age;
}

// False when the view of an earlier block is still there, and must not be counted as this one's.
bool replace_view(const Value& year, const Value& block) {
  Connection& db = connection();
  const bool dropped =
      db.execute_immediate("drop view Palko_VTchAge") || db.expect_refusal(Refusal::NoSuchObject);
  const std::string statement = view_statement(year, block);
  if (db.execute_immediate(statement)) return true;
  error_report("Error in creating in tch_prof_byage");
  error_report("Error in creating in tch_prof_byage ", {.text = statement});
  error_report(kTitle);
  return dropped;
}

void count_teachers(const Value& year, const Value& block) {
  static const BandUpdate cells(
      kTable, kCounts,
      "BlkCd = :block And Ac_Year = :year And Mgt = :management And RurUrb = :area And GrpId = 8 And SeqId = :band");
  // The view keeps the codes as they stand; a cell adds up the groups that it takes.
  static const std::string select = "Select " + codes_or_no_response({"SchMgt", "SchCat", "RurUrb"}) +
                                    ", sex, age, count_tch From Palko_VTchAge";
  for_each_row(select, {}, {.open = {kTitle, {.text_prefix = "Error in opening the teacher cursor"}}},
               [&](const Row& group) {
                 const auto& [management, category, area, sex, age, teachers] = columns_of<6>(group);
                 const int column = count_column(sex, category);
                 cells.add(column, teachers, {block, year, management, area, kAgeBands.band_of(age)});
                 if (connection().sql_status == Connection::kOk) return;
                 // Only a failure in the first column raises the flag.
                 error_report(kTitle, {.flag = column == 1 ? Flag::Raise : Flag::LeaveAlone});
               });
}

}  // namespace

int f_ts_tchprof_byage(const char* tyear) {
  return run_builder([&] {
    rollback_segment_prelude();
    delete_pass(tyear, {.table = kTable, .condition = "GrpId >= 7"});
    rollback_segment_prelude();
    copy_rows(tyear);
    rollback_segment_prelude();
    for_each_row("Select Distinct K.BlkCd" + changed_schools() + " Order By K.BlkCd", {tyear},
                 {.open = {kTitle, {.text_prefix = "Error in opening block cursor"}}}, [&](const Row& block) {
                   if (replace_view(tyear, block[0])) count_teachers(tyear, block[0]);
                 });
    connection().commit_transaction();
  });
}

}  // namespace palko

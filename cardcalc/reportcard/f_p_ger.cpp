/*
 * Sums each district's child population for a year and writes the two age groups to the card. In
 * Palko_Population_All, rows with CodeId 1 are blocks and rows with CodeId 0 are districts, and
 * the first four characters of BVHCode name the district. If the user agrees, the district rows
 * are first rebuilt from the block rows. This must come before the transfer, which reads district
 * rows alone.
 */
#include "cardcalc/reportcard/card_row.h"
#include "cardcalc/reportcard/figures.h"
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/pass.h"

namespace palko {
namespace {

// Replaces the year's district rows by the sums of its block rows, wholly or not at all.
void aggregate_blocks(const Value& year) {
  Connection& db = connection();
  // Gives 24 columns, from Tot610B to Min_1113G. The same list names the targets and the sums, so
  // their order agrees.
  const Names figures = expand("{Tot,SC,ST,OBC,Gen,Min_}{610,1113}{B,G}");
  const std::string insert = "Insert Into Palko_Population_All ( BVHCode, Ac_Year, CodeId, " +
                             listed(figures) + " ) Select Substr( BVHCode, 1, 4 ), Ac_Year, 0, " +
                             listed(figures, "Sum( Nvl( $, 0 ) )") +
                             " From Palko_Population_All Where CodeId = 1 And Ac_Year = :year"
                             " Group By Substr( BVHCode, 1, 4 ), Ac_Year";

  // Earlier work is committed first, so that the rollback below can undo nothing but the delete.
  if (!db.commit_transaction())
    return error_report("Error in Inserting Population", {.flag = Flag::LeaveAlone});
  // The delete goes first, or it would take the new rows too. If it fails, the insert is not
  // tried.
  const bool inserted =
      db.execute_delete("Delete From Palko_Population_All Where Ac_Year = :year And CodeId = 0", {year}) &&
      db.execute_insert(insert, {year});
  // An insert that selects nothing still succeeds. Without this test the delete would be committed
  // and the year would lose its district rows.
  const bool no_blocks = inserted && db.rows_touched() == 0;
  if (inserted && !no_blocks && db.commit_transaction()) {
    message_box(host().modname,
                "Block Level Popoulation Data Successfully Aggregated at District Population");
    return;
  }

  // Reached when a statement or the commit failed, or when the year has no block rows.
  ErrorReport report = {.flag = Flag::LeaveAlone};
  if (no_blocks) report.text = "There is no block level population for " + year.to_string() + ".";
  error_report("Error in Inserting Population", report);
  db.rollback_transaction();
}

}  // namespace

// The children aged 6 to 10 and 11 to 13, by which the enrolment ratios divide.
void f_p_ger(const char* tyear) {
  computing_function(
      [&] {
        const int answer = message_box_ask(
            "Report Card",
            "Do you want to use Aggregated Block Level Popoulation Data as District Population?",
            Icon::Question, Buttons::YesNo, kYes);
        if (answer == kYes) aggregate_blocks(tyear);

        // Blocks under 2723 with 100 and 150 children aged 6 to 10 give that district 250. The
        // sums must stand in the order of the columns in card_update.
        run_transfer({
            .labels = Labels::all("Temp_Pop"),
            .select = "Select Substr( BVHCode, 1, 4 ), Sum( " + total_of_known("Tot610{B,G}") + " ), Sum( " +
                      total_of_known("Tot1113{B,G}") +
                      " ) From Palko_Population_All Where CodeId = 0 And Ac_Year = :year"
                      " And Substr( BVHCode, 1, 4 ) In ( Select DistCd From Palko_District )"
                      " Group By Substr( BVHCode, 1, 4 )",
            .inputs = {tyear},
            .write = write_district(card_update({"Pop_GER_P", "Pop_GER_UP"}), tyear),
        });
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko

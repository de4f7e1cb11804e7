// The block aggregate table: a row for each block that has a changed school. Except for the enrolment by
// management, its figures take in every school of the block, changed or not.
#include "trendcalc/area_codes.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/bands/frame.h"
#include "trendcalc/bands/stages.h"

namespace palko {
namespace {

// The order matters: enrolment_by_management selects its sums management by management, boys
// before girls, and the update takes them by position.
const Names kEnrolmentByManagement = expand("Mgt{1..6}_Enr{B,G}");

// The inputs must be the figures in the order of the columns, then the year, then the block.
std::string update_of(const Names& columns) {
  return "Update Palko_R_StAgg Set " + listed(columns, "$ = :$") +
         " Where Ac_Year = :year And BlkCd = :block";
}

// A column and the statement that reads it for one block.
struct BlockFigure {
  std::string column;
  std::string select;
  Row inputs;
};

// The figures of one block and year.
class BlockFigures {
 public:
  // A block's six-character code begins the codes of its schools. For the block 010203 the prefix
  // range runs from 010203 to that code followed by the highest character, so it takes in a school
  // such as 01020300101.
  BlockFigures(const Value& year, const Value& block)
      : by_key_{year, block}, by_prefix_{year, block, last_code_under(block)} {}

  BlockFigure in_register(std::string column, const std::string& condition) const {
    return {std::move(column),
            "Select Count( Distinct K.SchCd ) From Palko_KeyVar K Where " + kOfBlock + " And " + condition,
            by_key_};
  }
  BlockFigure in_master(std::string column, const std::string& condition) const {
    return {std::move(column),
            "Select Count( Distinct T.SchCd ) From Palko_Master T Where " + kUnderBlock + " And " + condition,
            by_prefix_};
  }
  // Villages or clusters that existed in the year.
  BlockFigure places(std::string column, const std::string& table, const std::string& code) const {
    return {std::move(column),
            listed({code}, "Select Count( Distinct $ ) From " + table +
                               " Where InitYear <= :year And $ Between :first And :last"),
            by_prefix_};
  }
  // Counts teacher rows, not schools. The join on the year as well as the school keeps out teacher
  // rows of other years.
  BlockFigure teachers(std::string column, const std::string& condition) const {
    return {std::move(column),
            "Select Count(*) From Palko_KeyVar K, Palko_Teacher T Where " + kOfBlock + kSameSchool + " And " +
                condition,
            by_key_};
  }
  // Yields no row for a block without enrolment.
  BlockFigure pupils(std::string column, const ClassRange& classes) const {
    // The Group By is what makes an empty selection give no row: a bare Sum would still give one,
    // holding null.
    return {std::move(column),
            "Select Sum( " + classes.total("T", "Tot{B,G}") + " ) From Palko_TotEnrolment T Where " +
                kUnderBlock + " Group By Substr( T.SchCd, 1, 6 )",
            by_prefix_};
  }
  // Null for a block without sections.
  BlockFigure sections(std::string column, const ClassRange& classes) const {
    // The two conditions have five placeholders between them, so the inputs are the year, the
    // block, its last code, then the year and the block again. Swapping the conditions in the text
    // means swapping these too.
    Row inputs = by_prefix_;
    inputs.insert(inputs.end(), by_key_.begin(), by_key_.end());
    return {std::move(column),
            "Select Sum( " + classes.total("T", "Sec") + " ) From Palko_KeyVar K, Palko_Enrolment T Where " +
                kUnderBlock + " And " + kOfBlock + kSameSchool,
            inputs};
  }

  // Reads each figure, one that can't be read as 0, and writes them all to the block's row. Tells whether
  // every one was read; the status is that of the update.
  bool write(const std::vector<BlockFigure>& figures) const {
    Connection& db = connection();
    bool all_read = true;
    Names columns;
    Row inputs;
    for (const BlockFigure& figure : figures) {
      columns.push_back(figure.column);
      inputs.push_back(look_up(figure.select, figure.inputs, 0));
      // The status belongs to the latest statement, so it is taken before the next look_up
      // replaces it. A failure doesn't end the loop; the remaining figures are still read.
      all_read &= db.sql_status == Connection::kOk;
    }
    inputs.insert(inputs.end(), by_key_.begin(), by_key_.end());
    db.execute_update(update_of(columns), inputs);
    return all_read;
  }

 private:
  static inline const std::string kOfBlock = "K.Ac_Year = :year And K.BlkCd = :block";
  static inline const std::string kUnderBlock = "T.Ac_Year = :year And T.SchCd Between :first And :last";
  static inline const std::string kSameSchool = " And T.SchCd = K.SchCd And T.Ac_Year = K.Ac_Year";

  Row by_key_;
  Row by_prefix_;
};

// When the row is refused, the user decides whether the work goes on.
void insert_block(const Value& year, const Value& block, const Value& district_name) {
  // Twenty-seven columns start at 0: Crc, six school counts, eight stage figures and twelve
  // enrolments. PpSch and the Nr_ columns are left to the updates that follow.
  static const Names zeros = expand(
      "Crc {Rur,Urb,Govt,Pvt,Resi,Shft}School {Pr,UPr}_{Schools,Students,Sections,Teachers} Mgt{1..6}_Enr{B,G}");
  Connection& db = connection();
  const Value name = block_name(block);
  const BlockFigure villages = BlockFigures(year, block).places("Village", "Palko_Village", "VilCd");
  if (db.execute_insert("Insert Into Palko_R_StAgg ( BlkCd, Ac_Year, BlkName, DistName, Village, Brc, " +
                            listed(zeros) + " ) Values ( :block, :year, :name, :district, :villages, 1, " +
                            listed(zeros, "0") + " )",
                        {block, year, name, district_name, look_up(villages.select, villages.inputs, 0)})) {
    return;
  }
  db.failure_reported();
  // After Yes the caller goes on to this block's updates, which change nothing if it has no row.
  // After No the stop skips the remaining blocks and the commit in f_ts_state_aggr.
  if (message_box_ask(host().modname + "Error in Inserting Block " + block.to_string(), db.sql_error_text,
                      Icon::Question, Buttons::YesNo, kYes) == kNo) {
    host().flagerror = 1;
    stop_function();
  }
}

// A null code counts as 9, no response. A school with management 6 adds to GovtSchool, one with 4
// to PvtSchool, and one with a code such as 7 to none of the management columns.
void write_school_counts(const BlockFigures& block) {
  block.write({
      block.in_register("RurSchool", "RurUrb = 1"),
      block.in_register("GovtSchool", "SchMgt In ( 1, 2, 3, 6 )"),
      block.in_register("PvtSchool", "SchMgt In ( 4, 5 )"),
      block.in_register("Nr_Mgt", "Nvl( SchMgt, 9 ) = 9"),
      block.in_register("UrbSchool", "RurUrb = 2"),
      block.in_register("Nr_RurUrb", "Nvl( RurUrb, 9 ) = 9"),
      block.in_master("ResiSchool", "SchRes_YN = 1"),
      block.in_master("ShftSchool", "SchShi_YN = 1"),
      block.in_master("PpSch", "PPSec_YN = 1"),
      block.places("Crc", "Palko_Cluster", "CluCd"),
  });
}

// The stages overlap for schools: one of category 2 counts in both Pr_Schools and UPr_Schools, so
// the two can add up to more than the number of schools. A teacher counts once at most, and one
// with a null Cls_Taught counts in Nr_Tch.
bool write_stage_figures(const BlockFigures& block, const Stages& stages) {
  return block.write({
      block.in_register("Pr_Schools", "SchCat In ( 1, 2, 3 )"),
      block.in_register("UPr_Schools", "SchCat In ( 2, 3, 4, 5 )"),
      block.teachers("Pr_Teachers", "T.Cls_Taught In ( 1, 3 )"),
      block.teachers("UPr_Teachers", "T.Cls_Taught In ( 2, 4 )"),
      block.teachers("Nr_Tch", "Nvl( T.Cls_Taught, 9 ) In ( 5, 9 )"),
      block.pupils("Pr_Students", stages.primary),
      block.pupils("UPr_Students", stages.upper_primary),
      block.sections("Pr_Sections", stages.primary),
      block.sections("UPr_Sections", stages.upper_primary),
  });
}

// The figures of `kEnrolmentByManagement`, then the year and the block.
std::string enrolment_by_management(const ClassRange& classes) {
  Names sums;
  for (const std::string& management : expand("{1..6}")) {
    for (const char* sex : {"TotB", "TotG"}) {
      // A school's total enters the sums of its own management and the others get 0. A school of
      // management 3 with 40 boys adds 40 to the fifth sum, Mgt3_EnrB; a school without a code
      // adds to none.
      sums.push_back("Sum( Decode( K.SchMgt, " + management + ", " +
                     classes.total("Palko_TotEnrolment", sex) + ", 0 ) )");
    }
  }
  // The year comes before the block to match the end of update_of, so a fetched row can serve
  // unchanged as the inputs of the update.
  const std::string block = "K.Ac_Year, Substr( K.SchCd, 1, 6 )";
  return "Select " + listed(sums) + ", " + block + changed_schools({{"Palko_TotEnrolment"}}) + " Group By " +
         block + " Order By " + block;
}

}  // namespace

void f_ts_state_aggr(const char* tac_year) {
  const auto passes = [&] {
    const StatusCheck stop = stop_with("Error in State aggregate");
    rollback_segment_prelude();
    delete_pass(tac_year, {.table = "Palko_R_StAgg"});
    rollback_segment_prelude();
    for_each_row("Select Distinct K.BlkCd, K.DistName" + changed_schools(), {tac_year},
                 {.open = stop, .first_fetch = stop, .write = stop}, [&](const Row& row) {
                   const auto& [block, district_name] = columns_of<2>(row);
                   // The row must be there first, since the counts are written by an update.
                   insert_block(tac_year, block, district_name);
                   write_school_counts({tac_year, block});
                 });
    connection().commit_transaction();
  };
  run_builder(passes, PointerAtEnd::StaysBusy);
}

// This builder shows no message: whatever goes wrong, it raises the flag and goes on.
void f_ts_bed(const char* tac_year) {
  const auto passes = [&] {
    rollback_segment_prelude();
    const Stages stages = Stages::of_year(tac_year);
    bool any_block = false;
    for_each_row("Select Distinct K.BlkCd" + changed_schools(), {tac_year}, {}, [&](const Row& block) {
      any_block = true;
      if (!write_stage_figures({tac_year, block[0]}, stages)) host().flagerror = 1;
    });
    // A run that meets no block raises the flag too, because the loop body, which checks the
    // figures, never ran.
    if (!any_block) host().flagerror = 1;
    connection().commit_transaction();
  };
  run_builder(passes, PointerAtEnd::StaysBusy);
}

void f_ts_enrbymgt(const char* tac_year) {
  const auto passes = [&] {
    const StatusCheck stop = stop_with("Error in Enrolment by management ");
    rollback_segment_prelude();
    // The select gives a row for each block with a changed school: twelve sums, the year and the
    // block, which fill the fourteen placeholders of the update. The rows must already have been
    // inserted by f_ts_state_aggr.
    update_pass(enrolment_by_management(Stages::of_year(tac_year).elementary()), {tac_year},
                {.open = stop, .first_fetch = stop, .write = stop}, update_of(kEnrolmentByManagement));
  };
  run_builder(passes, PointerAtEnd::StaysBusy);
}

}  // namespace palko

/*
 * Each stage composes SQL from name patterns, groups the changed villages' figures by year and
 * block, and writes them to the block's summary row. The first stage must come first because it
 * inserts the rows, which the later passes only update. The last stage sets CheckBit, which takes
 * the villages out of the changed set, so nothing that reads them can follow it.
 */
#include "trendcalc/village/summary.h"

#include "platform/runtime/names.h"
#include "trendcalc/changes.h"

namespace palko {
namespace {

// The block is the first six characters of the village code. Select and Group By share this text,
// so they can't disagree.
const std::string kBlock = "V.Ac_Year, Substr( V.VilCd, 1, 6 )";

// "Hab_Pr Hab_Upr" on V gives the sums of V.Hab_Pr and V.Hab_Upr, with a null counted as 0.
std::string sums(const std::string& table, std::string_view columns) {
  return listed(expand(columns), "Sum( Nvl( " + table + ".$, 0 ) )");
}

// Figures and columns pair by position, not by name, so both must expand to the same number in the
// same order.
struct BlockPass {
  JoinedTable source;
  std::string condition{};
  std::string figures;  // a select list,
  std::string columns;  // and the pattern of the summary columns that receive it
  StatusCheck open{};
};

// A block that has no row in the source keeps its nulls. Tells whether nothing failed.
bool fill_blocks(const Value& year, const BlockPass& pass) {
  rollback_segment_prelude();
  // The year and block selected after the figures supply the update's :year and :block.
  return update_pass("Select " + pass.figures + ", " + kBlock + changed_villages({pass.source}) +
                         (pass.condition.empty() ? "" : " And " + pass.condition) + " Group By " + kBlock,
                     {year}, {.open = pass.open},
                     "Update Palko_R_VilSummary Set " + listed(expand(pass.columns), "$ = :$") +
                         " Where Ac_Year = :year And BlkCd = :block");
}

// A table of centres whose kinds are coded from 1, each kind with a family of summary columns.
struct Centres {
  std::string table;
  std::string kind_column;
  // Order is the code: the first stem takes kind 1, so moving a stem moves its figures to other
  // columns.
  Names stems;
};

void fill_centres(const Value& year, const Centres& centres, const StatusCheck& open = {}) {
  int kind = 0;
  for (const std::string& stem : centres.stems) {
    // Five figures meet five columns: for "Nfe", the count goes to Nfe and Enrol_B to Nfe_Enr_B.
    fill_blocks(year, {.source = {centres.table},
                       .condition = centres.kind_column + " = " + std::to_string(++kind),
                       .figures = "Count(*), " + sums(centres.table, "Enrol_{B,G} Tch_{M,F}"),
                       .columns = stem + "{,_Enr_B,_Enr_G,_Tch_M,_Tch_F}",
                       .open = open});
  }
}

void insert_blocks(const Value& year) {
  rollback_segment_prelude();
  connection().execute_insert(
      "Insert Into Palko_R_VilSummary ( Ac_Year, BlkCd, Village, Habitat, Hab_Pr, Hab_Upr ) Select " +
          kBlock + ", Count( Distinct V.VilCd ), " + sums("V", "Habitation Hab_Pr Hab_Upr") +
          changed_villages() + " Group By " + kBlock,
      {year});
  connection().commit_transaction();
}

// Rows of the year whose CheckBit isn't 0 are left alone, so a repeat changes nothing.
void mark_done(const Value& year, const std::string& table) {
  rollback_segment_prelude();
  connection().execute_update("Update " + table + " Set CheckBit = 1 Where Ac_Year = :year And CheckBit = 0",
                              {year});
  connection().commit_transaction();
}

}  // namespace

void f_vil_summary(const char* tac_year) {
  computing_function([&] {
    const StatusCheck open = {"Error in VILLAGE SUMMARY"};
    rollback_segment_prelude();
    // Old rows must go before the insert, or a rebuilt block would meet its earlier row.
    delete_pass(tac_year, {.table = "Palko_R_VilSummary",
                           .districts = "Select Distinct Substr( V.VilCd, 1, 4 )" + changed_villages(),
                           .checks = {.open = open}});
    insert_blocks(tac_year);
    // The outer join keeps blocks without institutions, whose sums then come out as 0 rather than
    // null.
    fill_blocks(tac_year,
                {.source = {"Palko_VilInst", JoinedTable::Outer},
                 .figures = sums("Palko_VilInst",
                                 "{Pri,Pup,UPri,PupSec,PupSch,UpSec,UpHSec,Sec,SHSec,HSec}_{Rec,URec}"),
                 .columns = "{Pr,Pup,Up,PupSec,PupHSec,UpSec,UpHSec,Sec,SecHSec,HSec}_{Rec,UnRec}",
                 .open = open});
    fill_centres(tac_year, {"Palko_VilNfe", "Nature", {"Nfe", "Ash", "Egs", "Oth"}}, open);
  });
}

void f_vil_summary1(const char* tac_year) {
  computing_function([&] {
    rollback_segment_prelude();
    connection().commit_transaction();
    // Facil_Type 1 fills the Bal columns and 4 the Ppa ones.
    fill_centres(tac_year, {"Palko_VilPpf", "Facil_Type", {"Bal", "Ang", "Ind", "Ppa"}});
  });
}

void f_vil_summary2(const char* tac_year) {
  computing_function([&] {
    // Both patterns expand to ten names: ChRec_Pr lands in Enr_P_UnRec, and NE_611B in NEC_611B.
    const bool filled =
        fill_blocks(tac_year, {.source = {"Palko_VilHhld"},
                               .condition = "Hhld_YN = 1",
                               .figures = sums("Palko_VilHhld", "ChRec_Pr ChRc_Upr {NE,DO}_{611,1214}{B,G}"),
                               .columns = "Enr_{P,UP}_UnRec {NEC,DOC}_{611,1214}{B,G}",
                               .open = {"Error in VILLAGE SUMMARY 2"}});
    // Villages marked as done are never read again, so their household figures would stay missing.
    if (!filled) return;
    mark_done(tac_year, "Palko_R_VilSummary");
    // Each marking commits by itself. With the villages last, a stop between the two leaves them
    // still pending for another run.
    mark_done(tac_year, "Palko_VilMaster");
  });
}

}  // namespace palko

// Each school's right-to-education answers, with its posts, location and mid-day meals.
#include "cardcalc/publication/pass.h"
#include "cardcalc/publication/tables.h"

namespace palko {

void f_sch4net_rteinfo(const char* tstatcd, const char* tac_year) {
  // No flag is named in the texts below, so `publish` keeps its default as well.
  publish([&] {
    PublishedColumns columns;
    // Every name here must exist in both tables, since `copy` uses it for the published column
    // and, behind the table's name, for the source.
    columns.copy("Palko_RteInfo",
                 "{WorkDays,SchHrsChild,SchHrsTch}_{Pr,UPr} "
                 "Cce_YN Pcr_{Maintained,Shared} WSec25p_{Applied,Enrolled} AidRecd StuAdmitted "
                 "Smc_YN {SmcMem,SmsParents,SmcNomLocal}_{M,F} SmcMeetings SmcSdp_YN SmsChildRec_YN "
                 "SmcBankAc_YN SmcBank SmcBankBranch SmcAcNo IfscCode "
                 "SplTrg_{Cy,Py}_{Enrolled,Provided}_{B,G} SplTrg_{By,Place,Type,TotEv,EvTrnd,Material_YN} "
                 "TxtBkRecd_YN TxtBkMnth TxtBkYear AcStartMnth");
    // The year goes first here, although this function takes the state first. The pass only
    // inserts, so a second run doesn't refresh rows that exist.
    insert_figures("DATA4NET_RTE", columns, PublishedSchools::of_state(tac_year, tstatcd, {"Palko_RteInfo"}),
                   {.declaring = "Error in  declaring SMC",
                    .opening = "Error in  OPENING SMC",
                    .fetching = "Error in  Fetching SMC",
                    .writing = "Error in  UPDATE SMC"});
  });
}

// Run this after `f_sch4net_rteinfo` for the same state and year: it only updates, and a school
// without a row there is passed over.
void f_sch4net_rte(const char* tac_year, const char* tstatcd) {
  publish([&] {
    PublishedColumns columns;
    columns.copy("Palko_Master09",
                 "Anganwadi_{Stu,Tch,YN} ApproachByRoad CwsnSch_YN {Lat,Lon}{Deg,Min,Sec} "
                 "{NtPosn,NtSanct,ParaPosn,TchPosn}_{HSec,Sec} ParaSanct_{Ele,HSec,Pr,Sec} "
                 "Tch{Para,Part,Regu}_UPr TchSanct_{HSec,Pr,Sec} VisitsRtCwsn YearRecog");
    // No source is settled for the year of upgrading.
    columns.add("YearUpgrd", "0");
    columns.copy("Palko_Mdm",
                 "Benefitted_{Boys,Girls} Cook_{F,M} Days_WithFood Inspect_{Cm,So} KitDevGrant_YN KitShed "
                 "Mdm_Maintainer MealServed MealsInSch");
    // Both tables are joined, so a school that lacks its row in either one gets none of these
    // columns, not even the 0 for YearUpgrd.
    update_figures("DATA4NET_RTE", columns,
                   PublishedSchools::of_state(tac_year, tstatcd, {"Palko_Master09", "Palko_Mdm"}),
                   {.declaring = "Error in  declaring tch-mdm",
                    .opening = "Error in  opening tch-mdm",
                    .fetching = "Error in  Fetching tch-mdm",
                    .writing = "Error in  update tch-mdm"});
  });
}

}  // namespace palko

#include "trendcalc/village/summary.h"

#include "tests/support/census.h"

namespace palko {
namespace {

struct VillageSummary : testing::Test, Census {
  void add(const std::string& table, const char* village, Fields fields) {
    fields.insert(fields.end(), {{"VilCd", village}, {"Ac_Year", kYear}});
    insert(table, fields);
  }
  void SetUp() override {
    host().flagroll = 0;
    add("Palko_VilMaster", "270101001", {{"Habitation", 3}});
    add("Palko_VilMaster", "270101002", {});
    add("Palko_VilMaster", "270101003", {{"Habitation", 50}, {"CheckBit", 1}});
    add("Palko_VilHhld", "270101001", {{"Hhld_YN", 1}, {"DO_1214G", 7}});
    add("Palko_VilHhld", "270101002", {{"Hhld_YN", 2}, {"DO_1214G", 90}});
  }
  Value changed_villages() { return value("Select Count(*) From Palko_VilMaster Where CheckBit = 0"); }
};

TEST_F(VillageSummary, SumsTheChangedVillagesAndMarksThem) {
  add("Palko_VilInst", "270101001", {{"PupSch_URec", 2}});
  add("Palko_VilNfe", "270101001", {{"Nature", 3}, {"Enrol_G", 4}});
  add("Palko_VilNfe", "270101002", {{"Nature", 3}, {"Enrol_G", 5}});
  add("Palko_VilPpf", "270101002", {{"Facil_Type", 2}, {"Tch_F", 6}});
  for (auto stage : {f_vil_summary, f_vil_summary, f_vil_summary1, f_vil_summary2}) stage(kYear);
  EXPECT_EQ(row("Select Village, Habitat, PupHSec_UnRec, Pr_Rec, Egs, Egs_Enr_G, Ash, Ang_Tch_F, Doc_1214G,"
                " CheckBit From Palko_R_VilSummary"),
            (Row{2, 3, 2, 0, 2, 9, kNull, 6, 7, 1}));
  EXPECT_EQ(changed_villages(), Value(0));
  EXPECT_FALSE(host().flagerror);
}

TEST_F(VillageSummary, RebuildsEachChangedDistrictWholeFromItsChangedVillagesOnly) {
  const auto summary = [&](const char* year, const char* block) {
    insert("Palko_R_VilSummary", {{"Ac_Year", year}, {"BlkCd", block}, {"Village", 9}});
  };
  summary(kYear, "270101");
  summary(kYear, "270102");
  summary(kYear, "270201");
  summary("2009-10", "270102");
  f_vil_summary(kYear);
  EXPECT_EQ(rows("Select Ac_Year, BlkCd, Village, Habitat From Palko_R_VilSummary Order By Ac_Year, BlkCd"),
            (std::vector<Row>{
                {"2009-10", "270102", 9, kNull}, {kYear, "270101", 2, 3}, {kYear, "270201", 9, kNull}}));
}

TEST_F(VillageSummary, AFailedHouseholdPassMarksNothing) {
  f_vil_summary(kYear);
  for (const char* fault : {"Create Trigger refuse Before Update Of Doc_1214G On Palko_R_VilSummary"
                            " Begin Select Raise( Abort, 'refused' ); End",
                            "Drop Table Palko_VilHhld"}) {
    host().flagerror.reset();
    native(fault);
    f_vil_summary2(kYear);
    EXPECT_EQ(host().flagerror, 1);
    EXPECT_EQ(changed_villages(), Value(2));
  }
  EXPECT_THAT(user.titles(), testing::ElementsAre("Test: Error in VILLAGE SUMMARY 2"));
}

}  // namespace
}  // namespace palko

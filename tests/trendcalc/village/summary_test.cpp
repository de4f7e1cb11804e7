/*
 * Fills the village tables, runs the stages `f_vil_summary`, `f_vil_summary1` and `f_vil_summary2`
 * in that order and checks the block rows they leave in Palko_R_VilSummary. Villages with CheckBit
 * 0 are the changed ones: they are summed, and marked with 1 once the last stage has succeeded.
 * The tests plant figures that must stay out, from unchanged villages, declined surveys and
 * unknown kinds, and check that a failed last stage leaves the villages unmarked.
 */
#include "trendcalc/village/summary.h"

#include "platform/runtime/names.h"
#include "tests/support/census.h"

namespace palko {
namespace {

// A column of a village table and the summary column that receives its sum.
struct Summed {
  const char* source;
  const char* summary;
};

// The pairs are written out because the summary names do not follow from the source names:
// PUPSch_Rec goes to PUPHSec_Rec and SHSec_Rec to SecHSec_Rec.
const Summed kInstitutions[] = {
    {"Pri_Rec", "Pr_Rec"},         {"Pri_URec", "Pr_UnRec"},
    {"PUP_Rec", "PUP_Rec"},        {"PUP_URec", "PUP_UnRec"},
    {"UPri_Rec", "UP_Rec"},        {"UPri_URec", "UP_UnRec"},
    {"PUPSec_Rec", "PUPSec_Rec"},  {"PUPSec_URec", "PUPSec_UnRec"},
    {"PUPSch_Rec", "PUPHSec_Rec"}, {"PUPSch_URec", "PUPHSec_UnRec"},
    {"UPSec_Rec", "UPSec_Rec"},    {"UPSec_URec", "UPSec_UnRec"},
    {"UPHSec_Rec", "UPHSec_Rec"},  {"UPHSec_URec", "UPHSec_UnRec"},
    {"Sec_Rec", "Sec_Rec"},        {"Sec_URec", "Sec_UnRec"},
    {"SHSec_Rec", "SecHSec_Rec"},  {"SHSec_URec", "SecHSec_UnRec"},
    {"HSec_Rec", "HSec_Rec"},      {"HSec_URec", "HSec_UnRec"},
};
const Summed kHouseholds[] = {
    {"ChRec_Pr", "Enr_P_UnRec"}, {"ChRc_UPr", "Enr_UP_UnRec"}, {"NE_611B", "NEC_611B"},
    {"NE_611G", "NEC_611G"},     {"NE_1214B", "NEC_1214B"},    {"NE_1214G", "NEC_1214G"},
    {"DO_611B", "DOC_611B"},     {"DO_611G", "DOC_611G"},      {"DO_1214B", "DOC_1214B"},
    {"DO_1214G", "DOC_1214G"},
};
// The figures of a centre or facility, and the endings of its kind's columns.
const Summed kCentreFigures[] = {
    {"Enrol_B", "_Enr_B"}, {"Enrol_G", "_Enr_G"}, {"Tch_M", "_Tch_M"}, {"Tch_F", "_Tch_F"}};

// A table of centres, and the stems of its kinds in the order of their codes, from 1.
struct CentreKinds {
  const char* table;
  const char* kind_column;
  std::vector<std::string> stems;
  // With 10 and 100, the first figure of kind 2 is 21 in one table and 201 in the other.
  int scale;  // sets the figures of one table apart from those of the other
};

struct VillageSummary : testing::Test, Census {
  // `fields` is taken by value, so adding the village and year does not touch the caller's list.
  void add(const std::string& table, const std::string& village, Fields fields) {
    fields.insert(fields.end(), {{"VilCd", village}, {"Ac_Year", kYear}});
    insert(table, fields);
  }
  // Two changed villages and an unchanged one in block 270101. The 50 habitations of the unchanged
  // village and the 90 of the household that answered 2 must not appear in a sum.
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
  // The first stage runs twice to show that a repeat rebuilds the row and does not double it.
  for (auto stage : {f_vil_summary, f_vil_summary, f_vil_summary1, f_vil_summary2}) stage(kYear);
  // Habitat is 3 because the second village has none recorded and the third is unchanged.
  // Egs_Enr_G is 4 + 5 = 9 over two centres. Ash is null, not 0, as no centre of that kind exists.
  EXPECT_EQ(row("Select Village, Habitat, PupHSec_UnRec, Pr_Rec, Egs, Egs_Enr_G, Ash, Ang_Tch_F, Doc_1214G,"
                " CheckBit From Palko_R_VilSummary"),
            (Row{2, 3, 2, 0, 2, 9, kNull, 6, 7, 1}));
  EXPECT_EQ(changed_villages(), Value(0));
  EXPECT_FALSE(host().flagerror);
}

// Block 270201 has three changed villages and an unchanged one, and each source column its own figures: a
// column summed into the wrong place, or a village or code taken that should not be, shows in the row.
TEST_F(VillageSummary, SumsEverySourceColumnIntoItsOwnColumnOfTheBlock) {
  // The serial must be a single digit to keep the code at nine characters.
  const auto village = [](int serial) { return "27020100" + std::to_string(serial); };
  const int unchanged = 4;
  // Figures of 1, 10 and 100 make the sum 111 show which villages went in; the unchanged one would
  // add 1000.
  add("Palko_VilMaster", village(1), {{"Habitation", 1}, {"Hab_Pr", 2}, {"Hab_UPr", 4}});
  add("Palko_VilMaster", village(2), {{"Habitation", 10}, {"Hab_Pr", 20}, {"Hab_UPr", 40}});
  add("Palko_VilMaster", village(3), {{"Habitation", 100}, {"Hab_Pr", 200}, {"Hab_UPr", 400}});
  add("Palko_VilMaster", village(unchanged),
      {{"Habitation", 1000}, {"Hab_Pr", 1000}, {"Hab_UPr", 1000}, {"CheckBit", 1}});
  Fields expected = {{"Village", 3}, {"Habitat", 111}, {"Hab_Pr", 222}, {"Hab_UPr", 444}};

  // Village 3 has no institution row, so it adds nothing.
  Fields first, second, other;
  // Column i expects (i + 1) + 100 * (i + 1): the third gives 3 + 300 = 303. No two columns share
  // a sum, so a swapped pair is noticed, and the 10000 of the unchanged village exceeds the
  // largest sum, 2020.
  for (int i = 0; i < std::ssize(kInstitutions); ++i) {
    first.emplace_back(kInstitutions[i].source, i + 1);
    second.emplace_back(kInstitutions[i].source, 100 * (i + 1));
    other.emplace_back(kInstitutions[i].source, 10000);
    expected.emplace_back(kInstitutions[i].summary, 101 * (i + 1));
  }
  add("Palko_VilInst", village(1), first);
  add("Palko_VilInst", village(2), second);
  add("Palko_VilInst", village(unchanged), other);

  // Kind n has n centres, spread over villages 1 and 2, each of whose figures j is scale * n + j.
  for (const CentreKinds& centres :
       {CentreKinds{"Palko_VilNfe", "Nature", {"Nfe", "Ash", "Egs", "Oth"}, 10},
        CentreKinds{"Palko_VilPpf", "Facil_Type", {"Bal", "Ang", "Ind", "Ppa"}, 100}}) {
    // A `figure` other than 0 replaces all four values; 0 asks for the usual scale * kind + j.
    const auto centre = [&](const std::string& at, int kind, int figure) {
      Fields fields = {{centres.kind_column, kind}};
      for (int j = 1; j <= std::ssize(kCentreFigures); ++j) {
        fields.emplace_back(kCentreFigures[j - 1].source, figure ? figure : centres.scale * kind + j);
      }
      add(centres.table, at, fields);
    };
    for (int kind = 1; kind <= std::ssize(centres.stems); ++kind) {
      const std::string& stem = centres.stems[kind - 1];
      // The centres alternate between villages 1 and 2, so kind 3 has two in the first and one in
      // the second.
      for (int n = 0; n < kind; ++n) centre(village(1 + n % 2), kind, 0);
      expected.emplace_back(stem, kind);
      for (int j = 1; j <= std::ssize(kCentreFigures); ++j) {
        // There are `kind` equal centres, so the sum is that many times one figure. For Egs, kind
        // 3 at scale 10, the second figure is 32 and the sum 96.
        expected.emplace_back(stem + kCentreFigures[j - 1].summary, kind * (centres.scale * kind + j));
      }
    }
    centre(village(1), 5, 1000);  // a kind without columns
    centre(village(unchanged), 1, 1000);
  }

  // Village 3 answered no to the survey.
  Fields surveyed, twice_surveyed, declined, unchanged_survey;
  // Goes through pointers so that the lists themselves are filled, not copies.
  for (Fields* fields : {&surveyed, &twice_surveyed, &unchanged_survey}) fields->emplace_back("Hhld_YN", 1);
  declined.emplace_back("Hhld_YN", 2);
  // Villages 1 and 2 give (k + 1) + 20 * (k + 1), so the tenth column expects 10 + 200 = 210.
  for (int k = 0; k < std::ssize(kHouseholds); ++k) {
    surveyed.emplace_back(kHouseholds[k].source, k + 1);
    twice_surveyed.emplace_back(kHouseholds[k].source, 20 * (k + 1));
    declined.emplace_back(kHouseholds[k].source, 1000);
    unchanged_survey.emplace_back(kHouseholds[k].source, 1000);
    expected.emplace_back(kHouseholds[k].summary, 21 * (k + 1));
  }
  add("Palko_VilHhld", village(1), surveyed);
  add("Palko_VilHhld", village(2), twice_surveyed);
  add("Palko_VilHhld", village(3), declined);
  add("Palko_VilHhld", village(unchanged), unchanged_survey);

  // No stage writes the population.
  for (const std::string& column : expand("{T,G,SC,ST,O}Pop_{610,1113}_{B,G}"))
    expected.emplace_back(column, kNull);
  expected.emplace_back("CheckBit", 1);

  for (auto stage : {f_vil_summary, f_vil_summary1, f_vil_summary2}) stage(kYear);
  Names columns;
  // The columns are selected in the order of `expected`, so that values can be paired with names
  // by position below.
  for (const auto& [column, value] : expected) columns.push_back(column);
  const Row found = row("Select " + listed(columns) + " From Palko_R_VilSummary Where BlkCd = '270201'");
  Fields summed;
  // The names are put back beside the values so that a failure shows which column is wrong.
  for (size_t i = 0; i < columns.size(); ++i) summed.emplace_back(columns[i], found[i]);
  EXPECT_EQ(summed, expected);
  // Village 3 had no institutions and declined the survey, yet it is marked like the others.
  EXPECT_EQ(value("Select CheckBit From Palko_VilMaster Where VilCd = '270201003'"), Value(1));
  EXPECT_FALSE(host().flagerror);
}

// Block 270102 has no village but lies in a district with changed ones, so its old row goes. The
// row of 270201 stays because that district has no changed village, and the row of 2009-10 because
// it is of another year.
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
  // Makes the block row first, since the trigger below fires only when a row is updated.
  f_vil_summary(kYear);
  for (const char* fault : {"Create Trigger refuse Before Update Of Doc_1214G On Palko_R_VilSummary"
                            " Begin Select Raise( Abort, 'refused' ); End",
                            "Drop Table Palko_VilHhld"}) {
    // Cleared in each pass so that the second failure has to set the flag again.
    host().flagerror.reset();
    native(fault);
    f_vil_summary2(kYear);
    EXPECT_EQ(host().flagerror, 1);
    EXPECT_EQ(changed_villages(), Value(2));
  }
  // The two failures together leave a single message.
  EXPECT_THAT(user.titles(), testing::ElementsAre("Test: Error in VILLAGE SUMMARY 2"));
}

}  // namespace
}  // namespace palko

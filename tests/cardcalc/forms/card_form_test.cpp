#include <algorithm>
#include <cstdlib>
#include <map>
#include <variant>

#include "platform/report/store/library.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/support/census.h"

namespace palko {
namespace {

using testing::IsEmpty;

// What the named field shows on the first card; "hidden" when it is not shown.
std::string shown(const report::Report& card, const std::string& name) {
  for (const report::Object& object : card.definition().detail.objects) {
    if (!same_name(object.name, name)) continue;
    return card.is_visible(object, {}) ? card.display_text(object, {}) : "hidden";
  }
  return "no such field";
}

TEST(CardForm, ShowsTheRatesOfAHandCalculation) {
  Census census;
  census.insert("DRC_05061", {{"DistCd", "2701"},
                              {"Ac_Year", kYear},
                              {"Enr_CY_C1", 6000},
                              {"Enr_CY_C2", 4000},
                              {"Enr_CY_C6", 950},
                              {"Enr_PY1_C1", 4000},
                              {"Enr_PY1_C5", 1200},
                              {"Rep_C1", 320},
                              {"Rep_C2", 200},
                              {"Rep_C6", 50},
                              {"Pop_GER_P", 8000},
                              {"NERP_CY", 9000},
                              {"SC_EnrP_CY", 40},
                              {"ST_EnrP_CY", 100},
                              {"GERP_PY1", 180},
                              {"NERP_PY1", 90},
                              {"Grossness_P", 9125}});
  const report::Report card = census.retrieve("cardcalc", "dw_rep_drc_july2011", {Value(kYear)});
  const std::pair<const char*, const char*> cases[] = {
      {"enr_p_0506", "10,000"}, {"trans", "75.0"},   {"gerp", "125.0"},
      {"nerp", "100.0"},        {"gerup", ""},       {"gerp1p", "hidden"},
      {"nerp1p", "hidden"},     {"scp", "hidden"},   {"scpm0", "0.400"},
      {"stp", "1.0"},           {"stpm0", "hidden"}, {"rr1", "8.0"},
      {"pr1", "hidden"},        {"dor1", "hidden"},  {"pr5", "75.0"},
      {"dor5", "25.0"},         {"gross_pr", "8.8"}, {"totpop", "hidden"}};
  for (const auto& [name, text] : cases) EXPECT_EQ(shown(card, name), text) << name;
}

// The older form's stored columns: the district's names, and the card's figures less those that it doesn't
// read, which are the unsuffixed Cls1_School, Tch1_School, SCR60_Sch, CToilet_Sch, GToilet_Sch, Water_Sch,
// BB_Sch, Enr_Stch_Sch, Cls_Major and Tch_Pvt, Pop_NER_P and Pop_NER_UP, and the current edition's own
// kitchen sheds, schools opened since 2003 and Muslim pupils. Its export writes them in this order.
TEST(CardForm, TheOlderFormRetrievesTheColumnsOfItsOwnEdition) {
  constexpr const char* kColumns =
      "StateCd StateName DistCd DistName PrimaryCycle UPrimaryCycle Blocks Clusters Villages TotSchools"
      " TotPopulation P_06_Pop P_Urb_Pop SexRatio SexRatio_06 GrowthRate P_SC_Pop P_ST_Pop Overall_Lit"
      " Female_Lit {Sch,Sch_R_,Enr_,Enr_R_}{Govt,Pvt}{1..5,9} Tch_Govt{1..5,9}"
      " {Cls1_School,Tch1_School,SCR60_Sch}{1..5} PP_Sch{1..5,}"
      " {CToilet_Sch,GToilet_Sch,Water_Sch,BB_Sch}{1..5} Eng_GSch{1..5,} Enr_Stch_Sch{1..5}"
      " {No_Fem_Sch,E_ScWBuild,E_ScWBB}{1..5,} Enr_PY{1..4}_C{1..8} Enr_CY_C{1..8}"
      " {SC,SCG}_Enr{P,UP}_{PY1,PY2,CY} {GER,NER}{P,UP}_{PY1,PY2,CY}"
      " {PC_Girls,PTR,SCR,Sch_50Enr,Sch_100PTR,Sch_1995Estd}{1..5,} Enr_G_C{1..8} Enr_Dis_{B,G}_C{1..8}"
      " {Tot_Cls,Cls_Good,Cls_Minor,Cls_Other}{1..5,} Bld_{P,PP,Kuccha,Tent,Multi,None}{1..5,}"
      " Tch_{BS,S,HS,Grad,PGrad,MPH,OTH,EduQual_NR}{1..5,,_P}"
      " Tch_{M,F,NR,M_P,F_P,NR_P,SC_M,SC_F,ST_M,ST_F}{1..5,} Pass_{,60_}{B5,G5,B8,G8} Trn_Tch_{M,F}{1..5,}"
      " Enr_Med1_{1..5} Grossness_{P,UP} SDG_{1..5} SDG TLM_{1..5} TLM"
      " {Book,Uniform,Attend,Station}_{P,UP}_{B,G} Tch_Pvt{1..5,9} {ST,STG}_EnrP_{PY1,PY2,CY}"
      " {ST,STG}_EnrUP_{PY1,PY2,CY} Cls_Major{1..5}"
      " Enr_Med{2..5}_{1..5} Enr_Med{1..5} Rep_C{1..8} Pop_GER_{P,UP} Enr_NER_{P,UP} OBC{,_G}_{P,UP}";
  Names expected;
  for (const std::string& column : expand(kColumns)) expected.push_back(to_lower(column));
  Names stored;
  for (const report::ResultColumn& column :
       report::Library(PALKO_BUILD_DIR "/lib/libcardcalc.so").read("dw_repd_main_2006").columns)
    stored.push_back(column.name);

  const auto more = [](Names from, Names than) {
    std::ranges::sort(from);
    std::ranges::sort(than);
    Names more;
    std::ranges::set_difference(from, than, std::back_inserter(more));
    return more;
  };
  EXPECT_THAT(more(stored, expected), IsEmpty()) << "the older form gained these columns";
  EXPECT_THAT(more(expected, stored), IsEmpty()) << "the older form lost these columns";
  EXPECT_EQ(stored, expected);
}

// One district's report-card row, with every figure of the card worked out by hand below. Categories 3 to 5
// and the no-response category have no figures at all.
Fields one_district() {
  constexpr const char* kFigures =
      "Blocks=3 Clusters=10 Villages=44 TotSchools=113 "
      // The census population
      "TotPopulation=1234567 P_06_Pop=185185 P_Urb_Pop=23.46 SexRatio=940 SexRatio_06=0 GrowthRate=17.5 "
      "P_ST_Pop=8.1 Overall_Lit=72.26 Female_Lit=60.04 "
      // The key data of category 1, and a category 2 without schools
      "SchGovt1=40 SchPvt1=10 Sch_R_Govt1=30 Enr_Govt1=3000 Enr_Pvt1=1000 Enr_R_Govt1=2500 Enr_R_Pvt1=600 "
      "Tch_Govt1=80 Tch_Pvt1=20 SchGovt2=0 "
      // The schools of category 1 that have something
      "Cls1_School1=5 Tch1_School1=8 PP_Sch1=1 CToilet_Sch1=25 GToilet_Sch1=20 Water_Sch1=45 BB_Sch1=49 "
      "Enr_Stch_Sch1=200 No_Fem_Sch1=3 KitShed1=30 Sch_Since_2003_1=4 E_ScWBuild1=400 E_ScWBB1=100 "
      "PC_Girls1=1800 Sch_50Enr1=10 Sch_1995Estd1=15 "
      // The enrolment by class of this year, of one, two and four years before, and the repeaters
      "Enr_CY_C1=1000 Enr_CY_C2=900 Enr_CY_C3=800 Enr_CY_C4=700 Enr_CY_C5=600 Enr_CY_C6=500 Enr_CY_C7=497 "
      "Enr_CY_C8=400 Enr_PY1_C1=1100 Enr_PY1_C2=950 Enr_PY1_C3=850 Enr_PY1_C4=750 Enr_PY1_C5=650 "
      "Enr_PY1_C6=500 Enr_PY1_C7=440 Enr_PY1_C8=390 Enr_PY2_C1=1200 Enr_PY2_C8=100 Enr_PY4_C1=1250 "
      "Enr_PY4_C6=300 Rep_C1=80 Rep_C2=45 Rep_C3=40 Rep_C4=30 Rep_C5=20 Rep_C6=40 Rep_C7=22 "
      // The enrolment ratios
      "GERP_PY2=180 NERP_PY2=90 GERP_PY1=98.5 NERP_PY1=88.26 GERUP_PY1=76.4 NERUP_PY2=120 NERUP_PY1=60 "
      "Pop_GER_P=5000 NERP_CY=3600 "
      // The social groups
      "SC_EnrP_CY=600 SCG_EnrP_CY=300 SC_EnrUP_CY=14 SCG_EnrUP_CY=7 ST_EnrP_CY=16 STG_EnrP_CY=8 OBC_P=1200 "
      "OBC_G_P=500 OBC_UP=419 OBC_G_UP=200 Muslim_P=4400 Muslim_G_P=2200 Muslim_UP=5 Muslim_G_UP=5 "
      // Girls, and children with a disability
      "Enr_G_C1=480 Enr_G_C2=430 Enr_G_C3=390 Enr_G_C4=340 Enr_G_C5=290 Enr_G_C6=240 Enr_G_C7=230 "
      "Enr_G_C8=190 Enr_Dis_B_C1=5 Enr_Dis_G_C1=3 Enr_Dis_G_C8=2 "
      // Classrooms and buildings
      "Tot_Cls1=90 Cls_Good1=60 Cls_Minor1=15 Cls_Other1=7 Bld_P1=30 Bld_PP1=5 Bld_Tent1=1 Bld_Multi1=2 "
      "Bld_None1=12 "
      // Teachers
      "Tch_BS1=2 Tch_S1=10 Tch_HS1=20 Tch_Grad1=30 Tch_PGrad1=15 Tch_MPH1=1 Tch_EduQual_NR1=2 Tch_BS_P=1 "
      "Tch_S_P=4 Tch_HS_P=6 Tch_Grad_P=5 Tch_PGrad_P=3 Tch_MPH_P=0 Tch_OTH_P=1 Tch_M1=40 Tch_F1=35 Tch_NR1=5 "
      "Tch_M_P1=12 Tch_F_P1=8 Tch_SC_M1=6 Tch_SC_F1=4 Tch_ST_M1=2 Trn_Tch_M1=26 Trn_Tch_F1=43 "
      // Examinations, media, grossness, grants and incentives
      "Pass_B5=104.5 Pass_60_B5=47.16 Pass_G5=0 Pass_B8=88.8 Pass_60_B8=40 Pass_G8=90.04 Pass_60_G8=45.56 "
      "Enr_Med1=10 Enr_Med1_1=3000 Enr_Med2=19 Enr_Med2_1=500 Enr_Med3=18 Enr_Med3_1=0 Enr_Med3_2=0 "
      "Enr_Med3_3=0 Enr_Med3_4=0 Enr_Med3_5=0 Enr_Med4=77 Enr_Med4_1=10 Grossness_P=380 "
      "Grossness_UP=1397 SDG_1=45 TLM_1=50 Book_P_B=100 Book_P_G=120 Book_UP_B=30";
  Fields fields = {{"StateCd", "27"},
                   {"StateName", "SUNDARA PRADESH"},
                   {"DistCd", "2701"},
                   {"DistName", "AMRAPUR"},
                   {"Ac_Year", kYear}};
  for (const std::string& figure : split(kFigures, ' ')) {
    const size_t equals = figure.find('=');
    fields.emplace_back(figure.substr(0, equals), std::stod(figure.substr(equals + 1)));
  }
  return fields;
}

// The forms over the row of one district.
class CardForms : public testing::Test {
 protected:
  struct Line {
    const char* label;
    size_t places;
    size_t occurrence;  // of the label's text, from the top of the card
    const char* texts;
  };

  CardForms() { census.insert("DRC_05061", one_district()); }

  void expect_lines(const std::string& name, std::initializer_list<Line> lines) {
    const report::Report shown_card = card(name);
    for (const Line& expected : lines) {
      EXPECT_EQ(line(shown_card, expected.label, expected.places, expected.occurrence), expected.texts)
          << name << ": " << expected.label << " #" << expected.occurrence;
    }
  }

  report::Report card(const std::string& name) {
    if (name == "dw_rep_drc_july2011") return census.retrieve("cardcalc", name, {Value(kYear)});
    return census.retrieve("cardcalc", name, {Value("2701")});
  }

  // Reads the card as a person does: what `count` places to the right of a label show, in the same line of
  // its table (a place with two faces shows the visible one, or nothing).
  static std::string line(const report::Report& card, const std::string& label, size_t count,
                          size_t occurrence = 0) {
    const auto& objects = card.definition().detail.objects;
    const auto middle = [](const report::Box& box) { return box.y + box.height / 2; };
    const auto box_of = [](const report::Object& object) -> const report::Box* {
      if (const auto* text = std::get_if<report::Text>(&object.kind))
        return text->text.empty() ? nullptr : &text->box;
      if (const auto* field = std::get_if<report::Computed>(&object.kind)) return &field->box;
      if (const auto* column = std::get_if<report::Column>(&object.kind)) return &column->box;
      return nullptr;
    };
    std::vector<const report::Box*> labels;
    for (const report::Object& object : objects) {
      const auto* text = std::get_if<report::Text>(&object.kind);
      if (text != nullptr && text->text == label) labels.push_back(&text->box);
    }
    std::ranges::sort(labels, [](const auto* a, const auto* b) {
      return std::pair{a->y, a->x} < std::pair{b->y, b->x};
    });
    if (occurrence >= labels.size()) return "no such label";
    const report::Box& at = *labels[occurrence];

    std::map<int, std::string> places;  // by x
    for (const report::Object& object : objects) {
      const report::Box* box = box_of(object);
      if (box == nullptr || box->x <= at.x || std::abs(middle(*box) - middle(at)) > 2) continue;
      std::string& place = places[box->x];
      if (card.is_visible(object, {})) place = card.display_text(object, {});
    }
    std::vector<std::string> texts;
    for (const auto& [x, text] : places) {
      if (texts.size() == count) break;
      texts.push_back(text);
    }
    return join(texts, "|");
  }

  Census census;
};

TEST_F(CardForms, TheCurrentFormShowsEveryItemAsWorkedOutByHand) {
  expect_lines(
      "dw_rep_drc_july2011",
      {
          {"District", 7, 0, "AMRAPUR|State|SUNDARA PRADESH|Primary cycle|1 - 5|U. primary cycle|6 - 8"},
          {"Number of blocks/taluks", 7, 0,
           "3|Number of Clusters|10|Number of villages|44|Number of schools|113"},
          // 1,234,567 people, of whom 185,185 are 6 or younger; a figure of 0 and one that is missing are
          // "na".
          {"Total population (in 000's)", 9, 0,
           "1235|% 0 - 6 population|15.0|% Urban population|23.5|Sex ratio|940|Sex ratio 0-6|na"},
          {"Decadal growth rate", 9, 0,
           "17.5|% SC population|na|% ST population|8.1|Overall literacy|72.3|Female literacy|60.0"},
          {"Primary only", 10, 0, "40|10|30|0|3,000|1,000|2,500|600|80|20"},
          {"Primary with upper primary", 10, 0, "0|0|0|0|0|0|0|0|0|0"},
          // Category 1 has 50 schools, 40 of them run by the government, and 4,000 pupils. Category 2 has no
          // school, so its shares divide by 0 and show 0.
          {"% Single classroom schools", 2, 0, "10.0|0.0"},
          {"% Single teacher schools", 2, 0, "16.0|0.0"},
          {"% Schools with SCR > 60", 2, 0, "0.0|0.0"},
          {"% Schools with pre-primary sections", 1, 0, "2.0"},
          {"% Schools with common toilets", 1, 0, "50.0"},
          {"% Schools with girls toilets", 1, 0, "40.0"},
          {"% Schools with drinking water facility", 1, 0, "90.0"},
          {"% Schools with blackboard", 1, 0, "98.0"},
          {"% Enrolment in Govt. schools", 2, 0, "75.0|0.0"},
          {"% Enrolment in single-teacher schools", 1, 0, "5.0"},
          {"% No female teacher schools (tch>=2)", 1, 0, "6.0"},
          {"% Govt. schools with kitchen-shed", 2, 0, "75.0|0.0"},
          {"% Govt. schools opened since 2003", 1, 0, "10.0"},
          // Four, three, two and one years before, and this year; an earlier year's 0 is hidden.
          {"Grade", 5, 0, "06-07|07-08|08-09|09-10|2010-11"},
          {"I", 5, 0, "1,250||1,200|1,100|1,000"},
          {"VI", 5, 0, "300|||500|500"},
          {"VIII", 5, 0, "||100|390|400"},
          {"Total Pr.", 5, 0, "1,250||1,200|4,300|4,000"},
          {"Total U.P", 5, 0, "300||100|1,330|1,397"},
          // (500 - 40) / 650 and (600 - 20) / 1,250
          {"Transition rate (Primary to Upper Primay)", 1, 0, "70.8"},
          {"Retention rate (Primary level)", 1, 0, "46.4"},
          // A gross ratio of 180 hides itself and the net ratio of its year; without a population of the
          // upper-primary age the current gross ratio is empty.
          {"GER / NER", 3, 0, "08-09|09-10|2010-11"},
          {"GER (Primary)", 3, 0, "|98.5|80.0"},
          {"NER (Primary)", 3, 0, "|88.3|72.0"},
          {"GER(U.Prim)", 3, 0, "|76.4|"},
          {"NER(U.Prim)", 3, 0, "|60.0|"},
          // Of 4,000 and 1,397 pupils; a share below 1 shows three decimals.
          {"% SC enrolment", 2, 0, "15.0|1.0"},
          {"% SC girls to SC enrolment", 2, 0, "50.0|50.0"},
          {"% ST enrolment", 2, 0, "0.400|0.000"},
          {"% ST girls to ST enrolment", 2, 0, "50.0|0.0"},
          {"% OBC enrolment", 2, 0, "30.0|30.0"},
          {"% OBC girls to OBC enr.", 2, 0, "41.7|47.7"},
          {"% Muslim\rEnrolment", 2, 0, "100.0|0.358"},
          {"% Muslim girls to\rMuslim Enrolment", 2, 0, "50.0|100.0"},
          // 1,930 girls and 2,070 boys
          {"Gender Parity Index\r(GPI) Primary level", 1, 0, "0.93"},
          // Repetition, drop-out and promotion. In class VI 8 + 95 leave -3, which hides the last two; class
          // VII has no figure of repeaters in class VIII, so it has no promotion rate.
          {"I", 3, 1, "7.3|15.0|77.7"},
          {"II", 3, 1, "4.7|15.3|80.0"},
          {"III", 3, 1, "4.7|16.5|78.8"},
          {"IV", 3, 1, "4.0|18.7|77.3"},
          {"V", 3, 1, "3.1|26.2|70.8"},
          {"I - V", 3, 0, "5.0|17.7|77.3"},
          {"VI", 3, 2, "8.0||"},
          {"VII", 3, 2, "5.0||"},
          {"VIII", 3, 2, "|#|#"},
          {"I", 3, 2, "480|5|3"},
          {"VIII", 3, 1, "190|0|2"},
          {"Total", 3, 0, "2,590|5|5"},
          {"% Girls", 2, 0, "45.0|0.0"},
          {"Pupil-teacher ratio (PTR)", 2, 0, "40|0"},
          {"Student-classroom ratio (SCR)", 2, 0, "44|0"},
          {"% Schools with <= 50 students", 1, 0, "20.0"},
          {"% Schools with PTR > 100", 1, 0, "0.0"},
          {"% Female teachers", 2, 0, "43.0|0.0"},
          {"% Schools established since 1995", 1, 0, "30.0"},
          // 75 classrooms have a known condition.
          {"Primary only", 11, 1, "90|80.0|20.0|0.0|7|30|5|0|1|2|12"},
          {"Primary only", 8, 2, "2|10|20|30|15|1|0|2"},
          {"Para-teachers", 8, 0, "1|4|6|5|3|0|1|0"},
          {"V boys", 2, 0, "100.0|47.2"},
          {"V girls", 2, 0, "|"},
          {"VIII boys", 2, 0, "88.8|40.0"},
          {"VIII girls", 2, 0, "90.0|45.6"},
          // 100 teachers in 50 schools; 26 of the 52 men and all 43 women were trained.
          {"Primary only", 14, 3, "2.0|100|40|35|5|12|8|0|6|4|2|0|50.0|100.0"},
          // No pupil learns in Urdu, and 77 is no medium's code.
          {"Category", 5, 0, "Marathi|English| | | "},
          {"P. only", 5, 2, "3000|500| | | "},
          {"P + UP", 5, 2, "0|0| | | "},
          {"P. only", 2, 3, "90.0|100.0"},
          {"P + UP", 2, 3, "0.0|0.0"},
          {"Text books", 4, 0, "100|120|30|0"},
          {"Uniform", 4, 0, "0|0|0|0"},
      });
  // 380 of 4,000 pupils are of the wrong age, and all 1,397 of the upper primary.
  const report::Report current = card("dw_rep_drc_july2011");
  EXPECT_EQ(shown(current, "gross_pr"), "90.5");
  EXPECT_EQ(shown(current, "gross_upr"), "0.0");
}

TEST_F(CardForms, TheOlderFormKeepsItsYearsAndItsOwnRules) {
  expect_lines("dw_repd_main_2006", {
                                        {"Grade", 5, 0, "2001-02|2002-03|2003-04|2004-05|2005-06"},
                                        {"GER / NER", 3, 0, "2003-04|2004-05|2005-06"},
                                        {"GER (Primary)", 3, 0, "180.0|98.5|80.0"},
                                        {"NER (Primary)", 3, 0, "90.0|88.3|72.0"},
                                        {"GER(U.Prim)", 3, 0, "|76.4|"},
                                        {"Transition rate\rPrim. to U. Prim", 1, 0, "70.8"},
                                        {"Primary Level\rRetention rate", 1, 0, "46.4"},
                                        {"GPI", 1, 0, "0.93"},
                                        {"% Enrolment in schools without building", 2, 0, "10.0|0.0"},
                                        {"%Enrolment in schools without blackboard", 2, 0, "2.5|0.0"},
                                        {"% ST enrolment", 2, 0, "0.400|0.000"},
                                        {"% OBC\rEnrolment", 2, 0, "30.0|30.0"},
                                        {"% OBC girls to\rOBC Enrolment", 2, 0, "41.7|47.7"},
                                        {"% Muslim\rEnrolment", 2, 0, "no such label"},
                                        {"V boys", 2, 0, "104.5|47.2"},
                                        {"Primary with Upper primary & sec/higher sec.", 1, 0, "0"},
                                    });
  // Another district has no row, so no card.
  EXPECT_TRUE(census.retrieve("cardcalc", "dw_repd_main_2006", {Value("2702")}).rows().empty());
}

TEST_F(CardForms, ThePartialFormShowsOnlyItsFewFigures) {
  expect_lines("dw_rep_drc", {
                                 {"District", 3, 0, "AMRAPUR|State|SUNDARA PRADESH"},
                                 {"Number of blocks/taluks", 1, 0, "Number of Clusters"},
                                 {"Total population (in 000's)", 1, 0, "% 0 - 6 population"},
                                 {"Primary only", 1, 0, ""},
                                 {"% ST enrolment", 1, 0, ""},
                                 {"% ST girls to ST enrolment", 2, 0, "50.0|0.0"},
                                 {"% OBC\rEnrolment", 1, 0, ""},
                                 {"% OBC girls to\rOBC Enrolment", 2, 0, "41.7|47.7"},
                                 {"I - V", 1, 0, ""},
                                 {"Category", 5, 0, "Marathi|English| | | "},
                                 {"P. only", 5, 2, "3000|500| | | "},
                                 {"Text books", 4, 0, "100|120|30|0"},
                             });
}

class CensusCards : public CardForms {
 protected:
  // The district's schools: one closed, one of another management and another block, one of no category,
  // one without a row of the master table, and one of another district.
  CensusCards() {
    census.school()
        .summary({{"Enr_B", 10}, {"Enr_G", 12}, {"Tch_M", 1}, {"Tot_Cls", 1}})
        .master({{"HabitCd", "H1"}});
    census.school({.mgt = 2, .status = 1})
        .summary({{"Enr_B", 5}, {"Tch_M", 1}, {"Tch_F", 1}, {"Tot_Cls", 2}})
        .master({{"HabitCd", "H1"}});
    census.school({.block = "270102", .cat = 3})
        .summary({{"Enr9_B", 7}, {"Enr9_G", 3}, {"Tch_F", 2}, {"Tot_Cls", 4}})
        .master({{"HabitCd", "H2"}});
    census.school({.cat = 9}).summary({{"Enr_G", 4}});
    census.school({.block = "270201"}).summary({{"Enr_B", 100}}).master();
  }

  std::string key_data(const std::string& name, const Value& management, const char* label) {
    const std::vector<report::ArgumentValue> arguments =
        name == "dw_rep_drc_dst"
            ? std::vector<report::ArgumentValue>{Value("2701"), Value(kYear), kNull, management, kNull}
            : std::vector<report::ArgumentValue>{Value(kYear), Value("2701"), management};
    return line(census.retrieve("cardcalc", name, arguments), label, label[0] == 'B' ? 11 : 10);
  }
};

TEST_F(CensusCards, CountTheDistrictsSchoolsOfEveryStatus) {
  for (const char* name : {"dw_rep_drc_dst", "dw_rep_drc_new"}) {
    EXPECT_EQ(key_data(name, kNull, "Blocks / Taluks"),
              "2|# Clusters|2|# Villages|2|# Panchayats|0|# Habitations|2|Number of schools|3")
        << name;
    EXPECT_EQ(key_data(name, kNull, "Primary only"), "2|1|1|15|12|27|0|1|3|3") << name;
    EXPECT_EQ(key_data(name, kNull, "Primary with upper pri. && sec/H. sec."), "1|0|0|0|0|0|10|2|2|4")
        << name;
    EXPECT_EQ(key_data(name, kNull, "Total by School category"), "3|1|1|15|12|27|10|3|5|7") << name;
  }
}

TEST_F(CensusCards, CountOnlyTheChosenManagement) {
  for (const char* name : {"dw_rep_drc_dst", "dw_rep_drc_new"}) {
    EXPECT_EQ(key_data(name, Value(1), "Primary only"), "1|1|1|10|12|22|0|0|1|1") << name;
    EXPECT_EQ(key_data(name, Value(1), "Total by School category"), "2|1|1|10|12|22|10|2|3|5") << name;
  }
}

}  // namespace
}  // namespace palko

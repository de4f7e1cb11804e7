// Every share, ratio and average that the two editions of the card print, against counts made here in plain
// SQL over the census tables. The card divides by its key data, which count the schools under government
// (management 1, 2, 3, 6, 9) and private management (4, 5); the counts below it divide count the same
// schools.
#include <cmath>
#include <map>
#include <span>

#include "host/compute/run.h"
#include "platform/runtime/text.h"
#include "tests/support/called_run.h"
#include "tests/support/census.h"
#include "tests/support/native_lines.h"

namespace palko {
namespace {

// Each school of the key data, with what the figures ask of it, and each of its teachers. The census below
// gives every such school one row of each table; an empty class cell is a class without pupils.
constexpr const char* kCounted = R"(
    With school As (
      Select K.SchCat cat, K.SchMgt In ( 1, 2, 3, 6, 9 ) govt, K.SchMgt In ( 1, 2, 3, 6 ) govt_proper,
             K.SchType type, B.CLGood + B.CLMinor + B.CLMajor graded, B.CLRooms rooms, B.CLGood good,
             B.CLMinor minor, B.CLMajor major, B.Toilet_C, B.Toilet_G, B.Water, B.Blackboard, B.BldStatus,
             B.KitShed, M.PPSec_YN, M.EstdYear, M.Conti_R, M.TLM_R,
             ifnull( E.C1_TotB, 0 ) + ifnull( E.C2_TotB, 0 ) + ifnull( E.C3_TotB, 0 ) + ifnull( E.C4_TotB, 0 )
               + ifnull( E.C5_TotB, 0 ) + ifnull( E.C6_TotB, 0 ) + ifnull( E.C7_TotB, 0 ) + ifnull( E.C8_TotB, 0 )
               + ifnull( E.C1_TotG, 0 ) + ifnull( E.C2_TotG, 0 ) + ifnull( E.C3_TotG, 0 ) + ifnull( E.C4_TotG, 0 )
               + ifnull( E.C5_TotG, 0 ) + ifnull( E.C6_TotG, 0 ) + ifnull( E.C7_TotG, 0 ) + ifnull( E.C8_TotG, 0 )
               pupils,
             ifnull( E.C1_TotG, 0 ) + ifnull( E.C2_TotG, 0 ) + ifnull( E.C3_TotG, 0 ) + ifnull( E.C4_TotG, 0 )
               + ifnull( E.C5_TotG, 0 ) + ifnull( E.C6_TotG, 0 ) + ifnull( E.C7_TotG, 0 ) + ifnull( E.C8_TotG, 0 )
               girls,
             ( Select Count( * ) From Palko_Teacher T Where T.SchCd = K.SchCd And T.Ac_Year = K.Ac_Year ) teachers,
             ( Select Count( * ) From Palko_Teacher T
                Where T.SchCd = K.SchCd And T.Ac_Year = K.Ac_Year And T.Sex = 2 ) women
        From Palko_KeyVar K
        Join Palko_BldEqp B On B.SchCd = K.SchCd And B.Ac_Year = K.Ac_Year
        Join Palko_Master M On M.SchCd = K.SchCd And M.Ac_Year = K.Ac_Year
        Join Palko_TotEnrolment E On E.SchCd = K.SchCd And E.Ac_Year = K.Ac_Year
       Where K.Ac_Year = '2010-11' And K.SchMgt In ( 1, 2, 3, 4, 5, 6, 9 ) ),
    teacher As (
      Select K.SchCat cat, T.Sex, T.Trn_BRC + T.Trn_CRC + T.Trn_DIET + T.Trn_Other trained
        From Palko_Teacher T Join Palko_KeyVar K On K.SchCd = T.SchCd And K.Ac_Year = T.Ac_Year
       Where K.Ac_Year = '2010-11' And K.SchMgt In ( 1, 2, 3, 4, 5, 6, 9 ) ) )";

// A figure of the card, for each of the categories 1 to 5: the text by which the card shows it, a row's label
// or a column's heading, and the part and the whole, summed over the schools (or the teachers) of a category.
struct Expected {
  const char* shown_by;
  const char* part;
  const char* whole = "Count( * )";
  const char* over = "school";
  bool per_cent = true;
  int decimals = 1;
};

const Expected kInRows[] = {
    {"% Single classroom schools", "Sum( graded = 1 )"},
    {"% Single teacher schools", "Sum( teachers = 1 )"},
    {"% Schools with SCR > 60", "Sum( graded > 0 And Round( pupils * 1.0 / graded, 2 ) > 60 )"},
    {"% Schools with pre-primary sections", "Sum( PPSec_YN = 1 )"},
    {"% Schools with common toilets", "Sum( Toilet_C = 1 )"},
    {"% Schools with girls toilets", "Sum( type In ( 2, 3 ) And Toilet_G = 1 )"},
    {"% Schools with drinking water facility", "Sum( Water < 5 )"},
    {"% Schools with blackboard", "Sum( Blackboard > 0 )"},
    {"% Enrolment in Govt. schools", "Sum( govt * pupils )", "Sum( pupils )"},
    {"% Enrolment in single-teacher schools", "Sum( ( teachers = 1 ) * pupils )", "Sum( pupils )"},
    {"% No female teacher schools (tch>=2)", "Sum( teachers > 1 And women = 0 )"},
    {"% Girls", "Sum( girls )", "Sum( pupils )"},
    {"Pupil-teacher ratio (PTR)", "Sum( pupils )", "Sum( teachers )", "school", false, 0},
    {"Student-classroom ratio (SCR)", "Sum( pupils )", "Sum( rooms )", "school", false, 0},
    {"% Schools with <= 50 students", "Sum( pupils <= 50 )"},
    {"% Schools with PTR > 100", "Sum( teachers > 0 And pupils > 100 * teachers )"},
    {"% Female teachers", "Sum( Sex = 2 )", "Count( * )", "teacher"},
    {"% Schools established since 1995", "Sum( EstdYear >= 1995 )"},
};
// The kitchen sheds and the schools opened since 2003 count the government schools but those of management 9.
const Expected kInRowsOf2011[] = {
    {"% Govt. schools with kitchen-shed", "Sum( govt_proper And KitShed = 1 )", "Sum( govt )"},
    {"% Govt. schools opened since 2003", "Sum( govt_proper And EstdYear > 2002 )", "Sum( govt )"},
};
const Expected kInRowsOf2006[] = {
    {"% Enrolment in schools without building", "Sum( ( BldStatus In ( 5, 9 ) ) * pupils )", "Sum( pupils )"},
    {"%Enrolment in schools without blackboard", "Sum( ( Blackboard = 0 ) * pupils )", "Sum( pupils )"},
};
const Expected kInColumns[] = {
    {"% good\rcondition", "Sum( good )", "Sum( good + minor + major )"},
    {"% minor\rrepairs", "Sum( minor )", "Sum( good + minor + major )"},
    {"% major\rrepairs", "Sum( major )", "Sum( good + minor + major )"},
    {"School\rdev. grant", "Sum( Conti_R > 0 )"},
    {"T L M\rgrant", "Sum( TLM_R > 0 )"},
    {"Avg. No.\rof Tchs.", "Sum( teachers )", "Count( * )", "school", false, 1},
};
// Male, then female, under one heading.
const Expected kTrained[] = {
    {"%Teachers recvd.\rin-service training", "Sum( Sex = 1 And trained > 0 )", "Sum( Sex = 1 )", "teacher"},
    {"%Teachers recvd.\rin-service training", "Sum( Sex = 2 And trained > 0 )", "Sum( Sex = 2 )", "teacher"},
};

// The figure of a category, counted in the census file apart from the database layer.
double counted(const std::filesystem::path& census, const Expected& figure, int category) {
  const std::string select = std::string(kCounted) + " Select ( " + figure.part + " ) * " +
                             (figure.per_cent ? "100.0" : "1.0") + " / ( " + figure.whole + " ) From " +
                             figure.over + " Where cat = " + std::to_string(category);
  const std::vector<std::string> lines = native_lines(census, select);
  if (lines.size() != 1 || lines.front() == "null") throw std::runtime_error("no figure for " + select);
  return std::stod(lines.front());
}

const report::Text* text_of(const report::Object& object) { return std::get_if<report::Text>(&object.kind); }

std::optional<report::Box> box_of(const report::Object& object) {
  if (const auto* column = std::get_if<report::Column>(&object.kind)) return column->box;
  if (const auto* computed = std::get_if<report::Computed>(&object.kind)) return computed->box;
  return std::nullopt;
}

// What the card shows in the figures that `in_place` accepts, left to right and top to bottom.
template <class Place>
std::vector<std::string> shown_where(const report::Report& card, Place in_place) {
  std::vector<std::pair<report::Box, std::string>> found;
  for (const report::Object& object : card.definition().detail.objects) {
    const auto box = box_of(object);
    if (box && in_place(*box) && card.is_visible(object, {}))
      found.emplace_back(*box, card.display_text(object, {}));
  }
  std::ranges::sort(found, {}, [](const auto& figure) { return std::pair{figure.first.y, figure.first.x}; });
  std::vector<std::string> texts;
  for (auto& [box, text] : found) texts.push_back(std::move(text));
  return texts;
}

report::Box box_of_text(const report::Report& card, const std::string& text) {
  for (const report::Object& object : card.definition().detail.objects) {
    if (const auto* found = text_of(object); found && found->text == text) return found->box;
  }
  throw std::runtime_error("the card has no text " + text);
}

// The five figures to the right of a row's label, or the first `count` below a column's heading.
std::vector<std::string> in_row(const report::Report& card, const std::string& label) {
  const report::Box at = box_of_text(card, label);
  std::vector<std::string> texts =
      shown_where(card, [&](const report::Box& box) { return box.y == at.y && box.x > at.x; });
  texts.resize(5);
  return texts;
}
std::vector<std::string> in_column(const report::Report& card, const std::string& heading, size_t count) {
  const report::Box at = box_of_text(card, heading);
  std::vector<std::string> texts = shown_where(card, [&](const report::Box& box) {
    return box.y > at.y && box.x >= at.x && box.x + box.width <= at.x + at.width;
  });
  texts.resize(count);
  return texts;
}

class CardShares : public testing::Test {
 protected:
  // The key data's schools: every management of government and private schools in turn, and in each
  // category a number of schools that shares no factor with 10, each with figures of its own.
  void add_schools_of_key_data() {
    const int key_managements[] = {1, 2, 3, 4, 5, 6, 9};
    const int schools_in[] = {7, 9, 11, 13, 3};
    int i = 0;
    for (int category = 1; category <= 5; ++category) {
      for (int n = 0; n < schools_in[category - 1]; ++n, ++i) {
        const int water[] = {1, 2, 3, 4, 5, 9}, building[] = {1, 2, 5, 9, 3};
        // Every other school leaves empty the cells of a class without boys or without girls.
        const auto cell = [&](int pupils) { return pupils == 0 && i % 2 == 1 ? kNull : Value(pupils); };
        Fields pupils;
        for (int c = 1; c <= 8; ++c) {
          pupils.emplace_back("C" + std::to_string(c) + "_TotB", cell((i * 7 + c * 3) % (3 + 9 * (i % 4))));
          pupils.emplace_back("C" + std::to_string(c) + "_TotG", cell((i * 5 + c * 2) % (2 + 8 * (i % 4))));
        }
        const int good = i % 3, minor = (i / 3) % 2, major = (i / 2) % 2;
        Census::School school =
            census.school({.cat = category, .mgt = key_managements[i % 7], .type = 1 + i % 3})
                .building({{"CLRooms", good + minor + major},
                           {"CLGood", good},
                           {"CLMinor", minor},
                           {"CLMajor", major},
                           {"Toilet_C", 1 + i % 2},
                           {"Toilet_G", 1 + (i / 2) % 2},
                           {"Water", water[i % 6]},
                           {"Blackboard", i % 3},
                           {"BldStatus", building[i % 5]},
                           {"KitShed", 1 + (i / 4) % 2}})
                .master({{"PPSec_YN", i % 3 == 0 ? 1 : 2},
                         {"EstdYear", 1985 + (i * 7) % 30},
                         {"Conti_R", (i % 4) * 500},
                         {"TLM_R", ((i + 1) % 3) * 200}})
                .enrolment(pupils);
        const Value sexes[] = {1, 2, 1, 9, kNull};
        for (int t = 0; t < i % 5; ++t) {
          school.teacher({{"Sex", sexes[(i + t) % 5]},
                          {"Category", (i + t) % 3 == 0 ? 4 : 3},
                          {"Trn_BRC", (i + t) % 2},
                          {"Trn_CRC", 0},
                          {"Trn_DIET", t % 3 == 0 ? 1 : 0},
                          {"Trn_Other", 0}});
        }
      }
    }
  }

  // In each category, schools of every other management, or of none, that have everything that a figure
  // counts: one with a single room, a single trained teacher and crowded, one small with three men.
  void add_schools_of_other_managements() {
    for (const Value& management : {Value(7), Value(8), Value(97), Value(98), kNull}) {
      for (int category = 1; category <= 5; ++category) {
        const Fields everything = {{"Toilet_C", 1}, {"Toilet_G", 1}, {"Water", 1}, {"KitShed", 1}};
        census.school({.cat = category, .mgt = management, .type = 2})
            .building(each_of(everything, {{"CLRooms", 1},
                                           {"CLGood", 1},
                                           {"CLMinor", 0},
                                           {"CLMajor", 0},
                                           {"Blackboard", 2},
                                           {"BldStatus", 1}}))
            .master({{"PPSec_YN", 1}, {"EstdYear", 2005}, {"Conti_R", 10}, {"TLM_R", 10}})
            .enrolment(classes(10, 9))
            .teacher({{"Sex", 2},
                      {"Category", 1},
                      {"Trn_BRC", 1},
                      {"Trn_CRC", 0},
                      {"Trn_DIET", 0},
                      {"Trn_Other", 0}});
        Census::School small = census.school({.cat = category, .mgt = management, .type = 3});
        small
            .building(each_of(everything, {{"CLRooms", 4},
                                           {"CLGood", 0},
                                           {"CLMinor", 0},
                                           {"CLMajor", 4},
                                           {"Blackboard", 0},
                                           {"BldStatus", 5}}))
            .master({{"PPSec_YN", 1}, {"EstdYear", 1999}, {"Conti_R", 10}, {"TLM_R", 10}})
            .enrolment(classes(0, 5));
        for (int t = 0; t < 3; ++t)
          small.teacher({{"Sex", 1},
                         {"Category", 4},
                         {"Trn_BRC", 1},
                         {"Trn_CRC", 0},
                         {"Trn_DIET", 0},
                         {"Trn_Other", 0}});
      }
    }
  }

  static Fields each_of(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
  }
  static Fields classes(int boys, int girls) {
    Fields fields;
    for (int c = 1; c <= 8; ++c) {
      fields.emplace_back("C" + std::to_string(c) + "_TotB", boys);
      fields.emplace_back("C" + std::to_string(c) + "_TotG", girls);
    }
    return fields;
  }

  void compute_the_card() {
    CalledRun run;
    run.year = kYear;
    run.state = "27";
    compute_card(run);
  }

  // Every share of both forms, by the text that shows it, and each checked against the census.
  std::map<std::string, std::vector<std::string>> shares_checked() {
    std::map<std::string, std::vector<std::string>> shown;
    const auto check = [&](const char* form, const Expected& figure, const std::vector<std::string>& texts,
                           size_t first, size_t step) {
      for (int category = 1; category <= 5; ++category) {
        const std::string& text = texts.at(first + step * static_cast<size_t>(category - 1));
        const double expected = counted(census.file(), figure, category);
        const double tolerance = 0.5 * std::pow(10.0, -figure.decimals) + 1e-9;
        EXPECT_NEAR(std::stod(text), expected, tolerance)
            << form << ": " << figure.shown_by << ", category " << category;
        if (figure.per_cent) {
          EXPECT_LE(std::stod(text), 100.0) << form << ": " << figure.shown_by;
        }
      }
    };
    const auto form_of = [&](const char* form, const report::Report& card, const auto& own_rows) {
      for (const auto& rows : {std::span<const Expected>(kInRows), std::span<const Expected>(own_rows)}) {
        for (const Expected& figure : rows) {
          const auto texts = in_row(card, figure.shown_by);
          check(form, figure, texts, 0, 1);
          shown[std::string(form) + " " + figure.shown_by] = texts;
        }
      }
      for (const Expected& figure : kInColumns) {
        const auto texts = in_column(card, figure.shown_by, 5);
        check(form, figure, texts, 0, 1);
        shown[std::string(form) + " " + figure.shown_by] = texts;
      }
      const auto trained = in_column(card, kTrained[0].shown_by, 10);
      check(form, kTrained[0], trained, 0, 2);
      check(form, kTrained[1], trained, 1, 2);
      shown[std::string(form) + " trained"] = trained;
    };
    form_of("2011", census.retrieve("cardcalc", "dw_rep_drc_july2011", {Value(kYear)}), kInRowsOf2011);
    form_of("2006", census.retrieve("cardcalc", "dw_repd_main_2006", {Value("2701")}), kInRowsOf2006);
    return shown;
  }

  Census census;
};

TEST_F(CardShares, EachCountsTheSchoolsOfTheKeyDataAboveTheLineAsBelowIt) {
  add_schools_of_key_data();
  compute_the_card();
  const auto before = shares_checked();

  add_schools_of_other_managements();
  compute_the_card();
  const auto after = shares_checked();

  EXPECT_EQ(after, before);
  // The other schools are on the card, where it counts every school.
  EXPECT_EQ(census.value("Select TotSchools From DRC_05061 Where DistCd = '2701'"), Value(43 + 50));
}

}  // namespace
}  // namespace palko

// The figures about pupils, worked out by hand.
#include "tests/cardcalc/reportcard/card_fixture.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The first school puts 1 in each in-age cell of classes 1 to 5, which makes 20 + 8 + 6 + 4 = 38.
// The second puts 2 in each of the 16 in-age cells of classes 6 to 8, which makes 32. Its 1000s
// lie just outside the age bands, so a band one year too wide shows at once.
TEST_F(CardFigures, EnrolmentByClassAndWithinTheAgeOfTheClass) {
  census.school()
      .enrolment({{"C1_TotB", 10}, {"C1_TotG", 7}, {"C8_TotB", 3}})
      .with("Palko_EnrolAge", each("C{1,2}_{6..10}{B,G} C3_{7..10}{B,G} C4_{8..10}{B,G} C5_{9,10}{B,G}", 1));
  // The 70000 girls are more than an unsigned 16-bit count can hold, so the sum has to be kept in
  // a wider type.
  census.school()
      .enrolment({{"C1_TotG", 70000}})
      .with("Palko_EnrolAge", each("C{6,7}_{11..13}{B,G} C8_{12,13}{B,G}", 2,
                                   each("C3_6B C5_11B C8_11B C7_14B C1_5G C2_11G", 1000)));

  f_p_enrolment();
  f_p_grossness();

  // Class 1 adds both sexes of both schools, 10 + 7 + 70000, and its girls alone are 7 + 70000.
  // Class 8 has no girls' count in either school, and its figure is 0 rather than empty.
  EXPECT_EQ(figures("Enr_{CY,G}_C{1,8}"), (Row{70017, 3, 70007, 0}));
  EXPECT_EQ(figures("NER{P,UP}_CY Grossness_{P,UP}"), (Row{38, 32, 38, 32}));
}

// Every column that a census column feeds holds a figure that no other column could give: the class in the
// tens or hundreds, and each source column of a figure a power of two of its own.
TEST_F(CardFigures, EachClassFamilyReadsItsOwnColumns) {
  Fields enrolment, repeaters, disabled, groups, muslims;
  for (int j = 1; j <= 8; ++j) {
    const std::string c = "C" + std::to_string(j);
    // The class total is 20j + 3, so 23 for class 1 and 163 for class 8, while the girls alone are
    // 10j + 2. A figure that took only the boys, or the class beside it, would differ.
    enrolment.insert(enrolment.end(), {{c + "_TotB", 10 * j + 1}, {c + "_TotG", 10 * j + 2}});
    const Names reasons = expand("{Fail,Read,Abs}{B,G}"),
                kinds = expand("{Blind,Deaf,Dumb,Mental,Ortho,Oth}");
    // The six counts of a class add to 600j + 63, as the bits 1 to 32 make 63. A column left out
    // or read twice changes the sum by an amount that names it.
    for (size_t r = 0; r < reasons.size(); ++r)
      repeaters.emplace_back(c + "_" + reasons[r], 100 * j + (1 << r));
    // Boys take the bits 1 to 32 and girls 64 to 2048, so class 1 gives 6000 + 63 = 6063 boys and
    // 6000 + 4032 = 10032 girls. A column read for the wrong sex breaks both sums.
    for (size_t k = 0; k < kinds.size(); ++k) {
      disabled.emplace_back(c + "_" + kinds[k] + "B", 1000 * j + (1 << k));
      disabled.emplace_back(c + "_" + kinds[k] + "G", 1000 * j + (64 << k));
    }
    // Boys count the class, girls ten times as much; SC once, ST twice and OBC three times.
    const Names social = {"C", "T", "O"};
    for (int times = 1; times <= 3; ++times) {
      const std::string group = c + "_" + social[times - 1];
      groups.insert(groups.end(), {{group + "B", j * times}, {group + "G", 10 * j * times}});
    }
    // These columns have no underscore between class and group, unlike the others here. The factor
    // 4 carries on from the three groups above, so no two groups share a total: the primary stage
    // has 15 × 4 = 60 boys and 600 girls, 660 together.
    muslims.insert(muslims.end(), {{c + "MB", 4 * j}, {c + "MG", 40 * j}});
  }
  census.school()
      .enrolment(enrolment)
      .with("Palko_Repeaters", repeaters)
      .with("Palko_Disability", disabled)
      .with("Palko_Enrolment", groups)
      .with("Palko_Enrolment912", muslims);

  f_p_enrolment();
  f_p_repeaters();
  f_p_enr_dis();
  f_p_enr_scst();

  // The whole-class figures count both sexes, and so do the stage figures below: SC in the primary
  // stage is 15 boys + 150 girls = 165, with the 150 again in the girls' column.
  EXPECT_EQ(figures("Enr_CY_C{1..8}"), (Row{23, 43, 63, 83, 103, 123, 143, 163}));
  EXPECT_EQ(figures("Enr_G_C{1..8}"), (Row{12, 22, 32, 42, 52, 62, 72, 82}));
  EXPECT_EQ(figures("Rep_C{1..8}"), (Row{663, 1263, 1863, 2463, 3063, 3663, 4263, 4863}));
  EXPECT_EQ(figures("Enr_Dis_B_C{1..8}"), (Row{6063, 12063, 18063, 24063, 30063, 36063, 42063, 48063}));
  EXPECT_EQ(figures("Enr_Dis_G_C{1..8}"), (Row{10032, 16032, 22032, 28032, 34032, 40032, 46032, 52032}));
  // The primary stage is the classes 1 to 5, whose numbers add to 15; the upper primary 6 to 8, 21.
  EXPECT_EQ(figures("SC_EnrP_CY SCG_EnrP_CY SC_EnrUP_CY SCG_EnrUP_CY"), (Row{165, 150, 231, 210}));
  EXPECT_EQ(figures("ST_EnrP_CY STG_EnrP_CY ST_EnrUP_CY STG_EnrUP_CY"), (Row{330, 300, 462, 420}));
  EXPECT_EQ(figures("OBC_P OBC_G_P OBC_UP OBC_G_UP"), (Row{495, 450, 693, 630}));
  EXPECT_EQ(figures("Muslim_P Muslim_G_P Muslim_UP Muslim_G_UP"), (Row{660, 600, 924, 840}));
}

// Each incentive's four social groups add up; the figure holds the incentive in the thousands, and the groups
// are powers of two, the girls' sixteen times the boys'. The upper-primary stage has 500 more in each.
TEST_F(CardFigures, EachIncentiveColumnReadsItsOwnKindStageAndSex) {
  // Over the four groups the boys add to 4 × stage + 4000 × kind + 15 and the girls to the same
  // with 240 for 15. The first kind thus gives 4015 and 4240 at stage 0, and 6015 and 6240 at
  // stage 500.
  const auto incentives = [](int stage) {
    Fields fields;
    // The order must be that of the figures read below, since a kind's number is its place here.
    // The source columns named Text feed the figures named Book.
    const Names sources = {"Text", "Uniform", "Station", "Attend"}, groups = {"A", "C", "T", "O"};
    for (int kind = 1; kind <= 4; ++kind) {
      for (int g = 0; g < 4; ++g) {
        const std::string column = sources[kind - 1] + "_" + groups[g];
        fields.emplace_back(column + "B", stage + 1000 * kind + (1 << g));
        fields.emplace_back(column + "G", stage + 1000 * kind + (16 << g));
      }
    }
    return fields;
  };
  census.school().with("Palko_PIncentives", incentives(0)).with("Palko_UIncentives", incentives(500));

  f_p_incentives();
  f_p_incentives_up();

  EXPECT_EQ(figures("{Book,Uniform,Station,Attend}_P_{B,G}"),
            (Row{4015, 4240, 8015, 8240, 12015, 12240, 16015, 16240}));
  EXPECT_EQ(figures("{Book,Uniform,Station,Attend}_UP_{B,G}"),
            (Row{6015, 6240, 10015, 10240, 14015, 14240, 18015, 18240}));
}

// The ages that suit a class hold the class (boys) or ten times the class (girls); every age beside them,
// one year too young or too old, holds 1000.
TEST_F(CardFigures, InAgeEnrolmentTakesEachClassesAgesAndNoneBeside) {
  Fields ages;
  const struct {
    int grade, youngest, oldest;
  } bands[] = {{1, 6, 10}, {2, 6, 10},  {3, 7, 10},  {4, 8, 10},
               {5, 9, 10}, {6, 11, 13}, {7, 11, 13}, {8, 12, 13}};
  // Only the ages that count are listed here. They are handed to `each` below, which leaves a name
  // that is already present as it is and so fills just the remaining ages with 1000.
  for (const auto& [grade, youngest, oldest] : bands) {
    for (int age = youngest; age <= oldest; ++age) {
      const std::string column = "C" + std::to_string(grade) + "_" + std::to_string(age);
      ages.insert(ages.end(), {{column + "B", grade}, {column + "G", 10 * grade}});
    }
  }
  // The filler starts one year below each band. It ends one year above it for classes 1, 2, 3, 6
  // and 7, and two years above it for classes 4, 5 and 8.
  census.school().with("Palko_EnrolAge",
                       each("C{1,2}_{5..11}{B,G} C3_{6..11}{B,G} C4_{7..12}{B,G} C5_{8..12}{B,G} "
                            "C{6,7}_{10..14}{B,G} C8_{11..15}{B,G}",
                            1000, ages));

  f_p_enrolment();
  f_p_grossness();

  // 5 × 11 + 5 × 22 + 4 × 33 + 3 × 44 + 2 × 55, and 3 × 66 + 3 × 77 + 2 × 88.
  EXPECT_EQ(figures("NER{P,UP}_CY Grossness_{P,UP}"), (Row{539, 605, 539, 605}));
}

// Only distance 2 has a family here, so the 4 + 5 pupils land in Enr_PY2_C2. Distances 0 and 5
// write nothing and report nothing, and the other families stay empty, not 0.
TEST_F(CardFigures, AnEarlierYearGoesToTheFamilyOfItsDistance) {
  census.school({.year = kEarlierYear}).enrolment({{"C2_TotB", 4}, {"C2_TotG", 5}});

  for (int distance : {0, 2, 5}) f_p_enrolment_pyear(kEarlierYear, distance);

  EXPECT_EQ(figures("Enr_PY{1..4}_C2"), (Row{kNull, 9, kNull, kNull}));
  EXPECT_THAT(census.user.messages, IsEmpty());
}

// The year at distance d holds 10 boys a class number and d girls, so that each column tells its class and
// its distance. The distances beside the card's four read a year whose every class holds 999 pupils.
TEST_F(CardFigures, EachDistanceFillsItsOwnEarlierYear) {
  const char* years[] = {"2009-10", "2008-09", "2007-08", "2006-07"};
  for (int distance = 1; distance <= 4; ++distance) {
    Fields classes;
    for (int j = 1; j <= 8; ++j) {
      const std::string c = "C" + std::to_string(j);
      // Class j at distance d totals 10j + d, so class 3 two years back reads 32: the tens give
      // the class and the units the distance.
      classes.insert(classes.end(), {{c + "_TotB", 10 * j}, {c + "_TotG", distance}});
    }
    census.school({.year = years[distance - 1]}).enrolment(classes);
  }
  census.school({.year = "2005-06"}).enrolment(each("C{1..8}_Tot{B,G}", 999));

  for (int distance = 1; distance <= 4; ++distance) f_p_enrolment_pyear(years[distance - 1], distance);
  // These calls come after the valid ones, so that a write to any of the four families would
  // replace a figure checked below. Distance 0 must not fall through to the current year's columns
  // either, hence the check that Enr_CY_C1 is still empty.
  for (int distance : {-1, 0, 5}) f_p_enrolment_pyear("2005-06", distance);

  EXPECT_EQ(figures("Enr_PY1_C{1..8}"), (Row{11, 21, 31, 41, 51, 61, 71, 81}));
  EXPECT_EQ(figures("Enr_PY2_C{1..8}"), (Row{12, 22, 32, 42, 52, 62, 72, 82}));
  EXPECT_EQ(figures("Enr_PY3_C{1..8}"), (Row{13, 23, 33, 43, 53, 63, 73, 83}));
  EXPECT_EQ(figures("Enr_PY4_C{1..8}"), (Row{14, 24, 34, 44, 54, 64, 74, 84}));
  EXPECT_EQ(figures("Enr_CY_C1"), Row{kNull});
  EXPECT_THAT(census.user.messages, IsEmpty());
}

// One empty count drops that school's whole sum for the class and sex, and nothing else. The
// second school adds 60 boys to the first one's 6, but its girls are left out because C4_DeafG is
// empty, so the girls stay at 6. Class 3, with no counts at all, reads 0.
TEST_F(CardFigures, DisabledPupilsNeedAllSixCountsOfTheirClassAndSex) {
  const char* counts = "C4_{Blind,Deaf,Dumb,Mental,Ortho,Oth}{B,G}";
  census.school().with("Palko_Disability", each(counts, 1));
  census.school().with("Palko_Disability", each(counts, 10, {{"C4_DeafG", kNull}}));

  f_p_enr_dis();

  EXPECT_EQ(figures("Enr_Dis_{B,G}_C{3,4}"), (Row{0, 66, 0, 6}));
}

// The counts sit in classes 1, 5, 6 and 8, the edges of the two stages, so a split one class off
// moves a figure. For Muslims, 1 + 2 = 3 fall in the primary stage and 4 + 8 = 12 in the upper
// primary, with 2 and 8 of them girls.
TEST_F(CardFigures, SocialGroupsSplitAfterClass5) {
  census.school()
      .with("Palko_Enrolment", {{"C5_CB", 4},
                                {"C5_CG", 3},
                                {"C6_CG", 2},
                                {"C1_TG", 10},
                                {"C8_TB", 20},
                                {"C1_OB", 100},
                                {"C8_OG", 200}})
      .with("Palko_Enrolment912", {{"C1MB", 1}, {"C5MG", 2}, {"C6MB", 4}, {"C8MG", 8}});

  f_p_enr_scst();

  EXPECT_EQ(figures("SC_EnrP_CY SCG_EnrP_CY SC_EnrUP_CY SCG_EnrUP_CY"), (Row{7, 3, 2, 2}));
  EXPECT_EQ(figures("{ST,STG}_EnrP_CY {ST,STG}_EnrUP_CY"), (Row{10, 10, 20, 0}));
  EXPECT_EQ(figures("{OBC,Muslim}_{P,G_P,UP,G_UP}"), (Row{100, 0, 200, 200, 3, 2, 12, 8}));
}

// Media are ranked by their pupils over all counted categories: medium 1 has 10 + 45 = 55 and
// comes second, between medium 6 with 60 and medium 5 with 50. The 999s in category 9 and in no
// category don't count, so medium 2 keeps 20 and drops out as sixth.
TEST_F(CardFigures, MediaAreRankedWithinEachDistrict) {
  const auto teach = [&](const char* block, const Value& category, int medium, int pupils) {
    census.school({.block = block, .cat = category})
        .with("Palko_EnrMedInstr", {{"Medium", medium}, {"C8_G", pupils}});
  };
  for (int medium = 1; medium <= 6; ++medium) teach("270101", 1, medium, medium * 10);
  teach("270101", 2, 1, 45);
  teach("270101", 9, 2, 999);
  teach("270101", kNull, 2, 999);
  teach("270201", 7, 99, 30);
  teach("270201", 5, 19, 20);
  add_row("2702");

  f_p_enr_med();

  EXPECT_EQ(figures("Enr_Med{1..5}"), (Row{6, 1, 5, 4, 3}));
  EXPECT_EQ(figures("Enr_Med{1,2,5}_{1,2}"), (Row{60, 0, 10, 45, 30, 0}));
  // District 2702 has two media, and the ranks left over hold the code -1 with counts of 0. The 30
  // pupils of category 7 put medium 99 first, though neither category column read below shows
  // them.
  EXPECT_EQ(figures("Enr_Med{1..5}", "2702"), (Row{99, 19, -1, -1, -1}));
  EXPECT_EQ(figures("Enr_Med{1..3}_{1,5}", "2702"), (Row{0, 0, 0, 20, 0, 0}));
  EXPECT_THAT(census.user.pointers, IsEmpty());
}

// The medium of rank r has 1000 × (6 - r) + 10 × k + r pupils in category k, each figure in a class and sex
// of its own. A sixth medium falls outside the five, and the largest of all is taught only in a school of
// category 9.
TEST_F(CardFigures, EachRankOfTheMediaHasItsCodeAndItsCategories) {
  const int codes[] = {4, 9, 1, 12, 7};
  const Names columns = expand("C{1..8}_{B,G}");
  for (int k = 1; k <= 5; ++k) {
    auto school = census.school({.cat = k});
    for (int r = 1; r <= 5; ++r) {
      // Within a school, and within a medium, the five indexes differ, and together they reach all
      // sixteen columns. Rank 1 in category 1, for example, takes index 6, which is C4_B, and
      // holds 5011.
      school.with("Palko_EnrMedInstr",
                  {{"Medium", codes[r - 1]}, {columns[(5 * r + k) % 16], 1000 * (6 - r) + 10 * k + r}});
    }
  }
  // The fifth medium totals 1015 + 1025 + 1035 + 1045 + 1055 = 5175, so these 500 rank sixth.
  census.school().with("Palko_EnrMedInstr", {{"Medium", 2}, {"C1_B", 500}});
  census.school({.cat = 9}).with("Palko_EnrMedInstr", {{"Medium", 3}, {"C1_B", 99999}});

  f_p_enr_med();

  EXPECT_EQ(figures("Enr_Med{1..5}"), (Row{4, 9, 1, 12, 7}));
  EXPECT_EQ(figures("Enr_Med1_{1..5}"), (Row{5011, 5021, 5031, 5041, 5051}));
  EXPECT_EQ(figures("Enr_Med2_{1..5}"), (Row{4012, 4022, 4032, 4042, 4052}));
  EXPECT_EQ(figures("Enr_Med3_{1..5}"), (Row{3013, 3023, 3033, 3043, 3053}));
  EXPECT_EQ(figures("Enr_Med4_{1..5}"), (Row{2014, 2024, 2034, 2044, 2054}));
  EXPECT_EQ(figures("Enr_Med5_{1..5}"), (Row{1015, 1025, 1035, 1045, 1055}));
  EXPECT_THAT(census.user.messages, IsEmpty());
}

// The plain `Card` fixture adds no report-card row, and the census has no school either. The
// function then reports one error and leaves `flagerror` unset.
TEST_F(Card, MediaReportUnderTheirOwnTitlesAndNeverRaiseTheFlag) {
  f_p_enr_med();

  EXPECT_THAT(census.user.messages, ElementsAre(Message{"ERROR IN FETCH", "", Message::Kind::Error}));
  EXPECT_EQ(host().flagerror, std::nullopt);
  EXPECT_THAT(census.user.pointers, IsEmpty());
}

// The trigger aborts the update of 2701 only. The function has to report that and still go on to
// 2702.
TEST_F(CardFigures, ARefusedDistrictOfTheMediaLeavesTheOthersWritten) {
  census.school().with("Palko_EnrMedInstr", {{"Medium", 4}, {"C1_B", 5}});
  census.school({.block = "270201", .cat = 2}).with("Palko_EnrMedInstr", {{"Medium", 7}, {"C3_G", 6}});
  add_row("2702");
  refuse_updates_of("2701");

  f_p_enr_med();

  // This must be an ASSERT, since the next line reads the first message and there has to be one.
  ASSERT_THAT(census.user.titles(), ElementsAre("Test: ERROR IN UPDATE IN MEDIUM"));
  EXPECT_THAT(census.user.messages[0].text, HasSubstr("refused"));
  EXPECT_EQ(host().flagerror, std::nullopt);
  // Rolling back first shows that 2702 was already committed: figures still pending in the
  // transaction would be gone when they are read.
  census.db().rollback_transaction();
  EXPECT_EQ(figures("Enr_Med{1,2} Enr_Med1_{1,2}", "2702"), (Row{7, -1, 0, 6}));
  EXPECT_EQ(figures("Enr_Med1"), Row{kNull});
}

// In 2702 the girls of class 7 have no pass, and that alone leaves even Pass_B5 empty, though its
// own 8 of 8 would make 100.
TEST_F(CardFigures, ExaminationsNeedCandidatesAndPassesInAllFour) {
  const char* counts = "C{5,7}_{Appear,Pass}{B,G}";
  census.school().with(
      "Palko_ExamResult",
      each(counts, 8,
           {{"C5_AppearB", 3}, {"C5_PassB", 2}, {"C5_M60B", 1}, {"C7_PassG", 10}, {"C7_M60G", 1}}));
  census.school({.block = "270201"}).with("Palko_ExamResult", each(counts, 8, {{"C7_PassG", 0}}));
  add_row("2702");

  f_p_examresult();

  // The pass share is passes over candidates, 2 / 3 = 66.67, and isn't capped: 10 passes of 8
  // candidates give 125. The 60 share is over the passes instead, so 1 of 2 gives 50 and 1 of 10
  // gives 10. The columns named 8 are fed by class 7.
  EXPECT_EQ(figures("Pass_{,60_}{B5,G5,B8,G8}"), (Row{66.67, 100, 100, 125, 50, 0, 0, 10}));
  EXPECT_EQ(figures("Pass_B5", "2702"), Row{kNull});
}

// All counts are chosen so that the wrong divisor shows: the class 5 boys have 3 / 4 = 75 and 1 /
// 3 = 33.33, where dividing by the candidates would give 25.
TEST_F(CardFigures, EachExaminationHasItsOwnShares) {
  census.school().with("Palko_ExamResult", {{"C5_AppearB", 4},
                                            {"C5_PassB", 3},
                                            {"C5_M60B", 1},
                                            {"C5_AppearG", 5},
                                            {"C5_PassG", 4},
                                            {"C5_M60G", 1},
                                            {"C7_AppearB", 8},
                                            {"C7_PassB", 2},
                                            {"C7_M60B", 2},
                                            {"C7_AppearG", 10},
                                            {"C7_PassG", 5},
                                            {"C7_M60G", 1}});

  f_p_examresult();

  EXPECT_EQ(figures("Pass_{B5,G5,B8,G8}"), (Row{75, 80, 25, 50}));
  EXPECT_EQ(figures("Pass_60_{B5,G5,B8,G8}"), (Row{33.33, 25, 100, 20}));
}

// Unlike the disability counts, an empty cell here doesn't drop the sum: class 3 has 2 + 1 + 1 = 4
// repeaters from three of its six counts, and 3 + 2 = 5 boys get books from two of the four
// groups. A figure with no count at all is 0.
TEST_F(CardFigures, RepeatersAndIncentivesAddTheCountsThatAreKnown) {
  census.school()
      .with("Palko_Repeaters", {{"C3_FailB", 2}, {"C3_ReadB", 1}, {"C3_AbsG", 1}})
      .with("Palko_PIncentives", {{"Text_OB", 3}, {"Text_TB", 2}, {"Uniform_AG", 7}})
      .with("Palko_UIncentives", {{"Station_CB", 11}, {"Attend_CG", 13}});

  f_p_repeaters();
  f_p_incentives();
  f_p_incentives_up();

  EXPECT_EQ(figures("Rep_C{2,3}"), (Row{0, 4}));
  EXPECT_EQ(figures("{Book,Uniform,Station,Attend}_P_{B,G}"), (Row{5, 0, 0, 7, 0, 0, 0, 0}));
  EXPECT_EQ(figures("{Book,Uniform,Station,Attend}_UP_{B,G}"), (Row{0, 0, 0, 0, 11, 0, 0, 13}));
}

}  // namespace
}  // namespace palko

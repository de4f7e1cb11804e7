/*
 * Throws the boys and girls of each class of a school, then breaks them down into the enrolment,
 * examination and incentive tables. `PupilTables` keeps one writer per table, and `add` derives
 * each row from the same `Pupils`, so the tables describe the same children. All steps draw on one
 * sequence of throws: adding, dropping or moving a throw changes the figures that follow it.
 */
#include "host/sample/pupils.h"

namespace palko::sample {
namespace {

// Four incentives by four groups by two sexes make 32 figures, which `add_incentives` must supply
// in this order.
constexpr const char* kIncentiveColumns = "SchCd Ac_Year {Text,Uniform,Station,Attend}_{A,C,T,O}{B,G}";

// For each of the classes 1 to 8 and each percentage in turn, that share of the boys and of the girls.
Row shares(const Pupils& pupils, Dice& dice, std::initializer_list<int> percentages) {
  Row figures;
  // Eight classes by two sexes make 16 figures for each percentage.
  figures.reserve(16 * percentages.size());
  for (int grade = 1; grade <= 8; ++grade) {
    for (const int percent : percentages) {
      for (const int sex : {kBoys, kGirls}) figures.push_back(dice.share(pupils.in(grade, sex), percent));
    }
  }
  return figures;
}

// For each class: the pupils of its usual age, then those a year older.
Row ages(const Pupils& pupils, Dice& dice) {
  Row figures;
  for (int grade = 1; grade <= 8; ++grade) {
    const int boys = pupils.in(grade, kBoys), girls = pupils.in(grade, kGirls);
    // The usual age gets what is left, so both ages add up to the class: of 10 boys, 3 are older
    // and 7 are not.
    const int older_boys = dice.share(boys, 30), older_girls = dice.share(girls, 28);
    figures.insert(figures.end(), {boys - older_boys, girls - older_girls, older_boys, older_girls});
  }
  return figures;
}

Row results(const Pupils& pupils, Dice& dice) {
  Row figures;
  for (const int grade : {5, 7}) {
    for (const int sex : {kBoys, kGirls}) {
      // Each figure is a share of the one before, so the passes never exceed those who appeared,
      // nor the last figure the passes.
      const int appeared = dice.share(pupils.in(grade, sex), 96);
      const int passed = dice.share(appeared, dice.between(80, 100));
      figures.insert(figures.end(), {appeared, passed, dice.share(passed, dice.between(25, 70))});
    }
  }
  return figures;
}

}  // namespace

Pupils::Pupils(const School& school, Dice& dice) {
  for (int grade = 1; grade <= (school.has_secondary() ? 12 : 8); ++grade) {
    // A class that the school lacks keeps its zeros and uses no throw.
    if (!school.has_class(grade)) continue;
    // Higher classes are smaller: class 1 has 87 to 117 percent of the class size, class 8 has 66
    // to 96.
    const int all = dice.share(school.class_size, dice.between(90, 120) - 3 * grade);
    // Type 1 has no girls and type 2 no boys; any other type has 40 to 56 percent girls.
    const int girls = school.type == 1 ? 0 : school.type == 2 ? all : dice.share(all, dice.between(40, 56));
    by_class[grade - 1] = {all - girls, girls};
  }
}

int Pupils::sum(int first_grade, int last_grade, int sex) const {
  int total = 0;
  for (int grade = first_grade; grade <= last_grade; ++grade) total += in(grade, sex);
  return total;
}

// Each pattern must list its columns in the order in which `add` supplies the figures. The
// examinations name boys and girls in separate groups because `results` gives all three figures of
// one sex before the other.
PupilTables::PupilTables(Connection& db)
    : totals_(db, "Palko_TotEnrolment", "SchCd Ac_Year C{1..8}_Tot{B,G}"),
      groups_(db, "Palko_Enrolment", "SchCd Ac_Year C{1..8}_Sec C{1..8}_{C,T,O}{B,G}"),
      muslims_(db, "Palko_Enrolment912", "SchCd Ac_Year C{1..8}M{B,G}"),
      ages_(db, "Palko_EnrolAge",
            "SchCd Ac_Year {C1_6,C1_7,C2_7,C2_8,C3_8,C3_9,C4_9,C4_10,C5_10,C5_11}{B,G} "
            "{C6_11,C6_12,C7_12,C7_13,C8_13,C8_14}{B,G}"),
      media_(db, "Palko_EnrMedInstr", "SchCd Ac_Year Medium C{1..8}_{B,G}"),
      disabled_(db, "Palko_Disability", "SchCd Ac_Year C{1..8}_{Blind,Deaf,Dumb,Mental,Ortho,Oth}{B,G}"),
      repeaters_(db, "Palko_Repeaters", "SchCd Ac_Year C{1..8}_{Fail,Read,Abs}{B,G}"),
      examinations_(db, "Palko_ExamResult",
                    "SchCd Ac_Year C5_{Appear,Pass,M60}B C5_{Appear,Pass,M60}G "
                    "C7_{Appear,Pass,M60}B C7_{Appear,Pass,M60}G"),
      primary_incentives_(db, "Palko_PIncentives", kIncentiveColumns),
      upper_incentives_(db, "Palko_UIncentives", kIncentiveColumns),
      incentives_(db, "Palko_Incentives09",
                  "SchCd Ac_Year GradePrUpr Incent_Type {Gen,SC,ST,OBC,Min}_{B,G}") {}

void PupilTables::add(const Row& key, const School& school, const Pupils& pupils, Dice& dice) {
  // A share of 100 percent is exact: the 0 to 99 added before the division by 100 can't reach the
  // next whole number.
  const Row all = shares(pupils, dice, {100});
  Row sections;
  // Rounds up to sections of 50 pupils: 50 make one, 51 make two, and an empty class has none.
  for (int grade = 1; grade <= 8; ++grade) sections.push_back((pupils.sum(grade, grade) + 49) / 50);

  totals_.add_joined({key, all});
  groups_.add_joined({key, sections, shares(pupils, dice, {15, 10, 33})});
  ages_.add_joined({key, ages(pupils, dice)});
  // The school has one medium of instruction, so its whole enrolment goes into a single row.
  media_.add_joined({key, {dice.code({{10, 70}, {19, 12}, {4, 8}, {18, 6}, {3, 2}, {5, 2}})}, all});
  examinations_.add_joined({key, results(pupils, dice)});
  if (dice.chance(40)) muslims_.add_joined({key, shares(pupils, dice, {25})});
  if (dice.chance(20)) disabled_.add_joined({key, shares(pupils, dice, {1, 1, 0, 1, 2, 1})});
  if (dice.chance(50)) repeaters_.add_joined({key, shares(pupils, dice, {5, 1, 2})});
  if (school.management <= 4) add_incentives(key, pupils, dice);
}

void PupilTables::add_incentives(const Row& key, const Pupils& pupils, Dice& dice) {
  // Classes 1 to 5 go to the primary table and 6 to 8 to the upper one; a stage without pupils
  // gets no row.
  for (const int last : {5, 8}) {
    const int first = last == 5 ? 1 : 6;
    if (pupils.sum(first, last) == 0) continue;
    const auto beneficiaries = [&](int reach, std::initializer_list<int> groups) {
      Row figures;
      for (const int group : groups) {
        for (const int sex : {kBoys, kGirls}) {
          // The two percentages are multiplied and cut to a whole one first: 95 and 42 give 39,
          // which is 7 or 8 of 20 pupils.
          figures.push_back(dice.share(pupils.sum(first, last, sex), reach * group / 100));
        }
      }
      return figures;
    };
    const auto by_group = [&](int reach) { return beneficiaries(reach, {42, 15, 10, 33}); };
    (last == 5 ? primary_incentives_ : upper_incentives_)
        .add_joined({key, by_group(95), by_group(40), by_group(20), by_group(10)});
    // The fifth group comes on top of four that already make 100 percent, so it overlaps them.
    incentives_.add_joined({key, {last, dice.between(1, 6)}, beneficiaries(60, {42, 15, 10, 33, 10})});
  }
}

}  // namespace palko::sample

/*
 * Makes up what is known of villages and of the child population. The survey writes each village's
 * rows from dice alone, while the population is worked back from the pupils enrolled in each
 * district. Figures are made for one block and multiplied up, so that blocks and district agree.
 */
#include "host/sample/villages.h"

#include "host/sample/table_writer.h"

namespace palko::sample {
namespace {

// For each group's percentage: the boys and girls aged 6 to 10, then those aged 11 to 13.
Row by_group(int younger, int older, std::initializer_list<int> percentages) {
  Row figures;
  for (const int percent : percentages) {
    for (const int children : {younger * percent / 100, older * percent / 100}) {
      const int girls = children * 48 / 100;
      figures.insert(figures.end(), {children - girls, girls});
    }
  }
  return figures;
}

}  // namespace

void fill_village_survey(Connection& db, const State& state, int year, Dice dice) {
  TableWriter master(db, "Palko_VilMaster", "VilCd Ac_Year Habitation Hab_{Pr,UPr}");
  TableWriter institutions(
      db, "Palko_VilInst",
      "VilCd Ac_Year {Pri,PUP,UPri,PUPSec,PUPSch,UPSec,UPHSec,Sec,SHSec,HSec}_{Rec,URec}");
  TableWriter centres(db, "Palko_VilNfe", "VilCd Ac_Year Nature Mgt_Type Enrol_{B,G} Tch_{M,F}");
  TableWriter facilities(db, "Palko_VilPpf", "VilCd Ac_Year Facil_Type Enrol_{B,G} Tch_{M,F}");
  TableWriter households(db, "Palko_VilHhld",
                         "VilCd Ac_Year Hhld_YN ChRec_Pr ChRc_UPr {NE,DO}_{611,1214}{B,G}");
  for (const Area& village : state.villages) {
    const Row key{village.code, academic_year(year)};
    const int habitations = dice.between(1, 6);
    master.add_joined({key, {habitations, dice.share(habitations, 10), dice.share(habitations, 18)}});
    Row counts;
    for (const int percent : {95, 55, 16, 10, 6, 12, 7, 5, 4, 3}) {
      // The pair is recognised and unrecognised, each 0 or 1. The second is much rarer: 95 gives a
      // chance of 10, and 3 gives 1.
      counts.insert(counts.end(), {dice.chance(percent), dice.chance(percent / 10 + 1)});
    }
    institutions.add_joined({key, counts});
    if (dice.chance(35)) {
      centres.add_joined({key,
                          {dice.between(1, 4), dice.code({{1, 65}, {2, 30}, {9, 5}})},
                          dice.counts(2, 5, 22),
                          dice.counts(2, 0, 1)});
    }
    // A village has none, one or two of these rows, and their types are drawn independently.
    for (int n = dice.between(0, 2); n > 0; --n) {
      facilities.add_joined({key,
                             {dice.code({{2, 55}, {1, 20}, {3, 10}, {4, 15}})},
                             dice.counts(2, 6, 25),
                             {dice.chance(10), dice.between(1, 2)}});
    }
    households.add_joined({key, {dice.yes_no(88)}, dice.counts(10, 0, 4)});
  }
}

// Needs at least one district, as their number is a divisor, and `enrolments` in the order of
// `state.districts`.
void fill_population(Connection& db, const State& state, int year, const std::vector<Enrolment>& enrolments,
                     Dice dice) {
  TableWriter projected(db, "Palko_Population", "DistCd Ac_Year {Tot,SC,ST,OBC,Gen}_{610,1113}{B,G}");
  TableWriter areas(db, "Palko_Population_All",
                    "BvhCode Ac_Year CodeId {Tot,SC,ST,OBC,Gen,Min_}{610,1113}{B,G}");
  TableWriter census(db, "CENSUS_0506", "DistN Stage Pop");
  TableWriter earlier_card(db, "DRC_05061_0607_Copy",
                           "DistCd Enr_{P,UP}_0506 NER{P,UP}_CY Pop_GER_{P,UP} Enr_{CY,PY1,PY2,PY3}_C{1..8}");
  const std::string ac_year = academic_year(year);
  // Holds because `make_state` gives every district the same number of blocks. Finding a
  // district's blocks by position below rests on this too.
  const int blocks = static_cast<int>(state.blocks.size() / state.districts.size());
  for (size_t i = 0; i < state.districts.size(); ++i) {
    const Area& district = state.districts[i];
    const auto [primary, upper] = enrolments[i];
    // A block has whole hundreds of children, and never none, so the blocks add up to their district.
    const auto in_a_block = [&](int pupils) {
      // Dividing by 10000 takes off the percentage and leaves hundreds. 43000 pupils, a draw of
      // 100 and 10 blocks give 43, then 44 * 100 = 4400 children in a block and 44000 in the
      // district.
      return (pupils * dice.between(94, 110) / blocks / 10000 + 1) * 100;
    };
    const int block_younger = in_a_block(primary), block_older = in_a_block(upper);
    const int younger = block_younger * blocks, older = block_older * blocks;

    // The percentages follow the column groups, Tot first. The next four, 15, 10, 33 and 42, make
    // up 100, while the last overlaps them. On whole hundreds each percentage comes out exact.
    const Row of_block = by_group(block_younger, block_older, {100, 15, 10, 33, 42, 10});
    Row of_district;
    for (const Value& figure : of_block) of_district.push_back(figure.number() * blocks);
    for (int block = 0; block < blocks; ++block) {
      // CodeId tells the two kinds of row apart: 1 for a block, 0 for a district.
      areas.add_joined({{state.blocks[i * blocks + block].code, ac_year, 1}, of_block});
    }
    areas.add_joined({{district.code, ac_year, 0}, of_district});
    // This table has no Min_ group, so it takes the first five groups of four figures.
    projected.add_joined({{district.code, ac_year}, Row(of_district.begin(), of_district.begin() + 20)});
    // The two tables below have no year column, so filling them for every year would repeat their
    // districts.
    if (year != kLastYear) continue;

    census.add({district.name, "P", younger});
    census.add({district.name, "UP", older});
    Row classes;
    for (int n = 0; n < 32; ++n)
      classes.push_back(dice.share(n % 8 < 5 ? primary / 5 : upper / 3, dice.between(94, 102)));
    earlier_card.add_joined({{district.code, dice.share(primary, 98), dice.share(upper, 96),
                              dice.share(primary, 92), dice.share(upper, 86), younger, older},
                             classes});
  }
}

}  // namespace palko::sample

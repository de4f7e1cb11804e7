/*
 * Builds a state in memory and writes its lists of areas and schools. `make_state` creates
 * districts and has `add_block` fill each block with villages, clusters and schools, every code
 * being its parent's code with a padded serial. Because the loops run in serial order, the lists
 * come out sorted by code. All random choices draw on the one dice object that is passed down by
 * reference.
 */
#include "host/sample/state.h"

#include <algorithm>

#include "host/sample/table_writer.h"
#include "platform/runtime/names.h"

namespace palko::sample {
namespace {

// Keeps the last `width` digits: 7 in three places gives 007, and 2010 in two gives 10. A number
// that is too long loses its leading digits, so serials must fit their width or codes would
// repeat.
std::string digits(int number, size_t width) {
  const std::string padded = std::string(width, '0') + std::to_string(number);
  return padded.substr(padded.size() - width);
}

// The first 580 numbers give different names.
std::string place_name(size_t number) {
  static const Names stems = expand(
      "AMRA BELA CHANDRA DEVA GANGA HARI INDRA JALA KAMAL LAXMI MADHU NANDA PADMA RATNA SONA TARA UDAY VIJAY "
      "ANAND BHIM DHARMA GOPAL KESAR MOTI NILA PHUL RUPA SHANTI TULSI");
  static const Names endings = expand(
      "PUR NAGAR GAON WADI GARH KOT KHED PALLI BAG GHAT NER SAR VAN GIRI PETH KUND BARI TOLA WAS KHAL");
  // Both indexes advance together, so 30 gives stem 1 and ending 10, BELANER. The 29 stems and 20
  // endings share no factor, so a pair returns only after 29 * 20 = 580 numbers. With 30 stems it
  // would return after 60.
  return stems[number % stems.size()] + endings[number % endings.size()];
}

// Leaves `district` and `cluster` at their defaults for `add_block` to set.
School make_school(Dice& dice, const Area& village, int serial) {
  School school{.code = village.code + digits(serial, 2)};
  school.category = dice.code({{1, 52}, {2, 24}, {3, 7}, {4, 7}, {5, 8}, {9, 1}, {6, 1}});
  school.management = dice.code(
      {{1, 34}, {2, 6}, {3, 28}, {4, 12}, {5, 12}, {6, 2}, {7, 1}, {8, 2}, {9, 1}, {97, 1}, {98, 1}});
  school.area = dice.code({{1, 79}, {2, 20}, {9, 1}});
  school.type = dice.code({{3, 88}, {1, 5}, {2, 6}, {9, 1}});
  const int earliest = dice.code({{1985, 45}, {1947, 45}, {1895, 10}});
  // The three ranges all end in 2009, so recent years are the likeliest and every school exists
  // before the last census year.
  school.established = dice.between(earliest, kLastYear - 1);
  school.class_size = dice.between(2, school.area == 2 ? 85 : 45);
  school.name =
      village.name + (school.category == 1 ? " PRIMARY SCHOOL " : " VIDYALAYA ") + std::to_string(serial);
  return school;
}

// Works on the district added last, so that must be in `state` already. With no schools to place,
// the block gets no villages.
void add_block(State& state, Dice& dice, int serial, int schools) {
  const auto any_name = [&] { return place_name(dice.between(0, 579)); };
  const std::string block = state.districts.back().code + digits(serial, 2);
  // District names use numbers below 99, so starting at 100 keeps the first 480 blocks from
  // sharing a name with a district.
  state.blocks.push_back({block, place_name(state.blocks.size() + 100)});
  for (int village = 0; schools > 0; ++village) {
    // A cluster takes five villages: villages 1 to 5 fall in 0001, the sixth opens 0002.
    if (village % 5 == 0) state.clusters.push_back({block + digits(village / 5 + 1, 4), any_name()});
    state.villages.push_back({block + digits(village + 1, 3), any_name()});
    const int here = std::min(schools, dice.between(1, 4));
    for (int n = 1; n <= here; ++n) {
      School& school = state.schools.emplace_back(make_school(dice, state.villages.back(), n));
      school.district = state.districts.size() - 1;
      if (dice.chance(98)) school.cluster = state.clusters.back().code;
    }
    schools -= here;
  }
}

}  // namespace

std::string academic_year(int first_calendar_year) {
  // The second year is cut to two digits, so 1999 gives 1999-00.
  return std::to_string(first_calendar_year) + "-" + digits(first_calendar_year + 1, 2);
}

State make_state(int schools, Dice dice) {
  // Serials of districts and blocks have two digits, hence the limit of 99. For 100000 schools
  // this gives 40 districts, and 100000 / 40 / 190 = 13 blocks in each.
  const int districts = std::clamp(schools / 2500, 24, 99);
  const int blocks = std::clamp(schools / districts / 190, 3, 99);
  State state;
  for (int district = 0; district < districts; ++district) {
    state.districts.push_back({kStateCode + digits(district + 1, 2), place_name(district)});
    for (int block = 1; block <= blocks; ++block) {
      // The share is worked out anew from what is left, so earlier large and small blocks even
      // out. 100000 schools in 520 blocks start with a share of 192 and so 134 to 249 schools. The
      // last block takes the remainder, which makes the total exact.
      const int blocks_left = districts * blocks - static_cast<int>(state.blocks.size());
      const int schools_left = schools - static_cast<int>(state.schools.size());
      const int fair_share = schools_left / blocks_left;
      add_block(state, dice, block,
                blocks_left == 1 ? schools_left : fair_share * dice.between(70, 130) / 100);
    }
  }
  return state;
}

void fill_areas(Connection& db, const State& state) {
  const std::string since = academic_year(1980);
  for (const char* table : {"Palko_StatList", "Vinta_States"}) {
    TableWriter(db, table, "StatCd StatName").add({kStateCode, kStateName});
  }
  // Serves areas and schools alike, as both have a code and a name; `rest` holds the values that
  // are the same in each row.
  const auto list = [&](const char* table, const char* columns, const auto& areas, const Row& rest = {}) {
    TableWriter writer(db, table, columns);
    for (const auto& area : areas) writer.add_joined({{area.code, area.name}, rest});
  };
  list("Palko_District", "DistCd DistName StatName", state.districts, {kStateName});
  list("Vinta_Districts", "DistCd DistName", state.districts);
  list("Palko_Block", "BlkCd BlkName", state.blocks);
  list("Palko_Cluster", "CluCd CluName InitYear", state.clusters, {since});
  list("Palko_School", "SchCd SchName", state.schools);

  TableWriter villages(db, "Palko_Village", "VilCd VilName CenCd InitYear");
  int census_number = 0;
  for (const Area& village : state.villages) {
    // The numbers rise by a hundred: 00000100, 00000200 and so on.
    villages.add({village.code, village.name, digits(++census_number * 100, 8), since});
  }
}

}  // namespace palko::sample

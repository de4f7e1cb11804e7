/*
 * Writes the first district of the state into the older census: its areas once, then for each
 * school one row, with a master row and an enrolment row for every year. Codes are shortened on
 * the way. Pupils are thrown afresh from the dice passed in, so their numbers need not match the
 * current census.
 */
#include "host/sample/older_census.h"

#include "host/sample/pupils.h"

namespace palko::sample {

void fill_older_census(Connection& db, const State& state, int first_year, Dice dice) {
  const Area& district = state.districts.front();
  const std::string since = academic_year(1980);
  // A cluster's serial number is one digit shorter in this census.
  const auto shortened = [](const std::string& code) {
    // Ten digits mean a cluster: 2701010012 loses 2701 and its seventh digit and becomes 01012.
    // Other codes lose only the first four, so block 270101 becomes 01. Clusters of a block stay
    // distinct only while the dropped digit is the same in all of them.
    return code.size() == 10 ? code.substr(4, 2) + code.substr(7) : code.substr(4);
  };
  const auto list = [&](const char* table, const char* columns, const std::vector<Area>& areas,
                        const Row& rest) {
    TableWriter writer(db, table, columns);
    for (const Area& area : areas) {
      if (area.code.starts_with(district.code)) writer.add_joined({{shortened(area.code), area.name}, rest});
    }
  };
  TableWriter(db, "Orva2k_District", "DistCode DistName").add({district.code, district.name});
  list("Orva2k_Block", "BlkCode BlkName", state.blocks, {});
  list("Orva2k_Cluster", "CluCode CluName", state.clusters, {});
  list("Orva2k_Village", "VilCode VilName InitYear", state.villages, {since});

  TableWriter schools(db, "Orva2k_School", "SchCode SchName VilCode InitYear");
  TableWriter master(
      db, "Orva2k_Master",
      "SchCode Ac_Year SchName CluCode SchCat SchMgt RurUrb SchStatus Cls{Pucca,PPucca,Kuccha,Tent}");
  TableWriter enrolment(db, "Orva2k_EnrCentXam", "SchCode Ac_Year C{1..8}{G,C,T,O}{B,G}");
  for (const School& school : state.schools) {
    // Relies on the schools being sorted by district: the first one from another district ends the
    // loop.
    if (school.district != 0) break;
    const std::string code = shortened(school.code);
    // The first five digits of the shortened school code are the shortened code of its village.
    schools.add({code, school.name, code.substr(0, 5), since});
    for (int year = first_year; year <= kLastYear; ++year) {
      master.add({code, academic_year(year), school.name,
                  school.cluster.empty() ? kNull : shortened(school.cluster), school.category,
                  school.management, school.area, 0, dice.between(1, 6), dice.between(0, 1), 0, 0});
      const Pupils pupils(school, dice);
      Row row{code, academic_year(year)};
      for (int grade = 1; grade <= 8; ++grade) {
        // The percentages add up to 100, but each share is rounded by its own throw (42 percent of
        // 10 is 4 or 5), so the groups may miss the class total slightly.
        for (const int percent : {42, 15, 10, 33}) {
          for (const int sex : {kBoys, kGirls}) row.push_back(dice.share(pupils.in(grade, sex), percent));
        }
      }
      enrolment.add(row);
    }
  }
}

}  // namespace palko::sample

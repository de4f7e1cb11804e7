// The key variables: the places that a school's codes name, of which reports count the distinct ones.
#pragma once

#include "reportkit/district.h"

namespace palko::reportkit {

struct KeyVariable {
  const char* name;
  const char* code;
  const char* heading = name;
};

inline constexpr KeyVariable kBlocks{"Blocks", "Palko_KeyVar.BlkCd"};
inline constexpr KeyVariable kVillages{"Villages", "Palko_KeyVar.VilCd"};
inline constexpr KeyVariable kClusters{"Clusters", "Palko_KeyVar.CluCd"};
inline constexpr KeyVariable kPanchayats{"Panchayats", "Palko_KeyVar.PanCd"};
inline constexpr KeyVariable kHabitations{"Habitations", "Palko_Master.HabitCd"};
inline constexpr KeyVariable kSchools{"Schools", "Palko_KeyVar.SchCd"};

// The operational schools that have a master row, by district. The caller joins the district.
inline Query key_variable_query() {
  Query query{.items = {district_code_item(), district_name_item(), state_name_item()},
              .tables = {"Palko_District", kRegister},
              .conditions = {kOperational},
              .sort = {kDistrictName}};
  return query.join(kRegister, inner("Palko_Master"));
}

}  // namespace palko::reportkit

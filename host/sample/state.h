// The made-up state: its areas and schools, and all about them that stays the same from year to year.
#pragma once

#include <string>
#include <vector>

#include "host/sample/dice.h"
#include "platform/db/connection.h"

namespace palko::sample {

inline constexpr const char* kStateCode = "27";
inline constexpr const char* kStateName = "SUNDARA PRADESH";
inline constexpr int kLastYear = 2010;

// 2009 gives "2009-10".
std::string academic_year(int first_calendar_year);

struct Area {
  std::string code{}, name{};
};

struct School {
  std::string code{}, name{}, cluster{};
  size_t district = 0;  // its place in `State::districts`
  int category = 1, management = 1, area = 1, type = 3;
  int established = 0;
  int class_size = 0;

  bool has_class(int grade) const { return grade <= 5 ? category != 4 && category != 5 : category != 1; }
  bool has_secondary() const { return category == 3 || category == 5; }
};

// Every list is in the order of its codes.
struct State {
  std::vector<Area> districts{}, blocks{}, clusters{}, villages{};
  std::vector<School> schools{};
};

State make_state(int schools, Dice dice);

// Fills the lists of areas and schools, which have no year.
void fill_areas(Connection& db, const State& state);

}  // namespace palko::sample

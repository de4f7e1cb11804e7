// A sample school's pupils of one year, and the tables that break them down.
#pragma once

#include <array>

#include "host/sample/state.h"
#include "host/sample/table_writer.h"

namespace palko::sample {

enum Sex { kBoys, kGirls };

struct Pupils {
  Pupils(const School& school, Dice& dice);

  int in(int grade, int sex) const { return by_class[grade - 1][sex]; }
  int sum(int first_grade, int last_grade, int sex) const;
  int sum(int first_grade, int last_grade) const {
    return sum(first_grade, last_grade, kBoys) + sum(first_grade, last_grade, kGirls);
  }

  std::array<std::array<int, 2>, 12> by_class{};
};

class PupilTables {
 public:
  explicit PupilTables(Connection& db);
  // `key` is the school code and the year.
  void add(const Row& key, const School& school, const Pupils& pupils, Dice& dice);

 private:
  void add_incentives(const Row& key, const Pupils& pupils, Dice& dice);

  TableWriter totals_, groups_, muslims_, ages_, media_, disabled_, repeaters_, examinations_;
  TableWriter primary_incentives_, upper_incentives_, incentives_;
};

}  // namespace palko::sample

// The sample's source of chance. Unlike the standard distributions, it gives the same throws everywhere.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/runtime/value.h"

namespace palko {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  // Dice of their own for one of many things, whatever is thrown for the others.
  Dice for_item(std::uint64_t number) const {
    return Dice(Dice(state_ + number * 0x632be59bd9b4e019).next());
  }

  int between(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  // About that part of the whole, and never more than it.
  int share(int whole, int percent) { return (whole * percent + between(0, 99)) / 100; }
  // One of the codes; each comes with its percentage, and the last takes what is left.
  int code(std::initializer_list<std::pair<int, int>> percentages) {
    int roll = between(1, 100);
    for (const auto& [code, percent] : percentages) {
      if ((roll -= percent) <= 0) return code;
    }
    return std::rbegin(percentages)->first;
  }
  // Now and then an answer is left blank.
  Value or_blank(Value answer) { return chance(1) ? kNull : answer; }
  Value yes_no(int percent) { return or_blank(code({{1, percent}, {9, 2}, {2, 0}})); }
  Row yes_nos(std::initializer_list<int> percentages) {
    Row answers;
    for (const int percent : percentages) answers.push_back(yes_no(percent));
    return answers;
  }
  Row counts(size_t how_many, int low, int high) {
    Row figures(how_many);
    for (Value& figure : figures) figure = between(low, high);
    return figures;
  }

 private:
  // SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace palko

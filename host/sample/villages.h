// The sample's village survey and child population.
#pragma once

#include "host/sample/state.h"

namespace palko::sample {

// A district's pupils of the two stages, from which its population is made, so that its ratios are plausible.
struct Enrolment {
  int primary = 0, upper_primary = 0;
};

void fill_village_survey(Connection& db, const State& state, int year, Dice dice);

// `enrolments` has an entry for each district. The last year also fills the tables that have no year.
void fill_population(Connection& db, const State& state, int year, const std::vector<Enrolment>& enrolments,
                     Dice dice);

}  // namespace palko::sample

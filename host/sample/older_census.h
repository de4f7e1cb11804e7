// The sample's older census: the state's first district once more, under that census's shorter codes.
#pragma once

#include "host/sample/state.h"

namespace palko::sample {

void fill_older_census(Connection& db, const State& state, int first_year, Dice dice);

}  // namespace palko::sample

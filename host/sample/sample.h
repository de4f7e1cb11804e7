// A made-up census of state 27 for the demo, the tests and the benchmark: the same for the same options, and
// with rows in every table that a function or a report reads and that no function fills.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/db/connection.h"

namespace palko {

struct SampleOptions {
  int schools = 3000;  // in the last year; 1 to 2,000,000
  int years = 5;       // up to 2010-11; 1 to 30
  unsigned seed = 1;
};

// Fills the empty tables of `create_schema` and commits. `progress` may be empty. Throws std::runtime_error
// when an option is out of range or a statement is refused.
void fill_sample(Connection& db, const SampleOptions& options,
                 const std::function<void(size_t done, size_t total)>& progress);

}  // namespace palko

// The block village summary of the year's changed villages.
#include "host/compute/run.h"

namespace palko {

void compute_villages(Run& run) {
  // The last stage marks the villages as done, which would make an earlier stage's failure permanent.
  for (const char* stage : {"f_vil_summary", "f_vil_summary1", "f_vil_summary2"}) {
    if (run.call(stage, {run.year}) != Outcome::Done) return;
  }
}

}  // namespace palko

// The block village summary of the year's changed villages.
#include "host/compute/declared_call.h"
#include "host/compute/run.h"

namespace palko {

void compute_villages(Run& run) {
  // The last stage marks the villages as done, which would make an earlier stage's failure permanent.
  const DeclaredCall stages[] = {
      DECLARED_CALL(f_vil_summary, run.year),
      DECLARED_CALL(f_vil_summary1, run.year),
      DECLARED_CALL(f_vil_summary2, run.year),
  };
  for (const auto& [stage, arguments] : stages) {
    if (run.call(stage, arguments) != Outcome::Done) return;
  }
}

}  // namespace palko

// One run of `palko compute`, as its groups see it.
#pragma once

#include <string>
#include <vector>

#include "platform/db/connection.h"

namespace palko {

// How a function ended. After `Stopped`, the host has rolled back what it left uncommitted.
enum class Outcome { Done, Failed, Stopped };

class Run {
 public:
  virtual ~Run() = default;

  std::string year;
  std::string state;

  // Calls a library's function as one step, on a connection whose status is 0, and shows what went wrong.
  virtual Outcome call(const std::string& function, const Row& arguments = {}) = 0;
  // Tells the user something that is no failure.
  virtual void tell(const std::string& text) = 0;
};

// The groups. Each does the host's share and calls its functions in the order that the data require, up to
// the first that stops. A statement of the host's own that fails throws std::runtime_error.
void compute_card(Run& run);
void compute_publication(Run& run);
void compute_bands(Run& run);
void compute_villages(Run& run);

}  // namespace palko

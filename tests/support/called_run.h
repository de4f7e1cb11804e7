// A group's run that calls each function as the command does, and tells nothing.
#pragma once

#include "host/compute/run.h"
#include "host/functions.h"

namespace palko {

struct CalledRun : Run {
  Outcome call(const std::string& function, const Row& arguments) override {
    call_function(function, arguments);
    return Outcome::Done;
  }
  void tell(const std::string&) override {}
};

}  // namespace palko

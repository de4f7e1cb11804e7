// A failure while a family builds one of its members names the member, as the packer's own checks do:
// "dw_rep_schbyptr_dst: 9 classes but 8 column aliases". Each builder that is given a member's name builds
// inside `building`, so that what fails deep inside, a check, a lookup or the standard library, is named too.
//
//   return building(member.name, [&] { ... });
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/report/model.h"

namespace palko::reportkit {

// What `build` returns. Whatever it throws becomes a `report::Error` with the member's name and ": " in
// front, unless its text begins so already, as the platform's checks of a report and the name rules' do.
template <class Build>
auto building(const std::string& member, const Build& build) -> decltype(build()) {
  try {
    return build();
  } catch (const std::exception& failure) {
    if (std::string_view(failure.what()).starts_with(member + ": ")) throw;
    throw report::Error(member + ": " + failure.what());
  }
}

// Two lists that go together must be as long. Otherwise throws, to be named by `building`:
// check_as_many(9, "classes", 8, "column aliases") says "9 classes but 8 column aliases".
void check_as_many(size_t count, std::string_view things, size_t other_count, std::string_view other_things);

}  // namespace palko::reportkit

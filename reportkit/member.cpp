/*
 * Compares the lengths of two lists that belong together and throws with both counts and their
 * names when they differ.
 */
#include "reportkit/member.h"

namespace palko::reportkit {

void check_as_many(size_t count, std::string_view things, size_t other_count, std::string_view other_things) {
  if (count == other_count) return;
  throw report::Error(std::to_string(count) + " " + std::string(things) + " but " +
                      std::to_string(other_count) + " " + std::string(other_things));
}

}  // namespace palko::reportkit

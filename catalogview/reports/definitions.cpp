#include "catalogview/reports/definitions.h"

#include "reportkit/objects.h"

namespace palko::reportkit {

std::vector<Definition> catalogview_definitions() {
  std::vector<Definition> all;
  return all;
}

}  // namespace palko::reportkit

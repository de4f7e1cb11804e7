// Apart from the rest of the fixture, so that only the tests that open reports need the report engine.
#include "tests/support/census.h"

namespace palko {

report::Report Census::retrieve(const std::string& library, const std::string& name,
                                std::vector<report::ArgumentValue> arguments) {
  report::Report report = report::Report::open(PALKO_BUILD_DIR "/lib/lib" + library + ".so", name);
  report.retrieve(db(), std::move(arguments));
  return report;
}

}  // namespace palko

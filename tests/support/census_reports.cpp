// Apart from the rest of the fixture, so that only the tests that open reports need the report engine.
#include "tests/support/census.h"

#include "platform/runtime/names.h"

namespace palko {

report::Report Census::retrieve(const std::string& library, const std::string& name,
                                std::vector<report::ArgumentValue> arguments) {
  report::Report report = report::Report::open(PALKO_BUILD_DIR "/lib/lib" + library + ".so", name);
  report.retrieve(db(), std::move(arguments));
  return report;
}

std::string Census::first_row(const std::string& library, const std::string& name, size_t arguments,
                              const std::string& columns) {
  std::vector<report::ArgumentValue> values(arguments);
  values[0] = Value(kYear);
  const report::Report report = retrieve(library, name, values);
  return report.evaluate(listed(expand(columns), "String( $ )", " + ' ' + "), {}).to_string();
}

}  // namespace palko

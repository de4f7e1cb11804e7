// Parses any text as a report expression. Malformed text may only throw the engine's own error.
#include <cstdint>
#include <string_view>

#include "platform/report/expr/syntax.h"
#include "platform/report/model.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    if (!palko::report::is_commented_out(text)) palko::report::parse_expression(text);
  } catch (const palko::report::Error&) {
  }
  return 0;
}

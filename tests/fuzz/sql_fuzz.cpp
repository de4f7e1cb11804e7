// Parses any text as a statement of the server's dialect. What the parser doesn't understand may only throw
// the database layer's own error.
#include <cstdint>
#include <string_view>

#include "platform/db/dialect/parser.h"
#include "platform/db/driver.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  try {
    palko::dialect::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const palko::DatabaseError&) {
  }
  return 0;
}

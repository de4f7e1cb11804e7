// Opens any bytes as a definition library and reads every definition and title in it. A damaged library may
// only throw the engine's own error: a crash, a hang or any other exception is a finding.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/report/store/library.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

const std::string& scratch_file() {
  static const std::string path = "/tmp/palko-library-fuzz-" + std::to_string(getpid());
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::ofstream(scratch_file(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    const palko::report::Library library(scratch_file());
    for (const std::string& name : library.names()) {
      library.title(name);
      library.read(name);
    }
  } catch (const palko::report::Error&) {
  }
  return 0;
}

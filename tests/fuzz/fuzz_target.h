// The entry that libFuzzer calls with each input, declared as libFuzzer declares it: each fuzz target
// defines it, and returns 0.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

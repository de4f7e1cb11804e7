// Numbers as the little-endian bytes of the binary file formats.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace palko::report {

// Each of the whole numbers in `Width` bytes; a negative one in two's complement.
template <size_t Width, std::integral... Numbers>
std::string packed(Numbers... numbers) {
  std::string bytes;
  for (const std::uint64_t number : {static_cast<std::uint64_t>(numbers)...}) {
    for (size_t i = 0; i < Width; ++i) bytes += static_cast<char>(number >> 8 * i);
  }
  return bytes;
}

inline std::string packed_double(double number) { return packed<8>(std::bit_cast<std::uint64_t>(number)); }

// Filled up at its end to `size` bytes.
inline std::string padded(std::string bytes, size_t size, char filler = '\0') {
  if (bytes.size() < size) bytes.resize(size, filler);
  return bytes;
}

// What the binary worksheets are made of: u16 type | u16 length | body.
inline std::string worksheet_record(int type, std::string_view body = {}) {
  return packed<2>(type, body.size()).append(body);
}

}  // namespace palko::report

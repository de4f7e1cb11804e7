// Little-endian integers at fixed places in a run of bytes, as docs/definition-format.md stores them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/report/model.h"

namespace palko::report {

// Throws `Error` unless all of it is there.
inline std::string_view slice(std::string_view bytes, size_t at, size_t size) {
  if (at > bytes.size() || size > bytes.size() - at) throw Error("a length or an offset is out of bounds");
  return bytes.substr(at, size);
}

template <class Unsigned>
Unsigned load(std::string_view bytes, size_t at) {
  const std::string_view field = slice(bytes, at, sizeof(Unsigned));
  Unsigned value = 0;
  for (size_t i = field.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(field[i]);
  return value;
}

// Throws `Error` when the value doesn't fit.
template <class Unsigned>
void store(std::string& bytes, size_t at, std::uint64_t value) {
  if (value != static_cast<Unsigned>(value)) throw Error("too large for a definition library");
  for (size_t i = 0; i < sizeof(Unsigned); ++i) bytes.at(at + i) = static_cast<char>(value >> 8 * i);
}

}  // namespace palko::report

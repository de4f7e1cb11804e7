// What a file format can hold: how many of a thing, which characters, which dates.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/model.h"
#include "platform/runtime/value.h"

namespace palko::report {

// Its text goes on from the name of the format: "holds at most 32 fields, and this report needs 40".
struct BeyondFormat : Error {
  using Error::Error;
};

void require_at_most(size_t limit, std::string_view things, size_t needed);

// Each includes the one before it.
enum class Charset { Ascii, Latin1, Unicode };

struct Repertoire {
  Charset charset;
  std::string_view controls = "\t\n\r";  // the control characters that it has
};

// Requires valid UTF-8 with no character outside the repertoire.
std::u32string code_points(std::string_view text, Repertoire repertoire);
// One byte for each character, for the repertoires short of Unicode.
std::string single_bytes(std::string_view text, Repertoire repertoire);

// A number, or a date as worksheets count it: days since 30 December 1899, with the time as the fraction.
double worksheet_number(const Value& value);

}  // namespace palko::report

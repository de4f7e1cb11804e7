// A definition as the bytes of its library entry. docs/definition-format.md gives every record.
//
//   "PDW0505" NUL | u32 count | count x ( u32 length | bytes )
//
// Records are numbered from 1 and refer to each other by number; record 1 is the definition header.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/model.h"

namespace palko::report {

// The same definition always gives the same bytes. The name is not among them.
std::string encode_definition(const Definition& definition);

// Throws `Error` when the bytes are damaged.
Definition decode_definition(std::string_view name, std::string_view bytes);

}  // namespace palko::report

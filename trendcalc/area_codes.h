// Area codes nest: each begins with the code of the area that holds it.
#pragma once

#include "platform/runtime/host.h"
#include "platform/runtime/value.h"

namespace palko {

// The codes that begin with `code` are those between it and this bound. Statements that run once for each
// block or district select by that range, which an index serves, so that none of them scans the state.
inline Value last_code_under(const Value& code) {
  return code.is_null() ? kNull : Value(code.to_string() + "\U0010FFFF");
}

// For Like: the codes of the host's state. Without a state it matches nothing.
inline Value state_pattern() { return host().gstatcd ? Value(*host().gstatcd + "%") : kNull; }

}  // namespace palko

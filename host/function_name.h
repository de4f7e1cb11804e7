// A function's name as a template argument, so that a check of its declaration that fails at compile time
// names it: the compiler's message shows the template's arguments.
#pragma once

#include <algorithm>
#include <cstddef>

namespace palko {

template <size_t kLength>
struct FunctionName {
  char text[kLength];
  consteval FunctionName(const char (&name)[kLength]) { std::copy_n(name, kLength, text); }
};

}  // namespace palko

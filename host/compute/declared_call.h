// A call of an exported function as the groups list them: `DECLARED_CALL(f_p_ger, year)`. The function's name
// and what it takes come from its declaration, so a call that passes more or fewer arguments than the
// declaration takes, or a number for a text, stops the build, and the compiler's message names the function.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "cardcalc/exports.h"
#include "host/function_name.h"
#include "platform/runtime/value.h"
#include "trendcalc/exports.h"

namespace palko {

// A text parameter is given a text, a number of years an int.
template <class Parameter, class Given>
constexpr bool suits() {
  if constexpr (std::is_same_v<Parameter, int>) {
    return std::is_same_v<Given, int>;
  } else {
    return std::is_same_v<Parameter, const char*> && std::is_convertible_v<const Given&, std::string>;
  }
}

template <class Signature, class... Given>
struct Suited : std::false_type {};

template <class Result, class... Parameters, class... Given>
requires(sizeof...(Parameters) == sizeof...(Given)) struct Suited<Result(Parameters...), Given...>
    : std::bool_constant<(suits<Parameters, Given>() && ...)> {
};

// Bears the function's name, so that the compiler's message names the function that is called amiss.
template <FunctionName kName, class Signature, class... Given>
constexpr bool declaration_takes_what_is_passed = Suited<Signature, Given...>::value;

class DeclaredCall {
 public:
  template <FunctionName kName, class Signature, class... Given>
  static DeclaredCall of(const Given&... given) {
    static_assert(declaration_takes_what_is_passed<kName, Signature, Given...>,
                  "a call passes other arguments than the function's declaration takes");
    return DeclaredCall(kName.text, Row{Value(given)...});
  }

  std::string function;
  Row arguments;

 private:
  // Only `DECLARED_CALL` makes a call: a name and a row written out are not checked.
  DeclaredCall(std::string name, Row values) : function(std::move(name)), arguments(std::move(values)) {}
};

#define DECLARED_CALL(function, ...) DeclaredCall::of<#function, decltype(function)>(__VA_ARGS__)

}  // namespace palko

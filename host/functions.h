// The computing functions that the libraries export: where each is, what it takes, and how to call it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/names.h"
#include "platform/runtime/value.h"

namespace palko {

enum class Parameter { Year, State, YearsBack };

// Functions of one library that have the same signature.
struct FunctionFamily {
  std::string library;
  Names names;
  std::vector<Parameter> parameters{};
  bool reads_gyear = false;
  bool reads_gstatcd = false;
  bool returns_integer = false;
};

const std::vector<FunctionFamily>& function_families();

// Throws `UsageError` for an unknown name.
const FunctionFamily& family_of(const std::string& function);

// The parameters as a user writes them: "YEAR STATE".
std::string parameter_list(const FunctionFamily& family);

// Throws `UsageError` unless the words suit the function's parameters.
Row parse_arguments(const std::string& function, const std::vector<std::string>& words);

// Its result, if it has one.
std::optional<int> call_function(const std::string& function, const Row& arguments);

}  // namespace palko

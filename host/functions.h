// The computing functions that the libraries export: where each is, what it takes, and how to call it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/names.h"
#include "platform/runtime/value.h"

namespace palko {

enum class Parameter { Year, State, YearsBack };

// A function as its library's exports.h declares it.
struct ExportedFunction {
  std::string name;
  // Calls the symbol with the declared type, and gives the result if there is one.
  std::optional<int> (*call)(void* symbol, const Row& arguments);
};

// Functions of one library that take the same parameters.
struct FunctionFamily {
  std::string library;
  std::vector<ExportedFunction> functions;
  std::vector<Parameter> parameters{};
  bool reads_gyear = false;
  bool reads_gstatcd = false;
};

// Every function's declaration takes its family's parameters: the build checks it.
const std::vector<FunctionFamily>& function_families();

// Throws `UsageError` for an unknown name.
const FunctionFamily& family_of(const std::string& function);

// The parameters as a user writes them: "YEAR STATE".
std::string parameter_list(const FunctionFamily& family);

// Throws `UsageError` unless the words suit the function's parameters.
Row parse_arguments(const std::string& function, const std::vector<std::string>& words);

// Its result, if it has one. Throws `UsageError`, as `parse_arguments` does, unless there are as many
// arguments as the function takes.
std::optional<int> call_function(const std::string& function, const Row& arguments);

}  // namespace palko

// The four libraries, loaded at run time from the folder ../lib beside the command.
#pragma once

#include <filesystem>
#include <string>

namespace palko {

std::filesystem::path library_file(const std::string& library);

// Loads the library, for good, if it isn't loaded yet. Throws std::runtime_error when it or the name is
// missing.
void* library_symbol(const std::string& library, const std::string& name);

template <class Signature>
Signature* library_function(const std::string& library, const std::string& name) {
  return reinterpret_cast<Signature*>(library_symbol(library, name));
}

}  // namespace palko

// The function that a library exports as `name`, with the type that the library's exports.h declares for it.
// The host never links against a library: it only reads the declaration's type.
#define PALKO_LIBRARY_FUNCTION(library, name) ::palko::library_function<decltype(name)>(library, #name)

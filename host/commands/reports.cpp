/*
 * Lists the reports whose name or title matches the user's pattern, one tab-separated line each.
 * The libraries are walked in turn, and a definition is read only for a report that has matched.
 */
#include <fnmatch.h>

#include <iostream>

#include "host/commands/commands.h"
#include "host/libraries.h"
#include "platform/report/store/library.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

// A pattern with wildcards matches the whole text, any other a part of it.
bool matches(const std::string& pattern, const std::string& text) {
  const bool wild = pattern.find_first_of("*?[") != std::string::npos;
  // Case is ignored. "ger" is tried as "*ger*", and an empty pattern becomes "**", which matches
  // every text.
  return ::fnmatch((wild ? pattern : "*" + pattern + "*").c_str(), text.c_str(), FNM_CASEFOLD) == 0;
}

std::string argument_list(const report::Definition& definition) {
  Names names;
  for (const report::Argument& argument : definition.arguments) {
    // A number list TMgt shows as "TMgt[]".
    names.push_back(argument.name + (argument.type == report::ArgumentType::NumberList ? "[]" : ""));
  }
  return "(" + join(names, ", ") + ")";
}

}  // namespace

bool reports_command(const Options& options) {
  for (const std::string& library_name : report_libraries(options)) {
    const report::Library library(library_file(library_name));
    for (const std::string& name : library.names()) {
      const std::string title = library.title(name);
      if (!matches(options.name, name) && !matches(options.name, title)) continue;
      std::cout << join({library_name, name, argument_list(library.read(name)), title}, "\t") << '\n';
    }
  }
  return true;
}

}  // namespace palko

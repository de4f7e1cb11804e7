// The commands of `palko`. Each returns whether its work succeeded, having shown why not, or throws:
// `UsageError` for bad usage, any other exception for a failure that it has not shown.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/library_list.h"
#include "host/sample/sample.h"

namespace palko {

// Everything that a command line can say; each command reads its own share.
struct Options {
  std::filesystem::path db;
  SampleOptions sample;

  std::optional<std::string> year, state;
  std::optional<int> flagroll;
  bool yes = false;

  std::string name;                // the function, the report, or the pattern of reports
  std::vector<std::string> words;  // its arguments, or the groups to compute

  std::optional<std::string> library;
  std::vector<std::string> texts;
  std::optional<std::string> pdf, export_to;
  std::optional<int> export_choice;
  std::string attribution = "Palko school census";
  std::filesystem::path pictures;
};

// The libraries in which reports are looked for, in order.
inline std::vector<std::string> report_libraries(const Options& options) {
  if (options.library) return {*options.library};
  std::vector<std::string> libraries;
  for (const LibraryTraits& library : kLibraries) {
    if (library.carries_reports) libraries.emplace_back(library.name);
  }
  return libraries;
}

bool init_command(const Options& options);
bool sample_command(const Options& options);
bool compute_command(const Options& options);
bool call_command(const Options& options);
bool reports_command(const Options& options);
bool report_command(const Options& options);

}  // namespace palko

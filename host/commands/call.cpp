/*
 * Runs one function by name, after checking that the year and state its family reads were given,
 * and prints its result.
 */
#include <iostream>

#include "host/commands/commands.h"
#include "host/functions.h"
#include "host/usage.h"
#include "host/workspace.h"

namespace palko {

bool call_command(const Options& options) {
  const FunctionFamily& family = family_of(options.name);
  const Row arguments = parse_arguments(options.name, options.words);
  if (family.reads_gyear && !options.year) throw UsageError(options.name + " needs --year");
  if (family.reads_gstatcd && !options.state) throw UsageError(options.name + " needs --state");

  Workspace workspace(options.db, options.yes, Writing::Alone);
  host().gyear = options.year;
  host().gstatcd = options.state;
  host().flagroll = options.flagroll;

  // Stays empty if the function does not return, and then nothing is printed. A result that did
  // arrive is printed even when the outcome is not Done.
  std::optional<int> result;
  const Outcome outcome =
      workspace.supervise(options.name, [&] { result = call_function(options.name, arguments); });
  if (result) std::cout << *result << '\n';
  return outcome == Outcome::Done;
}

}  // namespace palko

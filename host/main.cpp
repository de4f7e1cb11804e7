// The `palko` command line.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "host/commands/commands.h"
#include "host/functions.h"
#include "host/library_list.h"
#include "host/usage.h"
#include "platform/runtime/interrupted_drafts.h"
#include "platform/runtime/text.h"
#include "trendcalc/export_choices.h"

namespace palko {
namespace {

// `kFailed` stands both for a command that returns false and for an exception other than
// `UsageError`.
enum ExitStatus { kDone = 0, kFailed = 1, kBadUsage = 2 };

// The export choices in columns, a pair that differs only in its headings as one item: "1, 2  CSV". An item
// that would reach past the width starts a line.
std::string export_help() {
  // The columns are the offsets at which items start. An item has to end before the next column,
  // because the padding below is an unsigned difference.
  constexpr size_t kColumns[] = {0, 17, 34, 50, 63}, kWidth = 74;
  std::string help = "Export choices (the second of a pair writes the column headings):", line;
  // Starts at the last column, so that the first item already steps past the end and opens a line.
  size_t column = std::size(kColumns) - 1;
  for (size_t i = 0; i < std::size(kExportChoices); ++i) {
    // A choice without help is the second of a pair, and the item before it has already shown its
    // number.
    if (!kExportChoices[i].help) continue;
    const bool pair = i + 1 < std::size(kExportChoices) && !kExportChoices[i + 1].help;
    const std::string item =
        std::to_string(i + 1) + (pair ? ", " + std::to_string(i + 2) : "") + "  " + kExportChoices[i].help;
    // In the last column, at 63, an item of 11 characters just fits the width of 74; one of 12
    // starts a new line.
    if (++column == std::size(kColumns) || kColumns[column] + item.size() > kWidth) {
      help += line.empty() ? "" : "\n  " + line;
      line.clear();
      column = 0;
    }
    line += std::string(kColumns[column] - line.size(), ' ') + item;
  }
  // The loop stores a line only when the next one starts, so the last is still waiting here.
  return help + "\n  " + line;
}

std::string function_help() {
  std::string help = "Functions:";
  for (const FunctionFamily& family : function_families()) {
    const std::string needs =
        std::string(family.reads_gyear ? ", --year" : "") + (family.reads_gstatcd ? ", --state" : "");
    for (const ExportedFunction& function : family.functions) {
      const std::string& name = function.name;
      // Names must not be longer than 34 characters, as the padding is unsigned; the longest,
      // `f_rep_card_kitshed_sch_open2003`, has 31. `f_keydata` is followed by "no arguments,
      // --year".
      help += "\n  " + name + std::string(34 - name.size(), ' ') + parameter_list(family) + needs;
    }
  }
  return help;
}

std::vector<std::string> library_names() {
  std::vector<std::string> names;
  for (const LibraryTraits& library : kLibraries) names.emplace_back(library.name);
  return names;
}

// Declares the subcommands, parses the words into one shared `Options`, and then runs the chosen
// command. The parser keeps references to the fields of `options_`, and the callbacks keep `this`,
// so the object must stay where it was built. Several commands bind the same field, such as `name`
// or `words`, which works because exactly one command is accepted in a run.
class CommandLine {
 public:
  CommandLine() {
    app_.require_subcommand(1);
    app_.footer("Exit status: 0 done, 1 the work failed, 2 bad usage.");
    add_database(add("init", "Make a new, empty census database", init_command));
    add_sample();
    add_compute();
    add_call();
    add_reports();
    add_report();
  }

  // Throws `UsageError` for bad usage.
  ExitStatus run(int argc, char** argv) {
    // Else the parser would only miss a command.
    const auto is_command = [&](const char* word) {
      return !app_.get_subcommands([&](const CLI::App* command) { return command->check_name(word); })
                  .empty();
    };
    // A first word with a dash is left to the parser, so that `palko --help` works.
    if (argc > 1 && argv[1][0] != '-' && !is_command(argv[1]))
      throw UsageError(std::string("there is no command '") + argv[1] + "' (see --help)");
    try {
      app_.parse(argc, argv);
    } catch (const CLI::Success& help) {
      // `CLI::Success`, thrown for help, derives from `CLI::ParseError`: its handler has to come
      // first, or asking for help would count as bad usage.
      app_.exit(help);
      return kDone;
    } catch (const CLI::ParseError& error) {
      throw UsageError(std::string(error.what()) + " (see --help)");
    }
    // Checked before the command runs, so a malformed year or state stops it before any work. Both
    // may be unset, as `call` doesn't require them.
    if (options_.year) check_academic_year(*options_.year);
    if (options_.state) check_state_code(*options_.state);
    // `chosen_` can't be null here: without a subcommand, the parse has already failed.
    return chosen_(options_) ? kDone : kFailed;
  }

 private:
  using Command = bool (*)(const Options&);

  CLI::App& add(const char* name, const char* description, Command command) {
    // The callback runs during the parse, so it only notes the command; the work waits until the
    // options are checked.
    return *app_.add_subcommand(name, description)->callback([this, command] { chosen_ = command; });
  }

  CLI::App& add_database(CLI::App& command) {
    command.add_option("--db", options_.db, "The database file")->type_name("FILE")->required();
    return command;
  }

  void add_context(CLI::App& command, bool required) {
    command.add_option("--year", options_.year, "The academic year, such as 2010-11")->required(required);
    command.add_option("--state", options_.state, "The state code, such as 27")->required(required);
    command.add_flag("--yes", options_.yes, "Answer every question with Yes (off a terminal: otherwise No)");
  }

  void add_library(CLI::App& command) {
    command.add_option("--library", options_.library, "Look in this library only")
        ->check(CLI::IsMember(library_names()));
  }

  void add_sample() {
    CLI::App& command =
        add_database(add("sample", "Make a new database with a made-up census", sample_command));
    // Applies only to options added after it, so it must stay above them. The help then shows the
    // values that `Options` starts with.
    command.option_defaults()->always_capture_default();
    command.add_option("--schools", options_.sample.schools, "Schools of state 27")
        ->check(CLI::Range(1, 5000000));
    command.add_option("--years", options_.sample.years, "Years, up to 2010-11")->check(CLI::Range(1, 20));
    command.add_option("--seed", options_.sample.seed, "The same seed gives the same census");
  }

  void add_compute() {
    CLI::App& command = add_database(add("compute", "Fill the derived tables of a year", compute_command));
    add_context(command, true);
    command.add_option("groups", options_.words, "card, publication, bands or villages (default: all)");
  }

  void add_call() {
    CLI::App& command = add_database(add("call", "Call one function, with nothing around it", call_command));
    add_context(command, false);
    command.add_option("--flagroll", options_.flagroll, "0 sends the rollback-segment statement");
    command.add_option("function", options_.name, "Its name")->required();
    command.add_option("arguments", options_.words, "Its arguments, in order");
    command.footer(function_help());
  }

  void add_reports() {
    CLI::App& command =
        add("reports", "List the reports: library, name, arguments and title", reports_command);
    add_library(command);
    // Not required: without it the name stays as `Options` starts it.
    command.add_option("pattern", options_.name, "A part of the name or title, or a pattern with * and ?");
  }

  void add_report() {
    CLI::App& command =
        add_database(add("report", "Print a report to PDF, or export its rows", report_command));
    add_library(command);
    command.add_option("name", options_.name, "The report, as palko reports lists it")->required();
    command.add_option("arguments", options_.words,
                       "As in TYear=2010-11 TMgt=1,2,3; a number left out is null");
    // Each `--text` takes one word and may be repeated. If it took more, it would swallow the
    // report's name or arguments that follow it.
    command.add_option("--text", options_.texts, "Set a named text, as in t_tableno='Table No. : 4'")
        ->type_name("OBJECT=TEXT")
        ->allow_extra_args(false);
    command.add_option("--pdf", options_.pdf, "Where the pages go (without --export: NAME.pdf)")
        ->type_name("FILE");
    // The upper limit comes from the table, so a choice added there is accepted here too. The
    // option is kept because `--to` is refused without it.
    auto* choice = command.add_option("--export", options_.export_choice, "Save the rows in this choice")
                       ->check(CLI::Range(1, static_cast<int>(std::size(kExportChoices))));
    command.add_option("--to", options_.export_to, "The file, without its extension (default: asked for)")
        ->type_name("PATH")
        ->needs(choice);
    command.add_option("--attribution", options_.attribution, "The publisher's line in the footer")
        ->capture_default_str();
    command.add_option("--pictures", options_.pictures, "The folder of the header picture")
        ->check(CLI::ExistingDirectory);
    command.footer(export_help());
  }

  CLI::App app_{"Statistics and reports of a school census.", "palko"};
  Options options_;
  Command chosen_ = nullptr;
};

}  // namespace
}  // namespace palko

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // A file size limit is then a failed write, which is reported.
  palko::handle_interruptions();
  try {
    const palko::ExitStatus status = palko::CommandLine().run(argc, argv);
    // Whatever was printed, help included, must have been written.
    if (!std::cout.flush()) throw std::runtime_error("cannot write to standard output");
    // A message lost on standard error also ends in 1, even if the work was done, because the user
    // may have missed something.
    return std::cerr.fail() ? palko::kFailed : status;
  } catch (const std::exception& error) {
    std::cerr << "palko: " << error.what() << '\n';
    // A `UsageError` may also come from inside a command, such as an unknown function name given
    // to `call`, and still ends in 2.
    return dynamic_cast<const palko::UsageError*>(&error) ? palko::kBadUsage : palko::kFailed;
  }
}

#include <algorithm>
#include <regex>

#include "host/captions.h"
#include "host/commands/commands.h"
#include "host/libraries.h"
#include "host/library_list.h"
#include "host/protected_files.h"
#include "host/report_arguments.h"
#include "host/usage.h"
#include "host/workspace.h"
#include "platform/report/render/pdf.h"
#include "platform/report/store/library.h"
#include "platform/runtime/text.h"
#include "trendcalc/export_choices.h"
#include "trendcalc/exports.h"

namespace palko {
namespace {

using report::Report;

const LibraryTraits& library_with_report(const Options& options) {
  for (const std::string& library : report_libraries(options)) {
    if (!report::Library(library_file(library)).contains(options.name)) continue;
    return *std::ranges::find(kLibraries, library, &LibraryTraits::name);
  }
  throw UsageError("there is no report '" + options.name + "'" +
                   (options.library ? " in " + *options.library : "") + " (palko reports lists them)");
}

void set_given_texts(Report& report, const Options& options) {
  set_plain_text(report, "ver_t", options.attribution);
  for (const std::string& word : options.texts) {
    const auto [object, text] = split_assignment(word);
    if (!set_plain_text(report, object, text))
      throw UsageError(options.name + " has no text named " + object);
  }
}

// Where the pages go, if anywhere.
std::optional<std::filesystem::path> pdf_file(const Options& options) {
  if (options.pdf) return *options.pdf;
  if (!options.export_choice) return options.name + ".pdf";
  return std::nullopt;
}

// Refuses, before anything is written, files that would replace the database or each other. The export's
// file is checked here when it is given, and when it is asked for, by the terminal.
void check_outputs(const Options& options, KeptFiles written) {
  if (const auto pdf = pdf_file(options)) {
    if (pdf->empty()) throw UsageError("the PDF needs a file name");
    if (const auto what = written.find(*pdf)) throw UsageError("the PDF would replace " + *what);
    written.add(*pdf, "the PDF");
  }
  if (options.export_to) {
    const char* extension = kExportChoices[*options.export_choice - 1].file_extension;
    if (const auto refusal = export_refusal(*options.export_to, extension, written))
      throw UsageError(*refusal);
  }
}

// What a report without rows says of them. The card's forms read the rows that `compute card` makes, one
// year at a time, in the table of host/schema/report_card.sql.
std::string no_rows(const Report& report, const Options& options) {
  static const std::regex kReadsTheCard("(^|[^A-Za-z0-9_])DRC_05061([^A-Za-z0-9_]|$)", std::regex::icase);
  const std::string none = "the report has no rows";
  if (!std::regex_search(report.definition().statement, kReadsTheCard)) return none;
  for (const std::string& word : options.words) {
    if (const auto [name, year] = split_assignment(word); to_lower(name) == "tyear") {
      return none + "; palko compute --year " + year + " card makes the report card's rows for " + year;
    }
  }
  return none + "; palko compute --year YEAR card makes the report card's rows of a year";
}

bool export_rows(const Report& report, const Options& options, Workspace& workspace) {
  auto* save_as = PALKO_LIBRARY_FUNCTION("trendcalc", f_saveas);
  host().tpos = options.export_choice;
  const Outcome outcome = workspace.supervise("f_saveas", [&] {
    save_as(options.export_to.value_or("").c_str(), &report, options.export_to ? kSaveAtOnce : kAskForPath);
  });
  const Terminal::Events& events = workspace.terminal.events;
  if (events.nul_in_path) throw UsageError("the export's file name holds a NUL byte");
  if (events.save_declined) {
    throw std::runtime_error(workspace.terminal.interactive()
                                 ? "nothing was exported"
                                 : "nothing was exported: give the file with --to NAME");
  }
  return outcome == Outcome::Done;
}

}  // namespace

bool report_command(const Options& options) {
  const LibraryTraits& library = library_with_report(options);
  Report report = Report::open(library_file(std::string(library.name)), options.name);
  auto arguments = parse_report_arguments(report.definition(), options.words);
  KeptFiles outputs = protected_files(options.db);
  check_outputs(options, outputs);

  Workspace workspace(options.db, options.yes);
  // From now on the database is the file that is open, whatever its name leads to. The outputs check again
  // where each lands, as its name may lead elsewhere by then.
  outputs = protected_files(options.db, connection().database_file());
  host().kept_files = &outputs;
  workspace.terminal.protected_files = &outputs;
  if (report.definition().statement.empty()) report.insert_row(Row(report.definition().columns.size()));
  report.retrieve(connection(), std::move(arguments));
  if (report.rows().empty()) workspace.terminal.print("palko: " + no_rows(report, options));
  fill_management_caption(report, connection());
  if (library.captions == Captions::ManagementAndArea) fill_area_captions(report, connection());
  set_given_texts(report, options);

  if (const auto pdf = pdf_file(options)) {
    const auto tell = [&](const std::string& why) { workspace.terminal.print("palko: " + why); };
    report::write_pdf(report::Pages(report, {.pictures = options.pictures, .left_out = tell}), *pdf,
                      workspace.terminal.progress("Pages"));
    outputs.add(*pdf, "the PDF");
  }
  return !options.export_choice || export_rows(report, options, workspace);
}

}  // namespace palko

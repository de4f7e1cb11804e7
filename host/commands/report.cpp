#include <algorithm>

#include "host/captions.h"
#include "host/commands/commands.h"
#include "host/libraries.h"
#include "host/library_list.h"
#include "host/report_arguments.h"
#include "host/usage.h"
#include "host/workspace.h"
#include "platform/report/render/pdf.h"
#include "platform/report/store/library.h"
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

void print_pages(const Report& report, const Options& options, Terminal& terminal) {
  const std::filesystem::path file = options.pdf.value_or(options.name + ".pdf");
  if (std::error_code absent; std::filesystem::equivalent(file, options.db, absent)) {
    throw UsageError("the PDF would replace the database");
  }
  report::write_pdf(report::Pages(report, {.pictures = options.pictures}), file, terminal.progress("Pages"));
}

bool export_rows(const Report& report, const Options& options, Workspace& workspace) {
  auto* save_as = PALKO_LIBRARY_FUNCTION("trendcalc", f_saveas);
  host().tpos = options.export_choice;
  return workspace.supervise("f_saveas", [&] {
    save_as(options.export_to.value_or("").c_str(), &report, options.export_to ? kSaveAtOnce : kAskForPath);
  }) == Outcome::Done;
}

}  // namespace

bool report_command(const Options& options) {
  const LibraryTraits& library = library_with_report(options);
  Report report = Report::open(library_file(std::string(library.name)), options.name);
  auto arguments = parse_report_arguments(report.definition(), options.words);

  Workspace workspace(options.db, options.yes);
  if (report.definition().statement.empty()) report.insert_row(Row(report.definition().columns.size()));
  report.retrieve(connection(), std::move(arguments));
  fill_management_caption(report, connection());
  if (library.captions == Captions::ManagementAndArea) fill_area_captions(report, connection());
  set_given_texts(report, options);

  if (options.pdf || !options.export_choice) print_pages(report, options, workspace.terminal);
  return !options.export_choice || export_rows(report, options, workspace);
}

}  // namespace palko

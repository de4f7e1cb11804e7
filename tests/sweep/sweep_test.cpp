// Every definition of every library, retrieved from the computed sample and laid out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "host/libraries.h"
#include "host/report_arguments.h"
#include "host/sample/sample_arguments.h"
#include "platform/db/database_file.h"
#include "platform/report/pages.h"
#include "platform/report/render/pdf.h"
#include "platform/report/store/library.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_folder.h"

namespace palko::report {
namespace {

// The first text that leaves the paper or covers another; empty when there is none.
std::string misplaced_text(const Page& page) {
  // A text's box reaches up from its origin by 0.7 of the type size: size 10 at y 100 covers 93 to
  // 100. What hangs below the origin is not measured.
  constexpr double kCapitalHeight = 0.7, kTolerance = 0.1;
  std::vector<std::pair<Rectangle, std::string>> placed;
  for (const Item& item : page.items) {
    const auto* text = std::get_if<TextItem>(&item);
    if (!text || trimmed(text->text).empty()) continue;
    const auto [x, y] = text->origin;
    const double height = text->size * kCapitalHeight;
    // Upright text runs up the page from its origin, so its width becomes the height of the box.
    const Rectangle a = text->upright ? Rectangle{x - height, y - text->width, height, text->width}
                                      : Rectangle{x, y - height, text->width, height};
    if (a.x < 0 || a.y < 0 || a.x + a.width > page.width || a.y + a.height > page.height) {
      return text->text + " is off the page";
    }
    for (const auto& [b, other] : placed) {
      // Two texts collide when their boxes overlap by more than 0.1 in both directions, so
      // neighbours that merely touch pass. The paper's edge above has no such allowance.
      if (a.y + kTolerance < b.y + b.height && b.y + kTolerance < a.y + a.height &&
          a.x + kTolerance < b.x + b.width && b.x + kTolerance < a.x + a.width) {
        return text->text + " covers " + other;
      }
    }
    placed.emplace_back(a, text->text);
  }
  return "";
}

// Prints every page too, so that the renderer meets every kind of object of every definition.
void check_report(Connection& db, const std::string& library, const std::string& name,
                  const std::filesystem::path& folder) try {
  Report report = Report::open(library_file(library), name);
  // A definition with an empty statement is given one row of default values, since a report
  // without rows counts as a failure below.
  if (report.definition().statement.empty()) report.insert_row(Row(report.definition().columns.size()));
  report.retrieve(db,
                  parse_report_arguments(report.definition(), sample_argument_words(report.definition())));
  // Throwing ends the checks of this report alone: the handler records a failure that does not end
  // the test, and the sweep goes on with the next name.
  if (report.rows().empty()) throw Error("no rows");
  const Pages pages(report);
  // Only the first and last page are measured; in a report of one page that page is measured
  // twice.
  for (const size_t index : {size_t{0}, pages.count() - 1}) {
    if (const std::string fault = misplaced_text(pages.page(index)); !fault.empty()) throw Error(fault);
  }
  write_pdf(pages, folder / (library + "-" + name + ".pdf"));
} catch (const std::exception& error) {
  ADD_FAILURE() << library << " " << name << ": " << error.what();
}

// Runs `palko` with these words. Empty when it succeeds; else the command, its exit status and what it
// printed on standard error.
std::string failure_of(const std::string& words, const ScratchFolder& folder) {
  const std::string command = "palko " + words;
  const std::filesystem::path printed = folder / "standard-error";
  // The empty input keeps a command from waiting for an answer. The words reach the shell
  // unquoted, so a path in them must need no quoting.
  const int status =
      std::system((PALKO_BUILD_DIR "/bin/" + command + " </dev/null 2>" + printed.string()).c_str());
  if (status == 0) return "";
  std::ostringstream text;
  text << std::ifstream(printed).rdbuf();
  // std::system returns a wait status, not the exit code itself, hence the macros.
  const std::string end = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                            : "ended by signal " + std::to_string(WTERMSIG(status));
  return command + " " + end + ":\n" + text.str();
}

// Both commands work on one database file, which the reports then read, so a failed command ends
// the test at once.
TEST(EveryReport, HasRowsAndPrintsWithoutOverlaps) {
  const ScratchFolder folder;
  const std::string db = " --db " + (folder / "c.db").string();
  for (const std::string& words : {"sample" + db, "compute --year 2010-11 --state 27" + db}) {
    const std::string failure = failure_of(words, folder);
    ASSERT_TRUE(failure.empty()) << failure;
  }

  const auto connection = open_database(folder / "c.db");
  for (const std::string library : {"cardcalc", "hamletview", "catalogview"}) {
    for (const std::string& name : Library(library_file(library)).names())
      check_report(*connection, library, name, folder.path());
  }
}

}  // namespace
}  // namespace palko::report

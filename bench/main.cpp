// Times the `palko` command on made-up censuses of growing size:
// palko_bench [--every-report] [--against PALKO] [SCHOOLS]..., or only every report on a computed census:
// palko_bench --reports-on FILE YEARS.
//
// Times are also given in yardsticks, which carry over between machines: one is what plain SQLite takes on
// the same file to join two tables of a year and sum by district. Targets are for 200,000 schools. Beside the
// jobs it compares the school list's pages a second with what bare Cairo draws, and writing its rows as CSV
// with retrieving them; with --every-report it prints every report of every library once, and with --against
// it times compute card against another build of the command on the same census, in pairs.
#include <cairo-pdf.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/libraries.h"
#include "host/library_list.h"
#include "host/report_arguments.h"
#include "host/sample/sample_arguments.h"
#include "platform/db/database_file.h"
#include "platform/report/export/save_rows.h"
#include "platform/report/store/library.h"
#include "platform/runtime/text.h"

namespace {

using Words = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

struct Job {
  const char* name;
  Words command;
  const char* target;
  int runs = 1;  // a job of a second is timed as the yardstick is, best of three
};

struct Cost {
  double seconds, mebibytes, processor_seconds;
};

constexpr int kSampleYears = 2;
// Runs of each build that a comparison of two builds takes the median of.
constexpr int kPairs = 4;

Words compute(const char* group) { return {"compute", "--year", "2010-11", "--state", "27", "--yes", group}; }

const Job kJobs[] = {
    {"compute card", compute("card"), "200 yardsticks, 512 MiB, growth 13"},
    {"compute publication", compute("publication"), "200 yardsticks, 512 MiB, growth 13"},
    {"compute bands", compute("bands"), "300 yardsticks, 512 MiB, growth 13"},
    {"compute villages", compute("villages"), "50 yardsticks, growth 13"},
    {"district report", {"report", "dw_rep_schwithwater_dst", "TYear=2010-11"}, "6 yardsticks", 3},
    {"school list", {"report", "dw_rep_schoollist_dst", "TYear=2010-11"}, "1024 MiB, growth 13"},
    {"school list as CSV",
     {"report", "dw_rep_schoollist_dst", "TYear=2010-11", "--export", "2", "--to", "list"},
     ""},
};

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Cost run_palko(Words words, const std::string& database, const std::string& command = PALKO_COMMAND) {
  words.insert(words.begin(), command);
  words.insert(words.end(), {"--db", database});
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const auto start = Clock::now();
  pid_t child = 0;
  int status = 0;
  rusage usage{};
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      wait4(child, &status, 0, &usage) != child || status != 0) {
    throw std::runtime_error("palko " + words[1] + " failed");
  }
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
  };
  return {seconds_since(start), static_cast<double>(usage.ru_maxrss) / 1024,
          seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// compute card by this build and by `other`, each on a fresh copy of the census, in pairs that take turns to
// run first, so that a machine that others share slows both alike. Each copy is on the disk before its run.
void compare_card_with(const std::string& other, const std::string& file) {
  const std::string copy = "pair.db";
  std::vector<double> wall[2], processor[2];  // this build's, then the other's
  for (int pair = 0; pair < kPairs; ++pair) {
    for (const int build : {pair % 2, 1 - pair % 2}) {
      std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
      sync();
      const Cost cost = run_palko(compute("card"), copy, build == 0 ? PALKO_COMMAND : other);
      wall[build].push_back(cost.seconds);
      processor[build].push_back(cost.processor_seconds);
    }
  }
  std::filesystem::remove(copy);
  const double ours = median(wall[0]), theirs = median(wall[1]);
  std::printf(
      "compute card, median of %d pairs: %.2f s against %.2f s, %.3f times; CPU %.2f s against %.2f s, "
      "%.3f times; at most 1.02\n",
      kPairs, ours, theirs, ours / theirs, median(processor[0]), median(processor[1]),
      median(processor[0]) / median(processor[1]));
}

double plain_query_seconds(const std::string& file) {
  constexpr const char* kQuery =
      "select DistCd, count(*), sum(C1_TotB) from Palko_KeyVar join Palko_TotEnrolment using (SchCd, Ac_Year) "
      "where Ac_Year = '2010-11' group by DistCd";
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(database, "select 1 from Palko_KeyVar limit 1", nullptr, nullptr,
               nullptr);  // Reads the schema.
  const auto start = Clock::now();
  const int result = sqlite3_exec(database, kQuery, nullptr, nullptr, nullptr);
  const double seconds = seconds_since(start);
  sqlite3_close(database);
  if (result != SQLITE_OK) throw std::runtime_error("the yardstick query failed");
  return seconds;
}

// What bare Cairo draws in a second: pages of 500 ruled cells, each with a number.
double bare_cairo_pages_a_second() {
  constexpr int kPages = 50, kRows = 50, kColumns = 10;
  const auto start = Clock::now();
  cairo_surface_t* surface = cairo_pdf_surface_create("cairo.pdf", 595, 842);
  cairo_t* drawing = cairo_create(surface);
  cairo_select_font_face(drawing, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(drawing, 7);
  cairo_set_line_width(drawing, 0.5);
  for (int page = 0; page < kPages; ++page) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const double x = 30 + column * 53.5, y = 30 + row * 15.5;
        cairo_rectangle(drawing, x, y, 53.5, 15.5);
        cairo_stroke(drawing);
        cairo_move_to(drawing, x + 3, y + 11);
        cairo_show_text(drawing, std::to_string(page * 1000 + row * column).c_str());
      }
    }
    cairo_show_page(drawing);
  }
  cairo_destroy(drawing);
  cairo_surface_destroy(surface);
  return kPages / seconds_since(start);
}

int pdf_pages(const std::string& file) {
  FILE* info = popen(("pdfinfo " + file).c_str(), "r");
  int pages = 0;
  char line[256];
  while (info && std::fgets(line, sizeof line, info)) std::sscanf(line, "Pages: %d", &pages);
  if (info) pclose(info);
  return pages;
}

void compare_pages_with_cairo(double list_seconds) {
  const int pages = pdf_pages("dw_rep_schoollist_dst.pdf");
  const double cairo = bare_cairo_pages_a_second();
  std::printf("school list pages: %d, %.1f a second; bare Cairo %.1f a second; at least %.1f\n", pages,
              pages / list_seconds, cairo, cairo / 2);
}

// Retrieval and CSV in one process, so that the two can be told apart.
void compare_csv_with_retrieval(const std::string& file) {
  using namespace palko;
  const auto connection = open_database(file);
  report::Report list = report::Report::open(library_file("cardcalc"), "dw_rep_schoollist_dst");
  auto start = Clock::now();
  list.retrieve(*connection,
                parse_report_arguments(list.definition(), sample_argument_words(list.definition())));
  const double retrieval = seconds_since(start);
  start = Clock::now();
  report::save_rows_as(list, "list.csv", report::FileFormat::Csv, report::Headings::With);
  std::printf("school list rows: %zu, retrieved in %.2f s, written as CSV in %.2f s; at most the retrieval\n",
              list.rows().size(), retrieval, seconds_since(start));
}

// How many years a report covers: one for each year argument, or all of the census's.
int years_covered(const palko::report::Definition& definition, int years) {
  int count = 0;
  for (const auto& argument : definition.arguments) {
    const std::string name = palko::to_lower(argument.name);
    count += name == "tyear" || name == "gyear" || name == "year" || name.ends_with("_year");
  }
  return count > 0 ? count : years;
}

// Every report of every library once, to PDF, in yardsticks per year that it covers.
bool time_every_report(const std::string& database, double yardstick, int years) {
  std::vector<std::pair<double, std::string>> costs;
  bool all_ran = true;
  for (const palko::LibraryTraits& traits : palko::kLibraries) {
    if (!traits.carries_reports) continue;
    const std::string library(traits.name);
    const palko::report::Library definitions(palko::library_file(library));
    for (const std::string& name : definitions.names()) {
      const palko::report::Definition definition = definitions.read(name);
      Words words = {"report", "--library", library, name, "--pdf", "report.pdf"};
      for (std::string& word : palko::sample_argument_words(definition)) words.push_back(std::move(word));
      try {
        const Cost cost = run_palko(words, database);
        costs.emplace_back(cost.seconds / yardstick / years_covered(definition, years), library + " " + name);
      } catch (const std::runtime_error& error) {
        std::printf("%s %s: %s\n", library.c_str(), name.c_str(), error.what());
        all_ran = false;
      }
    }
  }
  if (costs.empty()) return false;
  std::ranges::sort(costs);
  const auto over = std::ranges::count_if(costs, [](const auto& cost) { return cost.first > 25; });
  std::printf("every report (%zu): median %.1f yardsticks a year, at most 6; slowest %s, %.1f; %zd over 25\n",
              costs.size(), costs[costs.size() / 2].first, costs.back().second.c_str(), costs.back().first,
              over);
  for (auto cost = costs.rbegin(); cost != costs.rend(); ++cost)
    std::printf("  %-50s %6.1f\n", cost->second.c_str(), cost->first);
  return all_ran;
}

// Gives whether every job ran. `before` holds each job's time at the previous size.
bool measure(const std::string& schools, std::map<std::string, double>& before, bool every_report,
             const std::string& other) {
  const std::string file = schools + ".db";
  run_palko({"sample", "--schools", schools, "--years", std::to_string(kSampleYears)}, file);
  const double yardstick =
      std::min({plain_query_seconds(file), plain_query_seconds(file), plain_query_seconds(file)});
  std::printf("\n%s schools; the yardstick is %.3f s\n", schools.c_str(), yardstick);
  bool all_ran = true;
  if (!other.empty()) {
    try {
      compare_card_with(other, file);
    } catch (const std::exception& error) {
      std::printf("compute card against %s: %s\n", other.c_str(), error.what());
      all_ran = false;
    }
  }
  std::printf("%-20s %8s %10s %6s %6s  %s\n", "job", "seconds", "yardsticks", "MiB", "growth", "at most");
  for (const Job& job : kJobs) {
    try {
      Cost cost = run_palko(job.command, file);
      for (int run = 1; run < job.runs; ++run)
        cost.seconds = std::min(cost.seconds, run_palko(job.command, file).seconds);
      std::printf("%-20s %8.2f %10.1f %6.0f ", job.name, cost.seconds, cost.seconds / yardstick,
                  cost.mebibytes);
      before.contains(job.name) ? std::printf("%6.1f", cost.seconds / before[job.name])
                                : std::printf("%6s", "");
      std::printf("  %s\n", job.target);
      before[job.name] = cost.seconds;
      if (job.name == std::string("school list")) compare_pages_with_cairo(cost.seconds);
    } catch (const std::runtime_error& error) {
      std::printf("%-20s %s\n", job.name, error.what());
      all_ran = false;
    }
    std::fflush(stdout);
  }
  try {
    compare_csv_with_retrieval(file);
  } catch (const std::exception& error) {
    std::printf("school list as CSV, in process: %s\n", error.what());
    all_ran = false;
  }
  if (every_report) all_ran = time_every_report(file, yardstick, kSampleYears) && all_ran;
  std::fflush(stdout);
  return all_ran;
}

// With --reports-on FILE YEARS, only every report, on a census computed already.
int reports_on(const std::string& file, int years) {
  const double yardstick = std::min({plain_query_seconds(file), plain_query_seconds(file)});
  std::printf("%s; the yardstick is %.3f s\n", file.c_str(), yardstick);
  return time_every_report(std::filesystem::absolute(file), yardstick, years) ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
  Words sizes(arguments + 1, arguments + count);
  if (sizes.size() == 3 && sizes[0] == "--reports-on") return reports_on(sizes[1], std::stoi(sizes[2]));
  const bool every_report = std::erase(sizes, "--every-report") > 0;
  std::string other;
  if (const auto against = std::ranges::find(sizes, "--against");
      against != sizes.end() && against + 1 != sizes.end()) {
    other = std::filesystem::absolute(*(against + 1));
    sizes.erase(against, against + 2);
  }
  if (sizes.empty()) sizes = {"20000", "200000"};
  std::string folder = std::filesystem::temp_directory_path() / "palko-bench-XXXXXX";
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) {
    std::perror(folder.c_str());
    return 1;
  }
  bool all_ran = true;
  try {
    std::map<std::string, double> before;
    for (const std::string& schools : sizes)
      all_ran = measure(schools, before, every_report, other) && all_ran;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    all_ran = false;
  }
  std::filesystem::remove_all(folder);
  return all_ran ? 0 : 1;
}

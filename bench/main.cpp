// Times the `palko` command on made-up censuses of growing size: palko_bench [SCHOOLS]...
//
// Times are also given in yardsticks, which carry over between machines: one is what plain SQLite takes on
// the same file to join two tables of a year and sum by district. Targets are for 200,000 schools.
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

namespace {

using Words = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

struct Job {
  const char* name;
  Words command;
  const char* target;
};

struct Cost {
  double seconds, mebibytes;
};

Words compute(const char* group) { return {"compute", "--year", "2010-11", "--state", "27", "--yes", group}; }

const Job kJobs[] = {
    {"compute card", compute("card"), "200 yardsticks, 512 MiB, growth 13"},
    {"compute publication", compute("publication"), "200 yardsticks, 512 MiB, growth 13"},
    {"compute bands", compute("bands"), "300 yardsticks, 512 MiB, growth 13"},
    {"compute villages", compute("villages"), "50 yardsticks, growth 13"},
    {"district report", {"report", "dw_rep_schwithwater_dst", "TYear=2010-11"}, "6 yardsticks"},
    {"school list", {"report", "dw_rep_schoollist_dst", "TYear=2010-11"}, "1024 MiB, growth 13"},
    {"school list as CSV",
     {"report", "dw_rep_schoollist_dst", "TYear=2010-11", "--export", "2", "--to", "list"},
     ""},
};

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Cost run_palko(Words words, const std::string& database) {
  words.insert(words.begin(), PALKO_COMMAND);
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
  return {seconds_since(start), static_cast<double>(usage.ru_maxrss) / 1024};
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

// Gives whether every job ran. `before` holds each job's time at the previous size.
bool measure(const std::string& schools, std::map<std::string, double>& before) {
  const std::string file = schools + ".db";
  run_palko({"sample", "--schools", schools, "--years", "2"}, file);
  const double yardstick =
      std::min({plain_query_seconds(file), plain_query_seconds(file), plain_query_seconds(file)});
  std::printf("\n%s schools; the yardstick is %.3f s\n", schools.c_str(), yardstick);
  std::printf("%-20s %8s %10s %6s %6s  %s\n", "job", "seconds", "yardsticks", "MiB", "growth", "at most");
  bool all_ran = true;
  for (const Job& job : kJobs) {
    try {
      const Cost cost = run_palko(job.command, file);
      std::printf("%-20s %8.2f %10.1f %6.0f ", job.name, cost.seconds, cost.seconds / yardstick,
                  cost.mebibytes);
      before.contains(job.name) ? std::printf("%6.1f", cost.seconds / before[job.name])
                                : std::printf("%6s", "");
      std::printf("  %s\n", job.target);
      before[job.name] = cost.seconds;
    } catch (const std::runtime_error& error) {
      std::printf("%-20s %s\n", job.name, error.what());
      all_ran = false;
    }
    std::fflush(stdout);
  }
  return all_ran;
}

}  // namespace

int main(int count, char** arguments) {
  const Words sizes = count > 1 ? Words(arguments + 1, arguments + count) : Words{"20000", "200000"};
  std::string folder = std::filesystem::temp_directory_path() / "palko-bench-XXXXXX";
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) {
    std::perror(folder.c_str());
    return 1;
  }
  bool all_ran = true;
  try {
    std::map<std::string, double> before;
    for (const std::string& schools : sizes) all_ran = measure(schools, before) && all_ran;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    all_ran = false;
  }
  std::filesystem::remove_all(folder);
  return all_ran ? 0 : 1;
}

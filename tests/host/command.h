// The `palko` command as a user runs it, in a scratch folder that holds a small made-up census.
#pragma once

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/file_identity.h"
#include "tests/support/scratch_folder.h"

namespace palko {

// What the file holds; empty when there is none.
inline std::string text_of(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Another connection's lock on a census against every reader, as a writer holds it while it commits, for as
// long as it lives. A run that opens the census waits for it before it reads a row.
class CensusLock {
 public:
  explicit CensusLock(const std::filesystem::path& census) {
    EXPECT_EQ(sqlite3_open(census.c_str(), &lock_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(lock_, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  CensusLock(const CensusLock&) = delete;
  CensusLock& operator=(const CensusLock&) = delete;
  ~CensusLock() { sqlite3_close(lock_); }

 private:
  sqlite3* lock_ = nullptr;
};

// Whether the palko that `running` gives, once it gives one, has `file` open; gives up when `child`, which
// holds it, has ended. Until palko runs, the process holds what it has of the test, a lock's descriptor too.
inline bool until_palko_has_open(pid_t child, const std::function<pid_t()>& running,
                                 const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const FileIdentity wanted = *identity_of(file);
  const auto has_it_open = [&] {
    const pid_t palko = running();
    const fs::path process = "/proc/" + std::to_string(palko);
    std::error_code gone;
    if (palko <= 0 || fs::read_symlink(process / "exe", gone) != PALKO_BUILD_DIR "/bin/palko") return false;
    for (const auto& entry : fs::directory_iterator(process / "fd", gone)) {
      if (identity_of(entry.path()) == wanted) return true;
    }
    return false;
  };
  while (!has_it_open()) {
    siginfo_t ended{};
    if (::waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class Command : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(run("palko sample --db c.db --schools 600 --years 2"), 0) << output; }

  // Runs a shell line in the scratch folder; `output` is then what it printed on both streams.
  int run(const std::string& line) {
    const std::string script = "cd " + folder.path().string() +
                               " && PATH=" PALKO_BUILD_DIR "/bin:$PATH && (" + line +
                               ") </dev/null >output 2>&1";
    const int status = std::system(script.c_str());
    output = text_of(folder / "output");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Starts palko in the scratch folder with the signals at their defaults, as a terminal starts it, writing
  // to `output`, once `prepare` has run in the process that palko then is.
  pid_t start(
      std::vector<std::string> words, const std::function<void()>& prepare = [] {}) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    std::vector<char*> argv{const_cast<char*>("palko")};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (const int reset : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(reset, SIG_DFL);
    const int written = ::open((folder / "output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::chdir(folder.path().c_str()) == 0 && ::dup2(written, 1) == 1 && ::dup2(written, 2) == 2) {
      ::close(written);
      prepare();
      ::execv(PALKO_BUILD_DIR "/bin/palko", argv.data());
    }
    ::_exit(127);
  }

  // Its exit status, or 128 and the signal that ended it; `output` is then what it printed.
  int finished(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    output = text_of(folder / "output");
    ended_by_signal = WIFSIGNALED(status);
    return ended_by_signal ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }

  std::string plain_sql(const std::string& script) {
    std::ofstream(folder / "script.sql") << script;
    EXPECT_EQ(run("sqlite3 -bail c.db <script.sql"), 0) << output;
    return output;
  }

  const std::string compute = "palko compute --db c.db --year 2010-11 --state 27 --yes ";
  // A shell line that fails when a draft is left in the folder.
  const std::string no_draft = "! ls -A | grep '^\\.palko-'";
  ScratchFolder folder;
  std::string output;
  bool ended_by_signal = false;  // the last run that `finished`, rather than by its own exit
};

}  // namespace palko

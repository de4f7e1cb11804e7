// What a computation, a PDF and an export leave behind when they are killed, interrupted, run out of room or
// find the database locked or in use by another computation: a whole database, a clear error, and nothing
// lost.
#include "tests/host/command.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "platform/runtime/text.h"

namespace palko {
namespace {

using testing::HasSubstr;

class Faults : public Command {
 protected:
  // The database's contents, table by table.
  std::string contents() { return plain_sql(".sha3sum"); }
  std::string integrity() { return plain_sql("pragma integrity_check"); }

  // Whether palko runs as itself, or as process 1 of a process namespace, as it does in a container.
  enum class As { Itself, ProcessOne };

  // Starts palko, as itself or under `unshare` as process 1 of a namespace of its own.
  pid_t started(const std::vector<std::string>& words, As as) {
    return start(words, [&] {
      // A quit would leave a core file.
      const rlimit none{0, 0};
      ::setrlimit(RLIMIT_CORE, &none);
      if (as == As::Itself) return;
      std::vector<const char*> argv = {"unshare", "--pid", "--fork", "--mount-proc",
                                       PALKO_BUILD_DIR "/bin/palko"};
      for (const std::string& word : words) argv.push_back(word.c_str());
      argv.push_back(nullptr);
      ::execvp(argv[0], const_cast<char**>(argv.data()));
    });
  }

  // The process that `unshare` started as process 1 of its namespace; 0 until it has started one.
  static pid_t process_one(pid_t unshare) {
    const std::string task = std::to_string(unshare);
    pid_t one = 0;
    std::ifstream("/proc/" + task + "/task/" + task + "/children") >> one;
    return one;
  }

  // Runs palko and sends it `sent` as soon as a draft appears. Returns the signal that ended it, or 0 if
  // none did; as process 1, the signal that its status tells.
  int interrupted(const std::vector<std::string>& words, int sent, As as = As::Itself) {
    const pid_t child = started(words, as);
    const auto seen = [&] {
      for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with(".palko-")) return true;
      }
      return false;
    };
    while (!seen()) {
      if (int status = 0; ::waitpid(child, &status, WNOHANG) == child) {
        ADD_FAILURE() << "palko " << words.front() << " ended before its draft was seen";
        return 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(as == As::Itself ? child : process_one(child), sent);
    const int status = finished(child);
    // A shell that runs palko in a script stops the script only when palko is ended by the signal itself.
    if (as == As::Itself) {
      EXPECT_TRUE(ended_by_signal) << "palko exited with " << status;
    }
    return status > 128 ? status - 128 : 0;
  }
};

TEST_F(Faults, AnInterruptionLeavesNoDraftAndNoHalfFile) {
  const std::vector<std::string> sample = {"sample", "--db", "big.db", "--schools", "3000"};
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal);
    EXPECT_EQ(interrupted(sample, signal), signal);
    EXPECT_EQ(run("! ls big.db* && " + no_draft), 0) << output;
  }
  // A kill that can't be caught leaves its draft, but nothing at the path, which a new sample then takes.
  EXPECT_EQ(interrupted(sample, SIGKILL), SIGKILL);
  ASSERT_EQ(run("! ls big.db && palko sample --db big.db --schools 3000 && rm .palko-*"), 0) << output;

  const std::string list = "palko report --db big.db dw_rep_schoollist_dst TYear=2010-11 --pdf list.pdf";
  ASSERT_EQ(run(list + " && cp list.pdf before.pdf"), 0) << output;
  for (const int signal : {SIGINT, SIGTERM, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal);
    EXPECT_EQ(interrupted(split(list.substr(6), ' '), signal), signal);
    EXPECT_EQ(run("cmp list.pdf before.pdf && " + no_draft), 0) << output;
  }
}

// In a container every run has the same process number; here palko is process 2 of a namespace of its own.
TEST_F(Faults, ADraftThatAKilledRunLeftStandsInNoLaterRunsWay) {
  if (run("unshare --pid --fork true") != 0)
    GTEST_SKIP() << "no process namespace can be made here: " << output;
  ASSERT_EQ(
      run("unshare --pid --fork sh -c 'palko sample --db new.db --schools 3000 & "
          "until ls -A | grep -q \"^\\.palko-\"; do sleep 0.01; done; kill -9 $!; wait $!; test $? = 137'"),
      0)
      << output;
  EXPECT_EQ(run("unshare --pid --fork sh -c 'palko sample --db new.db --schools 50; exit $?'"), 0) << output;
  EXPECT_EQ(run("test -s new.db && ls -A | grep -c '^\\.palko-' | grep -qv '^0$'"), 0) << output;
}

// The kernel ignores a signal at its default for process 1 of a namespace, as every run in a container is.
TEST_F(Faults, ASignalEndsARunThatIsProcessOneOfANamespace) {
  if (run("unshare --pid --fork --mount-proc true") != 0)
    GTEST_SKIP() << "no process namespace can be made here: " << output;
  const std::vector<std::string> sample = {"sample", "--db", "big.db", "--schools", "3000"};
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal);
    EXPECT_EQ(interrupted(sample, signal, As::ProcessOne), signal);
    EXPECT_EQ(output, "");
    EXPECT_EQ(run("! ls big.db* && " + no_draft), 0) << output;
  }
  ASSERT_EQ(run("palko sample --db big.db --schools 3000"), 0) << output;
  const std::vector<std::string> list =
      split("report --db big.db dw_rep_schoollist_dst TYear=2010-11 --pdf list.pdf", ' ');
  EXPECT_EQ(interrupted(list, SIGTERM, As::ProcessOne), SIGTERM);
  EXPECT_EQ(output, "");
  // Before it has made a draft: held as it opens the census, which another connection has locked.
  {
    const CensusLock lock(folder / "big.db");
    const pid_t child = started(list, As::ProcessOne);
    ASSERT_TRUE(until_palko_has_open(
        child, [&] { return process_one(child); }, folder / "big.db"));
    ::kill(process_one(child), SIGTERM);
    EXPECT_EQ(finished(child), 128 + SIGTERM);
  }
  EXPECT_EQ(output, "");
  EXPECT_EQ(run("! ls list.pdf && " + no_draft), 0) << output;
}

// A message that is printed while the PDF is drawn meets the closed pipe.
TEST_F(Faults, AClosedPipeLeavesNoDraft) {
  ASSERT_EQ(run("mkdir pictures && mkfifo pictures/palko2010_repheader_wide.BMP"), 0);
  const pid_t child = start(split("report --db c.db dw_srep_enrtch_summary_dst TYear=2010-11 --pdf p.pdf "
                                  "--pictures pictures",
                                  ' '),
                            [] {
                              int ends[2];
                              if (::pipe(ends) != 0) ::_exit(126);
                              ::close(ends[0]);
                              ::dup2(ends[1], 2);
                            });
  EXPECT_EQ(finished(child), 128 + SIGPIPE);
  EXPECT_EQ(run("! ls p.pdf && " + no_draft), 0) << output;
}

TEST_F(Faults, AKilledComputationLeavesAWholeDatabaseThatComputesAsIfUndisturbed) {
  ASSERT_EQ(run("cp c.db fresh.db"), 0);
  ASSERT_EQ(run(compute), 0) << output;
  const std::string undisturbed = contents();
  // Killed at the start of a step of each group, then run again from there.
  for (const char* step :
       {"f_classroom", "f_p_enr_med", "f_p_ger", "f_sch4net_rte ", "f_sy_sch_tch", "f_vil_summary1"}) {
    SCOPED_TRACE(step);
    ASSERT_EQ(run("cp fresh.db c.db"), 0);
    run(compute + "2>steps & until grep -q '" + std::string(step) +
        "' steps || ! kill -0 $! 2>/dev/null; do sleep 0.01; done; kill -9 $!; wait $!");
    EXPECT_EQ(integrity(), "ok\n");
    ASSERT_EQ(run(compute), 0) << output;
    EXPECT_EQ(contents(), undisturbed);
  }
}

TEST_F(Faults, ASecondWriterIsRefusedAtOnceWhileReadersGoOn) {
  ASSERT_EQ(run("cp c.db alone.db && palko compute --db alone.db --year 2010-11 --state 27 card"), 0)
      << output;
  // The first computation waits on a terminal for the answer to its question, holding the census, until the
  // answer is written; it gives its process number first.
  const auto while_held = [&](const std::string& then, const std::string& at_last) {
    return run(
        "rm -f answer pid; mkfifo answer; script -qfec 'echo $$ >pid; exec palko compute --db c.db"
        " --year 2010-11 --state 27 card' /dev/null <answer >first 2>&1 & exec 3>answer;"
        "until grep -q 'Y/n' first 2>/dev/null; do kill -0 $! 2>/dev/null || exit 99; sleep 0.01; done;" +
        then + "; " + at_last + "; exec 3>&-; wait $!");
  };
  const std::string second = compute +
                             "card >second 2>&1; echo $? >>second;"
                             "palko call --db c.db --year 2010-11 data_reported_from >>second 2>&1;"
                             "echo $? >>second;"
                             "palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11 >read 2>&1";
  EXPECT_EQ(while_held(second, "echo n >&3"), 0) << output;
  const std::string refused = "palko: cannot open c.db: another palko is writing its tables\n";
  EXPECT_EQ(plain_sql(".shell cat second"), refused + "1\n" + refused + "1\n");
  EXPECT_EQ(plain_sql(".shell cat read; test -s dw_rep_schwithwater_dst.pdf && echo printed"), "printed\n");
  EXPECT_EQ(contents(), plain_sql(".open alone.db\n.sha3sum"));

  // Killed while it holds the census, it holds nothing more.
  EXPECT_EQ(while_held("kill -9 $(cat pid)", "true"), 137) << output;
  EXPECT_EQ(integrity(), "ok\n");
  EXPECT_EQ(run(compute + "card"), 0) << output;
}

TEST_F(Faults, AFullDiskFailsTheComputationAndTheExportAndLosesNothing) {
  ASSERT_EQ(run(compute + "card"), 0) << output;
  const std::string before = contents();
  // Room for the file as it is, and for little more.
  EXPECT_EQ(run("ulimit -f $(( $(stat -c %s c.db) / 1024 + 16 )); " + compute), 1);
  EXPECT_THAT(output, HasSubstr("disk I/O error"));
  EXPECT_EQ(integrity(), "ok\n");
  ASSERT_EQ(run(compute + "card"), 0) << output;
  EXPECT_EQ(contents(), before);

  const std::string report =
      "palko report --db c.db dw_rep_schoollist_dst TYear=2010-11 --export 2 --to list";
  ASSERT_EQ(run(report + " && cp list.CSV before.CSV"), 0) << output;
  EXPECT_EQ(run("echo old >list.CSV; cp list.CSV old.CSV; ulimit -f 4; " + report), 1);
  EXPECT_EQ(run("cmp list.CSV old.CSV && test $(ls | grep -c CSV) = 3"), 0) << output;
}

// Beyond a file size limit, and on a file system of its own where one can be mounted.
TEST_F(Faults, ANewCensusWithoutRoomNamesItsFileAndLeavesNothing) {
  EXPECT_EQ(run("ulimit -f 100; palko sample --db full.db"), 1);
  EXPECT_EQ(output, "palko: cannot create full.db: disk I/O error\n");
  EXPECT_EQ(run("! ls full.db* && " + no_draft), 0) << output;

  const int status =
      run("mkdir small && unshare -m sh -c 'mount -t tmpfs -o size=1m tmpfs small || exit 77;"
          "palko sample --db small/c.db; status=$?; ls -A small; exit $status'");
  if (status == 77) GTEST_SKIP() << "no file system can be mounted here: " << output;
  EXPECT_EQ(status, 1);
  EXPECT_EQ(output, "palko: cannot create small/c.db: database or disk is full\n");
}

TEST_F(Faults, ALockHeldByAnotherProcessIsAClearError) {
  // Another program takes the lock and says so, and holds it until it is told to let go, which is when the
  // command has given up.
  const auto locked = [&](const std::string& command) {
    return run(
        "rm -f orders answers; mkfifo orders answers; sqlite3 c.db <orders >answers & "
        "exec 3>orders 4<answers; printf 'begin exclusive;\\n.shell echo held\\n' >&3; "
        "read -r said <&4 && [ \"$said\" = held ] || exit 99; " +
        command + "; status=$?; exec 3>&- 4<&-; wait; exit $status");
  };
  EXPECT_EQ(locked(compute + "card"), 1);
  EXPECT_THAT(output, HasSubstr("database is locked"));
  EXPECT_EQ(locked("palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11"), 1);
  EXPECT_THAT(output, HasSubstr("database is locked"));
  EXPECT_EQ(integrity(), "ok\n");
  EXPECT_EQ(run(compute + "card"), 0) << output;
}

}  // namespace
}  // namespace palko

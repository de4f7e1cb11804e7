// Where a report's PDF and export land: never on the database or the files beside it, whatever leads there,
// and under any name that the file system takes, whatever drafts other runs left.
#include "tests/host/command.h"

#include "platform/runtime/text.h"

namespace palko {
namespace {

class Outputs : public Command {
 protected:
  const std::string report = "palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11 ";
};

// The descriptor doesn't exist when the command starts, and leads to the database once it is open.
TEST_F(Outputs, ADescriptorNameIsJudgedByWhatItLeadsToOnceTheDatabaseIsOpen) {
  ASSERT_EQ(run("cp c.db before"), 0);
  for (const char* name : {"/proc/self/fd/3", "/dev/fd/3", "/proc/thread-self/fd/3"}) {
    SCOPED_TRACE(name);
    // With no other descriptor open, the database takes the first after standard error.
    const pid_t child =
        start(split(report.substr(6) + "--pdf " + name, ' '), [] { ::close_range(3, ~0U, 0); });
    EXPECT_EQ(finished(child), 1);
    EXPECT_EQ(output, "palko: cannot write " + std::string(name) + ": it would replace the database\n");
    EXPECT_EQ(run("cmp c.db before && " + no_draft), 0) << output;
  }
}

TEST_F(Outputs, ALinkIsFollowedToAFileThatIsNotYetMade) {
  ASSERT_EQ(run("ln -s real.CSV link.CSV && ln -s c.db-journal journal.pdf"), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"--pdf real.CSV --export 1 --to link", "palko: the export would replace the PDF\n"},
      {"--pdf journal.pdf", "palko: the PDF would replace the database's journal\n"},
  };
  for (const auto& [outputs, refusal] : cases) {
    SCOPED_TRACE(outputs);
    EXPECT_EQ(run(report + outputs), 2);
    EXPECT_EQ(output, refusal);
  }
  // Alone, the link leads the file to where it points, and stays a link.
  EXPECT_EQ(run(report + "--export 1 --to link && test -L link.CSV && test -s real.CSV"), 0) << output;
}

// Another connection holds the census in WAL mode, with a row of its own in the log until it lets go.
TEST_F(Outputs, TheLogAndTheSharedMemoryOfAWalCensusAreKept) {
  ASSERT_EQ(run("ln -s c.db-wal log.pdf && ln -s c.db-shm shared.pdf && ln -s c.db-wal log.CSV"), 0);
  const std::string refusals = report + "--pdf log.pdf; " + report + "--pdf shared.pdf; " + report +
                               "--export 2 --to log; " + report + "--pdf log.pdf --export 2 --to log";
  EXPECT_EQ(run("rm -f orders answers; mkfifo orders answers; sqlite3 c.db <orders >answers & "
                "exec 3>orders 4<answers; printf 'pragma journal_mode = wal;\\n"
                "create table kept(a); insert into kept values (1);\\n.shell echo held\\n' >&3; "
                "until read -r said <&4 && [ \"$said\" = held ]; do :; done; test -s c.db-wal || exit 99; " +
                refusals + "; exec 3>&- 4<&-; wait"),
            0);
  EXPECT_EQ(output,
            "palko: the PDF would replace the database's log\n"
            "palko: the PDF would replace the database's shared memory\n"
            "palko: the export would replace the database's log\n"
            "palko: the PDF would replace the database's log\n");
  EXPECT_EQ(plain_sql("select count(*) from kept"), "1\n");
}

// A name of 255 bytes, the most that the file system takes, and each name of a draft as another run that
// had this one's process number would have left it.
TEST_F(Outputs, AnyNameThatTheFileSystemTakesIsWrittenWhateverDraftsAreLeft) {
  const std::string long_name(251, 'n');
  const std::vector<std::string> commands[] = {
      {"init", "--db", long_name + ".new"},
      {"sample", "--db", "s.db", "--schools", "50"},
      {"report", "--db", "c.db", "dw_rep_schwithwater_dst", "TYear=2010-11", "--pdf", long_name + ".pdf"},
      {"report", "--db", "c.db", "dw_rep_schwithwater_dst", "TYear=2010-11", "--export", "2", "--to",
       long_name},
      {"report", "--db", "c.db", "dw_rep_schwithwater_dst", "TYear=2010-11", "--pdf", "old.pdf", "--export",
       "2", "--to", "old"},
  };
  ASSERT_EQ(run("touch old.pdf old.CSV"), 0);
  for (const std::vector<std::string>& words : commands) {
    SCOPED_TRACE(words.front() + " " + words.back());
    const pid_t child = start(words, [] {
      const std::string pid = std::to_string(::getpid());
      for (const char* target : {"s.db", "old.pdf", "old.CSV"}) {
        for (const char* suffix : {"", "-journal"}) {
          std::ofstream(target + (".draft" + pid) + suffix) << "left\n";
        }
      }
    });
    EXPECT_EQ(finished(child), 0) << output;
    EXPECT_EQ(output, "");
  }
  EXPECT_EQ(run("test -s " + long_name + ".new && test -s s.db && test -s " + long_name + ".pdf && test -s " +
                long_name + ".CSV && test -s old.pdf && test -s old.CSV && " + no_draft),
            0)
      << output;
  EXPECT_EQ(run("cat *.draft* | sort | uniq -c"), 0);
  EXPECT_THAT(output, testing::MatchesRegex(" *30 left\n"));
}

}  // namespace
}  // namespace palko

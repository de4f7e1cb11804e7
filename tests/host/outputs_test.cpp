// Where a report's PDF and export land: never on the database or the files beside it, whatever leads there,
// and under any name that the file system takes, whatever drafts other runs left.
#include "tests/host/command.h"

#include <optional>

#include "platform/runtime/text.h"
#include "tests/support/held_renames.h"

namespace palko {
namespace {

namespace fs = std::filesystem;

class Outputs : public Command {
 protected:
  const std::string report = "palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11 ";

  // Runs palko with `words` while another connection locks the census `census` against every reader, and
  // so holds the run as it opens it: before it reads a row, and before any output is begun. Once the run
  // has the census open, `meanwhile` runs, and the lock is let go of. Returns the run's exit status.
  int held_at_the_census(const std::string& words, const char* census,
                         const std::function<void()>& meanwhile) {
    std::optional<CensusLock> lock(std::in_place, folder / census);
    const pid_t child = start(split(words, ' '));
    if (!until_palko_has_open(
            child, [&] { return child; }, folder / census)) {
      ADD_FAILURE() << "palko ended before it opened the census";
    }
    meanwhile();
    lock.reset();
    return finished(child);
  }

  // Runs palko with `words`, and `meanwhile` with its process and the number of each rename, from 1, while
  // the rename is held: the first lands its first output. Returns the run's exit status.
  int held_at_the_landing(const std::string& words, const std::function<void(pid_t, int call)>& meanwhile,
                          HeldRenames::Flags flags = HeldRenames::Flags::Taken) {
    HeldRenames renames(flags);
    const pid_t child = start(split(words, ' '), [&] { renames.hold_in_child(); });
    if (renames.held(child, [&](int call) { meanwhile(child, call); }) == 0)
      ADD_FAILURE() << "palko renamed nothing";
    return finished(child);
  }
};

// Makes `name` a symbolic link to `target`, or turns it there.
void link(const fs::path& name, const char* target) {
  fs::remove(name);
  fs::create_symlink(target, name);
}

// The census is renamed, or the link that names it turned elsewhere, while the run holds it open; an output's
// name is then turned to the census. The census is known by the file that the run has open.
TEST_F(Outputs, TheCensusIsTheFileThatIsOpenWhateverItsNameLeadsToLater) {
  const std::string list = "report dw_rep_schwithwater_dst TYear=2010-11 ";
  const std::tuple<std::string, std::function<void(const fs::path&)>, const char*, const char*> cases[] = {
      {"--db c.db --pdf out.pdf",
       [](const fs::path& in) {
         fs::rename(in / "c.db", in / "old.db");
         link(in / "out.pdf", "old.db");
       },
       "old.db", "palko: cannot write out.pdf: it would replace the database\n"},
      {"--db link.db --pdf out.pdf",
       [](const fs::path& in) {
         fs::copy_file(in / "before", in / "another.db");
         link(in / "link.db", "another.db");
         link(in / "out.pdf", "c.db");
       },
       "c.db", "palko: cannot write out.pdf: it would replace the database\n"},
      {"--db c.db --export 2 --to out",
       [](const fs::path& in) {
         fs::rename(in / "c.db", in / "old.db");
         link(in / "out.CSV", "old.db");
       },
       "old.db", "cannot write out.CSV: it would replace the database\n"},
  };
  for (const auto& [outputs, meanwhile, census, refusal] : cases) {
    SCOPED_TRACE(outputs);
    ASSERT_EQ(run("rm -f old.db another.db; cp before c.db 2>/dev/null || cp c.db before; echo other >other; "
                  "ln -sfn c.db link.db && ln -sfn other out.pdf && ln -sfn other out.CSV"),
              0);
    const std::function<void(const fs::path&)>& change = meanwhile;
    EXPECT_EQ(held_at_the_census(list + outputs, "c.db", [&] { change(folder.path()); }), 1);
    EXPECT_THAT(output, testing::HasSubstr(refusal));
    EXPECT_EQ(run(std::string("cmp before ") + census + " && echo other | cmp - other && " + no_draft), 0)
        << output;
  }
}

// The census is moved onto the output's name after the last check, while the output lands, or to the name
// whose journal the output's name is: whether a file stood there before or not, the census is exchanged back
// and stays whole under the name it was given, and a file that stood at the output's name stays too.
TEST_F(Outputs, ACensusMovedOntoTheOutputAsItLandsStaysWholeUnderItsName) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"--pdf out.pdf", "out.pdf", "out.pdf", "the database"},
      {"--export 2 --to out", "out.CSV", "out.CSV", "the database"},
      {"--pdf out-journal", "out-journal", "out", "the database's journal"},
  };
  for (const auto& [outputs, name, census, what] : cases) {
    for (const std::string_view before : {"", "other"}) {
      SCOPED_TRACE(std::string(outputs) + ", " + std::string(before));
      ASSERT_EQ(run("rm -f out*; cp before c.db 2>/dev/null || cp c.db before"), 0);
      if (!before.empty()) std::ofstream(folder / name) << before;
      const fs::path moved_to = folder / census;
      EXPECT_EQ(held_at_the_landing(report.substr(6) + outputs,
                                    [&](pid_t, int call) {
                                      if (call == 1) fs::rename(folder / "c.db", moved_to);
                                    }),
                1);
      EXPECT_THAT(output, testing::HasSubstr("cannot write " + std::string(name) + ": it now leads to " +
                                             what + ", which is left as it was\n"));
      EXPECT_EQ(run("cmp before " + std::string(census) + " && " + no_draft), 0) << output;
      if (std::string_view(name) != census) {
        EXPECT_EQ(text_of(folder / name), before);
      }
    }
  }
}

// The renames: the draft onto the empty name, which the census has taken meanwhile; the exchange with the
// census; and the exchange back, where a signal comes. The census is never under the draft's name when the
// signal removes the draft.
TEST_F(Outputs, ASignalAsTheCensusIsExchangedBackRemovesOnlyTheDraft) {
  ASSERT_EQ(run("cp c.db before"), 0);
  EXPECT_EQ(held_at_the_landing(report.substr(6) + "--pdf out.pdf",
                                [&](pid_t palko, int call) {
                                  if (call == 1) fs::rename(folder / "c.db", folder / "out.pdf");
                                  if (call == 3) ::kill(palko, SIGTERM);
                                }),
            128 + SIGTERM);
  EXPECT_EQ(run("cmp before out.pdf && " + no_draft), 0) << output;
}

// The output's folder, or the new census's, is renamed while the file lands: the run fails, or a signal ends
// it then, and removes its draft, and the new census's journal, in the folder where they went.
TEST_F(Outputs, ARunThatFailsRemovesItsDraftsWhereverTheirFolderWent) {
  const std::pair<std::string, const char*> cases[] = {
      {report.substr(6) + "--pdf sub/out.pdf", "cannot write sub/out.pdf"},
      {report.substr(6) + "--export 2 --to sub/out", "cannot write sub/out.CSV"},
      {"sample --db sub/s.db --schools 50", "cannot create sub/s.db"},
      {"init --db sub/i.db", "cannot create sub/i.db"},
  };
  for (const auto& [words, refused] : cases) {
    for (const bool ended : {false, true}) {
      SCOPED_TRACE(words + (ended ? ", ended by TERM" : ""));
      ASSERT_EQ(run("rm -rf sub sub2 && mkdir sub"), 0);
      const int status = held_at_the_landing(words, [&](pid_t palko, int call) {
        if (call > 1) return;
        fs::rename(folder / "sub", folder / "sub2");
        if (ended) ::kill(palko, SIGTERM);
      });
      if (ended) {
        EXPECT_EQ(status, 128 + SIGTERM);
      } else {
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, testing::HasSubstr(std::string(refused) + ": No such file or directory\n"));
      }
      EXPECT_EQ(run("ls -A sub2"), 0);
      EXPECT_EQ(output, "");
    }
  }
}

// Where the file system refuses renameat2's flags, a file that stands at the name is renamed over, and a name
// where none stands is linked to the draft.
TEST_F(Outputs, AFileSystemThatCantExchangeNamesStillTakesEveryOutput) {
  ASSERT_EQ(run("echo old >old.pdf"), 0);
  for (const std::string& words : {report.substr(6) + "--pdf old.pdf --export 2 --to new",
                                   std::string("sample --db s.db --schools 50")}) {
    EXPECT_EQ(held_at_the_landing(
                  words, [](pid_t, int) {}, HeldRenames::Flags::Refused),
              0)
        << words;
    EXPECT_EQ(output, "");
  }
  EXPECT_EQ(run("head -c 5 old.pdf; head -c 13 new.CSV; echo; sqlite3 s.db 'select count(*) > 0 from "
                "Palko_KeyVar'; " +
                no_draft),
            0);
  EXPECT_EQ(output, "%PDF-district_code\n1\n");
}

// A folder mounted again elsewhere is the same folder, and a hard link of the census is the census: the names
// beside either are the census's own. Another connection writes the census, and has its journal open.
TEST_F(Outputs, TheNamesBesideTheCensusAreKeptWhateverFolderOrNameLeadsToIt) {
  ASSERT_EQ(run("cp c.db before && ln c.db h.db"), 0);
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "c.db").c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "begin; create table held(a)", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(run("cp c.db-journal journal"), 0);
  const std::string by_hard_link = "palko report --db h.db dw_rep_schwithwater_dst TYear=2010-11 ";
  for (const char* pdf : {"c.db-journal", "c.db-wal", "h.db-shm"}) {
    SCOPED_TRACE(pdf);
    EXPECT_EQ(run(by_hard_link + "--pdf " + pdf), 2);
    EXPECT_THAT(output, testing::MatchesRegex("palko: the PDF would replace the database's [a-z ]*\n"));
  }
  EXPECT_EQ(run("cmp c.db-journal journal && ! ls c.db-wal h.db-shm"), 0) << output;
  EXPECT_EQ(sqlite3_exec(writer, "rollback", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(writer);

  const std::string in_real = "palko report --db real/c.db dw_rep_schwithwater_dst TYear=2010-11 ";
  const int status =
      run("mkdir real alias && mv c.db real/ && unshare -m sh -c 'mount --bind real alias || "
          "exit 77; " +
          in_real + "--pdf alias/c.db-journal; echo status $?; " + in_real +
          "--pdf real/a.CSV --export 2 --to alias/a; echo status $?'");
  if (status == 77) GTEST_SKIP() << "no folder can be mounted here: " << output;
  EXPECT_EQ(output,
            "palko: the PDF would replace the database's journal\nstatus 2\n"
            "palko: the export would replace the PDF\nstatus 2\n");
  EXPECT_EQ(run("cmp before real/c.db && ! ls real/c.db-journal"), 0) << output;
}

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

// A descriptor's name that leads to a pipe leads to no folder where a draft could be made.
TEST_F(Outputs, AnOutputThatIsNoFileIsRefusedAsSuch) {
  EXPECT_EQ(run("{ " + report + "--pdf /dev/stdout; echo status $? >&2; } | cat >/dev/null"), 0);
  EXPECT_EQ(output, "palko: cannot write /dev/stdout: not a regular file\nstatus 1\n");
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

// A name of 255 bytes, the most that the file system takes, or for a database 247 bytes, which leaves room
// for its journal's; and each name of a draft as another run that had this one's process number would have
// left it.
TEST_F(Outputs, AnyNameThatTheFileSystemTakesIsWrittenWhateverDraftsAreLeft) {
  const std::string long_name(251, 'n');
  const std::vector<std::string> commands[] = {
      {"init", "--db", long_name.substr(8) + ".new"},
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
  EXPECT_EQ(run("test -s " + long_name.substr(8) + ".new && test -s s.db && test -s " + long_name +
                ".pdf && test -s " + long_name + ".CSV && test -s old.pdf && test -s old.CSV && " + no_draft),
            0)
      << output;
  EXPECT_EQ(run("cat *.draft* | sort | uniq -c"), 0);
  EXPECT_THAT(output, testing::MatchesRegex(" *30 left\n"));
}

// "-journal" after a name of 248 bytes is past the 255 that the file system takes.
TEST_F(Outputs, ADatabaseWhoseJournalCantBeNamedIsRefusedBeforeAnythingIsMade) {
  const std::string too_long = std::string(245, 'n') + ".db", fresh = std::string(245, 'm') + ".db";
  const std::string longest = std::string(252, 'n') + ".db";
  // A path of more than 512 bytes, more than the database takes with its journal's 8 bytes; and a folder of
  // 495 bytes, where "x.db-journal" fits, but not the journal of the 15 bytes of the new census's draft.
  const std::string deep = std::string(200, 'd') + "/" + std::string(200, 'd') + "/" + std::string(200, 'd');
  std::string draft_too_long;
  for (size_t length = fs::canonical(folder.path()).native().size(); length < 495;) {
    const std::string part(std::min<size_t>(200, 495 - length - 1), 'e');
    draft_too_long += (draft_too_long.empty() ? "" : "/") + part;
    length += 1 + part.size();
  }
  ASSERT_EQ(run("cp c.db before && cp c.db " + too_long + " && ln -s " + too_long + " short.db && mkdir -p " +
                deep + " " + draft_too_long),
            0);
  const std::string name_too_long = "its name is too long for the files kept beside it";
  // The journal of a new census's draft: the folder, the draft's 15 bytes and "-journal".
  const auto path_too_long = [](size_t folder_length) {
    return "its path is too long: the journal kept beside it would have a path of " +
           std::to_string(folder_length + 1 + 15 + 8) + " bytes, past the 512 that the database takes";
  };
  const size_t here = fs::canonical(folder.path()).native().size();
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"init --db " + fresh, "cannot create " + fresh, name_too_long},
      {"sample --db " + longest, "cannot create " + longest, name_too_long},
      {"compute --db " + too_long + " --year 2010-11 --state 27 --yes", "cannot open " + too_long,
       name_too_long},
      {"call --db " + too_long + " --year 2010-11 data_reported_from", "cannot open " + too_long,
       name_too_long},
      {"report --db " + too_long + " dw_rep_schwithwater_dst TYear=2010-11", "cannot open " + too_long,
       name_too_long},
      {"report --db short.db dw_rep_schwithwater_dst TYear=2010-11", "cannot open short.db", name_too_long},
      {"init --db " + deep + "/x.db", "cannot create " + deep + "/x.db",
       path_too_long(here + 1 + deep.size())},
      {"sample --db " + draft_too_long + "/x.db", "cannot create " + draft_too_long + "/x.db",
       path_too_long(495)},
  };
  for (const auto& [words, refused, why] : cases) {
    SCOPED_TRACE(words);
    EXPECT_EQ(run("palko " + words), 1);
    EXPECT_EQ(output, "palko: " + refused + ": " + why + "\n");
  }
  EXPECT_EQ(run("cmp c.db before && cmp " + too_long + " before && ls -A | wc -l"), 0) << output;
  EXPECT_EQ(output, "7\n");  // the census, its copies, the link, the two folders and the output
}

}  // namespace
}  // namespace palko

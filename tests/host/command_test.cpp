// The `palko` command, run as a user runs it.
#include "tests/host/command.h"

#include "platform/runtime/text.h"

namespace palko {
namespace {

using testing::HasSubstr;
using testing::Not;

// In this table, status 2 goes with words that are refused as they stand, such as an unknown
// function or a missing year, and status 1 with a file, a stream, an answer or rows that turn out
// unusable. Keep to that split when adding a case.
TEST_F(Command, RefusesBadInputInOneLineAndTouchesNoFile) {
  // The copy `before` is what c.db is compared with at the end. text.db is no database at all,
  // other.db is a sound one with a foreign table, and cut.db keeps the header of c.db but only its
  // first 50000 bytes, so each must be refused on different grounds.
  ASSERT_EQ(run("cp c.db before; echo text >text.db; sqlite3 other.db 'create table t(a)';"
                "head -c 50000 c.db >cut.db; mkdir folder; echo >empty; mkfifo fifo"),
            0);
  // Each case holds the arguments, the exit status and a piece of the message. The arguments go
  // through the shell, so a redirection can stand among them: /dev/full fails the write of the
  // help, and an empty file ends the input before a name is read. An export adds its own
  // extension, so `--to a` with export 2 means a.CSV, the very name that `--pdf` gives in the same
  // case.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"init --db c.db", 1, "c.db"},
      {"sample --db c.db", 1, "c.db"},
      {"call --db new.db f_p_ger 2010-11", 1, "new.db"},
      {"call --db text.db f_p_ger 2010-11", 1, "text.db"},
      {"call --db other.db f_p_ger 2010-11", 1, "other.db"},
      {"call --db cut.db f_p_ger 2010-11", 1, "cut.db"},
      {"call --db c.db f_nothing", 2, "f_nothing"},
      {"call --db c.db f_keydata", 2, "--year"},
      {"call --db c.db f_p_ger", 2, "f_p_ger takes YEAR"},
      {"call --db c.db f_sch4net_rteinfo 2010-11 27", 2, "state code"},
      {"compute --db c.db --year 2010-12 --state 27", 2, "2010-12"},
      {"compute --db c.db --year 2010-11 --state 2%", 2, "2%"},
      {"compute --db c.db --year 2010-11 --state 27 cards", 2, "cards"},
      {"report --db c.db dw_nothing", 2, "dw_nothing"},
      {"report --db c.db dw_rep_schwithwater_dst", 2, "TYear"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 TCat=1,2", 2, "TCat"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --export 20", 2, "20"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --pdf nowhere/a.pdf", 1, "nowhere"},
      {"bogus --db c.db", 2, "no command 'bogus'"},
      {"call --db folder f_p_ger 2010-11", 1, "folder: it is a folder"},
      {"init --db folder", 1, "cannot create folder: it is a folder"},
      {"sample --db folder", 1, "cannot create folder: it is a folder"},
      {"call --db fifo f_p_ger 2010-11", 1, "cannot open fifo: it is not a regular file"},
      {"report --db /dev/null dw_rep_schwithwater_dst TYear=2010-11", 1,
       "cannot open /dev/null: it is not a regular file"},
      {"compute --db c.db --year 2015-16 --state 27", 1, "the census has no schools in 2015-16"},
      {"compute --db c.db --year 2010-11 --state 28 bands", 1, "no schools of state 28 in 2010-11"},
      {"--help >/dev/full", 1, "cannot write to standard output"},
      {"report --help >/dev/full", 1, "cannot write to standard output"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --pdf c.db-journal", 2, "database's journal"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --pdf a.CSV --export 2 --to a", 2,
       "export would replace the PDF"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --export 2 --to ''", 2, "needs a file name"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --pdf ''", 2, "the PDF needs a file name"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --export 2 --to folder/", 2, "folder folder/"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --export 2", 1,
       "palko: nothing was exported: give the file with --to NAME\n"},
      {"report --db c.db dw_rep_schwithwater_dst TYear=2010-11 --export 2 <empty", 1,
       "palko: nothing was exported: give the file with --to NAME\n"},
  };
  for (const auto& [arguments, status, cause] : cases) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(run(std::string("palko ") + arguments), status);
    EXPECT_THAT(output, HasSubstr(cause));
    // One message with its newline splits into two pieces, the text and the empty rest after it. A
    // second line would make three, and a message without its newline one.
    EXPECT_EQ(split(output, '\n').size(), 2) << output;
  }
  // The `!` negates the whole pipeline, and `grep .` succeeds on any line, so the last part passes
  // only while the folder is still empty. new.db was only named in a call, and opening it must not
  // have created it.
  EXPECT_EQ(run("cmp c.db before && ! ls new.db && ! ls *.pdf *.CSV && ! ls -A folder | grep ."), 0)
      << output;
}

// By its name, through a symbolic or a hard link, and when it is asked for, where a NUL would cut the name.
TEST_F(Command, RefusesAnExportOntoTheDatabase) {
  // The database is renamed to end in .CSV because the export appends that extension: `--to
  // census` then lands on census.CSV itself. The file `nul` holds census, a NUL, x and a newline;
  // cut at the NUL, it would name the database too.
  ASSERT_EQ(run("mv c.db census.CSV && cp census.CSV before && ln -s census.CSV soft.CSV && "
                "ln census.CSV hard.CSV && echo census >typed && printf 'census\\0x\\n' >nul"),
            0);
  const std::string report = "palko report --db census.CSV dw_rep_schwithwater_dst TYear=2010-11 --export 1 ";
  // The same refusal ends with 2 when the name came with `--to` and with 1 when it was read as an
  // answer, while a NUL byte gives 2 even in an answer.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"--to census", 2, "palko: the export would replace the database\n"},
      {"--to soft", 2, "palko: the export would replace the database\n"},
      {"--to hard", 2, "palko: the export would replace the database\n"},
      {"<typed", 1, "palko: the export would replace the database\n"},
      {"<nul", 2, "palko: the export's file name holds a NUL byte\n"},
  };
  for (const auto& [to, status, refusal] : cases) {
    SCOPED_TRACE(to);
    EXPECT_EQ(run(report + to), status);
    EXPECT_THAT(output, HasSubstr(refusal));
    // Compared after each case, so that damage is reported under the name that caused it. Both
    // links lead to the same contents, so one comparison serves for all the names.
    EXPECT_EQ(run("cmp census.CSV before"), 0) << output;
  }
}

// The special bits are not the permissions: a PDF is no program that runs as its owner.
TEST_F(Command, ReplacesAFileWithOneOfTheSamePermissions) {
  const std::string report = "palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11 ";
  // The files start empty, so the later `test -s` proves that each was written. In 6755 the
  // leading 6 is set-user-ID and set-group-ID, which must go, while 755 stays.
  ASSERT_EQ(run("touch p.pdf e.CSV s.pdf && chmod 600 p.pdf && chmod 640 e.CSV && chmod 6755 s.pdf"), 0);
  ASSERT_EQ(run(report + "--pdf p.pdf && " + report + "--export 2 --to e && " + report + "--pdf s.pdf"), 0)
      << output;
  EXPECT_EQ(run("stat -c '%n %a' p.pdf e.CSV s.pdf && test -s p.pdf && test -s e.CSV && test -s s.pdf"), 0)
      << output;
  EXPECT_EQ(output, "p.pdf 600\ne.CSV 640\ns.pdf 755\n");
}

TEST_F(Command, BuildsTheCardRowsThatPlainSqlCounts) {
  ASSERT_EQ(run("palko call --db c.db --year 2010-11 data_reported_from"), 0) << output;
  // A comparison in SQLite is 1 or 0, so summing it counts the rows that meet it: statuses 0, 1, 0
  // give 2.
  const std::string expected = plain_sql(
      "select DistCd, count(distinct BlkCd), count(distinct CluCd), count(distinct VilCd), sum(SchStatus = 0)"
      " from Palko_KeyVar where Ac_Year = '2010-11' group by 1 order by 1");
  EXPECT_EQ(plain_sql("select DistCd, Blocks, Clusters, Villages, TotSchools from DRC_05061 order by 1"),
            expected);
}

// The card's forms read the rows that `compute card` makes, which the sample doesn't: their pages are blank
// until then, and so is the page of a year that the census doesn't hold.
TEST_F(Command, SaysSoOfAReportWithoutRowsAndPrintsItsPageStill) {
  const std::string card = "palko: the report has no rows; palko compute --year ";
  // The hint repeats the year where the report was given one, and says YEAR where its arguments
  // hold none. The third case has no hint at all.
  const std::pair<std::string, std::string> cases[] = {
      {"dw_rep_drc_july2011 TYear=2010-11", card + "2010-11 card makes the report card's rows for 2010-11\n"},
      {"dw_repd_main_2006 TDISTCD=2701", card + "YEAR card makes the report card's rows of a year\n"},
      {"dw_rep_drc_new TYear=2019-20 TDistCd=27 TMgt=1 --export 2 --to none",
       "palko: the report has no rows\n"},
  };
  for (const auto& [words, said] : cases) {
    SCOPED_TRACE(words);
    // The old page is removed first; otherwise `test -s` could pass on the one that the previous
    // case left.
    EXPECT_EQ(run("rm -f none.*; palko report --db c.db " + words + " --pdf none.pdf && test -s none.pdf"),
              0);
    EXPECT_EQ(output, said);
  }
  ASSERT_EQ(run("palko call --db c.db --year 2010-11 data_reported_from"), 0) << output;
  // The third case is left out, since the call made rows for 2010-11 only and its year is 2019-20.
  for (const auto& [words, said] : {cases[0], cases[1]}) {
    EXPECT_EQ(run("palko report --db c.db " + words + " --pdf none.pdf"), 0);
    EXPECT_EQ(output, "") << words;
  }
}

TEST_F(Command, ComputesTheSameTablesWhenRunAgain) {
  ASSERT_EQ(run(compute), 0) << output;
  // The hash is taken over the contents and not over the file's bytes, so a different page layout
  // doesn't matter, but a row added twice or a changed value does.
  const std::string first = plain_sql(".sha3sum");
  ASSERT_EQ(run(compute), 0) << output;
  EXPECT_EQ(plain_sql(".sha3sum"), first);
}

TEST_F(Command, CallsTheFunctionsThatNoGroupRuns) {
  ASSERT_EQ(run(compute + "card"), 0) << output;
  for (const char* call : {"f_old_transfer", "f_old_transfer_gerner", "f_pop_ger_transfer",
                           "f_update 2010-11", "f_enr_med 2010-11", "f_ts_sch_enrold 2010-11",
                           "f_incentives 2010-11 27", "f_ts_sch_enrnew 2010-11"}) {
    EXPECT_EQ(run(std::string("palko call --db c.db --year 2010-11 --state 27 ") + call), 0) << output;
  }
  // Only the output of the last call in the list is compared here; a function added after it
  // changes what this line expects.
  EXPECT_EQ(output, "1\n");
}

TEST_F(Command, UndoesAStoppedFunctionAndEndsItsGroup) {
  ASSERT_EQ(run(compute + "card"), 0) << output;
  const std::string before = plain_sql("select * from DRC_05061 order by DistCd");
  // District 2705 still gets in and 2706 is refused. The abort undoes just the statement that met
  // it, so the rows can equal `before` only if what the function did in earlier statements is
  // undone as well.
  plain_sql(
      "create trigger refuse before insert on DRC_05061 when new.DistCd > '2705'"
      " begin select raise(abort, 'refused'); end");
  EXPECT_EQ(run(compute + "card"), 1);
  EXPECT_THAT(output, testing::AllOf(HasSubstr("refused"), Not(HasSubstr("f_keydata"))));
  EXPECT_EQ(plain_sql("select * from DRC_05061 order by DistCd"), before);
}

TEST_F(Command, ShowsAFailureThatTheFunctionDoesNotTest) {
  plain_sql("drop table Palko_VilPpf");
  EXPECT_EQ(run(compute + "villages"), 1);
  // Lower case on both sides, because SQLite's message spells the table as the failing statement
  // does.
  EXPECT_THAT(to_lower(output), testing::AllOf(HasSubstr("palko_vilppf"), Not(HasSubstr("f_vil_summary2"))));
}

TEST_F(Command, NamesAFunctionThatRaisesTheFlagWithoutAMessage) {
  // A block without enrolment rows makes one builder raise the flag and say nothing.
  plain_sql("delete from Palko_TotEnrolment where SchCd like '270101%'");
  EXPECT_EQ(run(compute + "bands"), 1);
  EXPECT_THAT(output, HasSubstr("f_ts_bed: failed without a message of its own"));
}

// As the README tells them apart: a figure that no school meets is its message alone, stays 0, and the run
// goes on to exit 1; a failure of the database carries the database's text.
TEST_F(Command, TellsAFigureThatNoSchoolMeetsFromAFailureOfTheDatabase) {
  plain_sql("update Palko_BldEqp set BldTent = 0");
  EXPECT_EQ(run(compute + "card"), 1);
  // The newlines at both ends pin the whole line: nothing may follow the function's own words, as
  // the database's text does once the table is gone.
  EXPECT_THAT(output, HasSubstr("\nf_classroom: Error in  Fetching BldTTent\n"));
  // Every district has its row, no tents, and the repeaters of a later function.
  EXPECT_EQ(plain_sql("select count(*), sum(Bld_Tent1 + Bld_Tent2 + Bld_Tent3 + Bld_Tent4 + Bld_Tent5"
                      " + Bld_Tent), min(Rep_C1) > 0 from DRC_05061"),
            plain_sql("select count(distinct DistCd) || '|0|1' from Palko_KeyVar where Ac_Year = '2010-11'"));

  plain_sql("alter table Palko_BldEqp rename to Palko_BldEqp_Old");
  EXPECT_EQ(run(compute + "card"), 1);
  EXPECT_THAT(output,
              HasSubstr("\nf_classroom: Error in  Fetching BldTTent: no such table or view: Palko_BldEqp\n"));
}

TEST_F(Command, CountsAQuestionAsTheFunctionsOwnMessage) {
  ASSERT_EQ(run(compute + "bands"), 0) << output;
  plain_sql(
      "create trigger refusal before insert on Palko_R_StAgg begin select raise(abort, 'refused'); end;"
      "update Palko_KeyVar set CheckBit = 0;");
  EXPECT_EQ(run("palko call --db c.db f_ts_state_aggr 2010-11"), 1);
  // The trigger's text, `refused`, stands inside the function's message, and the question's `No`
  // closes the same line.
  EXPECT_EQ(output, "f_ts_state_aggr: Error in Inserting Block 270101: refused No\n");
}

TEST_F(Command, ShowsRepeatedMessagesOnceWithTheirNumber) {
  const std::string call = "palko call --db c.db f_sch4net_rteinfo 27 2010-11";
  ASSERT_EQ(run(call), 0) << output;
  const std::string rows(trimmed(plain_sql("select count(*) from DATA4NET_RTE")));
  // The second call meets the rows that the first one made and fails on each. The pattern must
  // match the whole output and excludes newlines before the count, so with 12 rows a single line
  // ending in `(12 times)` passes and twelve separate lines don't.
  EXPECT_EQ(run(call), 1);
  EXPECT_THAT(output, testing::MatchesRegex("[^\n]*Error in  UPDATE SMC[^\n]*\\(" + rows + " times\\)\n"));
}

TEST_F(Command, PrintsAndExportsAReport) {
  const std::string report = "palko report --db c.db dw_rep_schwithwater_dst tyear=2010-11 ";
  ASSERT_EQ(run(report + "--text 't_tableno=Table 4' --attribution 'Health & Schools'"), 0) << output;
  run("pdftotext dw_rep_schwithwater_dst.pdf -");
  EXPECT_THAT(output, testing::AllOf(HasSubstr("Table 4"), HasSubstr("Health & Schools")));

  // The pipe binds tighter than `&&`, so `asked` is the input of the second report alone, which
  // has no `--to` and takes its file name from there.
  EXPECT_EQ(run(report + "--export 2 --to given && echo asked | " + report + "--export 2"), 0) << output;
  EXPECT_EQ(run("cmp given.CSV asked.CSV"), 0) << output;

  // `exit` without a number passes on the failed command's status; without it the loop would
  // report only its last round. The dot in `choice$n.*` keeps choice1 from matching choice10's
  // file.
  EXPECT_EQ(run("for n in $(seq 19); do " + report +
                "--export $n --to choice$n && test -s choice$n.* || exit; done"),
            0)
      << output;

  // The copy is made before the limit is set, since the limit holds for all that this shell writes
  // afterwards. The report then fails partway, and the PDF of the earlier run must still be there,
  // byte for byte.
  EXPECT_EQ(run("cp dw_rep_schwithwater_dst.pdf before; ulimit -f 2; " + report), 1);
  EXPECT_EQ(run("cmp dw_rep_schwithwater_dst.pdf before && " + no_draft), 0) << output;
}

}  // namespace
}  // namespace palko

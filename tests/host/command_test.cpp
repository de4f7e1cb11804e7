// The `palko` command, run as a user runs it.
#include "tests/host/command.h"

#include <sys/resource.h>

#include "platform/runtime/text.h"

namespace palko {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(Command, RefusesBadInputInOneLineAndTouchesNoFile) {
  ASSERT_EQ(run("cp c.db before; echo text >text.db; sqlite3 other.db 'create table t(a)';"
                "head -c 50000 c.db >cut.db; mkdir folder; echo >empty; mkfifo fifo"),
            0);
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
    EXPECT_EQ(split(output, '\n').size(), 2) << output;
  }
  EXPECT_EQ(run("cmp c.db before && ! ls new.db && ! ls *.pdf *.CSV && ! ls -A folder | grep ."), 0)
      << output;
}

// By its name, through a symbolic or a hard link, and when it is asked for, where a NUL would cut the name.
TEST_F(Command, RefusesAnExportOntoTheDatabase) {
  ASSERT_EQ(run("mv c.db census.CSV && cp census.CSV before && ln -s census.CSV soft.CSV && "
                "ln census.CSV hard.CSV && echo census >typed && printf 'census\\0x\\n' >nul"),
            0);
  const std::string report = "palko report --db census.CSV dw_rep_schwithwater_dst TYear=2010-11 --export 1 ";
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
    EXPECT_EQ(run("cmp census.CSV before"), 0) << output;
  }
}

// The special bits are not the permissions: a PDF is no program that runs as its owner.
TEST_F(Command, ReplacesAFileWithOneOfTheSamePermissions) {
  const std::string report = "palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11 ";
  ASSERT_EQ(run("touch p.pdf e.CSV s.pdf && chmod 600 p.pdf && chmod 640 e.CSV && chmod 6755 s.pdf"), 0);
  ASSERT_EQ(run(report + "--pdf p.pdf && " + report + "--export 2 --to e && " + report + "--pdf s.pdf"), 0)
      << output;
  EXPECT_EQ(run("stat -c '%n %a' p.pdf e.CSV s.pdf && test -s p.pdf && test -s e.CSV && test -s s.pdf"), 0)
      << output;
  EXPECT_EQ(output, "p.pdf 600\ne.CSV 640\ns.pdf 755\n");
}

// A BMP of 24-bit pixels: its header of 54 bytes, which claims `width` × `height` pixels, and then
// `pixel_bytes` bytes of pixels. A row of pixels takes a multiple of 4 bytes.
std::string bmp(std::uint32_t width, std::uint32_t height, std::uint32_t pixel_bytes) {
  const auto little_endian = [](std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
  };
  return "BM" + little_endian(54 + pixel_bytes, 4) + little_endian(0, 4) + little_endian(54, 4) +
         little_endian(40, 4) + little_endian(width, 4) + little_endian(height, 4) + little_endian(1, 2) +
         little_endian(24, 2) + std::string(24, '\0') /* no compression, and sizes that may be 0 */ +
         std::string(pixel_bytes, '\x5a');
}

std::string big_endian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

// A PNG of `width` × `height` pixels of four 16-bit samples, interlaced in seven passes or not, whose data
// holds at most `rows` rows of each pass. The data is stored without compression.
std::string png(std::uint32_t width, std::uint32_t height, bool interlaced, std::uint32_t rows = ~0U) {
  const auto chunk = [](const std::string& type, const std::string& data) {
    std::uint32_t check = ~0U;
    for (const unsigned char byte : type + data) {
      check ^= byte;
      for (int bit = 0; bit < 8; ++bit) check = check >> 1 ^ (check & 1 ? 0xEDB88320 : 0);
    }
    return big_endian(data.size(), 4) + type + data + big_endian(~check, 4);
  };
  // Where each pass starts, and how far apart its pixels are.
  struct Pass {
    std::uint32_t x, y, dx, dy;
  };
  const std::vector<Pass> passes =
      interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                 : std::vector<Pass>{{0, 0, 1, 1}};
  std::string raw;
  for (const auto& [x, y, dx, dy] : passes) {
    const std::uint32_t across = width > x ? (width - x + dx - 1) / dx : 0;
    const std::uint32_t down = height > y ? (height - y + dy - 1) / dy : 0;
    if (across == 0) continue;
    for (std::uint32_t row = 0; row < std::min(down, rows); ++row)
      raw += '\0' + std::string(8 * across, '\x7f');
  }
  std::uint32_t a = 1, b = 0;  // the stream's own check
  for (const unsigned char byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  std::string stored = "\x78\x01";
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const auto length = static_cast<std::uint16_t>(std::min<size_t>(65535, raw.size() - at));
    const bool last = at + length >= raw.size();
    stored += static_cast<char>(last) +
              std::string{static_cast<char>(length), static_cast<char>(length >> 8),
                          static_cast<char>(~length), static_cast<char>(~length >> 8)} +
              raw.substr(at, length);
  }
  stored += big_endian(b << 16 | a, 4);
  return "\x89PNG\r\n\x1a\n" +
         chunk("IHDR", big_endian(width, 4) + big_endian(height, 4) + "\x10\x06" + std::string(2, '\0') +
                           static_cast<char>(interlaced)) +
         chunk("IDAT", stored) + chunk("IEND", "");
}

// A progressive JPEG of 8 × 8 grey pixels whose one scan, of the first coefficient of its one block, comes
// `scans` times. Its tables: every quantiser 1, and one code of one bit for a difference of 0.
std::string progressive_jpeg(int scans) {
  std::string bytes = "\xFF\xD8";
  bytes += "\xFF\xDB" + big_endian(67, 2) + '\0' + std::string(64, '\1');
  bytes +=
      "\xFF\xC2" + big_endian(11, 2) + '\x08' + big_endian(8, 2) + big_endian(8, 2) + "\x01\x01\x11" + '\0';
  bytes += "\xFF\xC4" + big_endian(20, 2) + '\0' + '\1' + std::string(16, '\0');
  // One component, with the first tables; the first coefficient only; a code 0, and the rest of the byte.
  for (int scan = 0; scan < scans; ++scan)
    bytes += "\xFF\xDA" + big_endian(8, 2) + "\x01\x01" + std::string(4, '\0') + '\x7F';
  return bytes + "\xFF\xD9";
}

// The pixels that a picture claims would not fit into this much memory: it is told as it should be only when
// it is judged by its header. The address sanitizer reserves far more than this for itself.
#if defined(__SANITIZE_ADDRESS__)
const std::string kMemoryLimit;
#else
const std::string kMemoryLimit = "ulimit -v 524288; ";
#endif

// A pipe in its place would never give a picture, nor let the report end.
TEST_F(Command, TellsOfAHeaderPictureThatIsLeftOut) {
  const std::string report = "palko report --db c.db dw_srep_enrtch_summary_dst TYear=2010-11 ";
  ASSERT_EQ(run(report + "--pdf plain.pdf && mkdir pictures"), 0) << output;
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"mkfifo", "", "it is not a regular file"},
      {"touch", "", "it holds no picture"},
      {"echo text >", "", "it holds no picture"},
      {"cp made", bmp(40'000, 1, 0), "it is too large"},
      {"cp made", bmp(64, 8'388'624, 2'048 - 54), "it is too large"},
      {"cp made", bmp(16'385, 1, 49'156), "it is too large"},
      {"cp made", bmp(1, 16'385, 4 * 16'385), "it is too large"},
      {"cp made", bmp(8'000, 8'001, 0), "it is too large"},
      {"cp made", bmp(8'000, 8'000, 0), "it is shorter than its header says"},
      {"cp made", bmp(4, 2, 2 * 12 - 1), "it is shorter than its header says"},
      {"cp made", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10),
       "it holds no picture"},  // cut inside its header
      {"cp made", std::string("GIF89a\1\0\1\0\0\0\0", 13), "it is not a BMP, PNG or JPEG picture"},
      {"cp made", progressive_jpeg(101), "it has more than 100 scans"},
      {"cp made", progressive_jpeg(20'000), "it has more than 100 scans"},
      // Four samples of two bytes a pixel, and an interlaced picture twice: 256 MiB is 16,384 × 1,024 × 16
      // and 16,384 × 2,048 × 8 bytes. At 256 MiB the decoder finds that the data holds no row.
      {"cp made", png(16'384, 1'025, true, 0), "it would take more than 256 MiB to decode"},
      {"cp made", png(16'384, 2'049, false, 0), "it would take more than 256 MiB to decode"},
      {"cp made", png(16'384, 3'906, true, 0), "it would take more than 256 MiB to decode"},
      {"cp made", png(16'384, 1'024, true, 0), "it holds no picture"},
      {"cp made", png(16'384, 2'048, false, 0), "it holds no picture"},
  };
  for (const auto& [make, bytes, why] : cases) {
    SCOPED_TRACE(make + testing::PrintToString(bytes.substr(0, 30)));
    std::ofstream(folder / "made") << bytes;
    ASSERT_EQ(run(std::string("rm -f pictures/*; ") + make + " pictures/palko2010_repheader_wide.BMP"), 0);
    EXPECT_EQ(run(kMemoryLimit + report + "--pdf shown.pdf --pictures pictures"), 0) << output;
    EXPECT_EQ(output, std::string("palko: the picture pictures/palko2010_repheader_wide.BMP is left out: ") +
                          why + "\n");
    EXPECT_EQ(run("for f in plain shown; do pdftotext $f.pdf - | sed 's/[0-9:]* [AP]M//' >$f.txt; done;"
                  "cmp plain.txt shown.txt && test $(pdfimages -list shown.pdf | wc -l) = 2"),
              0)
        << output;
  }
}

// Decoding its pixels first, and only then judging their number, would hold some hundreds of MiB: a limit
// on memory can't show it, as the decoder only fails for want of it, but the largest command's memory does.
TEST_F(Command, JudgesAPictureThatClaimsTooMuchByItsHeaderAlone) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's own memory hides what the command holds";
#endif
  ASSERT_EQ(run("mkdir pictures"), 0) << output;
  std::ofstream(folder / "pictures/palko2010_repheader_wide.BMP") << bmp(8'000, 8'001, 0);
  EXPECT_EQ(run("palko report --db c.db dw_srep_enrtch_summary_dst TYear=2010-11 --pictures pictures"), 0);
  EXPECT_THAT(output, HasSubstr("left out: it is too large"));
  rusage commands{};
  ::getrusage(RUSAGE_CHILDREN, &commands);
  EXPECT_LT(commands.ru_maxrss, 100 * 1024);  // KiB, of the largest command that the test has run
}

// Its height is cut to that of its band, so only its width is compared.
TEST_F(Command, PrintsAHeaderPictureWithinTheLimits) {
  const std::string report = "palko report --db c.db dw_srep_enrtch_summary_dst TYear=2010-11 ";
  ASSERT_EQ(run("mkdir pictures"), 0) << output;
  const std::pair<std::string, const char*> cases[] = {
      {bmp(16'384, 1, 3 * 16'384), "16384"},
      {bmp(1, 16'384, 4 * 16'384), "1"},
      {bmp(5, 3, 3 * 16 - 1), "5"},  // all but the padding at the end of the last row
      {progressive_jpeg(100), "8"},
      {png(3, 5, true), "3"},
      {png(2, 2, false), "2"},
  };
  for (const auto& [bytes, width] : cases) {
    SCOPED_TRACE(width);
    std::ofstream(folder / "pictures/palko2010_repheader_wide.BMP") << bytes;
    EXPECT_EQ(run(kMemoryLimit + report + "--pdf shown.pdf --pictures pictures"), 0) << output;
    EXPECT_EQ(output, "");
    EXPECT_EQ(run("pdfimages -list shown.pdf | tail -n +3 | awk '{print $4}'"), 0);
    EXPECT_EQ(output, std::string(width) + "\n");
  }
}

TEST_F(Command, BuildsTheCardRowsThatPlainSqlCounts) {
  ASSERT_EQ(run("palko call --db c.db --year 2010-11 data_reported_from"), 0) << output;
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
  const std::pair<std::string, std::string> cases[] = {
      {"dw_rep_drc_july2011 TYear=2010-11", card + "2010-11 card makes the report card's rows for 2010-11\n"},
      {"dw_repd_main_2006 TDISTCD=2701", card + "YEAR card makes the report card's rows of a year\n"},
      {"dw_rep_drc_new TYear=2019-20 TDistCd=27 TMgt=1 --export 2 --to none",
       "palko: the report has no rows\n"},
  };
  for (const auto& [words, said] : cases) {
    SCOPED_TRACE(words);
    EXPECT_EQ(run("rm -f none.*; palko report --db c.db " + words + " --pdf none.pdf && test -s none.pdf"),
              0);
    EXPECT_EQ(output, said);
  }
  ASSERT_EQ(run("palko call --db c.db --year 2010-11 data_reported_from"), 0) << output;
  for (const auto& [words, said] : {cases[0], cases[1]}) {
    EXPECT_EQ(run("palko report --db c.db " + words + " --pdf none.pdf"), 0);
    EXPECT_EQ(output, "") << words;
  }
}

TEST_F(Command, ComputesTheSameTablesWhenRunAgain) {
  ASSERT_EQ(run(compute), 0) << output;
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
  EXPECT_EQ(output, "1\n");
}

TEST_F(Command, UndoesAStoppedFunctionAndEndsItsGroup) {
  ASSERT_EQ(run(compute + "card"), 0) << output;
  const std::string before = plain_sql("select * from DRC_05061 order by DistCd");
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
  EXPECT_EQ(output, "f_ts_state_aggr: Error in Inserting Block 270101: refused No\n");
}

TEST_F(Command, ShowsRepeatedMessagesOnceWithTheirNumber) {
  const std::string call = "palko call --db c.db f_sch4net_rteinfo 27 2010-11";
  ASSERT_EQ(run(call), 0) << output;
  const std::string rows(trimmed(plain_sql("select count(*) from DATA4NET_RTE")));
  EXPECT_EQ(run(call), 1);
  EXPECT_THAT(output, testing::MatchesRegex("[^\n]*Error in  UPDATE SMC[^\n]*\\(" + rows + " times\\)\n"));
}

TEST_F(Command, PrintsAndExportsAReport) {
  const std::string report = "palko report --db c.db dw_rep_schwithwater_dst tyear=2010-11 ";
  ASSERT_EQ(run(report + "--text 't_tableno=Table 4' --attribution 'Health & Schools'"), 0) << output;
  run("pdftotext dw_rep_schwithwater_dst.pdf -");
  EXPECT_THAT(output, testing::AllOf(HasSubstr("Table 4"), HasSubstr("Health & Schools")));

  EXPECT_EQ(run(report + "--export 2 --to given && echo asked | " + report + "--export 2"), 0) << output;
  EXPECT_EQ(run("cmp given.CSV asked.CSV"), 0) << output;

  EXPECT_EQ(run("for n in $(seq 19); do " + report +
                "--export $n --to choice$n && test -s choice$n.* || exit; done"),
            0)
      << output;

  EXPECT_EQ(run("cp dw_rep_schwithwater_dst.pdf before; ulimit -f 2; " + report), 1);
  EXPECT_EQ(run("cmp dw_rep_schwithwater_dst.pdf before && " + no_draft), 0) << output;
}

}  // namespace
}  // namespace palko

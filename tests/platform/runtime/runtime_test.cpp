/*
 * Tests the runtime's basics: decimal rounding, reading numbers and dates from text, name
 * patterns, files that are replaced only on commit, and the start of an application. The file
 * tests work in scratch folders and count the directory entries at the end, so that a leftover
 * temporary file is noticed. Two of them hang a local KeptFiles into the shared host() and must
 * take it out again before that object goes, or later code would follow a dangling pointer.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/runtime/application.h"
#include "platform/runtime/host.h"
#include "platform/runtime/kept_files.h"
#include "platform/runtime/names.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"
#include "tests/support/scratch_folder.h"

namespace palko {
namespace {

// 2.675 and 1.005 are stored slightly below the half, yet round up as their decimal spelling says.
// Negative digits round before the point, 1250 to 1300 at -2, and -0.04 gives "0" without a sign.
TEST(Numbers, RoundHalfAwayFromZeroOnTheDecimalValue) {
  const std::tuple<double, int, const char*> cases[] = {
      {2.675, 2, "2.68"}, {-1.75, 1, "-1.8"}, {1.005, 2, "1.01"},     {-0.04, 1, "0"},
      {2.5, 0, "3"},      {1250, -2, "1300"}, {0.1 + 0.2, 20, "0.3"}, {5e9, 2, "5000000000"},
  };
  for (const auto& [number, digits, text] : cases)
    EXPECT_EQ(number_to_string(round_decimal(number, digits)), text);
}

TEST(Values, AreReadOnlyFromTextThatSpellsThem) {
  EXPECT_EQ(parse_number(" +2.5 "), 2.5);
  // "nan" and "inf" are refused although the C library's strtod would read them.
  for (const char* text : {"", "1x", "nan", "inf", "+-1"}) EXPECT_FALSE(parse_number(text)) << text;
  EXPECT_EQ(DateTime::from_iso("2008-02-29 07:05:00").value().iso(), "2008-02-29 07:05:00");
  // 2008 is a leap year and 2009 is not, so 29 February passes above and fails here. Year 0 and
  // slashes are refused as well.
  for (const char* text : {"2009-02-29", "0000-01-01", "2009/01/01"}) EXPECT_FALSE(DateTime::from_iso(text));
}

TEST(Text, IsCountedInCharactersAndSpeltOutFromPatterns) {
  // Position and length count characters, starting from 0. In UTF-8 ß and ç take two bytes each,
  // so counting bytes would return ß alone.
  EXPECT_EQ(characters("aßçd", 1, 2), "ßç");
  EXPECT_EQ(sql_literal("O'Neil"), "'O''Neil'");
  // The leftmost braces vary slowest, and the empty choice in {9,} yields the bare "Cls".
  EXPECT_EQ(listed(expand("C{1..2}_{B,G} Cls{9,}"), "<$>", ""), "<C1_B><C1_G><C2_B><C2_G><Cls9><Cls>");
}

TEST(OutputFile, LeavesTheOldFileWholeUntilItIsCommitted) {
  const ScratchFolder folder;
  const auto content = [&] {
    std::string word;
    std::ifstream(folder / "out") >> word;
    return word;
  };
  std::ofstream(folder / "out") << "old";
  // This temporary is destroyed without a commit: the old word must still be there, and the single
  // directory entry shows that nothing was left beside it.
  OutputFile(folder / "out").write(std::string(100000, 'x'));
  EXPECT_EQ(content(), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  OutputFile file(folder / "out");
  file.write("new");
  file.commit();
  EXPECT_EQ(content(), "new");
}

TEST(LandingPlace, FollowsEveryLinkEvenToAFileNotYetMade) {
  namespace fs = std::filesystem;
  const ScratchFolder folder;
  // The scratch folder's own path may contain a link, which landing_place would resolve too, so
  // the expected places start from the real path.
  const fs::path real = fs::canonical(folder.path());
  fs::create_directory(real / "dir");
  fs::create_directory_symlink("dir", real / "folder link");
  fs::create_symlink("dir/later", real / "dangling");
  // A relative target counts from the folder that holds the link: dir/chain leads to dangling in
  // the parent folder, and from there to dir/later, which doesn't exist.
  fs::create_symlink("../dangling", real / "dir/chain");
  fs::create_symlink(real / "dir/made", real / "absolute");
  // A link to itself never lands anywhere; the expected answer is its own name.
  fs::create_symlink("loop", real / "loop");
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"folder link/x", "dir/x"},
      {"dangling", "dir/later"},
      {"dir/chain", "dir/later"},
      {"folder link/../plain", "plain"},
      {"absolute", "dir/made"},
      {"dir/", "dir"},
      {"loop", "loop"},
  };
  for (const auto& [name, place] : cases) EXPECT_EQ(landing_place(real / name), real / place) << name;
}

// A link made, or a descriptor opened, while the file was being written.
TEST(OutputFile, ReplacesNothingWhenItsNameHasComeToLeadToAKeptFile) {
  const ScratchFolder folder;
  std::ofstream(folder / "census") << "kept";
  KeptFiles kept;
  kept.add(folder / "census", "the census");
  host().kept_files = &kept;
  {
    OutputFile file(folder / "out");
    file.write("new");
    // The name was free when the file was opened and leads to the census only now, so commit() has
    // to look again instead of relying on an earlier check.
    std::filesystem::create_symlink("census", folder / "out");
    EXPECT_THAT([&] { file.commit(); }, testing::ThrowsMessage<std::runtime_error>(
                                            "cannot write " + (folder / "out").string() +
                                            ": it now leads to the census, which is left as it was"));
  }
  host().kept_files = nullptr;
  std::string word;
  std::ifstream(folder / "census") >> word;
  EXPECT_EQ(word, "kept");
  // The two entries are the census and the link; the refused text has left no file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

// A file known by itself is that file under any name, whatever its first name leads to later.
TEST(KeptFiles, KnowAFileByItselfAndTheNamesBesideAnyNameOfIt) {
  namespace fs = std::filesystem;
  const ScratchFolder folder;
  std::ofstream(folder / "c.db") << "census";
  KeptFiles kept;
  // Kept by identity, not by path: the rename below takes the protection along to moved.db, and
  // the new c.db is a different file without any.
  kept.add(*identity_of(folder / "c.db"), "the census");
  kept.add_beside(*identity_of(folder / "c.db"), "-journal", "its journal");
  fs::rename(folder / "c.db", folder / "moved.db");
  std::ofstream(folder / "c.db") << "another";
  fs::create_hard_link(folder / "moved.db", folder / "h.db");
  fs::create_symlink("moved.db", folder / "soft.db");
  // Only this journal exists. The names beside moved.db and soft.db are recognised all the same,
  // because the part before "-journal" leads to the kept file. The suffix must match to its end,
  // and something must stand before it.
  std::ofstream(folder / "h.db-journal") << "journal";
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"moved.db", "the census"},          {"h.db", "the census"},
      {"soft.db", "the census"},           {"c.db", std::nullopt},
      {"moved.db-journal", "its journal"}, {"h.db-journal", "its journal"},
      {"soft.db-journal", "its journal"},  {"c.db-journal", std::nullopt},
      {"-journal", std::nullopt},          {"moved.db-journalx", std::nullopt},
  };
  for (const auto& [name, what] : cases) EXPECT_EQ(kept.find(folder / name), what) << name;
}

TEST(OutputFile, ReplacesNothingWhenItsNameHasComeToLeadToAFileKeptByItself) {
  namespace fs = std::filesystem;
  const ScratchFolder folder;
  std::ofstream(folder / "census") << "kept";
  std::ofstream(folder / "other") << "other";
  fs::create_symlink("other", folder / "out");
  KeptFiles kept;
  kept.add(*identity_of(folder / "census"), "the census");
  host().kept_files = &kept;
  {
    OutputFile file(folder / "out");
    file.write("new");
    // After this rename no file is called "census" any more, so a comparison of paths would miss
    // that the new link leads to the kept file.
    fs::rename(folder / "census", folder / "moved");
    fs::remove(folder / "out");
    fs::create_symlink("moved", folder / "out");
    EXPECT_THAT([&] { file.commit(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                            ": it now leads to the census, which is left as it was")));
  }
  host().kept_files = nullptr;
  // Neither the file the link led to at first nor the one it leads to now may have changed.
  for (const char* name : {"moved", "other"}) {
    std::string word;
    std::ifstream(folder / name) >> word;
    EXPECT_EQ(word, name == std::string("moved") ? "kept" : "other");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 3);
}

TEST(Application, StopsAtTheFirstObjectThatCannotBeCreated) {
  struct ShortOfAreas : Application {
    using Application::Application;
    // Returning null for this one class makes creation fail midway.
    std::unique_ptr<StandardObject> create_object(const char* class_name) override {
      return same_name(class_name, "dynamicdescriptionarea") ? nullptr
                                                             : Application::create_object(class_name);
    }
  } application("app");

  EXPECT_FALSE(application.create());
  EXPECT_EQ(application.appname, "app");
  // message and sqlca are created before the failing object. error comes after it and is not
  // attempted, and destroy() must cope with this half-made state.
  EXPECT_TRUE(application.message && application.sqlca && !application.sqlsa && !application.error);
  EXPECT_TRUE(application.destroy());
  EXPECT_FALSE(application.message || application.sqlca);
}

}  // namespace
}  // namespace palko

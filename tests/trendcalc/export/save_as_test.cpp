/*
 * Saves a report of one column and one row through `f_saveas` and checks the files written and the
 * dialogs asked for. The format comes from `tpos` in the host, while the mode is an argument: 1
 * writes straight to the path and 2 asks the user first. The recording host stands in for the
 * user, keeping the requests and messages and answering with `save_path`.
 */
#include "trendcalc/save_as.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/recording_host.h"
#include "tests/support/scratch_folder.h"

namespace palko {
namespace {

using testing::HasSubstr;

class SaveAs : public testing::Test {
 protected:
  void save(std::optional<int> tpos, std::optional<int> tcase) {
    host().tpos = tpos;
    f_saveas(path.c_str(), &report, tcase);
  }

  RecordingHost user;
  ScratchFolder folder;
  // The path already has an extension, and the save still adds its own, giving "list.csv.CSV".
  std::string path = folder / "list.csv";
  report::Report report =
      report::Report::restore({.definition = {.name = "list", .columns = {{"pupils"}}}, .rows = {{120}}});
};

TEST_F(SaveAs, EachChoiceWritesItsFormatUnderItsExtensionAndOffersItInTheDialog) {
  // The position in this list, from 1, is the value of `tpos`, so the order matters: the
  // seventeenth entry is WK1 without headings, which the dialog test uses.
  const struct {
    const char *extension, *beginning;
    bool headings;
    const char *dialog_extension, *filter;
  } choices[] = {
      {".CSV", "120", false, "CSV", " CSV(*.csv),*.csv"},
      {".CSV", "pupils", true, "CSV", "CSV with  headers(*.csv),*.csv"},
      {".DBF", "\2", false, "DBF", "dBASE 2 (*.DBF),*.DBF"},
      {".DBF", "\3", false, "DBF", "dBASE 3 (*.DBF),*.DBF"},
      {".DIF", "TABLE", true, "DIF", "DIF (*.DIF),*.DIF"},
      {".XLS", "\xD0\xCF", false, "XLS", "Excel (*.XLS),*.XLS"},
      {".XLS", "\xD0\xCF", true, "XLS", "Excel with headers (*.XLS),*.XLS"},
      {".HTM", "<!DOCTYPE", true, "HTM", "HTML Table (*.HTM),*.HTM"},
      {".PSR", "PALKO", true, "PSR", "Orva@S Report (*.PSR),*.PSR"},
      {".SQL", "CREATE", true, "SQL", "SQL (*.SQL),*.SQL"},
      {".XLS", "ID;", false, "SYLK", "SYLK (*.XLS),*.XLS"},
      {".XLS", "ID;", true, "SYLK", "SYLK with headers (*.XLS),*.XLS"},
      {".TXT", "120", false, "TXT", "Text (*.txt),*.txt"},
      {".TXT", "pupils", true, "txt", "Text with headers (*.txt),*.txt"},
      {".WKS", "\2\4\4", false, "WKS", "Excel Work sheet (*.WKS),*.WKS"},
      {".WKS", "\2\4\4", true, "WKS", "Excel Work sheet with headers (*.WKS),*.WKS"},
      {".WK1", "\2\6\4", false, "WK1", "WK1 (*.XLS),*.XLS"},
      {".WK1", "\2\6\4", true, "WK1", "WK1 with headers (*.XLS),*.XLS"},
      {".WMF", "\xD7\xCD", false, "WMF", "Windows metafile (*.WMF),*.WMF"},
  };
  for (int tpos = 0; const auto& choice : choices) {
    SCOPED_TRACE(++tpos);
    save(tpos, 1);
    std::ostringstream file;
    file << std::ifstream(path + choice.extension).rdbuf();
    std::string bytes = file.str();
    // Zero bytes are removed so that binary beginnings can be written as plain C strings, which
    // end at the first zero.
    std::erase(bytes, '\0');
    EXPECT_TRUE(bytes.starts_with(choice.beginning));
    EXPECT_EQ(bytes.find("pupils") != bytes.npos, choice.headings);  // The names in dBASE are upper-case.
    save(tpos, 2);                                                   // and cancelled
    // One request per pass also shows that mode 1 opened no dialog. It has to be an ASSERT,
    // because `back()` on an empty list is undefined.
    ASSERT_EQ(user.save_requests.size(), static_cast<size_t>(tpos));
    EXPECT_THAT(user.save_requests.back(),
                testing::FieldsAre("Save Report As...", choice.dialog_extension, choice.filter));
  }
  EXPECT_TRUE(user.messages.empty());
}

TEST_F(SaveAs, TheDialogChoosesThePathOrCancels) {
  // `save_path` is not set yet, which counts as cancelling.
  save(17, 2);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  user.save_path = folder / "chosen.WK1";
  save(17, 2);
  EXPECT_TRUE(std::filesystem::exists(folder / "chosen.WK1.WK1"));
  EXPECT_THAT(user.save_requests.at(1), testing::FieldsAre("Save Report As...", "WK1", "WK1 (*.XLS),*.XLS"));
}

TEST_F(SaveAs, AChoiceOrModeOutOfRangeDoesNothing) {
  // 0 and 20 lie just outside the 19 choices, and {} is a choice that is not set.
  for (const std::optional<int> tpos : {std::optional(0), {20}, {}}) save(tpos, 1), save(tpos, 2);
  for (const std::optional<int> tcase : {std::optional(0), {3}, {}}) save(1, tcase);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_TRUE(user.messages.empty() && user.save_requests.empty());
}

TEST_F(SaveAs, AFailedSaveIsReportedAndAMissingReportIsARuntimeError) {
  // The folder "missing" does not exist, so the file cannot be created.
  path = folder / "missing/list";
  save(2, 1);
  ASSERT_THAT(user.titles(), testing::ElementsAre("Test: Error in saving report"));
  EXPECT_THAT(user.messages[0].text, HasSubstr("missing/list.CSV"));
  EXPECT_EQ(host().flagerror, 1);

  EXPECT_THAT([] { f_saveas("list", nullptr, 1); },
              testing::Throws<RuntimeError>(testing::Property(&RuntimeError::number, 502)));
}

}  // namespace
}  // namespace palko

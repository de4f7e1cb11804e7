#include <gtest/gtest.h>

#include <fstream>

#include "platform/report/report.h"
#include "platform/report/store/entry.h"
#include "platform/report/store/library.h"
#include "tests/support/scratch_folder.h"

namespace palko::report {
namespace {

Definition sample() {
  return {.name = "towns",
          .columns = {{"town", "t.town", ColumnType::Text, 9}, {"n", "t.n"}},
          .arguments = {{"Year"}},
          .statement = "Select town, n From t Where y = :Year",
          .groups = {{"town"}},
          .detail = {.height = 70, .objects = {{Computed{.expression = "If( IsNull( n ), 1, n )"}, "n"}}}};
}

TEST(Library, KeepsManyDefinitionsAndIsNeverAppendedTwice) {
  std::vector<LibraryEntry> entries;
  for (int i = 0; i < 600; ++i)
    entries.push_back({"r" + std::to_string(i), "Towns", encode_definition(sample())});
  const std::string file = with_library("program", entries);
  EXPECT_TRUE(with_library(file, entries) == file);
  const ScratchFolder folder;
  std::ofstream(folder / "lib") << file;
  const Library library(folder / "lib");
  EXPECT_EQ(library.names().size(), 600U);
  EXPECT_EQ(library.title("R599"), "Towns");
  EXPECT_TRUE(library.read("r7").detail == sample().detail);
}

TEST(Library, AnyDamagedByteIsHarmlessOrAnError) {
  const std::string file = with_library("", {{"towns", "", encode_definition(sample())}});
  const ScratchFolder folder;
  int refused = 0;
  for (size_t at = 0; at < file.size(); at += 2) {
    std::string damaged = file;
    damaged[at] ^= 3;
    std::ofstream(folder / "lib") << damaged;
    try {
      Report::open(folder / "lib", "towns");
    } catch (const Error&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(StoredReport, EvaluatesItsExpressions) {
  Report report(decode_definition("towns", encode_definition(sample())));
  for (const Row& row : {Row{"A", 4}, Row{"A", kNull}, Row{"B", 2}}) report.insert_row(row);
  const std::pair<const char*, Value> cases[] = {{"Sum( n for group 1)", 5},
                                                 {"Sum( n )", 7},
                                                 {"n / 0", kNull},
                                                 {"'p' + page()", "p1"},
                                                 {"Round( -1.75, 1 )", -1.8},
                                                 {"String( -0.001, '0.00' )", "0.00"},
                                                 {"/* n */", kNull},
                                                 {"String( 12345678, '#,##,##0' )", "1,23,45,678"},
                                                 {"Right( 'abc', 2 )", "bc"},
                                                 {"n In (3, 4)", 1}};
  for (const auto& [expression, value] : cases)
    EXPECT_EQ(report.evaluate(expression, {}), value) << expression;
}

}  // namespace
}  // namespace palko::report

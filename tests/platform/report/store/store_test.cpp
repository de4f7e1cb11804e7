/*
 * Checks that report definitions survive being encoded, appended to a program file as a library,
 * and read back. A small sample definition feeds the round trip, the damage test and the
 * expression test. The last test goes further: it turns each definition in the built libraries
 * into one line of text with described() and compares the lines with what a separate Python reader
 * prints for the same file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/report/report.h"
#include "platform/report/store/bytes.h"
#include "platform/report/store/entry.h"
#include "platform/report/store/library.h"
#include "platform/report/store/records.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_folder.h"

namespace palko::report {
namespace {

// The group on town gives "for group 1" something to work on, and the computed object n, which has
// the same name as a column, replaces a null by 1. The expected sums further down depend on both.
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
  // The second call gets a file that already ends in this library and must give back the same
  // bytes, so packing a program again doesn't make it grow.
  const std::string file = with_library("program", entries);
  EXPECT_TRUE(with_library(file, entries) == file);
  const ScratchFolder folder;
  // The temporary stream is closed at the end of this statement, so the bytes are on file before
  // Library opens it.
  std::ofstream(folder / "lib") << file;
  const Library library(folder / "lib");
  EXPECT_EQ(library.names().size(), 600U);
  // The entry was stored as "r599": names are looked up without regard to case.
  EXPECT_EQ(library.title("R599"), "Towns");
  EXPECT_TRUE(library.read("r7").detail == sample().detail);
}

TEST(Library, AnyDamagedByteIsHarmlessOrAnError) {
  const std::string file = with_library("", {{"towns", "", encode_definition(sample())}});
  const ScratchFolder folder;
  int refused = 0;
  // Damages one byte at a time, at every second position, always starting from the intact file.
  // Opening may succeed or throw Error; another exception or a crash fails the test.
  for (size_t at = 0; at < file.size(); at += 2) {
    std::string damaged = file;
    // Flipping the two lowest bits always changes the byte: 'a' (0x61) becomes 'b' (0x62).
    damaged[at] ^= 3;
    std::ofstream(folder / "lib") << damaged;
    try {
      Report::open(folder / "lib", "towns");
    } catch (const Error&) {
      ++refused;
    }
  }
  // Without this the test would also pass if damage were never noticed.
  EXPECT_GT(refused, 0);
}

TEST(StoredReport, EvaluatesItsExpressions) {
  // The definition goes through its stored form first, so the expressions run on what a library
  // would deliver. The name is handed in separately.
  Report report(decode_definition("towns", encode_definition(sample())));
  for (const Row& row : {Row{"A", 4}, Row{"A", kNull}, Row{"B", 2}}) report.insert_row(row);
  // The sums read the computed n, not the column: the null row counts as 1, so group A gives 4 + 1
  // = 5 and the whole report 4 + 1 + 2 = 7. Rounding has to work on the decimal value, because
  // 2.05 - 2 is slightly below 0.05 in binary and must still give 0.1. A negative number that
  // rounds to zero loses its sign, and the digit groups follow the format: three digits at the
  // end, then pairs.
  const std::pair<const char*, Value> cases[] = {{"Sum( n for group 1)", 5},
                                                 {"Sum( n )", 7},
                                                 {"n / 0", kNull},
                                                 {"'p' + page()", "p1"},
                                                 {"Round( -1.75, 1 )", -1.8},
                                                 {"Round( 2.05 - 2, 1 )", 0.1},
                                                 {"Round( 1000000.05 - 1000000, 1 )", 0.1},
                                                 {"String( -0.001, '0.00' )", "0.00"},
                                                 {"/* n */", kNull},
                                                 {"String( 12345678, '#,##,##0' )", "1,23,45,678"},
                                                 {"Right( 'abc', 2 )", "bc"},
                                                 {"n In (3, 4)", 1}};
  for (const auto& [expression, value] : cases)
    EXPECT_EQ(report.evaluate(expression, {}), value) << expression;
}

// The line that the independent reader beside this file prints for a definition.
std::string described(const Definition& definition) {
  const auto joined = [](const auto& items, auto show, const char* between = ",") {
    std::vector<std::string> shown;
    for (const auto& item : items) shown.push_back(show(item));
    return join(shown, between);
  };
  const auto objects = [&](const char* label, const Band& band) {
    // The kind's variant index selects the entry in kKinds, so that table must keep the order of
    // the variant's alternatives.
    return label + (":" + joined(band.objects, [](const Object& object) {
                      return std::to_string(records::object::kKinds[object.kind.index()].code) + object.name;
                    }));
  };
  std::vector<std::string> bands = {
      objects("header", definition.header),      objects("footer", definition.footer),
      objects("detail", definition.detail),      objects("summary", definition.summary),
      objects("graphs", definition.graph_layer), objects("texts", definition.text_layer)};
  std::vector<std::string> groups;
  // Levels count from 1 in the printed line, the vector from 0. The bands of the groups follow the
  // six fixed ones as head1, trail1, head2 and so on.
  for (size_t level = 1; level <= definition.groups.size(); ++level) {
    const Group& group = definition.groups[level - 1];
    const std::string number = std::to_string(level);
    groups.push_back(number + ":" + group.key);
    bands.push_back(objects(("head" + number).c_str(), group.header));
    bands.push_back(objects(("trail" + number).c_str(), group.trailer));
  }
  // Encoded again only to take the 32-bit number that stands right behind the magic bytes.
  const std::string bytes = encode_definition(definition);
  // Fields are parted by "|", and line breaks in the statement are spelt \n, so that a definition
  // stays on one line.
  return join(
      {definition.name, std::to_string(load<std::uint32_t>(bytes, records::kMagic.size())),
       joined(
           definition.columns,
           [](const ResultColumn& column) {
             // A column type needs its entry here, because the result of the search is
             // dereferenced as it is.
             constexpr std::pair<ColumnType, const char*> kTypes[] = {{ColumnType::Text, "text"},
                                                                      {ColumnType::Number, "number"},
                                                                      {ColumnType::DateTime, "date"},
                                                                      {ColumnType::Decimal, "decimal"}};
             const char* type =
                 std::ranges::find(kTypes, column.type, &std::pair<ColumnType, const char*>::first)->second;
             return column.name + ":" + type + ":" + std::to_string(column.width);
           }),
       joined(definition.arguments,
              [](const Argument& argument) {
                return argument.name + (argument.type == ArgumentType::Text     ? ":text"
                                        : argument.type == ArgumentType::Number ? ":number"
                                                                                : ":list");
              }),
       joined(definition.sort,
              [](const SortKey& key) { return key.column + (key.descending ? " desc" : ""); }),
       join(groups, ","), definition.filter, join(bands, " "),
       replace_all(definition.statement, "\n", "\\n")},
      "|");
}

std::string output_of(const std::string& command) {
  // The pointer closes the pipe on the way out. If popen fails it is null, the loop below doesn't
  // start and the output is empty; the command's exit status isn't looked at, so a failing reader
  // shows up as a difference in text.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  for (size_t got; pipe && (got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) {
    output.append(buffer.data(), got);
  }
  return output;
}

// A reader written from docs/definition-format.md alone must read what the packer wrote.
TEST(Library, IsReadByAnIndependentReader) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  size_t definitions = 0;
  for (const char* deliverable : {"cardcalc", "hamletview", "catalogview"}) {
    const std::string file = PALKO_BUILD_DIR "/lib/lib" + std::string(deliverable) + ".so";
    const Library library(file);
    std::string expected;
    // The lines come in the order of names(), and the reader has to print them in that order too.
    for (const std::string& name : library.names()) expected += described(library.read(name)) + "\n";
    definitions += library.names().size();
    const std::string reader = PALKO_SOURCE_DIR "/tests/platform/report/store/read_library.py";
    EXPECT_EQ(output_of("python3 " + reader + " " + file), expected) << deliverable;
  }
  // Guards against libraries that have lost reports, where both readers would agree on too little.
  // The number has to change when a report is added or removed.
  EXPECT_EQ(definitions, 370U);
}

}  // namespace
}  // namespace palko::report

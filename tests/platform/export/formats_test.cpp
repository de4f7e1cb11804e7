// The files are read back by programs that are not ours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/report/export/report_file.h"
#include "platform/report/export/save_rows.h"
#include "platform/runtime/text.h"
#include "tests/support/recording_host.h"
#include "tests/support/scratch_folder.h"

namespace palko::report {
namespace {

using namespace std::string_literals;
using enum FileFormat;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::vector<ResultColumn> kColumns = {
    {.name = "code", .type = ColumnType::Text, .width = 5},
    {.name = "school_name_long", .type = ColumnType::Text, .width = 7},
    {.name = "school_name_ratio"},
    {.name = "opened", .type = ColumnType::DateTime}};
const DateTime kDay{2010, 9, 30};  // day 40451 of the worksheets
const std::vector<Row> kRows = {{"0901", "A \"B\", <i>&;'", -12.5, kDay},
                                {"0902", "=1+1", kNull, kNull},
                                {"0903", kNull, 3000000000, kNull}};

Report report_of(std::vector<Row> rows, std::vector<ResultColumn> columns = kColumns) {
  Definition definition{.name = "schools", .columns = std::move(columns)};
  definition.detail = {.height = 73,
                       .objects = {{Column{.box = {0, 0, 900, 57}, .number = 1}}, {Line{0, 68, 900, 68}}}};
  return Report::restore({.definition = definition, .rows = std::move(rows)});
}

Report named(const Value& name) { return report_of({{"x", name, 1, kNull}}); }

Report numbers(size_t columns, size_t rows) {
  std::vector<ResultColumn> names;
  for (size_t x = 0; x < columns; ++x) names.push_back({.name = "c" + std::to_string(x)});
  std::vector<Row> all;
  for (size_t y = 0; y < rows; ++y) all.emplace_back(columns, Value(y));
  return report_of(std::move(all), names);
}

class Export : public testing::Test {
 protected:
  std::string contents(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(folder / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

  std::string saved(const Report& report, FileFormat format, Headings headings = Headings::With) const {
    save_rows_as(report, folder / "saved", format, headings);
    return contents("saved");
  }

  std::string output_of(const std::string& command) const {
    const std::string line =
        "cd " + folder.path().string() + " && LC_ALL=C.UTF-8 " + command + " >out 2>errors";
    EXPECT_EQ(std::system(line.c_str()), 0) << contents("errors");
    return contents("out");
  }

  // Only the cells that hold a number or a text; a formula would be missing.
  std::vector<Row> cells(const std::string& importer) const {
    const std::string xml =
        output_of("ssconvert -I Gnumeric_" + importer + " -T Gnumeric_XmlIO:sax:0 saved fd://1");
    const std::regex cell(R"re(<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(40|60)"[^>]*>([^<]+)<)re");
    std::vector<Row> rows;
    for (std::sregex_iterator at(xml.begin(), xml.end(), cell), end; at != end; ++at) {
      rows.resize(std::stoul((*at)[1]) + 1, Row(kColumns.size()));
      std::string text = (*at)[4];
      for (const auto& [entity, plain] :
           {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        text = replace_all(text, entity, plain);
      }
      rows.back().at(std::stoul((*at)[2])) = (*at)[3] == "40" ? Value(std::stod(text)) : Value(text);
    }
    return rows;
  }

  ScratchFolder folder;
};

TEST_F(Export, WorksheetsKeepNumbersCodesDatesAndAwkwardTexts) {
  std::vector<Row> expected = kRows;
  expected[0][3] = 40451;
  for (const auto& [format, importer] :
       {std::pair{Excel, "Excel:excel"}, {Sylk, "sylk:sylk"}, {Wks, "lotus:lotus"}, {Wk1, "lotus:lotus"}}) {
    SCOPED_TRACE(static_cast<int>(format));
    saved(report_of(kRows), format, Headings::Without);
    EXPECT_EQ(cells(importer), expected);
    const std::string name = format == Wks || format == Wk1 ? "a\tb\nc" : format == Sylk ? "é\tb" : "é\tb\nc";
    saved(named(name), format);
    EXPECT_EQ(cells(importer), (std::vector<Row>{{"code", "school_name_long", "school_name_ratio", "opened"},
                                                 {"x", name, 1, kNull}}));
  }
  // This reader doesn't know SYLK's escape for a line break.
  EXPECT_THAT(saved(named("a\nb"), Sylk), HasSubstr("K\"a\x1B :b\""));
}

TEST_F(Export, ExcelHoldsLongTextsAndAFullSheet) {
  const std::string name = std::string(4108, 'a') + "😀शाळा" + std::string(5000, 'b');
  saved(report_of({{name, "next", 1, DateTime{2010, 9, 30, 18}}}), Excel, Headings::Without);
  const std::string convert = "ssconvert -I Gnumeric_Excel:excel -T Gnumeric_stf:stf_csv saved fd://1";
  EXPECT_EQ(output_of(convert), name + ",next,1,\"2010/09/30 18:00:00\"\n");

  // Past 7 MB the container needs an index of its allocation table.
  saved(numbers(7, 65535), Excel);
  EXPECT_THAT(output_of(convert), testing::EndsWith("\n65534,65534,65534,65534,65534,65534,65534\n"));
}

TEST_F(Export, Dbase3HasTypedFieldsWithDistinctNames) {
  saved(report_of({kRows[0], {"0902", "=é", 3000000000, kDay}}), Dbase3);
  EXPECT_EQ(cells("xbase:xbase"), (std::vector<Row>{{"CODE", "SCHOOL_NAM", "SCHOOL_N_2", "OPENED"},
                                                    {"0901", kRows[0][1], -12.5, 40451},
                                                    {"0902", "=é", 3000000000, 40451}}));
}

TEST_F(Export, Dbase2IsLaidOutByteForByte) {
  std::string file = saved(report_of({{"0901", "AB", -2.5, kDay}, {kNull, "C", 10, kNull}}), Dbase2);
  file.replace(3, 3, "mdy");
  std::string expected = "\2\2\0mdy\x19\0"s + "CODE\0\0\0\0\0\0\0C\4\0\0\0"s + "SCHOOL_NAM\0C\6\0\0\0"s +
                         "SCHOOL_N_2\0N\4\0\0\1"s + "OPENED\0\0\0\0\0C\x0A\0\0\0"s + "\r";
  expected.resize(521);
  EXPECT_EQ(file, expected + " 0901AB    -2.52010-09-30" + "     C     10.0          " + "\x1A");
}

// This reader guesses each cell's type from its look, so the marks for text are checked in the file.
TEST_F(Export, DifAndHtmlAreReadBackAndMarkTheirTexts) {
  EXPECT_THAT(saved(report_of(kRows), Dif),
              HasSubstr("BOT\r\n1,0\r\n\"0901\"\r\n1,0\r\n\"A \"\"B\"\", <i>&;'\"\r\n0,-12.5\r\nV\r\n"));
  EXPECT_THAT(saved(report_of(kRows), Html), HasSubstr("<td class=\"text\">0901</td>"));
  for (const auto& [format, importer] : {std::pair{Dif, "dif:dif"}, {Html, "html:html"}}) {
    saved(report_of({{"=1+1", "é, <i>&amp;", 1, kNull}}), format, Headings::Without);
    EXPECT_EQ(cells(importer), (std::vector<Row>{{"=1+1", "é, <i>&amp;", 1, kNull}}));
  }
}

TEST_F(Export, DelimitedFilesQuoteWhatTheyMustAndRunNothing) {
  const Report report = report_of({kRows[0], kRows[1], {"-", "a\tb\nc", 1, kNull}});
  EXPECT_EQ(saved(report, Csv),
            "code,school_name_long,school_name_ratio,opened\r\n"
            "\"0901\",\"A \"\"B\"\", <i>&;'\",-12.5,2010-09-30\r\n\"0902\",'=1+1,,\r\n-,\"a\tb\nc\",1,\r\n");
  EXPECT_EQ(saved(report, FileFormat::Text, Headings::Without),
            "0901\t\"A \"\"B\"\", <i>&;'\"\t-12.5\t2010-09-30\r\n0902\t'=1+1\t\t\r\n-\t\"a\tb\nc\"\t1\t\r\n");
}

TEST_F(Export, SqlStatementsRebuildTheRows) {
  saved(report_of({kRows[0], kRows[2], {"');--", "a\r\nb", 1, kNull}}), Sql);
  EXPECT_EQ(
      output_of("sqlite3 -quote :memory: '.read saved' 'select * from schools'"),
      "'0901','A \"B\", <i>&;''',-12.5,'2010-09-30'\n'0903',NULL,3000000000,NULL\n''');--','a\r\nb',1,NULL\n");
}

TEST_F(Export, TheMetafileDrawsTheRowsOfEveryPage) {
  saved(numbers(1, 1000), Metafile);
  const std::string drawing = output_of("wmf2svg --inline saved");
  for (int row = 0; row < 1000; ++row) ASSERT_THAT(drawing, HasSubstr(">" + std::to_string(row) + "</text>"));
}

TEST_F(Export, TheReportFileGivesTheReportBackAndRefusesDamage) {
  Snapshot outer = report_of(kRows).snapshot();
  outer.nested = {outer};
  outer.definition.name = "outer";
  outer.definition.summary = {.height = 500, .objects = {{Nested{{0, 0, 900, 400}, "schools"}}}};
  outer.definition.arguments = {{"TYear"}, {"TMgt", ArgumentType::NumberList}};
  outer.arguments = {Value("2010-11"), NumberList{1, 2}};
  const std::string file = saved(Report::restore(outer), ReportFile);

  const Snapshot read = read_report_file(folder / "saved").snapshot();
  EXPECT_TRUE(read.definition == outer.definition);
  EXPECT_EQ(read.arguments, outer.arguments);
  EXPECT_EQ(read.rows, kRows);
  EXPECT_EQ(read.nested.at(0).rows, kRows);

  for (size_t size = file.size(); size > 7;) {
    std::filesystem::resize_file(folder / "saved", size -= 7);
    EXPECT_THROW(read_report_file(folder / "saved"), Error);
  }
}

TEST_F(Export, WhatAFormatCannotHoldFailsAndLeavesTheOldFile) {
  const struct {
    FileFormat format;
    Report report;
    const char* reason;
  } cases[] = {
      {Dbase2, numbers(33, 1), "A dBASE II file holds at most 32 fields, and this report needs 33"},
      {Dbase3, numbers(129, 1), "128 fields"},
      {Dbase3, named(std::string(255, 'a')), "254 characters in the field SCHOOL_NAM"},
      {Dbase3, report_of({{"x", "y", 1e20, kNull}}), "19 characters"},
      {Excel, numbers(257, 1), "256 columns"},
      {Excel, numbers(1, 65536), "65536 rows"},
      {Excel, report_of({{"x", "y", 1, DateTime{1899, 1, 1}}}), "no date before 1900-03-01"},
      {Wks, numbers(1, 2048), "2048 rows"},
      {Wk1, numbers(1, 8192), "8192 rows"},
      {Wk1, named("é"), "only ASCII"},
      {Sylk, named("शाळा"), "only Latin-1"},
      {Dif, named("a\nb"), "U+000A"},
      {Html, named("a\xC3"), "not valid UTF-8"},
  };
  std::ofstream(folder / "saved") << "old";
  for (const auto& test : cases) {
    EXPECT_THAT([&] { saved(test.report, test.format); }, ThrowsMessage<Error>(HasSubstr(test.reason)));
  }
  EXPECT_EQ(contents("saved"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace palko::report

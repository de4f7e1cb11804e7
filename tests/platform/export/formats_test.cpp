// The files are read back by programs that are not ours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/report/export/packed.h"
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

// The two long names share their first ten characters, which makes them clash in formats with
// short field names. The last two columns declare no width, so a format that needs one has to work
// it out from the values.
const std::vector<ResultColumn> kColumns = {
    {.name = "code", .type = ColumnType::Text, .width = 5},
    {.name = "school_name_long", .type = ColumnType::Text, .width = 7},
    {.name = "school_name_ratio"},
    {.name = "opened", .type = ColumnType::DateTime}};
const DateTime kDay{2010, 9, 30};  // day 40451 of the worksheets
// Holds what formats tend to spoil: leading zeros, quotes and markup, a text that looks like a
// formula, nulls, and a number past 32 bits.
const std::vector<Row> kRows = {{"0901", "A \"B\", <i>&;'", -12.5, kDay},
                                {"0902", "=1+1", kNull, kNull},
                                {"0903", kNull, 3000000000, kNull}};

// Restores a report from ready rows, without a database. The detail band has one column and one
// line, which gives the metafile something to draw; the formats made of rows take their columns
// from the definition.
Report report_of(std::vector<Row> rows, std::vector<ResultColumn> columns = kColumns) {
  Definition definition{.name = "schools", .columns = std::move(columns)};
  definition.detail = {.height = 73,
                       .objects = {{Column{.box = {0, 0, 900, 57}, .number = 1}}, {Line{0, 68, 900, 68}}}};
  return Report::restore({.definition = definition, .rows = std::move(rows)});
}

// One row whose second column holds the value under test.
Report named(const Value& name) { return report_of({{"x", name, 1, kNull}}); }

// Every cell holds the number of its row, counted from 0, so the last of n rows shows n - 1.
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

  // Writes to the same name each time, so a later call replaces the file, and the importers read
  // whatever was saved last.
  std::string saved(const Report& report, FileFormat format, Headings headings = Headings::With) const {
    save_rows_as(report, folder / "saved", format, headings);
    return contents("saved");
  }

  // Runs a program inside the scratch folder and returns what it printed. An exit status other
  // than 0 fails the test and shows the program's error output. The fixed locale keeps texts in
  // UTF-8.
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
    // The groups are row, column, type and text, where type 40 is read as a number and 60 as a
    // text.
    const std::regex cell(R"re(<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(40|60)"[^>]*>([^<]+)<)re");
    std::vector<Row> rows;
    for (std::sregex_iterator at(xml.begin(), xml.end(), cell), end; at != end; ++at) {
      // Relies on the cells arriving row by row: the row just reached must be the last one, since
      // back() is filled below and a lower row number would cut rows off. Cells that never appear
      // stay null.
      rows.resize(std::stoul((*at)[1]) + 1, Row(kColumns.size()));
      std::string text = (*at)[4];
      // The ampersand comes last. Replaced first, it would turn &amp;lt; into &lt; and then into
      // <, though the text was &lt;.
      for (const auto& [entity, plain] :
           {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        text = replace_all(text, entity, plain);
      }
      // A column beyond the four known ones throws instead of being dropped.
      rows.back().at(std::stoul((*at)[2])) = (*at)[3] == "40" ? Value(std::stod(text)) : Value(text);
    }
    return rows;
  }

  ScratchFolder folder;
};

TEST_F(Export, WorksheetsKeepNumbersCodesDatesAndAwkwardTexts) {
  std::vector<Row> expected = kRows;
  // The worksheet stores the date as a day number, and the importer's output gives it as that
  // number.
  expected[0][3] = 40451;
  for (const auto& [format, importer] :
       {std::pair{Excel, "Excel:excel"}, {Sylk, "sylk:sylk"}, {Wks, "lotus:lotus"}, {Wk1, "lotus:lotus"}}) {
    SCOPED_TRACE(static_cast<int>(format));
    saved(report_of(kRows), format, Headings::Without);
    EXPECT_EQ(cells(importer), expected);
    // Each format gets the most awkward text that both it and its reader can carry: the Lotus
    // formats hold only ASCII, and SYLK's line break is checked in the file instead.
    const std::string name = format == Wks || format == Wk1 ? "a\tb\nc" : format == Sylk ? "é\tb" : "é\tb\nc";
    saved(named(name), format);
    EXPECT_EQ(cells(importer), (std::vector<Row>{{"code", "school_name_long", "school_name_ratio", "opened"},
                                                 {"x", name, 1, kNull}}));
  }
  // This reader doesn't know SYLK's escape for a line break.
  EXPECT_THAT(saved(named("a\nb"), Sylk), HasSubstr("K\"a\x1B :b\""));
}

TEST_F(Export, ExcelHoldsLongTextsAndAFullSheet) {
  // A BIFF8 record holds at most 8224 bytes. At two bytes a character the 4108 letters alone take
  // 8216, so the text has to continue in further records, and the emoji, itself a pair of 16-bit
  // units, lies close to where the first one fills up.
  const std::string name = std::string(4108, 'a') + "😀शाळा" + std::string(5000, 'b');
  saved(report_of({{name, "next", 1, DateTime{2010, 9, 30, 18}}}), Excel, Headings::Without);
  const std::string convert = "ssconvert -I Gnumeric_Excel:excel -T Gnumeric_stf:stf_csv saved fd://1";
  EXPECT_EQ(output_of(convert), name + ",next,1,\"2010/09/30 18:00:00\"\n");

  // Past 7 MB the container needs an index of its allocation table.
  saved(numbers(7, 65535), Excel);
  // The heading and 65535 rows fill all 65536 rows of a sheet. The last row printed shows that
  // neither the rows nor the chain of sectors was cut short.
  EXPECT_THAT(output_of(convert), testing::EndsWith("\n65534,65534,65534,65534,65534,65534,65534\n"));
}

// Names are put in capitals and cut to ten characters. The second school_name would become
// SCHOOL_NAM again, so it is shortened further to end in _2.
TEST_F(Export, Dbase3HasTypedFieldsWithDistinctNames) {
  saved(report_of({kRows[0], {"0902", "=é", 3000000000, kDay}}), Dbase3);
  EXPECT_EQ(cells("xbase:xbase"), (std::vector<Row>{{"CODE", "SCHOOL_NAM", "SCHOOL_N_2", "OPENED"},
                                                    {"0901", kRows[0][1], -12.5, 40451},
                                                    {"0902", "=é", 3000000000, 40451}}));
}

TEST_F(Export, Dbase2IsLaidOutByteForByte) {
  // The three bytes at 3 hold the date of saving, which changes from day to day, so they are
  // overwritten before the comparison.
  std::string file = saved(report_of({{"0901", "AB", -2.5, kDay}, {kNull, "C", 10, kNull}}), Dbase2);
  file.replace(3, 3, "mdy");
  // After the version come 2 records, the date, and the record length 0x19: 25 bytes, which is 1 +
  // 4 + 6 + 4 + 10. Each field takes 16 bytes: 11 for the name, then type, width, two zeros and
  // decimals. The date is a text field of ten characters.
  std::string expected = "\2\2\0mdy\x19\0"s + "CODE\0\0\0\0\0\0\0C\4\0\0\0"s + "SCHOOL_NAM\0C\6\0\0\0"s +
                         "SCHOOL_N_2\0N\4\0\0\1"s + "OPENED\0\0\0\0\0C\x0A\0\0\0"s + "\r";
  // The header has a fixed size whatever the number of fields: 8 + 32 * 16 + 1 = 521, filled up
  // with zeros.
  expected.resize(521);
  // A record opens with a space, the mark of one that isn't deleted. Nulls become blanks of the
  // field's width, and 10 is written 10.0 because -2.5 needs one decimal.
  EXPECT_EQ(file, expected + " 0901AB    -2.52010-09-30" + "     C     10.0          " + "\x1A");
}

// This reader guesses each cell's type from its look, so the marks for text are checked in the file.
TEST_F(Export, DifAndHtmlAreReadBackAndMarkTheirTexts) {
  EXPECT_THAT(saved(report_of(kRows), Dif),
              HasSubstr("BOT\r\n1,0\r\n\"0901\"\r\n1,0\r\n\"A \"\"B\"\", <i>&;'\"\r\n0,-12.5\r\nV\r\n"));
  EXPECT_THAT(saved(report_of(kRows), Html), HasSubstr("<td class=\"text\">0901</td>"));
  for (const auto& [format, importer] : {std::pair{Dif, "dif:dif"}, {Html, "html:html"}}) {
    // The second text already contains an entity. It must come back as written, so the ampersand
    // itself has to be escaped in HTML.
    saved(report_of({{"=1+1", "é, <i>&amp;", 1, kNull}}), format, Headings::Without);
    EXPECT_EQ(cells(importer), (std::vector<Row>{{"=1+1", "é, <i>&amp;", 1, kNull}}));
  }
}

TEST_F(Export, DelimitedFilesQuoteWhatTheyMustAndRunNothing) {
  // A text beginning with = gets an apostrophe in front, so that a spreadsheet doesn't compute it,
  // while a lone minus stays as it is. The CSV form also quotes 0901, which the tabbed form
  // doesn't.
  const Report report = report_of({kRows[0], kRows[1], {"-", "a\tb\nc", 1, kNull}});
  EXPECT_EQ(saved(report, Csv),
            "code,school_name_long,school_name_ratio,opened\r\n"
            "\"0901\",\"A \"\"B\"\", <i>&;'\",-12.5,2010-09-30\r\n\"0902\",'=1+1,,\r\n-,\"a\tb\nc\",1,\r\n");
  EXPECT_EQ(saved(report, FileFormat::Text, Headings::Without),
            "0901\t\"A \"\"B\"\", <i>&;'\"\t-12.5\t2010-09-30\r\n0902\t'=1+1\t\t\r\n-\t\"a\tb\nc\"\t1\t\r\n");
}

TEST_F(Export, SqlStatementsRebuildTheRows) {
  // The third code would close the string and the statement if its apostrophe weren't doubled.
  saved(report_of({kRows[0], kRows[2], {"');--", "a\r\nb", 1, kNull}}), Sql);
  // The sqlite3 program runs the script in an empty database and prints the rows as SQL literals,
  // which tells NULL, numbers and texts apart.
  EXPECT_EQ(
      output_of("sqlite3 -quote :memory: '.read saved' 'select * from schools'"),
      "'0901','A \"B\", <i>&;''',-12.5,'2010-09-30'\n'0903',NULL,3000000000,NULL\n''');--','a\r\nb',1,NULL\n");
}

TEST_F(Export, TheMetafileDrawsTheRowsOfEveryPage) {
  saved(numbers(1, 1000), Metafile);
  const std::string drawing = output_of("wmf2svg --inline saved");
  // The > in front makes the whole text match; otherwise row 5 would be found inside 15.
  for (int row = 0; row < 1000; ++row) ASSERT_THAT(drawing, HasSubstr(">" + std::to_string(row) + "</text>"));
}

TEST_F(Export, TheReportFileGivesTheReportBackAndRefusesDamage) {
  Snapshot outer = report_of(kRows).snapshot();
  // The copy is taken before the name changes, so the nested report is still called schools, the
  // name that the Nested object below refers to.
  outer.nested = {outer};
  outer.definition.name = "outer";
  outer.definition.summary = {.height = 500, .objects = {{Nested{{0, 0, 900, 400}, "schools"}}}};
  // The values on the next line stand in the same order as these declarations: a text for TYear
  // and a list for TMgt.
  outer.definition.arguments = {{"TYear"}, {"TMgt", ArgumentType::NumberList}};
  outer.arguments = {Value("2010-11"), NumberList{1, 2}};
  const std::string file = saved(Report::restore(outer), ReportFile);

  const Snapshot read = read_report_file(folder / "saved").snapshot();
  EXPECT_TRUE(read.definition == outer.definition);
  EXPECT_EQ(read.arguments, outer.arguments);
  EXPECT_EQ(read.rows, kRows);
  EXPECT_EQ(read.nested.at(0).rows, kRows);

  // Shortens the file by 7 bytes at a time until at most 7 are left, so the cuts fall at many
  // different places, and each shortened file must be refused.
  for (size_t size = file.size(); size > 7;) {
    std::filesystem::resize_file(folder / "saved", size -= 7);
    EXPECT_THROW(read_report_file(folder / "saved"), Error);
  }
}

// Two rows whose files are worked out by hand: with the headings 3 lines of 4 columns, 7 texts of which 6
// differ, and 10 cells that are not null.
const std::vector<Row> kTwoRows = {{"0901", "0901", -12.5, kDay}, {"0903", kNull, 3000000000, kNull}};

// Little-endian. The casts keep bytes from 0x80 up from turning negative, and at() throws past the
// end instead of reading on.
unsigned u16(const std::string& bytes, size_t at) {
  return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
}
unsigned u32(const std::string& bytes, size_t at) { return u16(bytes, at) | u16(bytes, at + 2) << 16; }

// The records of a binary worksheet, u16 type | u16 length | body, from `at` to the end or to the zeros that
// fill it up.
std::vector<std::pair<unsigned, std::string>> worksheet_records(const std::string& bytes, size_t at = 0) {
  std::vector<std::pair<unsigned, std::string>> records;
  // Both words must be zero to end the list: the first record of a Lotus file has type 0 too, but
  // a length of 2.
  while (at < bytes.size() && (u16(bytes, at) != 0 || u16(bytes, at + 2) != 0)) {
    records.emplace_back(u16(bytes, at), bytes.substr(at + 4, u16(bytes, at + 2)));
    at += 4 + u16(bytes, at + 2);
  }
  // Goes past the end if the last record claims more bytes than the file has.
  EXPECT_LE(at, bytes.size());
  return records;
}

TEST_F(Export, TextFormatsCountTheirRowsAndColumnsWhereTheyDeclareThem) {
  const Report report = report_of(kTwoRows);
  EXPECT_THAT(
      saved(report, Dif),
      testing::StartsWith("TABLE\r\n0,1\r\n\"schools\"\r\nVECTORS\r\n0,4\r\n\"\"\r\nTUPLES\r\n0,3\r\n\"\"\r\n"
                          "DATA\r\n0,0\r\n\"\"\r\n-1,0\r\nBOT\r\n1,0\r\n\"code\"\r\n"));
  // Null cells get no record: the last row has only X1 and X3. The F record gives the date cell
  // format 1, counted from 0 among the P records, and the cell itself holds the day number.
  EXPECT_EQ(saved(report, Sylk),
            "ID;PPalko\r\nP;PGeneral\r\nP;Pyyyy-mm-dd\r\nP;Pyyyy-mm-dd hh:mm:ss\r\nB;Y3;X4\r\n"
            "C;Y1;X1;K\"code\"\r\nC;Y1;X2;K\"school_name_long\"\r\nC;Y1;X3;K\"school_name_ratio\"\r\n"
            "C;Y1;X4;K\"opened\"\r\nC;Y2;X1;K\"0901\"\r\nC;Y2;X2;K\"0901\"\r\nC;Y2;X3;K-12.5\r\n"
            "F;P1;Y2;X4\r\nC;Y2;X4;K40451\r\nC;Y3;X1;K\"0903\"\r\nC;Y3;X3;K3000000000\r\nE\r\n");
  // A text column is as wide as declared, less the 1 that the database adds, or as its longest value.
  EXPECT_THAT(saved(report, Sql), testing::StartsWith("CREATE TABLE \"schools\" (\n  \"code\" VARCHAR(4),\n"
                                                      "  \"school_name_long\" VARCHAR(6),\n"
                                                      "  \"school_name_ratio\" NUMERIC,\n"
                                                      "  \"opened\" TIMESTAMP\n);\nINSERT INTO \"schools\""));
  const std::string html = saved(report, Html);
  EXPECT_THAT(html, HasSubstr("<title>schools</title>"));
  const auto count = [&](const std::string& mark) {
    size_t found = 0;
    for (size_t at = html.find(mark); at != html.npos; at = html.find(mark, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("<tr>"), 3U);
  EXPECT_EQ(count("<th>"), 4U);
  // Without the closing >, so that cells with a class count too. Nulls are included: 2 rows of 4
  // columns.
  EXPECT_EQ(count("<td"), 8U);
}

TEST_F(Export, LotusWorksheetsDeclareTheirVersionAndRange) {
  for (const auto& [format, version] : {std::pair{Wks, 0x0404U}, {Wk1, 0x0406U}}) {
    SCOPED_TRACE(static_cast<int>(format));
    const auto records = worksheet_records(saved(report_of(kTwoRows), format));
    ASSERT_EQ(records.size(), 13U);  // BOF, RANGE, 10 cells, EOF
    EXPECT_EQ(records[0], std::pair(0x00U, packed<2>(version)));
    EXPECT_EQ(records[1],
              std::pair(0x06U, packed<2>(0, 0, 3, 2)));  // first column and row, last column and row
    // A label is a format byte, the column, the row in two bytes, an apostrophe that aligns the
    // text to the left, and the text with a zero at its end.
    EXPECT_EQ(records[2], std::pair(0x0FU, "\xFF\0\0\0\0'code\0"s));
    // Records 2 to 5 are the headings, and 6 and 7 the two texts of the first row.
    EXPECT_EQ(records[8].first, 0x0EU);  // -12.5, a number
    // The format byte, then column 2 and row 1, both counted from 0; the heading is row 0.
    EXPECT_EQ(records[8].second.substr(0, 5), packed<1>(0xFF) + packed<2>(2, 1));
    EXPECT_EQ(records[12], std::pair(0x01U, ""s));
  }
}

TEST_F(Export, Dbase3HeaderCountsRecordsAndSizesTheFields) {
  std::string file = saved(report_of(kTwoRows), Dbase3);
  // Hides the date of saving, which differs from day to day.
  file.replace(1, 3, "ymd");
  // Builds a field's 32 bytes: the name filled with zeros to 11, the type, four zeros, the width,
  // the decimals, and the rest filled up.
  const auto field = [](std::string name, char type, char width, char decimals) {
    name.resize(11);
    return padded(name + type + std::string(4, '\0') + width + decimals, 32);
  };
  // 2 records; a header of 32 bytes for the table, 32 for each field and 1 for its end; records of 1 + 4 + 6
  // + 12 + 8 bytes; the Windows code page 1252.
  const std::string header = "\3ymd"s + packed<4>(2) + packed<2>(161, 31) + std::string(17, '\0') +
                             "\3\0\0"s + field("CODE", 'C', 4, 0) + field("SCHOOL_NAM", 'C', 6, 0) +
                             field("SCHOOL_N_2", 'N', 12, 1) + field("OPENED", 'D', 8, 0) + "\r";
  // The number field is 12 wide because -12.5 asks for one decimal, which makes the longest value
  // 3000000000.0. Nulls are blanks of the full width.
  EXPECT_EQ(file, header + " 0901" + "0901  " + "       -12.5" + "20100930" + " 0903" + "      " +
                      "3000000000.0" + "        " + "\x1A");
}

TEST_F(Export, ExcelDeclaresItsStreamSheetTextsAndDimensions) {
  const std::string file = saved(report_of(kTwoRows), Excel);
  constexpr unsigned kEndOfChain = 0xFFFFFFFE;
  ASSERT_EQ(file.substr(0, 8), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  // Version 3.62, little-endian, sectors of 512 bytes and small ones of 64, for streams under 4096 bytes.
  EXPECT_EQ(file.substr(0x18, 10), packed<2>(0x3E, 3, 0xFFFE, 9, 6));
  EXPECT_EQ(u32(file, 0x2C), 1U);  // sectors of the allocation table
  EXPECT_EQ(u32(file, 0x38), 4096U);
  // There is no table for small streams and no extra index of the allocation table, so the
  // workbook's stream has to lie in ordinary sectors.
  EXPECT_EQ(file.substr(0x3C, 16), packed<4>(kEndOfChain, 0, kEndOfChain, 0));
  // Sector n begins at 512 * (1 + n), because the file's header takes up the first 512 bytes.
  const size_t table = 512 * (1 + u32(file, 0x4C));
  // The second place in the header's list of allocation sectors is free, in keeping with the count
  // of 1 above.
  EXPECT_EQ(u32(file, 0x50), 0xFFFFFFFFU);

  const size_t directory = 512 * (1 + u32(file, 0x30));
  const auto entry = [&](size_t number) { return file.substr(directory + 128 * number, 128); };
  EXPECT_EQ(entry(0).substr(0, 22), "R\0o\0o\0t\0 \0E\0n\0t\0r\0y\0\0\0"s);
  // The name's length in bytes, as UTF-16 with its closing zero: 10 letters and a zero make 22,
  // and the 8 of Workbook make 18.
  EXPECT_EQ(u16(entry(0), 0x40), 22U);
  // Type 5 is the root storage; the 2 below is a stream.
  EXPECT_EQ(entry(0)[0x42], 5);
  const std::string workbook = entry(1);
  EXPECT_EQ(workbook.substr(0, 18), "W\0o\0r\0k\0b\0o\0o\0k\0\0\0"s);
  EXPECT_EQ(u16(workbook, 0x40), 18U);
  EXPECT_EQ(workbook[0x42], 2);
  EXPECT_EQ(u32(entry(0), 0x4C), 1U);  // the root's child
  std::string stream;
  // Follows the chain: the allocation table holds, for each sector, the number of the next.
  for (unsigned sector = u32(workbook, 0x74); sector != kEndOfChain; sector = u32(file, table + 4 * sector)) {
    // Stops a chain that runs in a circle.
    ASSERT_LT(stream.size(), file.size());
    stream += file.substr(512 * (1 + sector), 512);
  }
  // The declared size covers whole sectors; the zeros that fill the last one end the list of
  // records.
  ASSERT_EQ(stream.size(), u32(workbook, 0x78));

  const auto records = worksheet_records(stream);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().first, 0x809U);
  EXPECT_EQ(records.front().second.substr(0, 4), packed<2>(0x600, 0x05));  // BIFF8, the workbook's globals
  size_t cells = 0, sheets = 0;
  for (const auto& [type, body] : records) {
    if (type == 0x85) {  // where the sheet's BOF stands in the stream
      ++sheets;
      // The first four bytes of the body are an offset into the stream, where a BOF of 16 bytes
      // for a worksheet must begin.
      EXPECT_EQ(stream.substr(u32(body, 0), 8), packed<2>(0x809, 16, 0x600, 0x10));
    }
    if (type == 0xFC) {  // the texts in cells, and the distinct ones
      EXPECT_EQ(body.substr(0, 8), packed<4>(7, 6));
    }
    if (type == 0x200) {  // the rows and the columns, each to one past the last
      EXPECT_EQ(body, packed<4>(0, 3) + packed<2>(0, 4, 0));
    }
    // Number cells and text cells. Nulls have none of either, hence 10 and not 12.
    if (type == 0x203 || type == 0xFD) ++cells;
  }
  EXPECT_EQ(sheets, 1U);
  EXPECT_EQ(cells, 10U);
  EXPECT_EQ(records.back(), std::pair(0x0AU, ""s));
}

TEST_F(Export, TheMetafileHeadersSizeTheDrawingAndItsRecords) {
  // A page of A4 upright is 2,382 by 3,368 at 4 units a point, and pages stand nine to a column.
  for (const auto& [report, columns, pages_down] :
       {std::tuple{report_of(kTwoRows), 1, 1}, {numbers(1, 1000), 2, 9}}) {
    const std::string file = saved(report, Metafile);
    const unsigned width = 2382 * columns, height = 3368 * pages_down;
    // The placeable header: its key, a zero handle, the bounds, and 288 units an inch, which is 4
    // for each of 72 points.
    EXPECT_EQ(file.substr(0, 20),
              packed<4>(0x9AC6CDD7) + packed<2>(0, 0, 0, width, height, 288) + packed<4>(0));
    unsigned checksum = 0;
    // The checksum is the exclusive or of the ten words before it.
    for (size_t at = 0; at < 20; at += 2) checksum ^= u16(file, at);
    EXPECT_EQ(u16(file, 20), checksum);
    // In memory, a header of 9 words, version 3.0, and no parameters.
    EXPECT_EQ(file.substr(22, 6), packed<2>(1, 9, 0x300));
    // Counted without the 22 bytes of the placeable header, which isn't part of the metafile
    // proper.
    EXPECT_EQ(u32(file, 28) * 2, file.size() - 22);  // in words
    EXPECT_EQ(u16(file, 38), 0U);

    // Each object takes the lowest free slot, so the slots in use say how many the header must allow for.
    std::vector<bool> slots;
    unsigned longest = 0;
    size_t at = 40, records = 0;
    while (at + 6 <= file.size()) {
      const unsigned words = u32(file, at), function = u16(file, at + 4);
      // Size and function alone take 3 words. A smaller size would be damage, and 0 would keep the
      // loop from moving on.
      ASSERT_GE(words, 3U);
      longest = std::max(longest, words);
      ++records;
      const size_t parameter = at + 6;
      if (function == 0x20C) {  // the window's extent, down before across
        EXPECT_EQ(file.substr(parameter, 4), packed<2>(height, width));
      } else if (function == 0x2FA || function == 0x2FB || function == 0x2FC) {  // a pen, font or brush
        const auto free = std::ranges::find(slots, false);
        // Takes the first free slot again, or adds one when all are in use.
        free == slots.end() ? slots.push_back(true) : void(*free = true);
      } else if (function == 0x12D) {
        // Only an object that exists may be selected; a slot that was never filled throws.
        EXPECT_TRUE(slots.at(u16(file, parameter)));
      } else if (function == 0x1F0) {
        // Deleting frees the slot for the next object, so the vector's length stays at the most
        // objects alive at once.
        slots.at(u16(file, parameter)) = false;
      }
      at += 2 * words;
      if (function == 0) break;
    }
    // Nothing may follow the closing record, which is the only one with function 0.
    EXPECT_EQ(at, file.size());
    EXPECT_EQ(file.substr(at - 6), packed<4>(3) + packed<2>(0));
    EXPECT_GE(records, 10U);
    EXPECT_GE(u16(file, 32), slots.size());
    EXPECT_EQ(u32(file, 34), longest);
  }
}

TEST_F(Export, WhatAFormatCannotHoldFailsAndLeavesTheOldFile) {
  // The counts go past a limit, mostly by one: 33 fields for 32, 257 columns for 256. The heading
  // takes a row as well, so 65536 rows of values are one too many for Excel. Written out, 1e20 has
  // 21 digits, more than the 19 characters allowed.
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
  // Stands for a file the user already has. Every failed attempt below aims at this same name.
  std::ofstream(folder / "saved") << "old";
  for (const auto& test : cases) {
    EXPECT_THAT([&] { saved(test.report, test.format); }, ThrowsMessage<Error>(HasSubstr(test.reason)));
  }
  EXPECT_EQ(contents("saved"), "old");
  // Only the old file is left in the folder, so a failed attempt has cleared away whatever it had
  // begun.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace palko::report

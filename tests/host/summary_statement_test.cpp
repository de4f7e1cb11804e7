// The statement that docs/census.md gives for the per-school summary, run by the page's own lines through
// `sqlite3`. On a census of `palko sample` it writes what the sample writes, but for the classes 9 to 12,
// which no census table holds; on a school of a few rows it follows the page's rules for what the sample
// never makes.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/host/command.h"
#include "tests/support/census.h"

namespace palko {
namespace {

const char* const kPageYear = "2010-11";

// The page's section on the summary, from its heading to the next.
std::string summary_section() {
  const std::string page = text_of(PALKO_SOURCE_DIR "/docs/census.md");
  const std::string heading = "\n## The per-school summary\n";
  const size_t start = page.find(heading);
  if (start == std::string::npos) throw std::runtime_error("docs/census.md has no section on the summary");
  return page.substr(start, page.find("\n## ", start + heading.size()) - start);
}

// What stands between `open` and the next `close`, of which the section must have exactly one.
std::string only_block(const std::string& section, const std::string& open, const std::string& close) {
  const size_t start = section.find(open);
  if (start == std::string::npos || section.find(open, start + 1) != std::string::npos)
    throw std::runtime_error("the section on the summary needs exactly one block that opens with " + open);
  const size_t end = section.find(close, start + open.size());
  if (end == std::string::npos)
    throw std::runtime_error("the block that opens with " + open + " never closes");
  return section.substr(start + open.size(), end - start - open.size());
}

// Runs the page's lines in `folder`, on its census.db, for `year`, with the page's statement in summary.sql.
void fill_summary(const std::filesystem::path& folder, const std::string& year) {
  const std::string section = summary_section();
  std::ofstream(folder / "summary.sql") << only_block(section, "```sql\n", "```\n");

  const std::string indented = "    sqlite3 -bail census.db <<'SQL'\n" +
                               only_block(section, "    sqlite3 -bail census.db <<'SQL'\n", "    SQL\n") +
                               "    SQL\n";
  std::string lines;
  std::istringstream rows(indented);
  for (std::string row; std::getline(rows, row);) lines += row.substr(std::min<size_t>(4, row.size())) + "\n";
  const std::string quoted = std::string("'") + kPageYear + "'";
  const size_t at = lines.find(quoted);
  if (at == std::string::npos) throw std::runtime_error("the page's lines name no year " + quoted);
  lines.replace(at, quoted.size(), "'" + year + "'");
  std::ofstream(folder / "fill.sh") << lines;

  const std::string script = "cd " + folder.string() + " && sh fill.sh >fill.out 2>&1";
  if (std::system(script.c_str()) != 0)
    throw std::runtime_error("the page's lines failed: " + text_of(folder / "fill.out"));
}

class SummaryStatementOnTheSample : public Command {};

TEST_F(SummaryStatementOnTheSample, WritesWhatTheSampleWritesButNothingForTheClasses9To12) {
  plain_sql("create table Sampled as select * from Palko_R_AnaRepByMCR;\ndelete from Palko_R_AnaRepByMCR");
  ASSERT_EQ(run("mv c.db census.db"), 0) << output;
  for (const char* year : {"2009-10", kPageYear}) fill_summary(folder.path(), year);
  ASSERT_EQ(run("mv census.db c.db"), 0) << output;

  // One row for each school of the register and year, in both.
  const std::string schools = plain_sql("select count(*) from Palko_KeyVar");
  EXPECT_EQ(plain_sql("select count(*) from Palko_R_AnaRepByMCR; select count(*) from Sampled;"
                      " select count(*) from Sampled join Palko_R_AnaRepByMCR using (Ac_Year, SchCd)"),
            schools + schools + schools);

  std::string differing;
  std::istringstream columns(plain_sql("select name from pragma_table_info('Palko_R_AnaRepByMCR')"));
  for (std::string column; std::getline(columns, column);) {
    differing += "select '" + column + "' where exists (select 1 from Sampled S join Palko_R_AnaRepByMCR F" +
                 " using (Ac_Year, SchCd) where S." + column + " is not F." + column + ");\n";
  }
  EXPECT_EQ(plain_sql(differing), "Enr9_B\nEnr9_G\n");

  // The statement leaves them empty; the sample has pupils there, and 0 where it has none.
  EXPECT_EQ(
      plain_sql("select count(*) from Palko_R_AnaRepByMCR where Enr9_B is not null or Enr9_G is not null;"
                " select count(*) > 0 from Sampled where Enr9_B > 0 and Enr9_G > 0;"
                " select count(*) from Sampled where Enr9_B is null or Enr9_G is null"),
      "0\n1\n0\n");
}

TEST(SummaryStatement, AddsUpASchoolsRowsOfTheYearAndCountsWhatIsThere) {
  Census census;
  auto busy = census.school({.cat = 2, .mgt = 3, .area = 2});
  // Every cell that a row doesn't name is empty.
  busy.enrolment({{"C1_TotB", 10}, {"C5_TotG", 7}, {"C6_TotB", 4}, {"C8_TotG", 3}})
      .enrolment({{"C1_TotB", 5}, {"C7_TotB", 1}})
      .building({{"ClRooms", 3}});
  for (const Value& sex : {Value(1), Value(1), Value(2), Value(9), kNull}) busy.teacher({{"Sex", sex}});
  // The year before doesn't count.
  census.school({.year = "2009-10", .code = busy.code})
      .enrolment({{"C1_TotB", 50}})
      .teacher({{"Sex", 1}})
      .building({{"ClRooms", 9}});
  // A closed school that answered nothing.
  const auto silent = census.school({.status = 1});

  fill_summary(census.file().parent_path(), kPageYear);
  const std::string cluster = "2701010001";
  EXPECT_EQ(census.rows("Select * From Palko_R_AnaRepByMCR Order By Ac_Year, SchCd"),
            (std::vector<Row>{
                {busy.code, kPageYear, cluster, 2, 3, 2, 20, 10, 15, 7, 5, 3, kNull, kNull, 2, 1, 2, 3},
                {silent.code, kPageYear, cluster, 1, 1, 1, kNull, kNull, kNull, kNull, kNull, kNull, kNull,
                 kNull, 0, 0, 0, kNull},
            }));
}

}  // namespace
}  // namespace palko

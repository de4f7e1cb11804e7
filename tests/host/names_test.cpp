// A name with quotes, markup, a line break and letters of another script, from the census to the report card,
// the printed page and the exported rows.
#include "tests/host/command.h"

namespace palko {
namespace {

using testing::HasSubstr;

TEST_F(Command, AnAwkwardNamePassesThroughFiguresPagesAndExportsUnharmed) {
  const std::string census_name = "(select DistName from Palko_District where DistCd = '2701')";
  for (const std::string table : {"Palko_District", "Palko_KeyVar"}) {
    plain_sql("update " + table + " set DistName = 'O''Neil <b>&amp;\"; x' || char(10) || 'पुणे'" +
              " where DistCd = '2701'");
  }
  ASSERT_EQ(run(compute + "card"), 0) << output;
  EXPECT_EQ(plain_sql("select count(*) from DRC_05061 where DistName = " + census_name), "1\n");

  const std::string report = "palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11 ";
  ASSERT_EQ(run(report + "--pdf water.pdf && pdftotext water.pdf -"), 0) << output;
  EXPECT_THAT(output, testing::AllOf(HasSubstr("O'Neil <b>&amp;\"; x"), HasSubstr("पुणे")));
  ASSERT_EQ(run("pdffonts water.pdf"), 0);
  EXPECT_THAT(output, testing::Not(HasSubstr(" no ")));  // every font embedded

  // Read back by other programs, the name is the census's to the letter.
  ASSERT_EQ(run(report + "--export 2 --to water && " + report + "--export 10 --to water"), 0) << output;
  plain_sql(".import --csv water.CSV csv_rows\n.read water.SQL");
  EXPECT_EQ(plain_sql("select count(*) from csv_rows where palko_district_district_name = " + census_name +
                      " union all select count(*) from dw_rep_schwithwater_dst where"
                      " palko_district_district_name = " +
                      census_name),
            "1\n1\n");
  ASSERT_EQ(run(report + "--export 8 --to water"), 0) << output;
  EXPECT_THAT(output, testing::IsEmpty());
  std::ostringstream html;
  html << std::ifstream(folder / "water.HTM").rdbuf();
  EXPECT_THAT(html.str(), HasSubstr("O'Neil &lt;b&gt;&amp;amp;&quot;; x"));

  // A format that holds ASCII alone refuses the name, and says why.
  EXPECT_EQ(run(report + "--export 15 --to water"), 1);
  EXPECT_THAT(output, HasSubstr("U+092A"));
  EXPECT_EQ(run("ls water.WKS"), 2);
}

}  // namespace
}  // namespace palko

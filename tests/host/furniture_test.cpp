// The furniture of the printed page, read from the first and the last page of the PDF: the moment of
// printing, the publisher's line and the page's number, and what a report that draws its own shows in their
// place.
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "platform/runtime/text.h"
#include "tests/host/command.h"

namespace palko {
namespace {

using Lines = std::vector<std::string>;

// The shared footer's date and time.
constexpr const char* kFooterClock = "%d, %B %Y %I:%M %p";

// What a page knows of its printing, and the furniture's fields as they should read from it.
struct Printed {
  std::tm clock{};
  size_t page = 0, pages = 0;

  std::string at(const char* format) const {
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &clock)};
  }
  std::string page_of() const { return "Page " + std::to_string(page) + " of " + std::to_string(pages); }
};

struct Furniture {
  const char* report;      // and its arguments, as the command takes them
  std::vector<int> lines;  // those that hold the furniture: from the top from 0, from the foot from -1
  Lines (*reads)(const Printed&);
  size_t pages_at_least = 2;
};

// A zone, as TZ writes it, in which it is now mid-afternoon, so that the hour shows whether it is counted in
// twelves, and which is never UTC, so that the clock is seen to be read in local time; and the hours by which
// it is ahead of UTC.
std::pair<std::string, int> afternoon_zone() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  int ahead = (15 - utc.tm_hour + 24) % 24;
  if (ahead == 0) ahead = -1;
  if (ahead > 14) ahead -= 24;
  return {"PLK" + std::string(ahead > 0 ? "-" : "+") + std::to_string(std::abs(ahead)), ahead};
}

// The lines of a page that hold any text, each with its words one space apart.
Lines lines_of(std::string_view page) {
  Lines lines;
  for (const std::string& line : split(page, '\n')) {
    std::istringstream words(line);
    Lines pieces{std::istream_iterator<std::string>(words), {}};
    if (!pieces.empty()) lines.push_back(join(pieces, " "));
  }
  return lines;
}

TEST_F(Command, PrintsTheFurnitureOfTheFirstAndTheLastPageToTheLetter) {
  // So many runs of the compilation that its status takes a second page.
  plain_sql(
      "with recursive run(n) as (select 1 union all select n + 1 from run where n < 80)"
      " insert into Orva2k_Process select 1, '1990-91', '1991-03-11 16:30:00', 0 from run");
  const Furniture cases[] = {
      {"dw_rep_schoollist_dst TYear=2010-11",
       {0, -1},
       [](const Printed& p) -> Lines {
         return {"PALKO 2010 Table No. :", p.at(kFooterClock) + " Palko school census " + p.page_of()};
       }},
      {"dw_d_nfe GYear=2010-11 --attribution 'Block Resource Centre'",
       {-1},
       [](const Printed& p) -> Lines {
         return {p.at(kFooterClock) + " Block Resource Centre " + p.page_of() + " [ VIL-05 ]"};
       }},
      // The reports that draw their own.
      {"dw_rpt_compilation --attribution 'Block Resource Centre'",
       {1, -1},
       [](const Printed& p) -> Lines {
         return {"As on: " + p.at("%d-%B-%Y %I:%M:%S %p"),
                 p.at(kFooterClock) + " Block Resource Centre [ COMPILESTATUS ]"};
       }},
      {"dw_rep_dbstruinfo", {1}, [](const Printed& p) -> Lines { return {"As on : " + p.at("%d-%b-%Y")}; }},
      {"dw_rep_optanarep_4print",
       {-1},
       [](const Printed& p) -> Lines {
         return {
             "[ Arguments: 1st = Level (State, District), 2nd = Year, 3rd = Management, 4th = Category, "
             "5th = Rural/Urban ] [1 - On, 2 - Off] " +
             p.at("%d-%b-%Y")};
       },
       1},
  };
  for (const auto& [report, positions, reads, pages_at_least] : cases) {
    SCOPED_TRACE(report);
    const auto [zone, ahead] = afternoon_zone();
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(run("TZ=" + zone + " palko report --db c.db --pdf furniture.pdf " + report), 0) << output;
    const std::time_t after = std::time(nullptr);

    ASSERT_EQ(run("pdfinfo furniture.pdf"), 0) << output;
    const size_t pages = std::stoul(output.substr(output.find("Pages:") + 6));
    ASSERT_GE(pages, pages_at_least);
    ASSERT_EQ(run("pdftotext -layout furniture.pdf -"), 0) << output;
    const Lines texts = split(output, '\f');
    ASSERT_GT(texts.size(), pages);

    for (const size_t page : {size_t{1}, pages}) {
      const Lines lines = lines_of(texts[page - 1]);
      Lines shown;
      for (const int at : positions) {
        const auto index = at < 0 ? std::ssize(lines) + at : at;
        shown.push_back(index >= 0 && index < std::ssize(lines) ? lines[index] : "");
      }
      // The clock may have moved on to another minute, or day, while the report was printed.
      std::vector<Lines> expected;
      for (std::time_t moment = before; moment <= after; ++moment) {
        const std::time_t there = moment + ahead * 3600;
        Printed printed{.page = page, .pages = pages};
        gmtime_r(&there, &printed.clock);
        expected.push_back(reads(printed));
      }
      EXPECT_THAT(shown, testing::AnyOfArray(expected)) << "on page " << page;
    }
  }
}

}  // namespace
}  // namespace palko

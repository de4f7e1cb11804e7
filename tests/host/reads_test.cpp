// What each group of `palko compute` and each report card form reads, as docs/census.md lists it: on a small
// sample census, emptying a table and computing again moves what a reader writes exactly when the page marks
// the table for it. The census tables are those that the sample fills, but the ones that the group writes
// anew.
//
// Each table that the page marks for one of the group's readers is emptied alone; the others are emptied all
// at once, which must move nothing, and are halved until each one that moves a reader is named alone. The
// tables that are emptied alone are shared out among the parts of a group, which ctest runs side by side.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/host/command.h"

namespace palko {
namespace {

using testing::IsEmpty;

constexpr int kParts = 2;

// What each group writes anew, as docs/architecture.md has it.
const std::map<std::string, std::vector<std::string>> kWrites = {
    {"card", {"DRC_05061"}},
    {"publication", {"SchData4Net_Incent", "Data4Net_RTE", "Data4Net_TxtBk"}},
    {"bands",
     {"Palko_R_Sch_Enr_Wrk", "Palko_R_Sch_Cat_Mgt_Rur", "Palko_R_RepByMgtCat", "Palko_R_SelIndicator",
      "Palko_R_StAgg", "Palko_R_TchProf"}},
    {"villages", {"Palko_R_VilSummary"}},
};

struct Reader {
  std::string heading;  // the page's column
  std::string group;    // computed before it is read
  std::string form{};   // with its arguments; none: the group's own tables are read
};

// The forms that take one district are printed for the district that has the most schools.
const Reader kReaders[] = {
    {"card", "card"},
    {"dw_rep_drc_july2011", "card", "dw_rep_drc_july2011 TYear=2010-11"},
    {"dw_repd_main_2006", "card", "dw_repd_main_2006 TDISTCD=$district"},
    {"dw_rep_drc", "card", "dw_rep_drc TDISTCD=$district"},
    {"dw_rep_drc_dst", "card", "dw_rep_drc_dst TDistCd=$district TYear=2010-11"},
    {"dw_rep_drc_new", "card", "dw_rep_drc_new TDistCd=$district TYear=2010-11"},
    {"publication", "publication"},
    {"bands", "bands"},
    {"villages", "villages"},
};

using Listed = std::map<std::string, std::set<std::string>>;

std::string unquoted(const std::string& cell) {
  const std::string text(trimmed(cell));
  return text.size() > 2 && text.front() == '`' && text.back() == '`' ? text.substr(1, text.size() - 2) : "";
}

// The page's tables whose headings name a reader: the first cell of a row names a table, and a cell that is
// not empty marks it for the reader of its column.
Listed listed_on_page() {
  Listed listed;
  std::map<size_t, std::string> columns;
  bool in_table = false;
  for (const std::string& line : split(text_of(PALKO_SOURCE_DIR "/docs/census.md"), '\n')) {
    if (!line.starts_with("|")) {
      in_table = false;
      continue;
    }
    const std::vector<std::string> cells = split(line.substr(1), '|');
    if (!in_table) {
      in_table = true;
      columns.clear();
      for (size_t column = 0; column < cells.size(); ++column) {
        for (const Reader& reader : kReaders) {
          if (unquoted(cells[column]) == reader.heading) columns[column] = reader.heading;
        }
      }
      for (const auto& [column, heading] : columns) listed[heading];
      continue;
    }
    const std::string table = cells.empty() ? "" : unquoted(cells[0]);
    if (table.empty()) continue;
    for (const auto& [column, heading] : columns) {
      if (column < cells.size() && !trimmed(cells[column]).empty()) listed[heading].insert(table);
    }
  }
  return listed;
}

class Reads : public Command, public testing::WithParamInterface<std::tuple<std::string, int>> {
 protected:
  // Big enough that every table that a reader reads moves what it writes.
  void SetUp() override {
    ASSERT_EQ(run("palko sample --db c.db --schools 60 --years 2"), 0) << output;
    district = lines_of(
                   "sqlite3 c.db \"select substr(SchCd, 1, 4) from Palko_KeyVar where Ac_Year = '2010-11'"
                   " group by 1 order by count(*) desc, 1 limit 1\"")
                   .front();
  }

  std::vector<std::string> lines_of(const std::string& line) {
    EXPECT_EQ(run(line), 0) << output;
    return split(std::string(trimmed(output)), '\n');
  }

  // The census tables that the sample fills, but those that the group writes.
  std::vector<std::string> census_tables(const std::string& group) {
    const std::vector<std::string>& writes = kWrites.at(group);
    std::vector<std::string> tables;
    for (const std::string& table :
         lines_of("for t in $(sqlite3 c.db \"select name from sqlite_schema where type = 'table'"
                  " and name not like 'sqlite%' order by name\"); do"
                  " test $(sqlite3 c.db \"select count(*) from $t\") = 0 || echo $t; done")) {
      if (std::find(writes.begin(), writes.end(), table) == writes.end()) tables.push_back(table);
    }
    return tables;
  }

  // The shell that computes the group in t.db and leaves what each reader wrote in the files NAME0, NAME1...
  std::string computing(const std::vector<Reader>& readers, const std::string& name) {
    std::string script =
        "palko compute --db t.db --year 2010-11 --state 27 " + readers.front().group + " >/dev/null 2>&1; ";
    for (size_t i = 0; i < readers.size(); ++i) {
      const std::string to = " >" + name + std::to_string(i) + "; ";
      if (readers[i].form.empty()) {
        script += "for t in " + join(kWrites.at(readers[i].group), " ") +
                  "; do sqlite3 t.db \".dump $t\"; done | sort" + to;
      } else {
        script += "{ palko report --db t.db " + replace_all(readers[i].form, "$district", district) +
                  " --pdf r.pdf >/dev/null 2>&1 && pdftotext r.pdf -; rm -f r.pdf; }" + to;
      }
    }
    return script;
  }

  // Runs `body` for each reader, its number in $i.
  std::string for_each(const std::vector<Reader>& readers, const std::string& body) {
    return "for i in $(seq 0 " + std::to_string(readers.size() - 1) + "); do " + body + "; done";
  }

  std::string district;  // the one with the most schools
};

TEST_P(Reads, ThePageListsEachTableThatMovesWhatItWrites) {
  const auto& [group, part] = GetParam();
  std::vector<Reader> readers;
  for (const Reader& reader : kReaders) {
    if (reader.group == group) readers.push_back(reader);
  }
  ASSERT_EQ(
      run("cp c.db t.db && " + computing(readers, "base") + for_each(readers, "test -s base$i || echo $i")),
      0);
  ASSERT_EQ(output, "") << "these readers, by their number, wrote nothing";

  Listed page = listed_on_page();
  const std::vector<std::string> tables = census_tables(group);
  std::vector<std::string> alone, together, tried;
  for (const std::string& table : tables) {
    const bool marked = std::any_of(readers.begin(), readers.end(), [&](const Reader& reader) {
      return page[reader.heading].contains(table);
    });
    (marked ? alone : together).push_back(table);
  }
  // The first part empties the others, and names the tables that the page lists wrongly.
  for (size_t t = part; t < alone.size(); t += kParts) tried.push_back(alone[t]);
  if (part == 0) tried.insert(tried.end(), together.begin(), together.end());

  // The readers, by their number, whose writing moves when `emptied` are empty.
  const std::string trial = computing(readers, "r") + for_each(readers, "cmp -s base$i r$i || echo $i");
  const auto moved = [&](const std::vector<std::string>& emptied) {
    std::vector<std::string> numbers = lines_of(
        "cp c.db t.db && sqlite3 t.db '" + listed(emptied, "delete from $;", " ") + "' || exit 1; " + trial);
    std::erase(numbers, "");
    return numbers;
  };
  Listed found;
  const auto isolate = [&](auto& self, const std::vector<std::string>& emptied) -> void {
    const std::vector<std::string> numbers = moved(emptied);
    if (numbers.empty()) return;
    if (emptied.size() == 1) {
      for (const std::string& i : numbers) found[readers.at(std::stoul(i)).heading].insert(emptied.front());
      return;
    }
    const auto half = emptied.begin() + emptied.size() / 2;
    self(self, {emptied.begin(), half});
    self(self, {half, emptied.end()});
  };
  for (size_t t = part; t < alone.size(); t += kParts) isolate(isolate, {alone[t]});
  if (part == 0 && !together.empty()) isolate(isolate, together);

  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.heading);
    ASSERT_TRUE(page.contains(reader.heading)) << "docs/census.md has no column for it";
    std::vector<std::string> unlisted, unfound, unknown;
    for (const std::string& table : tried) {
      const bool moves = found[reader.heading].contains(table);
      if (moves != page[reader.heading].contains(table)) (moves ? unlisted : unfound).push_back(table);
    }
    for (const std::string& table : page[reader.heading]) {
      if (part == 0 && std::find(tables.begin(), tables.end(), table) == tables.end())
        unknown.push_back(table);
    }
    EXPECT_THAT(unlisted, IsEmpty())
        << "emptying these moves what it writes, but docs/census.md doesn't list them";
    EXPECT_THAT(unfound, IsEmpty()) << "docs/census.md lists these, but emptying them moves nothing";
    EXPECT_THAT(unknown, IsEmpty())
        << "docs/census.md lists these, but they are no census table of the group";
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, Reads,
                         testing::Combine(testing::Values("card", "bands", "publication", "villages"),
                                          testing::Range(0, kParts)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_part" +
                                  std::to_string(std::get<1>(info.param) + 1);
                         });

}  // namespace
}  // namespace palko

// docs/census.md's table of codes holds every code that Palko tests: each column of a census table that a
// stored definition (all of the three libraries that carry reports) or a statement of `palko compute` (those
// that the database layer is given while all four groups compute a small sample census) compares with a code,
// or counts by its codes, stands in a row of that table, and each of those codes stands among that row's.
//
// The rule. A column is compared with a code where it stands, alone or as `Nvl( column, n )`, against a
// number: `= 1`, `<> 9`, `< 5`, `In ( 2, 9 )`, the values that `Decode( column, 1, …, 2, … )` looks for, and
// the codes of a result column that a definition shows through a table of codes ("Yes\t1/No\t2/"). The
// columns of `kNumbers` hold counts, days, sums of money or years (host/schema says so beside them): they are
// compared with numbers, not codes, and are left out. So is a sum or difference of columns, and a column of
// a result's own: the definitions' filters and computed fields read the result, not the census. A census
// column is a column of a table that the census brings, known by its name alone; the tables that Palko
// writes (report_card.sql, bands.sql, publication.sql and the village summary) don't count.
//
// On the page, a row's codes are the numbers of its second cell, each for the columns that its first cell
// names, or for the column named last before it in the cell itself (`GradePrUpr` 5 primary, …).
#include <set>
#include <string_view>

#include "host/compute/run.h"
#include "host/functions.h"
#include "platform/db/dialect/parser.h"
#include "platform/db/driver.h"
#include "platform/db/sqlite/sqlite_driver.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/host/command.h"
#include "tests/support/definition_statement.h"
#include "tests/support/recording_host.h"

namespace palko {
namespace {

using dialect::Expression;
using Is = Expression::Is;

// Counts, days, sums of money and years, which the figures compare with numbers.
const std::set<std::string> kNumbers = {
    "ANANDCLASS", "BLACKBOARD", "CLROOMS", "COMPUTER", "CONTI_R", "ENR_B",   "ENR_G",    "ESTDYEAR",
    "LABASST",    "NOINSPECT",  "TCH_F",   "TLM_R",    "TOILETB", "TOT_CLS", "WORKDAYS", "YEARESTD",
};

// The tables that Palko writes, whose columns are its own.
const char* const kWrittenBySchemaFile[] = {"report_card.sql", "bands.sql", "publication.sql"};
const char* const kWrittenTables[] = {"PALKO_R_VILSUMMARY"};

// Column, code, and where it was compared.
using Compared = std::map<std::string, std::map<long long, std::string>>;

struct Walker {
  Compared& found;
  std::string where;

  static bool is_number(const Expression& side) { return side.is == Is::Literal && side.value.is_number(); }

  void note(const Expression& column, const Expression& code) {
    found[to_upper(column.name)].emplace(static_cast<long long>(code.value.number()), where);
  }

  void expression(const Expression& e) {
    if (e.is == Is::Comparison && e.operands.size() == 2) {
      for (const int side : {0, 1}) {
        const Expression* column = column_of(e.operands[side]);
        if (column != nullptr && is_number(e.operands[1 - side])) note(*column, e.operands[1 - side]);
      }
    } else if (e.is == Is::In && !e.query && !e.operands.empty()) {
      if (const Expression* column = column_of(e.operands[0])) {
        for (size_t i = 1; i < e.operands.size(); ++i) {
          if (is_number(e.operands[i])) note(*column, e.operands[i]);
        }
      }
    } else if (e.is == Is::Call && to_upper(e.name) == "DECODE" && !e.operands.empty()) {
      if (const Expression* column = column_of(e.operands[0])) {
        // The values searched for: every other operand after the first, but a last one alone, the default.
        for (size_t i = 1; i + 1 < e.operands.size(); i += 2) {
          if (is_number(e.operands[i])) note(*column, e.operands[i]);
        }
      }
    }
    if (e.query) query(*e.query);
    for (const Expression& operand : e.operands) expression(operand);
  }
  void expressions(const dialect::Expressions& list) {
    for (const Expression& e : list) expression(e);
  }
  void source(const dialect::Source& from) {
    if (from.query) query(*from.query);
    expressions(from.left_join_on);
  }
  void query(const dialect::Query& q) {
    for (const dialect::Select& select : q.selects) {
      for (const dialect::SelectItem& item : select.items) expression(item.expression);
      for (const dialect::Source& from : select.from) source(from);
      expressions(select.where);
      expressions(select.group_by);
      expressions(select.having);
    }
    for (const dialect::OrderKey& key : q.order_by) expression(key.expression);
  }
  void statement(const dialect::Statement& s) {
    std::visit(
        [&](const auto& body) {
          using Body = std::decay_t<decltype(body)>;
          if constexpr (std::is_same_v<Body, dialect::Query>) {
            query(body);
          } else if constexpr (std::is_same_v<Body, dialect::Insert>) {
            if (const auto* rows = std::get_if<dialect::Query>(&body.rows)) query(*rows);
            if (const auto* rows = std::get_if<dialect::Expressions>(&body.rows)) expressions(*rows);
          } else if constexpr (std::is_same_v<Body, dialect::Update>) {
            source(body.target);
            for (const dialect::Assignment& assignment : body.assignments) expression(assignment.value);
            expressions(body.where);
          } else if constexpr (std::is_same_v<Body, dialect::Delete>) {
            source(body.target);
            expressions(body.where);
          } else if constexpr (std::is_same_v<Body, dialect::CreateView>) {
            query(body.query);
          }
        },
        s.body);
  }
};

void walk(Compared& found, const std::string& where, const std::string& sql) {
  Walker{found, where}.statement(dialect::parse(sql));
}

// Lets every statement through, and keeps its text.
class RecordingDriver : public Driver {
 public:
  RecordingDriver(std::unique_ptr<Driver> inner, std::set<std::string>& seen)
      : inner_(std::move(inner)), seen_(seen) {}
  std::unique_ptr<PreparedStatement> prepare(std::string_view statement) override {
    seen_.emplace(statement);
    return inner_->prepare(statement);
  }
  void commit() override { inner_->commit(); }
  void rollback() override { inner_->rollback(); }

 private:
  std::unique_ptr<Driver> inner_;
  std::set<std::string>& seen_;
};

// Each function as the host calls it, with what went wrong kept for the test to show.
struct PlainRun : Run {
  Outcome call(const std::string& function, const Row& arguments) override {
    host().flagerror = 0;
    connection().sql_status = Connection::kOk;
    call_function(function, arguments);
    for (const std::string& failure : connection().take_unreported_failures())
      failures.push_back(function + ": " + failure);
    connection().rollback_transaction();
    return Outcome::Done;
  }
  void tell(const std::string& text) override { failures.push_back(text); }
  Names failures;
};

// The census's columns: those of every table in the schema but the ones that Palko writes.
std::set<std::string> census_columns(sqlite3* database) {
  std::set<std::string> written(std::begin(kWrittenTables), std::end(kWrittenTables));
  for (const char* file : kWrittenBySchemaFile) {
    for (const std::string& line :
         split(text_of(std::string(PALKO_SOURCE_DIR "/host/schema/") + file), '\n')) {
      if (line.starts_with("Create Table ")) {
        written.insert(to_upper(split(line.substr(13), ' ').front()));
      }
    }
  }
  std::set<std::string> columns;
  const sqlite::Compiled tables = sqlite::compile(
      database,
      "SELECT upper(m.name), upper(p.name) FROM sqlite_schema m JOIN pragma_table_info(m.name) p "
      "WHERE m.type = 'table'");
  while (sqlite::step(tables.get())) {
    const std::string table(sqlite::text_of(sqlite3_column_value(tables.get(), 0)));
    if (!written.contains(table)) columns.emplace(sqlite::text_of(sqlite3_column_value(tables.get(), 1)));
  }
  return columns;
}

// The page's table of codes: each column that a row names, and the codes of that row. In the codes' cell a
// column's name starts the codes of that column.
std::map<std::string, std::set<long long>> codes_on_page() {
  std::map<std::string, std::set<long long>> page;
  bool in_codes = false;
  for (const std::string& line : split(text_of(PALKO_SOURCE_DIR "/docs/census.md"), '\n')) {
    if (line.starts_with("## ")) in_codes = line == "## The codes";
    if (!in_codes || !line.starts_with("| ") || line.starts_with("| Column |")) continue;
    const std::vector<std::string> cells = split(line.substr(1), '|');
    if (cells.size() < 2) continue;
    const auto names = [](const std::string& cell) {
      Names found;
      const std::vector<std::string> pieces = split(cell, '`');
      for (size_t i = 1; i < pieces.size(); i += 2) found.push_back(to_upper(pieces[i]));
      return found;
    };
    Names columns = names(cells[0]);
    const std::vector<std::string> pieces = split(cells[1], '`');
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i % 2 == 1) {
        columns = {to_upper(pieces[i])};
        continue;
      }
      const std::string& text = pieces[i];
      for (size_t at = 0; at < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
          ++at;
          continue;
        }
        const size_t end = text.find_first_not_of("0123456789", at);
        const bool in_word = at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const long long code = std::stoll(text.substr(at, end - at));
        if (!in_word) {
          for (const std::string& column : columns) page[column].insert(code);
        }
        at = end == std::string::npos ? text.size() : end;
      }
    }
  }
  return page;
}

class Codes : public Command {
 protected:
  void SetUp() override { ASSERT_EQ(run("palko sample --db c.db --schools 60 --years 2"), 0) << output; }
};

TEST_F(Codes, EveryCodeThatPalkoTestsStandsOnTheCensusPage) {
  Compared found;

  each_stored_query([&](const std::string& name, const report::Definition& definition) {
    const dialect::Statement parsed = statement_of(definition);
    Walker walker{found, name};
    walker.statement(parsed);
    // A result column shown through a table of codes: "label\tcode/" for each.
    const auto& items = std::get<dialect::Query>(parsed.body).selects.front().items;
    for (size_t i = 0; i < definition.columns.size() && i < items.size(); ++i) {
      const Expression* column = column_of(items[i].expression);
      if (definition.columns[i].code_table.empty() || column == nullptr) continue;
      for (const std::string& entry : split(definition.columns[i].code_table, '/')) {
        const size_t tab = entry.find('\t');
        if (tab != std::string::npos)
          found[to_upper(column->name)].emplace(std::stoll(entry.substr(tab + 1)),
                                                name + ", its table of codes");
      }
    }
  });

  std::set<std::string> statements;
  sqlite::Database database = sqlite::open((folder / "c.db").string());
  sqlite3* handle = database.get();
  Connection db(std::make_unique<RecordingDriver>(sqlite::make_driver(std::move(database)), statements));
  RecordingHost user;
  user.answer = kYes;
  host().tran_orcl = &db;
  host().gyear = "2010-11";
  host().gstatcd = "27";
  PlainRun run;
  run.year = "2010-11";
  run.state = "27";
  for (void (*group)(palko::Run&) : {compute_card, compute_publication, compute_bands, compute_villages}) {
    group(run);
  }
  EXPECT_THAT(run.failures, testing::IsEmpty());
  for (const std::string& statement : statements) walk(found, "compute: " + statement, statement);

  const std::set<std::string> census = census_columns(handle);
  const std::map<std::string, std::set<long long>> page = codes_on_page();
  std::vector<std::string> missing;
  for (const auto& [column, codes] : found) {
    if (!census.contains(column) || kNumbers.contains(column)) continue;
    const auto listed = page.find(column);
    for (const auto& [code, where] : codes) {
      if (listed == page.end() || !listed->second.contains(code))
        missing.push_back(column + " " + std::to_string(code) + " (" + where.substr(0, 160) + ")");
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << join(missing, "\n");
  host().tran_orcl = nullptr;
}

}  // namespace
}  // namespace palko

/*
 * Checks that translated statements still let SQLite search through an index instead of reading
 * the whole table. Each statement is parsed and translated against the file's catalog, then
 * explained on a second connection, and the plan must name the expected index and its condition.
 */
#include "platform/db/dialect/parser.h"
#include "platform/db/sqlite/catalog.h"
#include "platform/db/sqlite/server_functions.h"
#include "tests/platform/db/small_database.h"

namespace palko {
namespace {

using QueryPlan = SmallDatabase;

TEST_F(QueryPlan, TranslationLeavesIndexesUsable) {
  run("Create Index By_Area On Site ( Substr( Code, 1, 4 ) )");
  run("Create Index By_Kind On Site ( Kind )");
  const auto database = outsider();
  DateTime today;
  // SQLite looks functions up when it compiles a statement, so they have to be added before the
  // plans are asked for.
  sqlite::add_server_functions(database.get(), today);
  sqlite::Catalog catalog(database.get());

  for (const auto& [statement, expected, inputs] : std::vector<Case>{
           {"Select Funds From Site Where Substr( Code, 1, 4 ) = :1", "By_Area (<expr>=?)"},
           {"Select Funds From Area a, Site s Where a.Code = Substr( s.Code(+), 1, 4 )",
            "By_Area (<expr>=?)"},
           {"Update Site Set Funds = 0 Where Kind = :1", "By_Kind (Kind=?)"},
           {"Select Code From Site Where Kind Like '2'", "By_Kind (Kind=?)"},
           {"Delete From Site Where Code Like :1 || '%'", "PRIMARY KEY (Code>? AND Code<?)"},
       }) {
    // The one input is declared as text, even where it is compared with the numeric Kind.
    const std::string sql = dialect::translate(dialect::parse(statement), {dialect::Kind::Text}, catalog).sql;
    const auto steps = sqlite::compile(database.get(), "EXPLAIN QUERY PLAN " + sql);
    // Column 3 of EXPLAIN QUERY PLAN is the readable description of a step.
    std::string plan;
    while (sqlite::step(steps.get())) plan += sqlite::text_of(sqlite3_column_value(steps.get(), 3));
    EXPECT_THAT(plan, testing::HasSubstr(expected)) << sql;
  }
}

}  // namespace
}  // namespace palko

/*
 * Gives a test a census database of its own and short calls to fill and inspect it. The first
 * Census in a program builds an empty database; it and later ones work on copies of that file,
 * with host() pointed at their connection. school() registers a school together with its district,
 * block, cluster and village, and the calls chained to it add or change rows under the same code
 * and year. Writes are committed, so a second connection to the file sees them.
 */
#include "tests/support/census.h"

#include <sqlite3.h>

#include <algorithm>

#include "host/sample/captions.h"
#include "host/schema/schema.h"
#include "host/statements.h"
#include "platform/db/database_file.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

// Making the tables takes longer than most tests, so each program makes them once and copies the file.
struct EmptyCensus {
  // folder must be declared before file, whose initial value is built from it.
  ScratchFolder folder;
  std::filesystem::path file = folder / "empty.db";

  EmptyCensus() {
    const auto db = create_database(file);
    create_schema(*db);
    fill_captions(*db);
    require(*db,
            db->execute_insert("Insert Into Palko_StatList ( StatCd, StatName ) Values ( '27', 'STATE' )"));
    // Without the commit the copies would lack the rows added above.
    require(*db, db->commit_transaction());
  }
};

// Walks the fields in the same order as values_of, so the nth name belongs to the nth value in the
// statements built from both.
Names names_of(const Fields& fields) {
  Names names;
  for (const auto& [name, value] : fields) names.push_back(name);
  return names;
}

Row values_of(const Fields& fields) {
  Row values;
  for (const auto& [name, value] : fields) values.push_back(value);
  return values;
}

// Adds the defaults that `fields` doesn't name.
Fields completed(Fields fields, const Fields& defaults) {
  // Only names are compared, so a field given as null counts as given and keeps its default out.
  for (const auto& field : defaults) {
    const auto named = [&](const auto& given) { return same_name(given.first, field.first); };
    if (std::ranges::none_of(fields, named)) fields.push_back(field);
  }
  return fields;
}

// For the fields A and B the statement ends in ( A, B ) Values ( :A, :B ). Values are bound, while
// table and column names are pasted in. Committing is left to the caller.
void add_row(Connection& db, const std::string& table, const Fields& fields) {
  const Names names = names_of(fields);
  require(db, db.execute_insert("Insert Into " + table + " ( " + listed(names) + " ) Values ( " +
                                    listed(names, ":$") + " )",
                                values_of(fields)));
}

long count_rows(Connection& db, const std::string& table, const Fields& key) {
  const std::string select =
      "Select Count( * ) From " + table + " Where " + listed(names_of(key), "$ = :$", " And ");
  return static_cast<long>(select_rows(db, select, values_of(key)).at(0).at(0).number());
}

// The first field is the area's code.
void add_area(Connection& db, const std::string& table, const Fields& fields) {
  // An area that is already there stays as it is, so schools can share a district or block.
  if (count_rows(db, table, {fields.front()}) == 0) add_row(db, table, fields);
}

std::string next_free_code(Connection& db, const SchoolKeys& keys) {
  for (int serial = 1;; ++serial) {
    // Adding 100100 and cutting off the leading 1 keeps the zeros: serial 1 gives 100101, then
    // "00101", and in block 270101 the code 27010100101.
    const std::string code = keys.block + std::to_string(100100 + serial).substr(1);
    // Codes are taken per year, so the same code may be free in one year and used in another.
    if (count_rows(db, "Palko_KeyVar", {{"Ac_Year", keys.year}, {"SchCd", code}}) == 0) return code;
  }
}

}  // namespace

Census::Census() {
  // Built when the first Census is made and kept until the program ends; copying the file keeps
  // one test's rows out of the next test's tables.
  static const EmptyCensus empty;
  std::filesystem::copy_file(empty.file, file());
  connection_ = open_database(file());
  // The host only borrows the connection, which this Census owns. A second Census made while this
  // one lives takes the host over.
  host().tran_orcl = connection_.get();
  host().gyear = kYear;
  host().gstatcd = "27";
}

// The area codes are cut from the school's keys: block 270101 and code 27010100101 give district
// 2701, cluster 2701010001 and village 270101001.
Census::School Census::school(const SchoolKeys& keys) {
  const std::string code = keys.code.empty() ? next_free_code(db(), keys) : keys.code;
  const std::string district = keys.block.substr(0, 4);
  const std::string cluster = keys.block + "0001";
  const std::string village = code.substr(0, 9);
  const char* since = "2001-02";

  add_area(db(), "Palko_District",
           {{"DistCd", district}, {"DistName", "DISTRICT " + district}, {"StatName", "STATE"}});
  add_area(db(), "Palko_Block", {{"BlkCd", keys.block}, {"BlkName", "BLOCK " + keys.block}});
  add_area(db(), "Palko_Cluster",
           {{"CluCd", cluster}, {"CluName", "CLUSTER " + cluster}, {"InitYear", since}});
  add_area(db(), "Palko_Village",
           {{"VilCd", village}, {"VilName", "VILLAGE " + village}, {"InitYear", since}});
  // The areas above are not committed by themselves; the insert behind with() commits them
  // together with the school. What is returned is a copy, as with() yields a reference to a
  // temporary.
  return School{*this, code, keys}.with("Palko_KeyVar", {{"SchName", "SCHOOL " + code},
                                                         {"DistCd", district},
                                                         {"DistName", "DISTRICT " + district},
                                                         {"BlkCd", keys.block},
                                                         {"CluCd", cluster},
                                                         {"VilCd", village},
                                                         {"SchCat", keys.cat},
                                                         {"SchMgt", keys.mgt},
                                                         {"RurUrb", keys.area},
                                                         {"SchType", keys.type},
                                                         {"SchStatus", keys.status}});
}

Census::School& Census::School::with(const std::string& table, Fields fields) {
  // Code and year are only defaults, so a caller can name either to write a row for another school
  // or year.
  census.insert(table, completed(std::move(fields), {{"SchCd", code}, {"Ac_Year", keys.year}}));
  return *this;
}

Census::School& Census::School::set(const Fields& fields) {
  Connection& db = census.db();
  Row inputs = values_of(fields);
  // Year and code go last, in the order of their placeholders behind those of the Set list.
  inputs.insert(inputs.end(), {keys.year, code});
  require(db, db.execute_update("Update Palko_KeyVar Set " + listed(names_of(fields), "$ = :$") +
                                    " Where Ac_Year = :Year And SchCd = :Code",
                                inputs));
  require(db, db.commit_transaction());
  return *this;
}

Census::School& Census::School::teacher(Fields fields) {
  const long teachers = count_rows(census.db(), "Palko_Teacher", {{"Ac_Year", keys.year}, {"SchCd", code}});
  // Teachers are numbered from 1 within a school and year: after two rows the next gets SlNo 3,
  // unless the caller gives one.
  return with("Palko_Teacher", completed(std::move(fields), {{"SlNo", teachers + 1}}));
}

// Copies the codes as they are registered now, so set() has to come before this call to have an
// effect on the summary row. at(0) throws if the school has no row for its year.
Census::School& Census::School::summary(Fields fields) {
  const Names codes = expand("SchCat SchMgt RurUrb CluCd");
  const std::string select =
      "Select " + listed(codes) + " From Palko_KeyVar Where Ac_Year = :Year And SchCd = :Code";
  const Row registered = select_rows(census.db(), select, {keys.year, code}).at(0);
  Fields defaults;
  for (size_t i = 0; i < codes.size(); ++i) defaults.emplace_back(codes[i], registered[i]);
  return with("Palko_R_AnaRepByMCR", completed(std::move(fields), defaults));
}

void Census::insert(const std::string& table, const Fields& fields) {
  add_row(db(), table, fields);
  require(db(), db().commit_transaction());
}

void Census::native(const std::string& script) {
  // Ends the open transaction first, since its lock could block the script on the second
  // connection.
  require(db(), db().commit_transaction());
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open(file().c_str(), &handle);
  // sqlite3_open usually hands out a handle even when it fails, and that handle needs closing too.
  // The error text below is copied into the exception before this owner closes it.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owner(handle, sqlite3_close);
  if (opened != SQLITE_OK || sqlite3_exec(handle, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(handle));
  }
}

std::vector<Row> Census::rows(const std::string& select) {
  // Looking at the tables must not change what the next function finds on the connection.
  const long status = db().sql_status;
  const std::string text = db().sql_error_text;
  std::vector<Row> found = select_rows(db(), select);
  db().sql_status = status;
  db().sql_error_text = text;
  return found;
}

Row Census::row(const std::string& select) {
  const std::vector<Row> found = rows(select);
  // No row is as much an error as several, so a wrong Where clause in a test can't pass for a
  // result.
  if (found.size() != 1) throw std::runtime_error(std::to_string(found.size()) + " rows from " + select);
  return found.front();
}

Value Census::value(const std::string& select) {
  const Row found = row(select);
  if (found.size() != 1) throw std::runtime_error(std::to_string(found.size()) + " columns from " + select);
  return found.front();
}

}  // namespace palko

/*
 * Builds the SQL clauses that pick the year's rows with CheckBit 0, and deletes a table's rows
 * district by district. The clauses begin with From, so a caller puts its select list in front and
 * its conditions behind. The delete pass reads its districts through such a statement and commits
 * once, after the last of them.
 */
#include "trendcalc/changes.h"

#include "platform/runtime/names.h"
#include "trendcalc/area_codes.h"

namespace palko {
namespace {

std::string changed_rows(const std::string& master, const std::string& alias, const std::string& code,
                         const std::vector<JoinedTable>& joined) {
  std::string from = " From " + master + " " + alias;
  std::string where = " Where " + alias + ".Ac_Year = :year And " + alias + ".CheckBit = 0";
  // An inner Palko_Teacher adds "Palko_Teacher.SchCd = K.SchCd" and the same for Ac_Year. An outer
  // table needs the (+) on both columns, as one unmarked condition would drop the schools without
  // a row there.
  for (const JoinedTable& table : joined) {
    const std::string mark = table.kind == JoinedTable::Outer ? "(+)" : "";
    from += ", " + table.name;
    where += listed({code, "Ac_Year"}, " And " + table.name + ".$" + mark + " = " + alias + ".$", "");
  }
  return from + where;
}

}  // namespace

std::string changed_schools(const std::vector<JoinedTable>& joined) {
  return changed_rows("Palko_KeyVar", "K", "SchCd", joined);
}

std::string changed_villages(const std::vector<JoinedTable>& joined) {
  return changed_rows("Palko_VilMaster", "V", "VilCd", joined);
}

std::string changed_districts() { return "Select Distinct K.DistCd" + changed_schools(); }

void delete_pass(const Value& year, const DeletePass& pass) {
  Connection& db = connection();
  // The range alone would let a truncated district code take its neighbours' rows with it.
  const std::string statement =
      "Delete From " + pass.table + " Where Ac_Year = :year And " +
      listed({pass.area_column}, "$ Between :first And :last And Substr( $, 1, 4 ) = :district") +
      (pass.condition.empty() ? "" : " And " + pass.condition);
  for_each_row(pass.districts, {year}, pass.checks, [&](const Row& row) {
    const Value& district = row[0];
    db.execute_delete(statement, {year, district, last_code_under(district), district});
  });
  db.commit_transaction();
}

}  // namespace palko

/*
 * Tidies names and short codes directly in the tables, within the codes that state_pattern()
 * matches. The names are handled first, one table column at a time, and then two code columns are
 * refilled from the school code. Each update is committed by itself, so those already done stay
 * when a later one fails.
 */
#include "trendcalc/clean_up.h"

#include "platform/db/computing.h"
#include "platform/runtime/names.h"
#include "trendcalc/area_codes.h"

namespace palko {
namespace {

struct NameColumn {
  const char* table;
  const char* name;
  const char* code;
  bool yearly = false;
};

constexpr NameColumn kNameColumns[] = {
    {"Palko_District", "DistName", "DistCd"},
    {"Palko_District", "StatName", "DistCd"},
    {.table = "Palko_Cycle", .name = "StatName", .code = "StatCd", .yearly = true},
    {"Palko_School", "SchName", "SchCd"},
    {.table = "Palko_KeyVar", .name = "DistName", .code = "SchCd", .yearly = true},
    {.table = "Palko_KeyVar", .name = "SchName", .code = "SchCd", .yearly = true},
};

void normalise(const NameColumn& column, const Value& year) {
  const std::string name = column.name;
  const std::string normal = "Upper( LTrim( RTrim( " + name + " ) ) )";
  // The name " north " becomes "NORTH". The comparison keeps the update to rows that would change;
  // a null name is left alone, since comparing it is not true.
  std::string statement = std::string("Update ") + column.table + " Set " + name + " = " + normal +
                          " Where " + name + " <> " + normal + " And " + column.code + " Like :state";
  Row inputs = {state_pattern()};
  if (column.yearly) {
    statement += " And Ac_Year = :year";
    inputs.push_back(year);
  }
  connection().execute_update(statement, inputs);
  connection().commit_transaction();
}

// In every year, not only the one asked for.
void rebuild_short_codes(const std::string& column, int length) {
  // With length 6, a BlkCd of 0102 beside a SchCd that begins with 010203 becomes 010203. A code
  // that is already long enough is kept, even if it differs from the school code.
  connection().execute_update(listed({column},
                                     "Update Palko_KeyVar Set $ = Substr( SchCd, 1, :length )"
                                     " Where Length( LTrim( RTrim( $ ) ) ) < :length And $ Like :state"),
                              {length, length, state_pattern()});
  connection().commit_transaction();
}

}  // namespace

void f_update(const char* tac_year) {
  computing_function([&] {
    for (const NameColumn& column : kNameColumns) normalise(column, tac_year);
    rebuild_short_codes("BlkCd", 6);
    rebuild_short_codes("VilCd", 9);
  });
}

// Does nothing, whatever year is given.
void f_enr_med(const char* /*tac_year*/) {}

}  // namespace palko

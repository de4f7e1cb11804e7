// The skeleton: one block's 126 rows are built, and then copied to the other blocks.
#include <optional>

#include "trendcalc/area_codes.h"
#include "trendcalc/bands/bounds.h"
#include "trendcalc/bands/builders.h"
#include "trendcalc/bands/frame.h"

namespace palko {
namespace {

const std::string kCounts = listed(kBandColumns);
// A statement that begins with kInsert must give its values in this order, with area, management
// and category last, after the eight counts.
const std::string kInsert = "Insert Into " + kBlockBandTable +
                            " ( Ac_Year, BlkCd, BlkName, DistName, RepId, " + kCounts + ", Rur, Mgt, Cat ) ";
// The Where stays open for further conditions with And. The year's input comes after those of the
// select list and before those of the added conditions.
const std::string kFromSkeleton = " From " + kBlockBandTable + " Where Ac_Year = :year And RepId = 6";

struct NamedBlock {
  Value code, name, district_name;
};

// Block 010203 lies in district 0102.
Value district_of(const Value& block) { return left_string(block.to_string(), 4); }

void insert_row(const Value& year, const NamedBlock& block, int area, int management, int category) {
  connection().execute_insert(
      kInsert + "Values ( :year, :block, :name, :district, 6, " + listed(kBandColumns, "0") +
          ", :area, :management, :category )",
      {year, block.code, block.name, block.district_name, area, management, category});
}

// The source's counts are copied as well, so this must run while they are still 0.
void copy_block(const Value& year, const Value& from, const NamedBlock& to) {
  connection().execute_insert(kInsert + "Select Ac_Year, :block, :name, :district, RepId, " + kCounts +
                                  ", Rur, Mgt, Cat" + kFromSkeleton + " And BlkCd = :source",
                              {to.code, to.name, to.district_name, year, from});
}

NamedBlock named_from_list(const Value& code, const Value& name) {
  return {code, name,
          look_up("Select DistName From Palko_District Where DistCd = :district", {district_of(code)})};
}

// One school row of the district is enough to give the name; with no match the name is null.
NamedBlock named_from_register(const Value& code, const Value& name) {
  const Value district = district_of(code);
  return {code, name,
          look_up("Select DistName From Palko_KeyVar Where SchCd Between :first And :last And ROWNUM < 2",
                  {district, last_code_under(district)})};
}

const std::string kInsertFailed = "Error in f_ts_sch_enr function";

// Gives one row for each combination of area, category and management, and stops at the first
// failed insert, so that a partial template is not copied on.
void build_template(const Value& year, const NamedBlock& block) {
  for (int area : kAreaCodes) {
    for (int category : kCategoryCodes) {
      for (int management : kManagementCodes) {
        insert_row(year, block, area, management, category);
        check_status(stop_with("Error in Insert", kInsertFailed));
      }
    }
  }
}

// The template block is left out because its rows are already there and would be doubled. A cursor
// that fails to open stops the builder, while a failed copy is only reported.
void copy_template(const Value& year, const Value& template_block, const Value& district) {
  for_each_row(
      "Select Distinct BlkCd, BlkName From Palko_Block Where BlkCd <> :source"
      " And BlkCd Between :first And :last And Substr( BlkCd, 1, 4 ) = :district Order By BlkCd",
      {template_block, district, last_code_under(district), district},
      {.open = stop_with("Error in Opening Block Cursor"),
       .write = {"Error in Insert", {.text_prefix = kInsertFailed}}},
      [&](const Row& block) { copy_block(year, template_block, named_from_list(block[0], block[1])); });
}

// The older builder starts from one row for each area, with management and category 0, and spreads that over
// the categories and then over the managements.
void grow_template(const Value& year, const NamedBlock& block) {
  // For category 1 in one area, the row with management 0 and category 0 gives a row with 0 and 1,
  // which in turn gives one for each management code. Neither the spread nor the deletes name a
  // block, so the template's rows must be the only skeleton rows of the year; those of a second
  // block would be spread and deleted too.
  Connection& db = connection();
  const auto check_insert = [](int step, int management, int category) {
    check_status(plain_stop_with("Error in Insert" + number_to_string(step) + " MgtId, RepId, cat",
                                 number_to_string(management) + ", 6, " + number_to_string(category)));
  };
  const std::string spread = kInsert + "Select Ac_Year, BlkCd, BlkName, DistName, RepId, " + kCounts +
                             ", Rur, :management, :category" + kFromSkeleton +
                             " And Rur = :area And Mgt = 0 And Cat = :source";

  for (int area : kAreaCodes) {
    insert_row(year, block, area, 0, 0);
    check_insert(1, 0, 0);
  }
  for (int area : kAreaCodes) {
    for (int category : kCategoryCodes) {
      db.execute_insert(spread, {0, category, year, area, 0});
      check_insert(2, 0, category);
    }
  }
  db.execute_delete("Delete" + kFromSkeleton + " And Cat = 0", {year});
  for (int area : kAreaCodes) {
    for (int category : kCategoryCodes) {
      for (int management : kManagementCodes) {
        db.execute_insert(spread, {management, category, year, area, category});
        check_insert(3, management, category);
      }
    }
  }
  // The rows of management 0 were only the source of the last spread; without this delete they
  // would be copied to the other blocks.
  db.execute_delete("Delete" + kFromSkeleton + " And Mgt = 0", {year});
}

}  // namespace

void f_ts_sch_enr(const char* tyear) {
  run_builder([&] {
    rollback_segment_prelude();
    // The delete comes first, since the inserts below add rows and would otherwise leave a second
    // set beside the old one.
    delete_pass(tyear, {.table = kBlockBandTable,
                        .condition = "RepId = 6",
                        .checks = {.open = stop_with("Error in Declaring District Cursor"),
                                   .write = stop_with("Error in deleting records")}});

    rollback_segment_prelude();
    const Value block =
        look_up("Select K.BlkCd" + changed_schools() + " And K.BlkCd Is Not Null And ROWNUM < 2", {tyear});
    // When no block is found, none is built, and the comparison with a null block in copy_template
    // is true for no row, so nothing is copied either.
    if (!block.is_null()) build_template(tyear, named_from_list(block, block_name(block)));
    connection().commit_transaction();

    rollback_segment_prelude();
    for_each_row(changed_districts(), {tyear}, {},
                 [&](const Row& district) { copy_template(tyear, block, district[0]); });
    connection().commit_transaction();
  });
}

// Rebuilds the year for the whole of Palko_Block, not only for changed districts. The delete takes
// the year's skeleton in full, which grow_template needs, and is committed at once, so a later
// stop does not bring the old rows back.
void f_ts_sch_enrold(const char* tyear) {
  run_builder([&] {
    Connection& db = connection();
    db.execute_delete("Delete" + kFromSkeleton, {tyear});
    db.commit_transaction();

    std::optional<Value> template_block;
    for_each_row("Select BlkCd, BlkName From Palko_Block Order By BlkCd", {},
                 {.before_open = plain_stop_with("Error in Declaring Block Cursor"),
                  .open = plain_stop_with("Error in Opening Block Cursor")},
                 [&](const Row& row) {
                   const NamedBlock block = named_from_register(row[0], row[1]);
                   // The lowest block code becomes the template, and template_block is set only
                   // once its rows are complete; the blocks after it are copies.
                   if (template_block) {
                     copy_block(tyear, *template_block, block);
                     check_status(plain_stop_with("Error in Insert"));
                   } else {
                     grow_template(tyear, block);
                     template_block = block.code;
                   }
                 });
    db.commit_transaction();
  });
}

// Touches no table and gives 1, as run_builder does for a finished run.
int f_ts_sch_enrnew(const char* /*tyear*/) { return 1; }

}  // namespace palko

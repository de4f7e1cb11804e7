#include "cardcalc/reportcard/card_row.h"
#include "cardcalc/reportcard/fill.h"
#include "cardcalc/reportcard/functions.h"

namespace palko {
namespace {

// A district whose name is spelt in two ways comes twice, and the table's key then stops the work.
void insert_districts() {
  const Value year = host().gyear;
  const std::string insert = card_insert();
  run_pass({
      .labels = {"distcur", "Insert District Code "},
      .select =
          "Select Distinct S.StatCd, S.StatName, K.DistCd, K.DistName From Palko_KeyVar K, Palko_StatList S"
          " Where K.Ac_Year = :year And S.StatCd = Substr( K.DistCd, 1, 2 ) Order By K.DistCd, K.DistName",
      .inputs = {year},
      .write =
          [&](const Row& row) {
            connection().execute_insert(insert, {row[0], row[1], row[2], row[3], year});
          },
      .name_row = [](const Row& row) { return row[2].to_string() + ", " + row[3].to_string(); },
      .failures = {.write = Flag::LeaveAlone, .after_write = Then::Stop},
  });
}

struct Count {
  Labels labels;
  const char* column;
  const char* code;
  const char* where = "";
  Flag cursor_failure = Flag::Raise;
};

const Count kCounts[] = {
    {{"blkcur", "updating blks"}, "Blocks", "BlkCd"},
    {.labels = {"cluscur", "updating cluster"},
     .column = "Clusters",
     .code = "CluCd",
     .cursor_failure = Flag::LeaveAlone},
    {{"vilcur", "updating vilcur"}, "Villages", "VilCd"},
    // A school without a status counts as closed.
    {{"schcur", "updating schcur"}, "TotSchools", "SchCd", "Nvl( SchStatus, 1 ) = 0"},
};

Fill fill_of(const Count& count) {
  return {
      .labels = count.labels,
      .where = count.where,
      .figures = {{count.column, std::string("Count( Distinct ") + count.code + " )"}},
      .failures = {.declaration = count.cursor_failure,
                   .first_fetch = count.cursor_failure,
                   .write = Flag::LeaveAlone,
                   .after_write = Then::Stop},
  };
}

}  // namespace

// Makes the year's rows anew, with every figure 0, and counts what each district's data were reported from.
void data_reported_from() {
  computing_function(
      [] {
        set_pointer(Pointer::Busy);
        connection().execute_delete("Delete From DRC_05061 Where Ac_Year = :year", {host().gyear});
        insert_districts();
        for (const Count& count : kCounts) run_fill(fill_of(count));
        set_pointer(Pointer::Normal);
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko

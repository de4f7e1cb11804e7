#include "cardcalc/reportcard/card_row.h"
#include "cardcalc/reportcard/functions.h"
#include "cardcalc/reportcard/pass.h"

namespace palko {
namespace {

void write_population(const Row& row) {
  const Value& name = row[0];
  const std::string stage = row[1].to_string();
  const Value& population = row[2];
  if (stage != "P" && stage != "UP") return;
  connection().execute_update(
      card_update({"Pop_GER_" + stage}, "Upper( LTrim( RTrim( DistName ) ) ) = Upper( :name )",
                  Nulls::AsTheyAre),
      {population, name, host().gyear});
}

}  // namespace

// The child population of each stage from the census table, which knows districts by name alone.
void f_pop_ger_transfer() {
  computing_function(
      [] {
        run_transfer({
            .labels = Labels::all("Temp_Pop"),
            .select = "Select LTrim( RTrim( DistN ) ), LTrim( RTrim( Stage ) ), Pop From CENSUS_0506",
            .write = write_population,
        });
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko

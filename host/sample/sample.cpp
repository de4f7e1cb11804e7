/*
 * Fills the whole sample in a fixed order: code tables, catalogue, areas and older census once,
 * then schools, village survey and population for each year. Every part gets dice derived from the
 * seed by an item number, so the throws of one part don't shift those of another. Each year ends
 * with a commit, so a later failure leaves the earlier years in place.
 */
#include "host/sample/sample.h"

#include <stdexcept>

#include "host/sample/captions.h"
#include "host/sample/catalogue.h"
#include "host/sample/older_census.h"
#include "host/sample/schools.h"
#include "host/sample/villages.h"
#include "host/statements.h"

namespace palko {

void fill_sample(Connection& db, const SampleOptions& options,
                 const std::function<void(size_t done, size_t total)>& progress) {
  using namespace sample;
  if (options.schools < 1 || options.schools > 2'000'000)
    throw std::runtime_error("a sample has 1 to 2,000,000 schools");
  if (options.years < 1 || options.years > 30) throw std::runtime_error("a sample has 1 to 30 years");

  // Only derives other dice. The item numbers 0, 1 and the years must stay distinct, or two parts
  // would repeat the same throws.
  const Dice dice(options.seed);
  const State state = make_state(options.schools, dice.for_item(0));
  const int first_year = kLastYear - options.years + 1;
  fill_captions(db);
  fill_catalogue(db, first_year);
  fill_areas(db, state);
  fill_older_census(db, state, first_year, dice.for_item(1));

  // Year by year and code by code is the order of the keys, so every row is appended.
  const size_t total = state.schools.size() * options.years;
  size_t done = 0;
  for (int year = first_year; year <= kLastYear; ++year) {
    const Dice of_year = dice.for_item(year);
    TableWriter(db, "Palko_Cycle", "Ac_Year StatCd StatName PrLimit")
        .add({academic_year(year), kStateCode, kStateName, 5});
    SchoolTables tables(db, year);
    std::vector<Enrolment> enrolments(state.districts.size());
    for (const School& school : state.schools) {
      // A school first answers in the year after it opened.
      if (school.established < year) {
        const Pupils pupils =
            tables.add(school, state.districts[school.district], of_year.for_item(done + 2));
        enrolments[school.district].primary += pupils.sum(1, 5);
        enrolments[school.district].upper_primary += pupils.sum(6, 8);
      }
      // Schools not yet open count too; otherwise `done` would not reach `total`, and the dice of
      // later schools would depend on who has opened.
      ++done;
      if (progress && (done % 500 == 0 || done == total)) progress(done, total);
    }
    fill_village_survey(db, state, year, of_year.for_item(0));
    // Needs the enrolments summed in the loop above, so it can't move before it.
    fill_population(db, state, year, enrolments, of_year.for_item(1));
    require(db, db.commit_transaction());
  }
  // Gives SQLite's query planner statistics on the filled tables.
  require(db, db.execute_immediate("Analyze"));
}

}  // namespace palko

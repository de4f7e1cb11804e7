// The three tables that are published on the web, for one state and year.
#include "host/compute/declared_call.h"
#include "host/compute/run.h"
#include "host/statements.h"

namespace palko {

void compute_publication(Run& run) {
  // The state's rows of the year go first. `f_sch4net_rteinfo` only inserts, and the other two functions
  // write figures only for the schools that have source rows: a school that has lost its rows since the last
  // run would keep its old figures.
  Connection& db = connection();
  for (const char* table : {"schdata4net_incent", "DATA4NET_RTE", "DATA4NET_TXTBK"}) {
    require(db, db.execute_delete(std::string("Delete From ") + table +
                                      " Where Ac_Year = :year And Substr( SchCd, 1, 2 ) = :state",
                                  {run.year, run.state}));
  }
  require(db, db.commit_transaction());

  // `f_incentives` would only write the first function's figures again.
  const DeclaredCall steps[] = {
      DECLARED_CALL(f_sch4net_incentives, run.year, run.state),
      DECLARED_CALL(f_sch4net_rteinfo, run.state, run.year),
      DECLARED_CALL(f_sch4net_rte, run.year, run.state),
      DECLARED_CALL(f_sch4net_txtbktlesports, run.year, run.state),
  };
  for (const auto& [function, arguments] : steps) {
    if (run.call(function, arguments) == Outcome::Stopped) return;
  }
}

}  // namespace palko

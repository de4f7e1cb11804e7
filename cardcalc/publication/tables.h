// The functions that fill the three tables published on the web, each with a row for a school and year.
//
// They work on one state, and go on after every failure. A cursor without rows is reported as a failed fetch,
// and a status that the host's last statement left as a failed declaration.
#pragma once

#include "platform/runtime/host.h"

namespace palko {

// schdata4net_incent: inserts the rows that are missing, then writes the incentive figures.
PALKO_EXPORT void f_sch4net_incentives(const char* tyear, const char* tstatcd);
// Writes the same figures into the rows that exist, and shows its arguments first.
PALKO_EXPORT void f_incentives(const char* tyear, const char* tstcd);

// DATA4NET_RTE: inserts the right-to-education answers, and reports each row that exists already. Here the
// state comes first.
PALKO_EXPORT void f_sch4net_rteinfo(const char* tstatcd, const char* tac_year);
// Adds teaching posts, location and mid-day meals to those rows.
PALKO_EXPORT void f_sch4net_rte(const char* tac_year, const char* tstatcd);

// DATA4NET_TXTBK: inserts the rows that are missing, for every state, then writes the state's textbooks,
// learning equipment and sports material by class.
PALKO_EXPORT void f_sch4net_txtbktlesports(const char* tac_year, const char* tstatcd);

}  // namespace palko

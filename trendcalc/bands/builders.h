// The builders of the band, indicator, aggregate and teacher-age tables. Each takes an academic year.
//
// Most rebuild only the changed districts: a district is deleted whole and counted again from those of its
// schools whose change mark is 0. The skeleton comes first, then its copiers in any order, then the finisher.
// A builder that stops after a failure leaves the pointer busy and its last statements uncommitted.
#pragma once

#include "platform/runtime/host.h"

namespace palko {

// The skeleton: report 6 of Palko_R_Sch_Enr_Wrk, 126 rows of zeros for each block of a changed district.
PALKO_EXPORT void f_ts_sch_enr(const char* tyear);
// The older skeleton builder, which takes every block whatever the change marks.
PALKO_EXPORT void f_ts_sch_enrold(const char* tyear);
// Only returns 1.
PALKO_EXPORT int f_ts_sch_enrnew(const char* tyear);

// The copiers. Those with a result return 1, or 0 when they stopped.
//
// Reports 7, 8 and 9 of Palko_R_Sch_Enr_Wrk: schools by working days, by category, and not inspected.
PALKO_EXPORT void f_ts_sch_wrk(const char* tyear);
PALKO_EXPORT void f_ts_sch_cat(const char* tac_year);
PALKO_EXPORT void f_ts_sch_mgt_rururb(const char* tac_year);
// Palko_R_SelIndicator. It never stops.
PALKO_EXPORT int f_sy_selindicator(const char* tyear);
// Reports 1 and 2 of Palko_R_Sch_Cat_Mgt_Rur: schools by classrooms and by teachers.
PALKO_EXPORT int f_sy_sch_clrooms(const char* tyear);
PALKO_EXPORT int f_sy_sch_tch(const char* tyear);
// Group 8 of Palko_R_TchProf: teachers by age.
PALKO_EXPORT int f_ts_tchprof_byage(const char* tyear);

// The finisher counts the state's schools in the host's view Palko_VClsEnrFil into the skeleton, marks the
// rows of every year as done, so that nothing copies them again, and drops the view.
PALKO_EXPORT void f_ts_sch_enr_last(const char* tyear);

// The block builders need no skeleton.
//
// Report 5 of Palko_R_RepByMgtCat: schools by classrooms, in every block whatever the change marks.
PALKO_EXPORT void f_sch_bycls_nav(const char* tyear);
// Palko_R_StAgg: the first inserts the rows that the other two fill. All three leave the pointer busy.
PALKO_EXPORT void f_ts_state_aggr(const char* tac_year);
PALKO_EXPORT void f_ts_bed(const char* tac_year);
PALKO_EXPORT void f_ts_enrbymgt(const char* tac_year);

}  // namespace palko

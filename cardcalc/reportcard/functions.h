// The functions that compute the district report card, as the host finds them by name.
//
// `data_reported_from` makes a year's rows and so runs first; each of the others fills some of their columns.
// The year is `gyear` unless it is an argument. Where two functions write one column, the later call stands.
#pragma once

#include "platform/runtime/host.h"

namespace palko {

PALKO_EXPORT void data_reported_from();

// Schools.
PALKO_EXPORT void f_keydata();
PALKO_EXPORT void f_classroom();
PALKO_EXPORT void f_rep_card_kitshed_sch_open2003();
PALKO_EXPORT void f_tlm_sdg_grant();
PALKO_EXPORT void f_p_indicators();
// Needs the views repcard_d_ptr100_e and repcard_d_ptr100_t, with one row a school for the year.
PALKO_EXPORT void f_indicators();
PALKO_EXPORT void f_d_indicators(const char* tac_year);

// Teachers.
PALKO_EXPORT void f_teacher_caste();
PALKO_EXPORT void f_teacher_qual();
PALKO_EXPORT void f_d_tch_inservice(const char* tac_year);

// Pupils.
PALKO_EXPORT void f_p_enrolment();
PALKO_EXPORT void f_p_grossness();
// Reads `tyear` and writes the rows of `gyear`, as the year that lies `yearminus` (1 to 4) years back.
PALKO_EXPORT void f_p_enrolment_pyear(const char* tyear, int yearminus);
PALKO_EXPORT void f_p_enr_dis();
PALKO_EXPORT void f_p_enr_scst();
PALKO_EXPORT void f_p_enr_med();
PALKO_EXPORT void f_p_examresult();
PALKO_EXPORT void f_p_repeaters();
PALKO_EXPORT void f_p_incentives();
PALKO_EXPORT void f_p_incentives_up();

// Child population. Asks whether the district rows shall first be rebuilt from the block rows.
PALKO_EXPORT void f_p_ger(const char* tyear);

// Transfers from tables outside the yearly census.
PALKO_EXPORT void f_pop_ger_transfer();
PALKO_EXPORT void f_old_transfer();
PALKO_EXPORT void f_old_transfer_gerner();

}  // namespace palko

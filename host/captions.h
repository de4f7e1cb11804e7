// The captions of a retrieved report that only the host can fill, from the report's arguments.
#pragma once

#include "platform/report/report.h"

namespace palko {

// `t_mgt`: the names of the managements in a number-list argument.
void fill_management_caption(report::Report& report, Connection& db);

// `stat_t`, `dist_t` and `blk_t` of a village report: the names of the area that it covers.
void fill_area_captions(report::Report& report, Connection& db);

// Sets a text object so that it shows the text as it stands; false when there is no such object.
bool set_plain_text(report::Report& report, const std::string& object, const std::string& text);

}  // namespace palko

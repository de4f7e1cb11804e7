// The families of village reports, and the page that they share.
#pragma once

#include "reportkit/page.h"

namespace palko::reportkit {

// A line for each district of the state or each block of a district, straight from the survey.
std::vector<Definition> village_area_tables();
// Forms over the block village summary.
std::vector<Definition> village_summaries();

// The host puts the name of the state, district or block into the text object of that name.
inline Caption area_caption(const char* text, const char* object) { return {Content(text).named(object)}; }

inline Page village_page(Content title, CaptionLine captions, const char* report_code) {
  return {.titles = {{std::move(title)}},
          .captions = {std::move(captions)},
          .table_number = {.text = ""},
          .footer = {.page_number = false, .report_code = report_code}};
}

}  // namespace palko::reportkit

// A census, and short ways to read and prepare its report-card rows.
#pragma once

#include "cardcalc/reportcard/functions.h"
#include "platform/runtime/names.h"
#include "tests/support/census.h"

namespace palko {

inline constexpr const char* kEarlierYear = "2009-10";

// The same value in every column that the patterns spell.
inline Fields each(std::string_view patterns, const Value& value, Fields fields = {}) {
  for (const std::string& name : expand(patterns)) {
    if (std::ranges::find(fields, name, &Fields::value_type::first) == fields.end())
      fields.emplace_back(name, value);
  }
  return fields;
}

// The per-school views that the host makes for `f_indicators`, here as plain tables of pupils and teachers.
inline void add_ratio_views(Census& census, const Fields& pupils, const Fields& teachers) {
  census.native(
      "Create Table repcard_d_ptr100_e ( SchCdE Text, Tot_Enr Integer );"
      "Create Table repcard_d_ptr100_t ( SchCdT Text, Tot_Tch Integer );");
  for (const auto& [school, count] : pupils)
    census.insert("repcard_d_ptr100_e", {{"SchCdE", school}, {"Tot_Enr", count}});
  for (const auto& [school, count] : teachers)
    census.insert("repcard_d_ptr100_t", {{"SchCdT", school}, {"Tot_Tch", count}});
}

struct Card : testing::Test {
  // Makes a report-card row whose figures are all empty, so that a written 0 shows.
  void add_row(const std::string& district, Fields fields = {}, const std::string& year = kYear) {
    fields.insert(fields.end(), {{"DistCd", district}, {"Ac_Year", year}});
    census.insert("DRC_05061", fields);
  }

  Row figures(std::string_view patterns, const std::string& district = "2701",
              const std::string& year = kYear) {
    return census.row("Select " + listed(expand(patterns)) + " From DRC_05061 Where DistCd = '" + district +
                      "' And Ac_Year = '" + year + "'");
  }

  void refuse_updates_of(const std::string& district) {
    census.native("Create Trigger refusal Before Update On DRC_05061 When old.DistCd = '" + district +
                  "' Begin Select Raise( Abort, 'refused' ); End");
  }

  Census census;
};

// Starts with an empty row for district 2701.
struct CardFigures : Card {
  CardFigures() { add_row("2701"); }
};

}  // namespace palko

// The report-card row: one row of DRC_05061 for each district and academic year.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/names.h"
#include "platform/runtime/value.h"

namespace palko {

// Makes a row with every figure 0. Its inputs are the state's code and name, the district's code and name,
// and the year. The four counts of the row builder and the OBC and Muslim enrolment are left empty.
std::string card_insert();

enum class Nulls { AsZero, AsTheyAre };

inline constexpr std::string_view kByDistrictCode = "DistCd = :district";

// Sets `columns` in one year's rows that meet `district`. Its inputs are the figures, the district and the
// year.
std::string card_update(const Names& columns, std::string_view district = kByDistrictCode,
                        Nulls nulls = Nulls::AsZero);

// Sets `columns` to 0 in every row of the year. It neither reports nor commits.
void reset_card_columns(const Names& columns, const Value& year);

}  // namespace palko

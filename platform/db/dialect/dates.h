// Dates as the server reads, writes and subtracts them.
//
// A format is made of YYYY, YY, MM, MON, MONTH, DD, HH24, MI, SS and punctuation. Whatever is wrong with a
// format or a text throws `DatabaseError`.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace palko::dialect {

// What the format leaves out is the year and the month of `today`, the first day, and midnight.
DateTime read_date(std::string_view text, std::string_view format, const DateTime& today);

// A month's name takes the case of its element: MON gives SEP, Mon gives Sep.
std::string write_date(const DateTime& date, std::string_view format);

// Whole between the same day of two months and between two last days; otherwise a day is 1/31 of a month.
double months_between(const DateTime& later, const DateTime& earlier);

}  // namespace palko::dialect

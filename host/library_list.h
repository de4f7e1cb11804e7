// The four libraries, listed once. The build makes each of them and packs the definitions of those that carry
// reports (CMake reads the entries below, a line each); `--library` takes any of them; and without it, a
// report is looked for in those that carry reports, in this order.
#pragma once

#include <string_view>

namespace palko {

// The captions that the host fills in a library's reports, beyond what their arguments set.
enum class Captions {
  Management,         // `t_mgt`
  ManagementAndArea,  // and `stat_t`, `dist_t` and `blk_t`
};

struct LibraryTraits {
  std::string_view name;
  bool carries_reports = false;
  Captions captions = Captions::Management;
};

inline constexpr LibraryTraits kLibraries[] = {
    {.name = "cardcalc", .carries_reports = true},
    {.name = "trendcalc"},
    {.name = "hamletview", .carries_reports = true, .captions = Captions::ManagementAndArea},
    {.name = "catalogview", .carries_reports = true},
};

}  // namespace palko

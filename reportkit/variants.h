// The variants of a family's member: the same report in another form, under a name of its own. A member's
// row gives each variant that it has as a field named for the variant's kind, with the variant's whole name
// and what else sets it apart; a variant without a name is one that the member doesn't have. The names keep
// to their kind's rule, which the packer checks (`reportkit/packer/naming.h`).
//
//   {.name = "dw_rep_schwithramps_dst", ..., .time_series = {.name = "dw_rep_schwithramps_dst_ts"}}
#pragma once

#include <string>

namespace palko::reportkit {

// How a time series orders the years within a district.
enum class YearOrder { Sorted, AsRetrieved };

// The report for all years. `Form` is what `change` alters: the member's row, or the finished report.
template <class Form>
struct TimeSeries {
  std::string name{};
  YearOrder years = YearOrder::Sorted;
  void (*change)(Form&) = nullptr;  // what else differs
};

// The report for a list of managements, which the host's caption names.
template <class Form>
struct ManagementList {
  std::string name{};
  void (*change)(Form&) = nullptr;  // what else differs
};

// The counts as percentages of the district's schools.
struct Percentages {
  std::string name{};
};

}  // namespace palko::reportkit

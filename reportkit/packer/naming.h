// The rules that a variant's name follows. The report sources write every name whole, so that a search for a
// name finds the row that makes it; the packer holds each variant's name to the rule of its kind, and a name
// that breaks it stops the build.
//
//   named_as(kTimeSeriesName, "dw_rep_schbyenr_dst", "dw_rep_schbyenr_dst_ts")
#pragma once

#include <string>
#include <string_view>

namespace palko::reportkit {

// A variant bears its member's name with `prefix` in the place of `member_prefix`, and `suffix` after it.
struct NameRule {
  std::string_view kind;  // for the message
  std::string_view suffix{};
  std::string_view member_prefix{}, prefix{};
};

inline constexpr NameRule kTimeSeriesName{"time series", "_ts"};
inline constexpr NameRule kManagementListName{"list of managements", "_g"};
inline constexpr NameRule kPercentagesName{"form in percent", "_p"};
inline constexpr NameRule kByBlockName{"form by block", "_mp"};
inline constexpr NameRule kCatalogueFormName{"form in the catalogue", "", "dw_rep_", "dw_srep_"};
inline constexpr NameRule kBlockLevelName{"block level", "", "dw_d_", "dw_b_"};

// The variant's name, when the rule makes it of the member's. Otherwise throws `report::Error`, naming the
// member, the variant and the name that the rule gives.
const std::string& named_as(const NameRule& rule, const std::string& member, const std::string& variant);

}  // namespace palko::reportkit

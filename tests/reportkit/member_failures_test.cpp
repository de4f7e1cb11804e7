// What stops the packer while a family builds a member names the member and what is wrong with it.
#include <gmock/gmock.h>

#include <functional>

#include "reportfamilies/facility.h"
#include "reportfamilies/ranges.h"

namespace palko::reportkit {
namespace {

using testing::ThrowsMessage;

// One way to break a member: a label for the failure trace, the call that should throw, and the
// complete text of its error.
struct Case {
  const char* fault;
  std::function<void()> build;
  const char* message;
};

void expect_failures(const std::vector<Case>& cases) {
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    // Given a plain string, ThrowsMessage compares the whole message, so the member's name in
    // front is checked as well.
    EXPECT_THAT(test.build, ThrowsMessage<report::Error>(test.message));
  }
}

// Starts from the real member and exchanges only the bounds, so nothing else can cause the
// failure.
RangeReport enrolment_classes(std::vector<int> upper_bounds) {
  RangeReport member = range_member("dw_rep_schbyenr_dst");
  member.classes.upper_bounds = std::move(upper_bounds);
  return member;
}

// finish is a plain function pointer, so the lambdas passed in here can't capture anything.
FacilityReport ramps_finished_by(void (*finish)(TableReport&)) {
  FacilityReport member = facility_member("dw_rep_schwithramps_dst");
  member.finish = finish;
  return member;
}

// Classes number one more than bounds: 8 bounds make 9 classes and 6 make 7, neither matching the
// 8 aliases. The longer list goes through three builders, as each has to report it.
TEST(MemberFailures, ARangeMemberWhoseClassesAndColumnAliasesDifferNamesTheMemberAndBoth) {
  // The enrolment member's 7 bounds make 8 classes, one for each of its 8 column aliases.
  const RangeReport extra = enrolment_classes({0, 20, 60, 100, 140, 220, 300, 400});
  const RangeReport missing = enrolment_classes({0, 20, 60, 100, 140, 220});
  expect_failures({
      {"a bound more", [&] { range_report(extra); }, "dw_rep_schbyenr_dst: 9 classes but 8 column aliases"},
      {"a bound more, all years", [&] { range_time_series(extra); },
       "dw_rep_schbyenr_dst: 9 classes but 8 column aliases"},
      {"a bound more, in percent", [&] { range_percentages(extra); },
       "dw_rep_schbyenr_dst: 9 classes but 8 column aliases"},
      {"a bound less", [&] { range_report(missing); }, "dw_rep_schbyenr_dst: 7 classes but 8 column aliases"},
  });
}

TEST(MemberFailures, AFailureInsideABuilderNamesTheMember) {
  RangeReport garbled = range_member("dw_rep_schbyenr_dst");
  // The range starts with x, which is no number, so std::stoi throws. Its bare message "stoi" must
  // arrive as a report::Error with the member's name in front.
  garbled.classes.aliases = "Tot_Enr0 TotEnr_{x..7}";
  const auto looking_up = [](TableReport& report) { find_column(report.table.columns, "ramps"); };
  // A heading 5000 wide leaves no room for the next one. This comes to light in the layout, which
  // is why the case below also calls build().
  const auto widened = [](TableReport& report) {
    report.table.groups.push_back({.key = "district_code", .header = {{"wide", 5000}, {"beyond"}}});
  };
  expect_failures({
      {"of the standard library", [&] { range_report(garbled); }, "dw_rep_schbyenr_dst: stoi"},
      {"of a lookup in a member's own step", [&] { facility_report(ramps_finished_by(looking_up)); },
       "dw_rep_schwithramps_dst: No column shows ramps"},
      {"of the layout", [&] { facility_report(ramps_finished_by(widened)).build(); },
       "dw_rep_schwithramps_dst: no room for beyond"},
  });
}

}  // namespace
}  // namespace palko::reportkit

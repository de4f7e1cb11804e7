/*
 * Sorts schools into classes of a measure, such as enrolment, distance or pupils per teacher, and
 * counts each class by district. A member's upper bounds become labels and SQL counts, which the
 * template pairs with column aliases and spreads over the width of the page. The plain report, the
 * time series and the percentages all come from that one template. A member's change for its
 * series is applied before the template is made, so it can alter the measure or the classes
 * themselves.
 */
#include "reportfamilies/ranges.h"

#include <stdexcept>

#include "platform/runtime/text.h"
#include "reportkit/member.h"
#include "reportkit/packer/naming.h"

namespace palko::reportkit {
namespace {

// Bounds are inclusive and the last class is open, so seven bounds make eight classes: 0, 1, 2, 3,
// 4 - 6, 7 - 10, 11 - 15 and More than 15. These three must be defined before kMembers, which
// copies them as it is initialised.
const RangeClasses kRoomsOrTeachers{{0, 1, 2, 3, 6, 10, 15}};
const RangeClasses kDistances{{0, 1, 2, 5, 10, 15, 20}};
const RangeClasses kVisits{{0, 1, 2, 3, 4, 5, 10}};

const RangeReport kMembers[] = {
    {.name = "dw_rep_schbyenr_dst",
     .by = "Enrolment",
     .heading = letter_spaced("Range of Enrolment Categories"),
     .measure = kEnrolment,
     .classes = {{0, 20, 60, 100, 140, 220, 300}},
     .time_series = {.name = "dw_rep_schbyenr_dst_ts"},
     .percentages = {.name = "dw_rep_schbyenr_dst_p"}},
    {.name = "dw_rep_schbycls_dst",
     .by = "Number of Classrooms",
     .heading = letter_spaced("Number of Classrooms"),
     .measure = kClassrooms,
     .classes = kRoomsOrTeachers,
     .time_series = {.name = "dw_rep_schbycls_dst_ts", .years = YearOrder::AsRetrieved}},
    {.name = "dw_rep_schbytch_dst",
     .by = "Number of Teachers",
     .heading = letter_spaced("Number of Teachers"),
     .measure = kTeachers,
     .classes = kRoomsOrTeachers,
     .time_series = {.name = "dw_rep_schbytch_dst_ts"}},
    {.name = "dw_rep_schbydistcrc_dst",
     .by = "Distance from CRC",
     .heading = "D i s t a n c e     f r o m     B l o c k     C R C    i n      K. Ms.",
     .measure = "Nvl( DistCrc, 0)",
     .particulars = true,
     .classes = kDistances,
     .time_series = {.name = "dw_rep_schbydistcrc_dst_ts"}},
    {.name = "dw_rep_schbydisthq_dst",
     .by = "Distance from Block H.Q.",
     .heading = "D i s t a n c e     f r o m     B l o c k     H. Q.    i n      K. Ms.",
     .measure = "Nvl( DistHq, 0)",
     .particulars = true,
     .classes = kDistances,
     .time_series = {.name = "dw_rep_schbydisthq_dst_ts"}},
    {.name = "dw_rep_schbynoinspect_dst",
     .by = "Number of Academic Inspections",
     .heading = letter_spaced("Number of Academic Inspections"),
     .measure = "Nvl( NoInspect, 0)",
     .particulars = true,
     .classes = kVisits,
     .time_series = {.name = "dw_rep_schbynoinspect_dst_ts"}},
    {.name = "dw_rep_schbyvisitbrc_dst",
     .by = "Number of Visits by BRC Co-ordinator",
     .heading = letter_spaced("Number of Visits by BRC Co-ordinator"),
     .measure = "Nvl( VisitsBRC, 0)",
     .particulars = true,
     .classes = kVisits,
     .time_series = {.name = "dw_rep_schbyvisitbrc_dst_ts"}},
    {.name = "dw_rep_schbyvisitcrc_dst",
     .by = "Number of Visits by CRC Co-ordinator",
     .heading = letter_spaced("Number of Visits by CRC Co-ordinator"),
     .measure = "Nvl( VisitsCRC, 0)",
     .particulars = true,
     .classes = kVisits,
     .time_series = {.name = "dw_rep_schbyvisitcrc_dst_ts"}},
    {.name = "dw_rep_schbywrkdays_dst",
     .by = "Number of Working Days",
     .heading = "N u m b e r      o f     W o r k i n g     D a y s",
     .measure = "Nvl( WorkDays, 0 )",
     .particulars = true,
     .classes = {{125, 150, 175, 200, 225, 250, 275}, "< 125"},
     .time_series = {.name = "dw_rep_schbywrkdays_dst_ts"}},
    {.name = "dw_rep_schbyage_dst",
     .by = "Age of School",
     .heading = value_of("'Age of School ( Year of establishment - ' + Left( TYear, 4 ) + ' ) '"),
     .measure = school_age(":TYear"),
     .particulars = true,
     .classes = {{2, 5, 10, 20, 50, 75, 100}, "<= 2"},
     .time_series = {.name = "dw_rep_schbyage_dst_ts",
                     .change =
                         [](RangeReport& series) {
                           // The single report's heading is an expression on the TYear argument. A
                           // series covers several years, so its heading is fixed text.
                           series.heading = "Age of School ( Year of establishment - Academic Year )";
                           // The age is measured against the year of each row, where the single
                           // report uses the one year passed as :TYear.
                           series.measure = school_age("Palko_KeyVar.Ac_Year");
                         }}},
    {.name = "dw_rep_schbyptr_dst",
     .by = "Pupil Teachers Ratio",
     .heading = letter_spaced("Pupil Teachers Ratio"),
     .measure = kEnrolment,
     .divisor = kTeachers,
     .classes = {{20, 30, 40, 50, 60, 70, 80, 100},
                 "<= 20",
                 "above 100",
                 "Tot_Enr0 TotEnr_{21_30,1_20,41_50,21_60,61_70,61_100,101_140,More300}"},
     .note = "NOTE : Pupil Teacher Ratio (PTR) is calculated only for schools having atleast one teacher.",
     .time_series = {.name = "dw_rep_schbyptr_dst_ts",
                     .change = [](RangeReport& series) { series.classes = six_ratio_classes(); }},
     .percentages = {.name = "dw_rep_schbyptr_dst_p"}},
    {.name = "dw_rep_schbyscr_dst",
     .by = "Student Classroom Ratio",
     .heading = letter_spaced("Student Classroom Ratio"),
     .measure = kEnrolment,
     .divisor = kClassrooms,
     .classes = six_ratio_classes(),
     .note =
         "NOTE : Student Classroom Ratio (SCR) is calculated only for schools having total classrooms more than zero.",
     .time_series =
         {.name = "dw_rep_schbyscr_dst_ts",
          .change =
              [](RangeReport& series) {
                series.note =
                    "NOTE : Student Classroom Ratio (SCR) is calculated only for schools having atleast one classroom.";
              }}},
};

struct ClassCount {
  std::string label, count;
};

// Returns one more entry than there are bounds, in ascending order. The bounds must rise strictly,
// because each class starts where the one before it ended.
std::vector<ClassCount> class_counts(const RangeReport& member) {
  const RangeClasses& classes = member.classes;
  std::vector<ClassCount> counts;
  // Starting at -1 makes the first class begin at 0: a first bound of 0 equals below + 1 and gives
  // the single value "0".
  int below = -1;
  for (const int bound : classes.upper_bounds) {
    const std::string upper = std::to_string(bound);
    // Only the first class can be open below, and only if the member names a label for it.
    const bool is_open = counts.empty() && !classes.first_label.empty();
    const std::string label = is_open ? classes.first_label : std::to_string(below + 1) + " - " + upper;
    if (!member.divisor.empty()) {
      // A ratio belongs to the first class whose bound it doesn't exceed: 20.4 is in "21 - 30" alone.
      const std::string within =
          "Decode( Sign( " + std::string(kMeasure) + " - " + upper + " ), 1, Null, " + kMeasuredSchool + " )";
      // Decode gives Null, which Count skips, for a ratio above the upper bound, and count_above
      // removes those at or under the lower one. A ratio of exactly 30 has sign 0 and stays in "21
      // - 30".
      counts.push_back({label, is_open ? "Count( " + within + " )" : count_above(kMeasure, below, within)});
    } else if (is_open) {
      // Whole numbers allow the bound to be turned into an exclusive limit: "<= 2" counts what is
      // below 3.
      counts.push_back({label, count_below(kMeasure, bound + 1, kMeasuredSchool)});
    } else if (bound == below + 1) {
      counts.push_back({upper, count_equal(kMeasure, upper, kMeasuredSchool)});
    } else {
      // Both limits are exclusive. For "4 - 6", below is 3 and the upper limit passed is 7.
      counts.push_back({label, count_between(kMeasure, below, bound + 1, kMeasuredSchool)});
    }
    below = bound;
  }
  // The open class at the top needs no upper test, so a ratio of 100.5 lands in the class above
  // 100.
  counts.push_back({classes.last_label.empty() ? "More than " + std::to_string(below) : classes.last_label,
                    count_above(kMeasure, below, kMeasuredSchool)});
  return counts;
}

}  // namespace

// Five bounds give "<= 20", "21 - 40", "41 - 60", "61 - 80", "81 - 100" and "More than 100".
// Aliases are matched by position and the numbers in them don't describe the class: TotEnr_1_20
// holds the count for "21 - 40".
RangeClasses six_ratio_classes() {
  return {.upper_bounds = {20, 40, 60, 80, 100},
          .first_label = "<= 20",
          .aliases = "Tot_Enr0 TotEnr_{1_20,21_60,61_100,101_140,More300}"};
}

RangeReport range_member(const std::string& name) {
  for (const RangeReport& member : kMembers)
    if (member.name == name) return member;
  throw std::logic_error("No range report is named " + name);
}

namespace {

// How the counts are shown.
enum class Counts { AsNumbers, InPercent };

// The template for the member, before the variant is made of it.
DistrictReport range_template(RangeReport member, Counts shown) {
  return building(member.name, [&] {
    const bool is_ratio = !member.divisor.empty();
    // Total_Enrolment is the item's name whatever is measured, be it classrooms, a distance or a
    // ratio.
    DistrictReport district{
        .name = member.name,
        .titles = {title("Distribution of Schools by " + member.by)},
        .school_items = {text_item("Palko_KeyVar.SchCd", 11),
                         number_item(
                             is_ratio ? guarded_ratio(member.measure, member.divisor) : member.measure,
                             "Total_Enrolment")},
        .figures = {number_item("Count( AnaRepByMCR.SchCd )", "Total_Schools")}};
    // Schools with no teacher or classroom are left out altogether, as the members' notes say.
    if (is_ratio) district.predicates = {"( " + member.divisor + " ) > 0"};
    // These measures, such as NoInspect, are read from Palko_Master, so the source becomes the
    // register with that table joined.
    if (member.particulars) {
      district.source = kRegister;
      district.joins = {inner("Palko_Master")};
    }

    // The counts share the room between the district's name and its total, which ends at the frame's right.
    constexpr int kTotalWidth = 343;
    constexpr int kRoom = Span{}.right - kFiguresLeft - (kTotalWidth + kCellGap);
    const std::vector<ClassCount> counts = class_counts(member);
    const Names aliases = expand(member.classes.aliases);
    // Must come before the loop, which indexes the aliases by the number of counts.
    check_as_many(counts.size(), "classes", aliases.size(), "column aliases");
    const int cells = static_cast<int>(counts.size() + member.extra_columns.size());
    // There is always at least one count, so cells can't be zero. The division rounds down: a room
    // of 2003 for 8 cells gives each 250, gap included, and leaves 3 over.
    const int width = kRoom / cells - kCellGap;
    Columns columns;
    for (size_t i = 0; i < counts.size(); ++i) {
      district.figures.push_back(number_item(counts[i].count, aliases[i]));
      const std::string name = to_lower(aliases[i]);
      columns.push_back(shown == Counts::InPercent ? percentage(counts[i].label, name, "total_schools", width)
                                                   : figure(counts[i].label, name, width));
    }
    // The units left over go to the last class, before the extra columns are appended, so the row
    // still fills the room exactly.
    columns.back().width += kRoom % cells;
    for (Column& extra : member.extra_columns) extra.width = width;
    district.figures = district.figures + member.extra_figures;
    // The shared heading spans the classes alone; extra columns and the total stand beside it.
    district.columns = under(member.heading, columns) + member.extra_columns +
                       figure("Total Schools", "total_schools", kTotalWidth);
    return district;
  });
}

TableReport with_note(const RangeReport& member, const DistrictReport& district) {
  TableReport report = district_report(district);
  if (!member.note.empty()) report.table.notes = {member.note};
  return report;
}

}  // namespace

TableReport range_report(RangeReport member) {
  return with_note(member, range_template(member, Counts::AsNumbers));
}

TableReport range_time_series(RangeReport member) {
  // Copied first, because change receives the whole member and could alter its time_series too.
  // The member is itself a copy, so the table keeps its values.
  const TimeSeries<RangeReport> series = member.time_series;
  if (series.change) series.change(member);
  return with_note(member, time_series(range_template(member, Counts::AsNumbers), series.name, series.years));
}

TableReport range_percentages(const RangeReport& member) {
  DistrictReport district = range_template(member, Counts::InPercent);
  // Only the report's name differs by now; the template has already made the columns percentages
  // of total_schools.
  district.name = named_as(kPercentagesName, member.name, member.percentages.name);
  return with_note(member, district);
}

std::vector<Definition> range_reports() {
  std::vector<Definition> all;
  for (const RangeReport& member : kMembers) {
    all.push_back(range_report(member).build());
    // Made without testing the name, so every row of kMembers must give its series one.
    // Percentages are optional, and an empty name skips them.
    all.push_back(range_time_series(member).build());
    if (!member.percentages.name.empty()) all.push_back(range_percentages(member).build());
  }
  return all;
}

}  // namespace palko::reportkit

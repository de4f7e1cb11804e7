// Schools by grade. A school without a grade row is in none of these reports.
#include "platform/runtime/text.h"
#include "reportfamilies/counts/counts.h"

namespace palko::reportkit {
namespace {

Definition grade_report(std::string name, const Filters& filters, std::optional<TotalLine> summary) {
  TableReport report = count_report(std::move(name), {title("List of districts by Grade")}, filters);
  report.query.join(kRegister, inner("Palko_R_SchGrade"));
  report.page.captions.front() = {state_caption("State Name :")};
  // The total is the first of the counts among the result columns, and the last cell.
  report.query.select({number_item("Count( Palko_KeyVar.SchCd )", "totalschools")});
  for (const std::string& grade : expand("O A B C D E")) {
    add_count(report, "Grade " + grade, to_lower(grade) + "_grades",
              count_equal("Palko_R_SchGrade.Grade", sql_literal(grade), kSchoolCode),
              "Number of Schools by Grade");
  }
  report.table.columns.push_back(figure("Total Schools", "totalschools"));
  for (Column& column : report.table.columns) column.width = column.total.empty() ? column.width : 460;
  report.table.summary = std::move(summary);
  return report.build();
}

}  // namespace

std::vector<Definition> grade_reports() {
  return {grade_report("dw_rep_schbygrade_dst", {}, total_line("All Districts")),
          grade_report("dw_rep_schbygrade_state_dst", {}, TotalLine{}),
          grade_report("dw_rep_schbygrade_dst_ts", kTimeSeries, std::nullopt),
          grade_report("dw_rep_schbygrade_state_dst_ts", kTimeSeries, TotalLine{})};
}

}  // namespace palko::reportkit

// A report as the file formats see it: lines of cells, of which the first may hold the headings.
#pragma once

#include "platform/report/export/save_rows.h"

namespace palko::report {

class Sheet {
 public:
  Sheet(const Report& report, Headings headings);

  const Report& report() const { return report_; }
  const std::vector<ResultColumn>& columns() const { return report_.definition().columns; }
  const std::vector<Row>& rows() const { return report_.rows(); }

  size_t line_count() const { return heading_lines_ + rows().size(); }
  bool is_heading(size_t line) const { return line < heading_lines_; }
  const Row& line(size_t line) const { return is_heading(line) ? headings_ : rows()[line - heading_lines_]; }

  // Calls `visit( cell, column, line )` for every cell that is not null, line by line.
  void for_each_filled_cell(const auto& visit) const {
    for (size_t y = 0; y < line_count(); ++y) {
      const Row& cells = line(y);
      for (size_t x = 0; x < cells.size(); ++x) {
        if (!cells[x].is_null()) visit(cells[x], x, y);
      }
    }
  }

  // The columns' names as distinct upper-case identifiers. One that is taken ends in "_2", "_3" and so on.
  std::vector<std::string> field_names(size_t longest) const;

 private:
  const Report& report_;
  size_t heading_lines_;
  Row headings_;
};

inline bool has_time(const DateTime& date) { return date.hour || date.minute || date.second; }

}  // namespace palko::report

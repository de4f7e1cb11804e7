// Reports that count the register's operational schools by a code, with a column for each count.
#pragma once

#include "reportkit/district.h"

namespace palko::reportkit {

inline constexpr const char* kSchoolCode = "Palko_KeyVar.SchCd";
inline constexpr const char* kSchoolManagements = "School Managements";  // over the counts by management
inline constexpr const char* kByManagement =
    "( B y   S c h o o l   M a n a g e m e n t   -   S t a t e   L e v e l )";

// A row for each district that has such schools, with its serial number and name, and no count yet.
TableReport count_report(std::string name, std::vector<Title> titles, const Filters& filters);
// Selects the count and shows it in a further column.
void add_count(TableReport& report, const std::string& heading, const std::string& name,
               const std::string& count, const std::string& over = "");
// Titled as a count of schools by management, with no count yet.
TableReport management_count_report(std::string name, const Filters& filters);

std::vector<Definition> category_count_reports();
// The one of them that the catalogue library carries too.
Definition district_school_types();
std::vector<Definition> grade_reports();

}  // namespace palko::reportkit

// Reports that count the register's operational schools by a code, with a column for each count.
#pragma once

#include "reportkit/district.h"

namespace palko::reportkit {

inline constexpr const char* kSchoolCode = "Palko_KeyVar.SchCd";

// A row for each district that has such schools, with its serial number and name, and no count yet.
TableReport count_report(std::string name, std::vector<Title> titles, const Filters& filters);
// Selects the count and shows it in a further column.
void add_count(TableReport& report, const std::string& heading, const std::string& name,
               const std::string& count, const std::string& over = "");

std::vector<Definition> category_count_reports();
// The one of them that the catalogue library carries too.
Definition district_school_types();
std::vector<Definition> establishment_reports();
// Those that the catalogue library carries.
std::vector<Definition> catalogue_establishment_reports();
std::vector<Definition> grade_reports();
std::vector<Definition> facility_matrices();
// Those that the catalogue library carries.
std::vector<Definition> catalogue_facility_matrices();

}  // namespace palko::reportkit

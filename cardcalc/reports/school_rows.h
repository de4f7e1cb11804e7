// What the reports with a line for each school share: the query, the order, and the usual columns.
#pragma once

#include <string>

#include "reportkit/district.h"

namespace palko::reportkit {

inline constexpr const char* kSchoolCode = "palko_r_anarepbymcr_schcd";
inline constexpr const char* kSchoolName = "palko_keyvar_schname";
inline constexpr const char* kVillageName = "palko_village_vilname";
inline constexpr const char* kCensusCode = "palko_village_cencd";
inline constexpr const char* kClusterCode = "palko_cluster_clucd";
inline constexpr const char* kStateName = "palko_district_state_name";

struct SchoolRows {
  Filters filters{};
  std::string keys =
      kSummary;  // the table that gives the school's code, cluster, category, management and area
  std::string status = kOperational;
  bool cluster_required = false;  // a school without a row in `Palko_Cluster` is left out
  bool full_address = false;      // also the state's name, the cluster's code and the village
  Items codes{};                  // selected after the state's name
  Items figures{};
};

// Sorted by the names of district, block, cluster and school. Areas of the same name are kept apart by their
// codes, so that each has one heading and its own totals.
Query school_rows(const SchoolRows& rows);

// From `total_boys` to `total_enrolment`, with or without classes 9 to 12.
Items enrolment_items();
Items elementary_enrolment_items();
// From `teachers_male` to `total_classrooms`.
Items teacher_and_classroom_items();

// The serial number, the whole school code and the name.
Columns school_columns();
Columns pupil_columns(const Content& heading, const std::string& boys, const std::string& girls,
                      Column total = {});
Columns teacher_columns(const Content& heading = "Teachers", const Content& no_response = "No Resp.");
// Both enrolments and the teachers, headed as in the district reports.
Columns enrolment_and_teacher_columns();
Column classroom_column(Content heading = "Class\rrooms");

// The number of schools in the group, or in the report.
Piece school_count();

}  // namespace palko::reportkit

// The tables of the district report card, over the columns of DRC_05061. Many use fields that others name, so
// a form that shows one's figures needs the key data, the enrolment, the classrooms and the teachers too.
#pragma once

#include "cardcalc/reports/card/formulas.h"

namespace palko::reportkit::card {

// The older edition is that of one fixed year; the current one takes its years from the argument `TYear`.
enum class Edition { Of2006, Of2011 };

using Rows = std::vector<Cells>;

inline constexpr int kCategoryWidth = 890;
inline const Names kCategories = {"Primary only", "Primary with upper primary",
                                  "Primary with upper primary & sec/higher sec.", "Upper primary only",
                                  "Upper primary with sec./higher secondary"};
inline const Names kShortCategories = {"P. only", "P + UP", "P+sec/hs", "U.P. only", "UP+sec"};
inline constexpr const char* kNoCategory = "No response in school category";

// Of one category, under both kinds of management.
inline constexpr const char* kSchools = "( schg@ + schp@ )";
inline constexpr const char* kPupils = "( enrg@ + enrp@ )";

// district.cpp
Panel title_panel(Content title);
Panel identity(const std::string& state_column);
// A caption over lines of labels and figures.
Panel facts(const std::string& title, std::vector<int> widths, const Rows& lines);
Panel reported_from();
Panel basic_data();
Panel foot();

// schools.cpp
Panel key_data();
Panel performance(Edition edition);
Panel indicators();
Panel classrooms_and_buildings();
Panel grants();

// pupils.cpp
Panel enrolment(Edition edition);
Strip ratios_and_social_groups(Edition edition);
Panel flow_rates();
Panel girls_and_disabled();
Panel examinations(Edition edition);
Panel media(Edition edition);
Panel grossness();
Panel incentives();

// teachers.cpp
Panel qualifications(Edition edition);
Panel teachers_by_sex_and_caste();

}  // namespace palko::reportkit::card

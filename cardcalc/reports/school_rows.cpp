/*
 * Builds the query that returns one row per school, with its areas, names and figures, and the
 * columns that print such rows. The two halves are tied by result column names alone, such as
 * Total_Boys and total_boys, so a name has to change in both.
 */
#include "cardcalc/reports/school_rows.h"

namespace palko::reportkit {

Query school_rows(const SchoolRows& rows) {
  const std::string code = rows.keys + ".SchCd";
  // Gives an empty list for a short address, which lets the chain of selects keep one fixed order.
  const auto if_full = [&](Items items) { return rows.full_address ? items : Items{}; };

  Query query{.arguments = rows.filters.arguments(), .tables = {kSummary}};
  query
      .select({text_item("Palko_District.DistCd", 4, "District_Code"),
               text_item("Palko_District.DistName", 35, "District_Name").named(kDistrictName)})
      .select(if_full({text_item("Palko_District.StatName", 35, "State_Name").named(kStateName)}))
      .select(rows.codes)
      .select(rows.filters.caption_items())
      .select({text_item("Palko_Block.BlkCd", 6), text_item("Palko_Block.BlkName", 35),
               text_item("Palko_Cluster.CluName", 35)})
      .select(if_full({text_item("Palko_Cluster.CluCd", 10).named(kClusterCode),
                       text_item("Palko_Village.VilName", 35).named(kVillageName),
                       text_item("Palko_Village.CenCd", 21).named(kCensusCode)}))
      .select(
          {text_item(code, 11).named(kSchoolCode), text_item("Palko_KeyVar.SchName", 35).named(kSchoolName)})
      .select(rows.figures);

  // The areas are read off the school code: for 12345678901 the district is 1234, the block 123456
  // and, with the full address, the village 123456789. The cluster comes from its own field. The
  // (+) keeps a school whose cluster or village has no match; for district and block there is
  // none, so such a school is left out.
  query.where(rows.filters.year_condition(kSummary))
      .join(kSummary, inner(kRegister))
      .from({"Palko_District", "Palko_Block", "Palko_Cluster"})
      .where({"Substr( " + code + ", 1, 4 ) = Palko_District.DistCd",
              "Substr( " + code + ", 1, 6 ) = Palko_Block.BlkCd",
              rows.keys + ".CluCd = Palko_Cluster.CluCd" + (rows.cluster_required ? "" : "(+)")})
      .where(rows.filters.code_conditions(rows.keys))
      .where({rows.status});
  // Names sort ahead of codes for an alphabetical list, and the code then keeps areas of the same
  // name apart.
  query.sort = {kDistrictName, "district_code", "blkname", "blkcd", "cluname"};
  if (rows.full_address) {
    query.from({"Palko_Village"}).where({"Substr( " + code + ", 1, 9 ) = Palko_Village.VilCd(+)"});
    query.sort.push_back(kClusterCode);
  }
  query.sort.push_back(kSchoolName);
  rows.filters.look_up_captions(query);
  return query;
}

Items elementary_enrolment_items() {
  return {number_item(or_zero("Enr_B"), "Total_Boys"), number_item(or_zero("Enr_G"), "Total_Girls"),
          number_item(kEnrolment, "Total_Enrolment")};
}

Items enrolment_items() {
  Items items = elementary_enrolment_items();
  // Inserted before the last item, so that Total_Enrolment stays at the end.
  items.insert(items.end() - 1, {number_item(or_zero("Enr9_B"), "Total_Boys912"),
                                 number_item(or_zero("Enr9_G"), "Total_Girls912")});
  return items;
}

Items teacher_and_classroom_items() {
  return {number_item(or_zero("Tch_M"), "Teachers_Male"), number_item(or_zero("Tch_F"), "Teachers_Female"),
          number_item(or_zero("Tch_Nr"), "Teachers_NoResponse"), number_item(kTeachers, "Total_Teachers"),
          number_item(kClassrooms, "Total_Classrooms")};
}

Columns school_columns() {
  return {serial(170), label("School Code", kSchoolCode, 330, Align::Centre),
          label("School Name", kSchoolName, 1000)};
}

// A total without a value is left out, which leaves boys and girls alone under the heading.
Columns pupil_columns(const Content& heading, const std::string& boys, const std::string& girls,
                      Column total) {
  Columns columns{figure("Boys", boys, 225), figure("Girls", girls, 225)};
  return under(heading, total.value.empty() ? columns : columns + std::move(total));
}

Columns teacher_columns(const Content& heading, const Content& no_response) {
  return under(heading, {figure("Male", "teachers_male", 180), figure("Female", "teachers_female", 180),
                         figure(no_response, "teachers_noresponse", text_width(no_response.source)),
                         figure("Total", "total_teachers", 195)});
}

Columns enrolment_and_teacher_columns() {
  return pupil_columns("Enrolment (1 - 8)", "total_boys", "total_girls",
                       figure("Total (1 - 8)", "total_enrolment", 280)) +
         pupil_columns("Enrolment (9 - 12)", "total_boys912", "total_girls912") + teacher_columns();
}

Column classroom_column(Content heading) {
  // Measured before the heading is moved from; a short heading still gets 195.
  const int width = std::max(195, text_width(heading.source));
  return figure(std::move(heading), "total_classrooms", width);
}

// The {range} mark leaves the scope open, so the same piece serves group headings, trailers and
// the summary.
Piece school_count() { return {value_of(std::string("Count( ") + kSchoolCode + "{range} )"), 180}; }

}  // namespace palko::reportkit

/*
 * Builds the definitions of the state-level summary tables. Reports on school totals begin as a
 * DistrictReport, are changed while still a description, and become a TableReport through
 * district_report; the key variables and the instructional days write their own Query. A measure
 * needs three matching parts: an item in the school view, a figure that sums it, and a column that
 * reads it by its lower-case name. add_measures supplies the first two and returns the third,
 * while drop_figures removes the last two. Edits made after district_report rely on the positions
 * it gives to tables, conditions and columns.
 */
#include "reportfamilies/summary.h"

#include "platform/runtime/text.h"
#include "reportfamilies/key_variables.h"
#include "reportkit/member.h"
#include "reportkit/packer/naming.h"

namespace palko::reportkit {
namespace {

// A figure of one school, which the report adds up.
struct Measure {
  // The alias names both the school item and its sum, and in lower case the column's value. The
  // source is SQL for a single school, so it holds no aggregate of its own.
  std::string heading, alias, source;
};

// Changes the report's items and figures but only returns the columns, since the caller chooses
// their heading and place. Columns that are not put into report.columns are summed but not shown.
Columns add_measures(DistrictReport& report, const std::vector<Measure>& measures, int width = 261) {
  Columns columns;
  for (const Measure& measure : measures) {
    report.school_items.push_back(number_item(measure.source, measure.alias));
    report.figures.push_back(summed(measure.alias));
    columns.push_back(figure(measure.heading, to_lower(measure.alias), width));
  }
  return columns;
}

// The patterns give lower-case column names: "total_{boys,girls}912" drops two figures and their
// two columns. The school items stay in the view, so a caller that reuses one of their aliases
// must remove the old item itself.
void drop_figures(DistrictReport& report, std::string_view patterns) {
  building(report.name, [&] {
    for (const std::string& name : expand(patterns)) {
      std::erase_if(report.figures, [&](const Item& item) { return item.column.name == name; });
      report.columns.erase(find_column(report.columns, name));
    }
  });
}

// A column whose cell and total both pass a quotient through `form`, in which "$" stands for it.
Column quotient(Content heading, const Names& dividend, const std::string& divisor, std::string_view form,
                const char* format, int width) {
  // The inner calls write the quotient and the outer one puts it wherever `form` has "$". With
  // "If( IsNull( $ ), 0, $ )", the dividend boys_pr and girls_pr and the divisor teachers_pr, the
  // text ( boys_pr + girls_pr ) / teachers_pr appears twice.
  const auto expression = [&](std::string_view term) {
    return listed({"( " + listed(dividend, term, " + ") + " ) / " + listed({divisor}, term)}, form);
  };
  // The total divides sums and does not average the rows. Districts with 200 days in 1 school and
  // 660 days in 3 schools give 860 / 4 = 215, while the mean of their averages, 200 and 220, would
  // be 210.
  return {.heading = std::move(heading),
          .value = expression("$"),
          .width = width,
          .format = format,
          .total = expression("Sum( $ )")};
}

// Everything but the name and the title keeps the defaults of DistrictReport, so a change to those
// defaults reaches this report and the ones derived from it.
DistrictReport state_summary() {
  return {.name = "dw_rep_statesummary_dst", .titles = {title("State Summary")}};
}

// Differs from the plain time series in the group header, which shows the district code before the
// name. groups[0] exists because the time series table is made with one group, the district.
TableReport ratios_by_year() {
  TableReport report =
      district_report(time_series(enrolment_teacher_summary(), "dw_rep_enrtch_summary_dst_ts"));
  report.table.groups[0].header = {{value_of("district_code"), 170}, {value_of(kDistrictName)}};
  return report;
}

// Adds a block level to the ratios by year. The school view must deliver the block code before
// district_report wraps it; the rest is edited in the finished query and table.
Definition ratios_by_year_and_block() {
  DistrictReport schools = time_series(enrolment_teacher_summary(), "dw_rep_enrtch_summary_dst_ts");
  // The block code is the first six characters of the school code, and the district code the first
  // four of the block code: school 12345678901 lies in block 123456 of district 1234.
  schools.school_items.push_back(text_item("Substr( Palko_KeyVar.SchCd, 1, 6 )", 6, "BlkCd"));
  TableReport report = district_report(schools);
  report.name = named_as(kByBlockName, report.name, "dw_rep_enrtch_summary_dst_ts_mp");
  // Replaces the join of district and school view, which district_report puts first. The chain now
  // runs from district to block to view and only its last step is outer, so a block without
  // schools still has a row.
  report.query.conditions[0] = "Palko_District.DistCd = Substr( Palko_Block.BlkCd, 1, 4 )";
  report.query.select({text_item("Palko_Block.BlkName", 35, "Block_Name").key()})
      .from({"Palko_Block"})
      .where({"Palko_Block.BlkCd = AnaRepByMCR.BlkCd(+)"})
      .sort.push_back("block_name");
  report.query.group_only = {"Palko_Block.BlkCd"};  // two blocks of one name are still two rows
  // In the time series table this column has no value, because the district stands in the group
  // header. Here it carries the block.
  report.table.columns[0] = label("District Name / Block Name", "block_name", 796);
  report.table.groups = ratios_by_year().table.groups + Group{.key = "block_name"};
  // The time series table comes without a total line, so it is set here.
  report.table.summary = total_line("All Districts");
  return report.build();
}

// Each count is selected under the variable's name and shown by the same name in lower case, in
// the order of the list. Distinct keeps a village with several schools from counting more than
// once. The year is the only argument.
TableReport key_variable_summary() {
  Query query = key_variable_query();
  query.arguments = {{"TYear"}};
  query.where({"Palko_KeyVar.DistCd = Palko_District.DistCd", "Palko_KeyVar.Ac_Year = :TYear"});
  Columns columns;
  for (const KeyVariable& variable : {kBlocks,
                                      kVillages,
                                      kClusters,
                                      kPanchayats,
                                      {"Cities", "Palko_Master.City"},
                                      {"Municipalities", "Palko_Master.MunicipalCd"},
                                      {"Constituencies", "Palko_Master.AConstCd", "Assembly\rConstituencies"},
                                      kHabitations,
                                      kSchools}) {
    query.select({number_item(std::string("Count( Distinct ") + variable.code + " )", variable.name)});
    columns.push_back(figure(variable.heading, to_lower(variable.name), 345));
  }
  return {"dw_rep_keyvar_summary_dst",
          query,
          {.titles = {title("State Summary")}, .captions = {{year_caption()}}},
          district_table(columns)};
}

TableReport ratios_by_stage() {
  // A teacher without classes taught is one who gave no response, 9.
  const auto taught = [](const std::vector<int>& codes, const char* alias) {
    // A school whose teachers have the codes 1, 3, 4 and null gets Tch_Pr 2, Tch_UPr 1 and
    // Tch_Other 1, the null being read as 9.
    return number_item(count_in("Nvl( Cls_Taught, 9 )", codes, "SchCd"), alias);
  };
  const Query teachers{
      .items = {text_item("SchCd", 11).key(), text_item("Ac_Year", 7).key(), taught({1, 3}, "Tch_Pr"),
                taught({2, 4}, "Tch_UPr"), taught({5, 9}, "Tch_Other")},
      .tables = {"Palko_Teacher"},
      .conditions = {"Ac_Year = :TYear"}};
  DistrictReport schools{
      .name = "dw_rep_ptrprupr_dst",
      .titles = {title("Pupil Teacher Ratio"), subtitle(letter_spaced("Primary && Upper Primary Stage")),
                 subtitle(letter_spaced("State Level"))},
      .joins = {inner("Palko_TotEnrolment")}};
  // The teachers are those of the teacher table, not the summary's.
  drop_figures(schools, "teachers_{male,female,noresponse} total_{teachers,classrooms}");
  // Teachers_NoResponse and Total_Teachers are added again below from another source. With the old
  // items still there, the view would have two columns of one name.
  std::erase_if(schools.school_items,
                [](const Item& item) { return item.alias.find("Teachers") != item.alias.npos; });
  // Reaches only the standard columns that are left; the ones added below bring their own widths.
  for (Column& column : schools.columns) column.width = 215;
  const auto by_sex = [&](const std::string& stage, const std::string& classes) {
    return add_measures(schools,
                        {{"Boys", "Boys_" + stage, added(classes + "_TotB")},
                         {"Girls", "Girls_" + stage, added(classes + "_TotG")}},
                        215);
  };
  // Each by_sex call appends to `schools`. The two calls stand in separate statements because the
  // operands of one "+" have no fixed order of evaluation, and the figures could change places.
  Columns stages = under("Enrolment ( 1 - 5 )", by_sex("Pr", "C{1..5}"));
  stages = stages + under("Enrolment ( 6 - 8 )", by_sex("UPr", "C{6..8}"));
  // Position 1 is just after the Schools column, which opens the standard columns.
  schools.columns.insert(schools.columns.begin() + 1, stages.begin(), stages.end());

  const auto ptr = [](const char* heading, const char* pupils, const char* staff, const char* name) {
    Column column = quotient(heading, expand(pupils), staff, "If( IsNull( $ ), 0, $ )", kTwoDecimals, 190);
    column.name = name;
    return column;
  };
  const Columns staff = add_measures(schools,
                                     {{"Primary", "Teachers_Pr", added("Taught.Tch_Pr")},
                                      {"Upper\rPrimary", "Teachers_UPr", added("Taught.Tch_UPr")},
                                      {"No Resp.", "Teachers_NoResponse", added("Taught.Tch_Other")},
                                      {"Total", "Total_Teachers", added("Taught.Tch_{Pr,UPr,Other}")}},
                                     205);
  // Total_Enrolment covers classes 1 to 8, so the last ratio adds the boys and girls of classes 9
  // to 12. Its divisor also includes the teachers counted as Tch_Other.
  schools.columns = schools.columns + under("Teachers *", staff) +
                    under("Pupil Teacher Ratio",
                          {ptr("Primary", "{boys,girls}_pr", "teachers_pr", "ptr_pr"),
                           ptr("Upper\rPrimary", "{boys,girls}_upr", "teachers_upr", "ptr_upr"),
                           ptr("All **", "total_{enrolment,boys912,girls912}", "total_teachers", "")});

  TableReport report = district_report(schools);
  // The school view is the last table district_report adds. It is made anew with the teacher
  // counts joined to it, because the staff measures read from Taught. The join is outer, so a
  // school without teachers stays and counts 0.
  report.query.tables.back() = school_view(schools)
                                   .from({teachers.as_view("Taught")})
                                   .where(school_keys(kSummary, outer("Taught")))
                                   .as_view(kSchoolView);
  report.table.notes = {
      "NOTE :",
      "* Primary and Upper Primary Teachers are calculated based on the values provided in Classes Taught.",
      "** Pupil Teacher Ratio (PTR) for All includes enrolment of class 1 to 12 and all teachers in the school."};
  return report;
}

// The inner join limits the whole report, enrolment and teachers included, to schools with a row
// in Palko_BldEqp.
DistrictReport building_blocks() {
  DistrictReport report = enrolment_teacher_summary();
  report.name = "dw_rep_schbytypeofbldg_dst";
  report.titles = {title("Number of Building Blocks")};
  report.joins = {inner("Palko_BldEqp")};
  drop_figures(report, "total_{boys,girls}912");
  // Gives 1 for a school with at least one such block and 0 for none or null, so the sums count
  // schools: 3 pucca blocks and 1 tent add 1 to each of the two columns.
  const auto has = [](const char* blocks) { return "Decode( Sign( " + or_zero(blocks) + " ), 1, 1, 0 )"; };
  const Columns kinds = add_measures(report,
                                     {{"Pucca", "PuccaBldBlk", has("BldPucca")},
                                      {"Partly\rPucca", "PartlyPuccaBldBlk", has("BldPPucca")},
                                      {"Kuccha", "KucchaBldBlk", has("BldKuccha")},
                                      {"Tent", "TentBldBlk", has("BldTent")}},
                                     180);
  report.columns = report.columns + under("Type of Building Blocks", kinds);
  return report;
}

DistrictReport classroom_condition() {
  DistrictReport report{.name = "dw_rep_clroomsbycondition_dst",
                        .titles = {title("Distribution of Classrooms by condition of Classrooms")},
                        .joins = {outer("Palko_BldEqp")}};
  drop_figures(report, "schools");
  // The last standard item and the last standard column are the classroom total. Both must be
  // changed before add_measures and the new columns put others behind them. The alias stays, so
  // the figure and the column still find the item.
  report.school_items.back().expression = or_zero("Palko_BldEqp.ClRooms");
  report.columns.back().heading = "Total";
  report.columns.back().over = {"Classrooms"};
  const Columns conditions =
      add_measures(report, {{"Good", "ClGood", or_zero("Palko_BldEqp.ClGood")},
                            {"Major repair", "ClMajor", or_zero("Palko_BldEqp.ClMajor")},
                            {"Minor repair", "ClMinor", or_zero("Palko_BldEqp.ClMinor")}});
  report.columns = report.columns + under("Classrooms by Condition", conditions);
  return report;
}

// The stem serves as alias and as column name: "Tlm" reads Palko_Master.Tlm_R and
// Palko_Master.Tlm_E. Through the outer join and or_zero, a school without a row there adds 0.
TableReport grant(const char* name, const std::string& words, const std::string& heading,
                  const std::string& stem) {
  DistrictReport schools{.name = name,
                         .titles = {title("Details of " + words), subtitle(letter_spaced("State Level"))},
                         .joins = {outer("Palko_Master")}};
  drop_figures(schools, "total_{boys,girls}912");
  const Columns amounts = add_measures(schools,
                                       {{"Received", stem + "_R", or_zero("Palko_Master." + stem + "_R")},
                                        {"Expenditure", stem + "_E", or_zero("Palko_Master." + stem + "_E")}},
                                       360);
  schools.columns = schools.columns + under(heading, amounts);
  TableReport report = district_report(schools);
  // Only the table loses the code. The query still selects it as a key, so the rows stay the same,
  // and the shared heading is cut down to the name.
  report.table.columns.erase(find_column(report, "district_code"));
  find_column(report, kDistrictName)->heading.source = "District Name";
  return report;
}

TableReport instructional_days() {
  // The categories are the columns here, so the category sets no condition and no caption. The
  // arguments are still those of the full filter set.
  constexpr Filters kUsed{.category = false};
  Query query{.arguments = Filters{}.arguments(),
              .items = {district_code_item(), district_name_item(), state_name_item()},
              .tables = {"Palko_District", kRegister},
              .conditions = {"Palko_KeyVar.DistCd = Palko_District.DistCd(+)", kOperational},
              .sort = {kDistrictName}};
  query.join(kRegister, outer("Palko_Master"))
      .where(kUsed.year_condition(kRegister) + kUsed.code_conditions(kRegister));
  kUsed.group_by_captions(query);

  const std::pair<const char*, std::string> categories[] = {{"Primary Only", "1"},
                                                            {"Primary with\rUpper Primary", "2"},
                                                            {"Primary with U. Primary\r&& Sec./H.Sec", "3"},
                                                            {"Upper Primary Only", "4"},
                                                            {"Upper Primary\rWith Sec./H.Sec", "5"},
                                                            {"No Response", "9"},
                                                            {"All Schools", "All"}};
  Items days;
  Columns columns;
  for (const auto& [heading, code] : categories) {
    // Category 1 counts Decode( Palko_KeyVar.SchCat, 1, Palko_KeyVar.SchCd ), which is null for
    // other schools and so not counted. "All" uses the bare column.
    const std::string form = code == "All" ? "$" : "Decode( Palko_KeyVar.SchCat, " + code + ", $ )";
    query.select({number_item("Count( " + listed({"Palko_KeyVar.SchCd"}, form) + " )", "SchCat" + code)});
    // The sums are kept apart and selected after the loop, so that the query lists all the counts
    // first.
    days.push_back(number_item(sum_or_zero(listed({"Palko_Master.WorkDays"}, form)), "Cat" + code));
    columns.push_back(quotient(heading, {"Cat" + code}, "SchCat" + code,
                               "Round( If( isNull( $ ), 0, $ ), 0 )", "0", code == "3" ? 560 : 435));
  }
  TableReport report{
      "dw_rep_schavginstrdays_dst",
      query.select(days),
      {.titles = {title("Average Number of Instructional Days"), subtitle(letter_spaced("State Level"))},
       .captions = {{state_caption("State")}, kUsed.captions()}},
      district_table(under("School Category", columns))};
  find_column(report, kDistrictName)->heading.source = "District";
  return report;
}

}  // namespace

// The ratio columns divide figures the state summary already selects, so no items are added. A
// variant that drops Total_Enrolment, Total_Teachers or Total_Classrooms would leave them without
// an operand.
DistrictReport enrolment_teacher_summary() {
  DistrictReport report = state_summary();
  report.name = "dw_rep_enrtch_summary_dst";
  report.columns = report.columns + ratio_columns();
  return report;
}

// A new report goes into the list of its type: a DistrictReport still has to pass through
// district_report, a TableReport only needs build.
std::vector<Definition> summary_reports() {
  std::vector<Definition> all{ratios_by_year_and_block()};
  for (const DistrictReport& report :
       {state_summary(), time_series(state_summary(), "dw_rep_statesummary_dst_ts"),
        enrolment_teacher_summary(), building_blocks(), classroom_condition(),
        time_series(classroom_condition(), "dw_rep_clroomsbycondition_dst_ts")}) {
    all.push_back(district_report(report).build());
  }
  for (const TableReport& report :
       {ratios_by_year(), key_variable_summary(), ratios_by_stage(), instructional_days(),
        grant("dw_rep_schfundssdg_dst", "School Development Grant", "School Development Grant", "Conti"),
        grant("dw_rep_schfundstlm_dst", "Teaching Learning Material (TLM) Grant", "TLM Grant", "Tlm")}) {
    all.push_back(report.build());
  }
  return all;
}

}  // namespace palko::reportkit

/*
 * Builds the definitions of the school lists from a table of entries that name the condition, the
 * tables to join and the sections to print. A section carries columns and the extra query items
 * behind them, so school_list can join the sections, hand the items to school_rows and set the
 * columns under district, block and cluster headings. Columns and items meet by result column name
 * alone. An entry with a management list is built a second time with other filters. Closed schools
 * and the district counts of schools without a cluster have builders of their own.
 */
#include "cardcalc/reports/school_lists.h"

#include <algorithm>

#include "cardcalc/reports/school_rows.h"
#include "reportkit/member.h"
#include "reportkit/packer/naming.h"
#include "reportkit/variants.h"

namespace palko::reportkit {
namespace {

// A missing status counts as 0 in both conditions, so a school without one passes here and fails
// kClosed. No school can pass both.
constexpr const char* kOperationalOrUnknown = "Nvl( Palko_KeyVar.SchStatus, 0 ) = 0";
constexpr const char* kClosed = "Nvl( Palko_KeyVar.SchStatus, 0 ) = 1";

// A stretch of a list after the village's name: its columns, and the items that it adds to the query.
struct Section {
  // Either part may be empty: some columns show fields that school_list selects in any case, and
  // some items have no column.
  Columns columns{};
  Items items{};
};
using Sections = std::vector<Section>;

// A count of the school's, 0 when it is missing. Its result column is named after the source.
Section counted(Content heading, const std::string& source, const std::string& total = kSum) {
  // The part after the dot names the result column, and the heading's column reads that same name:
  // Palko_BldEqp.BldPucca gives BldPucca. A source without a dot is taken whole, because npos + 1
  // wraps to 0.
  const Item item = number_item(or_zero(source), source.substr(source.find('.') + 1));
  // A column with a total gets at least 180 and one without gets 90, since a sum can need more
  // digits than one school's figure. This must be measured before heading is moved from.
  const int width = std::max(text_width(heading.source), total.empty() ? 90 : 180);
  return {{{.heading = std::move(heading), .value = item.column.name, .width = width, .total = total}},
          {item}};
}

// A code of the school's, 9 when it is missing.
Section answer(Content heading, const std::string& source, int width, std::string code_table = {}) {
  // A Null becomes 9, which the code tables passed below pair with NR or No Response. Each entry
  // of such a table is a text, a tab, the code and a slash, so "Yes\t1/No\t2/NR\t9/" shows 1 as
  // Yes and a missing answer as NR.
  const Item item = number_item("Nvl( " + source + ", 9 )", source.substr(source.find('.') + 1));
  return {{label(std::move(heading), item.column.name, width, Align::Centre)},
          {item.coded(std::move(code_table))}};
}

// The order of the sections sets the order of the columns from left to right.
Section joined(const Sections& sections) {
  Section all;
  for (const Section& section : sections) all = {all.columns + section.columns, all.items + section.items};
  return all;
}

// The items pass through unchanged, because a heading over the columns does not alter what the
// query must fetch.
Section grouped(const Content& heading, const Sections& sections) {
  const Section all = joined(sections);
  return {under(heading, all.columns), all.items};
}

// This section and the four after it have columns but no items: school_list selects their fields
// itself, the census code by asking for the full address. The constants here are initialised from
// top to bottom, so one built from others, such as kFigures, must stay below them.
const Section kCensus{{label("Village\rCensus Code", kCensusCode, 470)}};
const Section kPupils{
    pupil_columns("Enrolment (1 - 8)", "total_boys", "total_girls", figure("Total", "total_enrolment", 235))};
// school_list looks for total_boys912 among a list's columns to decide whether to fetch classes 9
// to 12. If the name changed here alone, these columns would find no data.
const Section kSeniorPupils{pupil_columns("Enrolment(9 - 12)", "total_boys912", "total_girls912")};
const Section kStaff{teacher_columns("Teachers", "No Res.")};
const Section kRooms{{classroom_column()}};
const Sections kFigures{kPupils, kSeniorPupils, kStaff, kRooms};

// Ratios cannot be added up, so the total is taken off. Two schools with 40 pupils each, one with
// 1 teacher and one with 4, have ratios of 40 and 10; their sum of 50 says nothing about the 80
// pupils and 5 teachers together, whose ratio is 16.
Column school_ratio(Content heading, const std::string& divisor) {
  Column column = ratio(std::move(heading), "total_enrolment", divisor, 190);
  column.total = kNoTotal;
  return column;
}

// The braces make one section of two columns and put it before the usual figures. It needs no
// items, because the ratios are worked out from total_enrolment, total_teachers and
// total_classrooms, which school_list selects for its lists anyway.
const Sections kWithRatios =
    Sections{{{school_ratio("PTR", "total_teachers"), school_ratio("SCR", "total_classrooms")}}} + kFigures;

// A list that shows kCodes must also set its codes to these items, or the columns have nothing to
// read. They are kept out of the section because school_rows selects the codes ahead of captions
// and names, while a section's items come last.
const Items kCodeItems{number_item("Palko_KeyVar.SchCat"), number_item("Palko_KeyVar.SchMgt"),
                       number_item("Palko_KeyVar.RurUrb"), number_item("Palko_KeyVar.SchType")};
const Section kCodes{under(
    "School", {label("Cat.", "schcat", 110, Align::Centre), label("Mgt.", "schmgt", 110, Align::Centre),
               label("Rur.", "rururb", 110, Align::Centre), label("Type", "schtype", 120, Align::Centre)})};

// The source must belong to a table among the list's joins: Palko_RteInfo.WorkDays_Pr needs
// Palko_RteInfo there. Days have no total, as adding them over schools gives no useful number.
Sections with_days(const std::string& source) {
  return Sections{counted("Number of\rinstructional\rdays", source, kNoTotal), kCensus} + kFigures;
}

const Section kBuildingBlocks =
    grouped("Type of building blocks",
            {counted("Pucca", "Palko_BldEqp.BldPucca"), counted("P. Pucca", "Palko_BldEqp.BldPPucca"),
             counted("Kuchcha", "Palko_BldEqp.BldKuccha"), counted("Tent", "Palko_BldEqp.BldTent")});

// The year of establishment is read from Palko_Master, which the list has to join, and has no
// total because a sum of years means nothing. The age is worked out in the query from the :TYear
// argument, so it follows the year of the report.
const Section kAge =
    grouped("School Age (Yrs)",
            {counted("Estd. Year", "Palko_Master.EstdYear", kNoTotal),
             {{label("Age", "age", 150, Align::Right)}, {number_item(school_age(":TYear"), "Age")}}});
// Since kSeniorPupils is absent, school_list fetches enrolment for classes 1 to 8 only. The same
// holds for the three arrangements below.
const Sections kWithAge{kBuildingBlocks, kPupils, kAge, kStaff, kRooms};

// Boys' toilets are read from Palko_BldEqp09 and the other two counts from Palko_BldEqp, so a list
// with these sections has to join both tables.
const Sections kWithWater{kBuildingBlocks,
                          kPupils,
                          answer("Source of\rdrinking\rwater", "Palko_BldEqp.Water", 230),
                          grouped("No. of Toilets", {counted("Boys", "Palko_BldEqp09.ToiletB"),
                                                     counted("Girls", "Palko_BldEqp.Toilet_G"),
                                                     counted("Comm", "Palko_BldEqp.Toilet_C")}),
                          kStaff,
                          kRooms};

// For the kitchen shed, 0 is an answer of its own (NA) and stays distinct from a missing one,
// which becomes 9 (NR). The last section has items and no columns: its three fields are fetched
// with the row but not printed. The sections need Palko_BldEqp, Palko_BldEqp09 and Palko_Mdm
// joined, and kCodeItems as the list's codes.
const Sections kWithFacilities{
    kCodes,
    grouped("Total Toilets",
            {counted("C", "Palko_BldEqp.Toilet_C", kNoTotal), counted("G", "Palko_BldEqp.Toilet_G", kNoTotal),
             counted("B", "Palko_BldEqp09.ToiletB", kNoTotal)}),
    kPupils,
    counted("Black\rBoard", "Palko_BldEqp.BlackBoard", kNoTotal),
    counted("Computer", "Palko_BldEqp.Computer", kNoTotal),
    kStaff,
    kRooms,
    answer("Elect.", "Palko_BldEqp.Electric_Yn", 135, "Yes\t1/No\t2/NR\t9/"),
    answer("Kitch.\rshed", "Palko_Mdm.KitShed", 135, "Yes\t1/No\t2/NR\t9/NA\t0/"),
    answer("Src of\rWater", "Palko_BldEqp.Water", 150),
    answer("Ramp", "Palko_BldEqp.Ramps_YN", 300, "Yes\t1/No\t2/No Response\t9/"),
    {.items = {number_item("Palko_BldEqp.BookBank_YN"), number_item("Palko_BldEqp.PGround_YN"),
               number_item("Palko_BldEqp.BldStatus")}}};

// The Total column shows total_classrooms, the same figure as in the other lists, and is not
// worked out from Good, Major and Minor. It can therefore differ from their sum.
const Sections kWithCondition{kPupils, kStaff,
                              grouped("Classrooms with condition", {counted("Good", "Palko_BldEqp.ClGood"),
                                                                    counted("Major", "Palko_BldEqp.ClMajor"),
                                                                    counted("Minor", "Palko_BldEqp.ClMinor"),
                                                                    {{classroom_column("Total")}}})};

// The last two values both print the product title; the picture comes only with TitleAndPicture.
enum class Letterhead { None, ProductTitle, TitleAndPicture };

// The defaults describe a list of operational schools with the usual figures and no further
// condition, so an entry states only where it differs. A field that is set replaces its default
// and does not add to it: an entry with its own joins must name Palko_BldEqp again if it still
// reads from it.
struct SchoolList {
  std::string name;
  std::string title;
  std::string second_title{};
  std::string joins = "Palko_BldEqp";  // a school without a row in each of them is left out
  // When empty it adds no test, and status, filters and joins alone decide which schools appear.
  std::string condition{};
  std::string status = kOperational;
  // The table whose school and cluster codes tie a row to its district, block, village and
  // cluster, and to which the code filters apply.
  std::string keys = kSummary;
  Items codes{};
  Sections sections = Sections{kCensus} + kFigures;
  Letterhead letterhead = Letterhead::None;
  // Without a name here the list has no version for managements.
  ManagementList<SchoolList> management_list{};
};

// Of operational schools only, where the member also lists those whose status is unknown.
void operational_only(SchoolList& list) { list.status = kOperational; }

// The test brings its own operator. With ">= 100", 200 pupils and 2 teachers give 100 and the
// school is listed; with "> 40", 80 pupils in 2 classrooms give 40 and it is not. A school whose
// divisor is 0 is left out, however many pupils it has.
std::string pupils_per(const std::string& divisor, const std::string& test) {
  return divisor + " > 0 And " + guarded_ratio(kEnrolment, divisor) + " " + test;
}

using enum Letterhead;

// The order of the entries is the order of the definitions. A table read by an entry's sections or
// condition must be among its joins, and one that is not needed is best left out, because a school
// without a row there disappears. Missing data counts as lacking: a Null BookBank_Yn becomes 9 and
// passes In (2, 9), and a Null toilet count becomes 0. The designated fields must follow the order
// in which SchoolList declares them.
const SchoolList kSchoolLists[] = {
    {.name = "dw_rep_operationalschools_dst",
     .title = "List of Operational Schools",
     .joins = "",
     .status = kOperationalOrUnknown,
     .management_list = {.name = "dw_rep_operationalschools_dst_g"}},
    {.name = "dw_rep_schoollist_dst",
     .title = "List of Operational Schools",
     .joins = "",
     .codes = kCodeItems,
     .sections = Sections{kCodes, kCensus} + kFigures,
     .letterhead = TitleAndPicture,
     .management_list = {.name = "dw_rep_schoollist_dst_g"}},
    {.name = "dw_rep_schoollist_with1cls_sch",
     .title = "List of Schools having Single Classroom",
     .condition = std::string(kClassrooms) + " = 1",
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_with1cls_sch_g"}},
    {.name = "dw_rep_schoollist_with1tch_sch",
     .title = "List of Schools having Single Teacher",
     .condition = std::string(kTeachers) + " = 1",
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_with1tch_sch_g"}},
    {.name = "dw_rep_schoollist_withenrless50_sch",
     .title = "List of Schools having Enrolment <=50",
     .condition = std::string(kEnrolment) + " <= 50",
     .sections = kWithRatios,
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_withenrless50_sch_g"}},
    {.name = "dw_rep_schoollist_withptrabove100_sch",
     .title = "List of Schools having Pupil-Teacher Ratio >=100",
     .condition = pupils_per(kTeachers, ">= 100"),
     .sections = kWithRatios,
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_withptrabove100_sch_g"}},
    {.name = "dw_rep_schoollist_withscrabove40_sch",
     .title = "List of Schools having Student classroom Ratio >40",
     .condition = pupils_per(kClassrooms, "> 40"),
     .sections = kWithRatios,
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_withscrabove40_sch_g"}},
    {.name = "dw_rep_schoollist_withscrabove60_sch",
     .title = "List of Schools having Student classroom Ratio >=60",
     .condition = pupils_per(kClassrooms, ">= 60"),
     .sections = kWithRatios,
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_withscrabove60_sch_g"}},
    {.name = "dw_rep_schoollist_withtch_sch",
     .title = "List of Schools with information on Enrolment/Teacher/Classrooms",
     .sections = kWithRatios,
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_withtch_sch_g"}},
    {.name = "dw_rep_schoollist_byinstrdays_sch",
     .title = "List of Schools with number of instructional days",
     .joins = "Palko_BldEqp Palko_Master",
     .sections = with_days("Palko_Master.WorkDays"),
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_byinstrdays_sch_g"}},
    {.name = "dw_rep_schoollist_byinstrdays_pr_sch",
     .title = "List of Schools with number of instructional days - Primary",
     .joins = "Palko_BldEqp Palko_Master Palko_RteInfo",
     .sections = with_days("Palko_RteInfo.WorkDays_Pr"),
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_byinstrdays_pr_sch_g"}},
    {.name = "dw_rep_schoollist_byinstrdays_upr_sch",
     .title = "List of Schools with number of instructional days - Upper Primary",
     .joins = "Palko_BldEqp Palko_Master Palko_RteInfo",
     .sections = with_days("Palko_RteInfo.WorkDays_UPr"),
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_byinstrdays_upr_sch_g"}},
    {.name = "dw_rep_schoollist_bybldblock_sch",
     .title = "List of Schools by type of building blocks",
     .keys = kRegister,
     .sections = Sections{kBuildingBlocks} + kFigures,
     .management_list = {.name = "dw_rep_schoollist_bybldblock_sch_g"}},
    {.name = "dw_rep_schoollist_byage_sch",
     .title = "List of Schools by Age of school",
     .joins = "Palko_BldEqp Palko_Master",
     .keys = kRegister,
     .sections = kWithAge,
     .management_list = {.name = "dw_rep_schoollist_byage_sch_g"}},
    {.name = "dw_rep_schoollist_estd1994_sch",
     .title = "List of Schools Established since 1994",
     .joins = "Palko_BldEqp Palko_Master",
     .condition = "Nvl( Palko_Master.EstdYear, 0 ) >= 1994",
     .keys = kRegister,
     .sections = kWithAge,
     .management_list = {.name = "dw_rep_schoollist_estd1994_sch_g"}},
    {.name = "dw_rep_schoollist_bywater_sch",
     .title = "List of Schools by type of drinking water facility",
     .joins = "Palko_BldEqp Palko_Master Palko_BldEqp09",
     .keys = kRegister,
     .sections = kWithWater,
     .management_list = {.name = "dw_rep_schoollist_bywater_sch_g"}},
    {.name = "dw_rep_schoollist_fac_sch",
     .title = "List of Operational Schools with Facilities Information",
     .joins = "Palko_BldEqp Palko_BldEqp09 Palko_Mdm",
     .codes = kCodeItems,
     .sections = kWithFacilities,
     .letterhead = TitleAndPicture,
     .management_list = {.name = "dw_rep_schoollist_fac_sch_g"}},
    {.name = "dw_rep_schoollist_wo_bldg_sch",
     .title = "List of Schools not having School Building",
     .condition = "Nvl( Palko_BldEqp.BldStatus, 9 ) In (5, 9)",
     .management_list = {.name = "dw_rep_schoollist_wo_bldg_sch_g"}},
    {.name = "dw_rep_schoollist_wo_toiletb_dst",
     .title = "List of Schools not having Boys Toilets",
     .second_title = "( i n   B o y s   &&   C o - E d u c a t i o n a l   s c h o o l s   o n l y )",
     .joins = "Palko_BldEqp Palko_BldEqp09",
     .condition = "Nvl( Palko_BldEqp09.ToiletB, 0 ) = 0 And Palko_KeyVar.SchType In (1, 3)",
     .letterhead = ProductTitle,
     .management_list = {.name = "dw_rep_schoollist_wo_toiletb_dst_g"}},
    {.name = "dw_rep_schoollist_wo_toiletg_dst",
     .title = "List of Schools not having Girls Toilets",
     .second_title = "( i n   G i r l s   &&   C o - E d u c a t i o n a l   s c h o o l s   o n l y )",
     .condition = "Nvl( Palko_BldEqp.Toilet_G, 0 ) = 0 And Palko_KeyVar.SchType In (2, 3)",
     .status = kOperationalOrUnknown,
     .management_list = {.name = "dw_rep_schoollist_wo_toiletg_dst_g", .change = operational_only}},
    {.name = "dw_rep_schoollist_condofcls_dst",
     .title = "List of Operational Schools with Condition of Classrooms",
     .status = kOperationalOrUnknown,
     .sections = kWithCondition},
    {.name = "dw_rep_schoollist_wo_bbank_dst",
     .title = "List of Schools not having Book Bank / Library / Reading Corner",
     .condition = "Nvl( Palko_BldEqp.BookBank_Yn, 9 ) In (2, 9)",
     .status = kOperationalOrUnknown},
    {.name = "dw_rep_schoollist_wo_hmroom_dst",
     .title = "List of Schools not Having Seperate Room for Head Master",
     .joins = "Palko_BldEqp09",
     .condition = "Nvl( Palko_BldEqp09.HMRoom_YN, 9 ) In (2, 9)",
     .status = kOperationalOrUnknown},
    {.name = "dw_rep_schwithoutfurnstulist_dst",
     .title = "List of Schools not having Furniture for students",
     .condition = "Nvl( Palko_BldEqp.FurnStu, 9 ) In (3, 9)",
     .status = kOperationalOrUnknown},
};

// The three levels share these widths so that their codes and names line up; the caller picks the
// font of the name alone.
Pieces area_heading(Content label, const char* code, const char* name, Font name_font) {
  return {{std::move(label), 560, kPlain},
          {value_of(code), 310, kPlain},
          {value_of(name), 1100, std::move(name_font)}};
}

Pieces counted_as(Content label) { return {{std::move(label), 690, kPlain}, school_count()}; }

Table list_table(const Columns& columns) {
  // The code is printed without its first four characters, which are the district code and already
  // stand in the group heading: 12345678901 prints as 5678901.
  const Columns names{
      serial(170), label("School Code", std::string("Right( ") + kSchoolCode + ", 7 )", 215, Align::Centre),
      label("School Name", kSchoolName, 900), label("Village Name", kVillageName, 560)};
  // The groups nest in the order in which school_rows sorts: district, block, cluster. If the two
  // orders parted, the schools of one area would no longer be adjacent and its heading would come
  // up more than once. The cluster group needs the cluster code, which school_rows selects only
  // with the full address.
  return {
      .columns = names + columns,
      .groups = {{.key = "district_code",
                  .header = area_heading("District Code && Name :", "district_code", kDistrictName, kBold) +
                            counted_as("Total Schools in this district :"),
                  .trailer = total_line("District Total :")},
                 {.key = "blkcd",
                  .header = area_heading("Block Code && Name:", "blkcd", "blkname", kBold) +
                            counted_as("Total Schools in this block :")},
                 {.key = kClusterCode,
                  .header = area_heading("Cluster Code && Name:", kClusterCode, "cluname", kPlain)}},
      .summary = TotalLine{{{"All Districts Total Schools :"}, school_count()}}};
}

// Filters affect the query and the captions alike, so the same object goes to both.
Definition school_list(const SchoolList& list, const Filters& filters) {
  return building(list.name, [&] {
    const Section own = joined(list.sections);
    // The columns decide what is fetched: a list that shows classes 9 to 12 gets their items, and
    // the others do without.
    const bool seniors = std::ranges::count(own.columns, "total_boys912", &Column::value) > 0;
    // The full address is required here, because list_table groups by cluster code and prints the
    // village, and the page shows the state name.
    Query query = school_rows({.filters = filters,
                               .keys = list.keys,
                               .status = list.status,
                               .full_address = true,
                               .codes = list.codes,
                               .figures = (seniors ? enrolment_items() : elementary_enrolment_items()) +
                                          teacher_and_classroom_items() + own.items});
    // These are inner joins to the summary, so each further table can shorten the list. With
    // "Palko_BldEqp Palko_Master" a school needs a row in both.
    for (const std::string& table : expand(list.joins)) query.join(kSummary, inner(table));
    if (!list.condition.empty()) query.where({list.condition});

    Page page{.titles = {title(list.title)},
              .captions = {{state_caption("State Name :", kStateName)}, filters.captions()},
              .product_title = list.letterhead != None,
              .picture = list.letterhead == TitleAndPicture};
    if (!list.second_title.empty()) page.titles.push_back(subtitle(list.second_title));
    return TableReport{list.name, query, page, list_table(own.columns)}.build();
  });
}

// The entry is taken by value, so the new name and the change below touch this copy and leave the
// shared table as it is.
Definition for_managements(SchoolList list) {
  const ManagementList<SchoolList> variant = list.management_list;
  list.name = named_as(kManagementListName, list.name, variant.name);
  // The change comes last before the build and so can override what the entry set. For the list of
  // schools without girls' toilets it narrows the status to operational, while the plain list
  // keeps unknown ones.
  if (variant.change) variant.change(list);
  return school_list(list, kManagementList);
}

// The rows are asked for without the full address, so there is no village or cluster code to show,
// and the table groups by district and block only.
Definition closed_schools() {
  const Pieces closed_in{{"Total Schools Closed in :"}, {value_of(kDistrictName)}, school_count()};
  return TableReport{
      .name = "dw_rep_closedschools_dst",
      .query = school_rows({.status = kClosed, .figures = enrolment_items() + teacher_and_classroom_items()}),
      .page = {.titles = {title("List of Closed Schools")}, .captions = {Filters{}.captions()}},
      .table = {.columns =
                    school_columns() + enrolment_and_teacher_columns() + classroom_column("Classrooms"),
                .groups = {{.key = "district_code",
                            .header = {{"District Name :"}, {value_of(kDistrictName)}},
                            .trailer = TotalLine{closed_in}},
                           {.key = "blkcd", .header = {{"Block Name:"}, {value_of("blkname")}}}},
                .summary = TotalLine{{{"Total Schools :"}, school_count()}}}}
      .build();
}

// A row for each district that has such schools.
Definition schools_without_cluster() {
  const std::string name = "dw_rep_schwithoutcluster_dst";
  return building(name, [&] {
    // The named fields are added within a school first and then summed over the district: 20 boys
    // and 30 girls in one school and 10 and 15 in another give 75 for TotEnrol_1To8.
    const auto total = [](const char* columns, const char* alias) {
      return number_item("Sum( " + added(columns) + " )", alias);
    };
    // The order is binding: further down, these figures are paired with the standard columns by
    // position.
    const Items figures{number_item("Count( Palko_KeyVar.SchCd )", "TotSch_NotAttached"),
                        total("Enr_B", "Enrol_B"),
                        total("Enr_G", "Enrol_G"),
                        total("Enr_{B,G}", "TotEnrol_1To8"),
                        total("Enr9_B", "Enrol912_B"),
                        total("Enr9_G", "Enrol912_G"),
                        total("Tch_M", "Tch_Male"),
                        total("Tch_F", "Tch_Female"),
                        total("Tch_Nr", "Tch_Nr"),
                        total("Tch_{M,F,Nr}", "TotTch"),
                        total("Tot_Cls", "Tot_Cls")};
    const Filters filters;
    // school_rows does not serve here, as it returns single schools and ties them to blocks and
    // clusters, while this query sums by district. The year and the filters are tested on the
    // register.
    Query query{.arguments = filters.arguments(),
                .items = {text_item("Palko_District.DistCd", 4).key(),
                          text_item("Palko_District.DistName", 35).key(), state_name_item()},
                .tables = {kRegister, "Palko_District"},
                .conditions = filters.year_condition(kRegister) + filters.code_conditions(kRegister),
                .sort = {"distname"}};
    CaptionLine captions = filters.captions();
    // This report's caption columns bear the bare names.
    for (const Item& item : filters.caption_items()) {
      const std::string& bare = item.column.database_name;
      query.select({item.named(bare).key()});
      // The caption must be switched to the bare name along with its item, or it would refer to a
      // column that the query no longer returns. An item without a caption stops the build.
      const auto caption = std::ranges::find(captions, value_of(item.column.name), &Caption::value);
      if (caption == captions.end()) throw report::Error("no caption shows " + item.column.name);
      caption->value = value_of(bare);
    }
    filters.look_up_captions(query);
    // A school counts as unattached unless its trimmed cluster code has exactly 10 characters: one
    // of 8 is counted, one of 10 is not. For a missing code the length is Null, and Nvl turns it
    // into 0; without that the comparison would be neither true nor false and the school would
    // drop out.
    query.select(figures)
        .join(kRegister, inner(kSummary))
        .where({kOperational, "Substr( Palko_R_AnaRepByMCR.SchCd, 1, 4 ) = Palko_District.DistCd",
                "Nvl( Length( LTrim( RTrim( Palko_KeyVar.CluCd ) ) ), 0 ) <> 10"});

    // The standard columns supply headings and widths, and their values are replaced one by one
    // with the names of the figures. The check on the counts guards the loop, which indexes both
    // lists with the same number.
    Columns columns = standard_columns();
    check_as_many(figures.size(), "figures", columns.size(), "columns");
    for (size_t i = 0; i < columns.size(); ++i) columns[i].value = figures[i].column.name;
    // This has to follow the loop, since it keeps the value that the loop gave to the first
    // column.
    columns.front() = figure("# of School", columns.front().value, 280);
    return TableReport{
        .name = name,
        .query = query,
        .page = {.titles = {title("List of schools not attached with clusters")},
                 .captions = {{state_caption()}, captions}},
        .table = {.columns = Columns{serial(), label("District Name", "distname", 850)} + columns,
                  .summary = total_line("Total")}}
        .build();
  });
}

}  // namespace

// The plain version of an entry comes first, with empty filters, and its version for managements
// directly after it.
std::vector<Definition> school_lists() {
  std::vector<Definition> all{closed_schools(), schools_without_cluster()};
  for (const SchoolList& list : kSchoolLists) {
    all.push_back(school_list(list, {}));
    if (!list.management_list.name.empty()) all.push_back(for_managements(list));
  }
  return all;
}

}  // namespace palko::reportkit

/*
 * Turns a table of facility tests into district reports: a row gives a title, joins and an SQL
 * predicate, and one shared template makes the report from them. Data goes from the row to a
 * DistrictReport, through a time series if one is asked for, and on to a TableReport that is built
 * into a Definition. Rows that differ in more carry function pointers, one run on the template and
 * one on the finished table, so a change must go in the stage it alters. The table is constant and
 * the lookup returns copies, so a caller can vary a member without affecting the rest.
 */
#include "reportfamilies/facility.h"

#include <stdexcept>

#include "reportkit/member.h"

namespace palko::reportkit {
namespace {

// The spaces are part of the printed text. apply_template measures this string to place the line,
// so a longer or shorter wording can also move it on the page.
constexpr const char* kGirlsSchools =
    "( i n   G i r l s   &&   C o - E d u c a t i o n a l   s c h o o l s   o n l y )";
// Left open on purpose: a member appends the noun and the closing parenthesis, as in kAtLeastOne +
// "t e a c h e r ) ". It has to stay above kMembers, because objects in one file are initialised
// in the order they are defined and the table reads this string while it is being filled.
const std::string kAtLeastOne =
    "( E n r o l m e n t     o f     s c h o o l     i s     c o n s i d e r e d     f o r   c l a s s e s     1   t o   12      &&     s h o u l d     h a v e     a t l e a s t     o n e     ";

// Carries the pre-primary numbers through all three layers of the report: an item for each school,
// a figure for each district, and a column that shows the figure. Leaving out one layer would
// break the chain of names. It runs as an adjust step, while the template's own columns can still
// be found by name.
void add_pre_primary(DistrictReport& report) {
  report.school_items = report.school_items + number_item("Palko_Master.PPStudent", "PPStudent") +
                        number_item("Palko_Master.PPTeacher", "PPTeacher");
  // The figures read the school items added just above, through AnaRepByMCR. The teachers' figure
  // is PPTeachers, with an s, while the school item is PPTeacher; the column below must use the
  // figure's name, in lower case.
  report.figures =
      report.figures + number_item(sum_or_zero("AnaRepByMCR.PPTeacher"), "PPTeachers") + summed("PPStudent");
  // Built as a separate list because the insertion below needs a pair of iterators to copy from.
  const Columns added =
      under("Pre-Primary", {figure("Students", "ppstudent", 220), figure("Teacher", "ppteachers", 200)});
  // The + 1 puts the group directly after the schools column, ahead of whatever followed it. The
  // column named "schools" must exist.
  report.columns.insert(find_column(report.columns, "schools") + 1, added.begin(), added.end());
  // This looks the column up afresh, since the insertion above may have moved the vector's
  // contents and made earlier iterators invalid.
  find_column(report.columns, "total_classrooms")->heading = "Class\rrooms";
}

// The same additions, for the member that also needs the register tied to Palko_Master by explicit
// key conditions.
void add_pre_primary_through_register(DistrictReport& report) {
  add_pre_primary(report);
  // The key conditions go in front of the predicates already there. The member's own test on
  // PPSec_Yn is in that list before adjust is called, so it must be added to and not replaced.
  report.predicates = school_keys(kRegister, inner("Palko_Master")) + report.predicates;
}

// For a member whose predicate compares the teachers with :TotTch. The argument has to be declared
// here under exactly that name, or the query would refer to something the report doesn't take.
void add_teacher_threshold(TableReport& report) {
  report.query.arguments.push_back({"TotTch", report::ArgumentType::Number});
  // Replaces the whole list of titles, as this member has no fixed title of its own: the wording
  // depends on the argument and is worked out when the report is shown. TotTch = 0 gives "Z e r
  // o", 1 gives "O n e", and 5 gives plain "5". A second line given to this member would be lost
  // here, because it is added before finish runs.
  report.page.titles = {
      {.content = value_of(
           "'D i s t r i b u t i o n    o f     s c h o o l s    w i t h o u t     f e m a l e     T e a c h e r~rb u t     h a v i n g     t o t a l     t e a c h e r s     m o r e     t h a n     ' + If( TotTch = 0, 'Z e r o', If( TotTch = 1, 'O n e', String( TotTch)))"),
       .y = 12}};
}

// Declares the argument that the member's predicate reads as :TotEnr, and words the title from it.
void add_enrolment_threshold(TableReport& report) {
  report.query.arguments.push_back({"TotEnr", report::ArgumentType::Number});
  // Changes only the content of the first title, so its position and the second line about classes
  // 1 to 8 are kept. For TotEnr = 0 the title says "= 0", and for 50 it says "<= 50". The
  // predicate is <= in both cases, which comes to the same thing at zero because enrolment is a
  // count.
  report.page.titles.front().content = value_of(
      "'D i s t r i b u t i o n     o f     S c h o o l s     H a v i n g     E n r o l m e n t     ' + If ( TotEnr = 0, ' =   ', ' <=   ' ) + String( TotEnr )");
}

// A finish step: it edits the columns of the completed table, so the query still selects the
// district's code even though the column for it is gone.
void show_ratios_without_codes(TableReport& report) {
  Columns& columns = report.table.columns;
  // Erase first and look up the name column afterwards, because erasing makes iterators to later
  // columns invalid.
  columns.erase(find_column(columns, "district_code"));
  find_column(columns, kDistrictName)->heading.source = "District Name";
  // The ratio columns go at the right end, after the ones the template made. The reference
  // declared above still names the report's own list, so this assignment changes the report.
  columns = columns + ratio_columns();
  report.page.corner = "State Level";
}

// Empties the template's status, leaving the member's own predicate on SchStatus to choose the
// schools. It must run as adjust, since district_report reads the template and a later change
// would have no effect on the query.
void count_closed_schools(DistrictReport& report) { report.status.clear(); }

// Hangs on the time series' change pointer, so the report for a single year doesn't get this
// caption. It adds to the last group of captions, and at least one group must therefore exist.
void caption_the_year(TableReport& report) {
  report.page.captions.back().push_back(year_caption("/* TYear */"));
}

// A row's joins must bring in the table its predicate names, and the default in Nvl decides where
// a missing value falls. With Nvl( Electric_Yn, 9 ), code 1 means the school has it, while 2, 9
// and a missing code all count as not having it; for a number such as Computer, missing is taken
// as 0. An inner join drops schools with no row in the joined table. An outer join keeps them, so
// BldStatus, for instance, falls back to 5 and the school counts as having no building.
const FacilityReport kMembers[] = {
    {.name = "dw_rep_schwith1classroom_dst",
     .title = "Distribution of Schools Having Single Classroom",
     .predicate = "Nvl( Palko_R_AnaRepByMCR.Tot_Cls, 0 ) = 1",
     .time_series = {.name = "dw_rep_schwith1classroom_dst_ts"}},
    {.name = "dw_rep_schwithoutclassroom_dst",
     .title = "Distribution of Schools without Classroom",
     .predicate = "Nvl( Palko_R_AnaRepByMCR.Tot_Cls, 0 ) = 0",
     .time_series = {.name = "dw_rep_schwithoutclassroom_dst_ts"}},
    {.name = "dw_rep_schwith1teacher_dst",
     .title = "Distribution of Schools Having Single Teacher",
     .register_outer = true,
     .predicate = "( Nvl( Tch_M, 0 ) + Nvl( Tch_F, 0 ) + Nvl( Tch_Nr, 0 ) ) = 1",
     .time_series = {.name = "dw_rep_schwith1teacher_dst_ts"}},
    {.name = "dw_rep_schwithoutteacher_dst",
     .title = "Distribution of Schools without Teacher",
     .register_outer = true,
     .predicate = "( Nvl( Tch_M, 0 ) + Nvl( Tch_F, 0 ) + Nvl( Tch_Nr, 0 ) ) = 0",
     .time_series = {.name = "dw_rep_schwithoutteacher_dst_ts"}},
    {.name = "dw_rep_schwithbboard_dst",
     .title = "Distribution of Schools Having Blackboards",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.BlackBoard, 0 ) > 0",
     .time_series = {.name = "dw_rep_schwithbboard_dst_ts"}},
    {.name = "dw_rep_schwithoutbboard_dst",
     .title = "Distribution of Schools not having Blackboards",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.BlackBoard, 0 ) = 0",
     .time_series = {.name = "dw_rep_schwithoutbboard_dst_ts"}},
    {.name = "dw_rep_schwithgrndlvlbboard_dst",
     .title = "Distribution of Schools Having Blackboards at Ground Level",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.AnandClass, 0 ) > 0",
     .time_series = {.name = "dw_rep_schwithgrndlvlbboard_dst_ts", .years = YearOrder::AsRetrieved}},
    {.name = "dw_rep_schwithoutgrndlvlbboard_dst",
     .title = "Distribution of Schools not having Blackboards at Ground Level",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.AnandClass, 0 ) = 0",
     .time_series = {.name = "dw_rep_schwithoutgrndlvlbboard_dst_ts"}},
    {.name = "dw_rep_schwithbookbank_dst",
     .title = "Distribution of Schools Having Book Bank",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.BookBank_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithbookbank_dst_ts"}},
    {.name = "dw_rep_schwithoutbookbank_dst",
     .title = "Distribution of Schools not having Book Bank",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.BookBank_Yn, 9 ) In ( 2, 9)",
     .time_series = {.name = "dw_rep_schwithoutbookbank_dst_ts"}},
    {.name = "dw_rep_schwithcomp_dst",
     .title = "Distribution of Schools Having Computers",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Computer, 0 ) > 0",
     .time_series = {.name = "dw_rep_schwithcomp_dst_ts"}},
    {.name = "dw_rep_schwithoutcomp_dst",
     .title = "Distribution of Schools not having Computers",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Computer, 0 ) = 0",
     .time_series = {.name = "dw_rep_schwithoutcomp_dst_ts"}},
    {.name = "dw_rep_schwithelectricity_dst",
     .title = "Distribution of Schools Having Electricity Connection",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Electric_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithelectricity_dst_ts"}},
    {.name = "dw_rep_schwithoutelectricity_dst",
     .title = "Distribution of Schools not having Electricity Connection",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Electric_Yn, 9 ) In ( 2, 9 )",
     .time_series = {.name = "dw_rep_schwithoutelectricity_dst_ts"}},
    {.name = "dw_rep_schwithfurnstu_dst",
     .title = "Distribution of Schools Having Furniture for students",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.FurnStu, 9 ) In (1, 2)",
     .time_series = {.name = "dw_rep_schwithfurnstu_dst_ts"}},
    {.name = "dw_rep_schwithoutfurnstu_dst",
     .title = "Distribution of Schools not having Furniture for students",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.FurnStu, 9 ) In (3, 9)",
     .time_series = {.name = "dw_rep_schwithoutfurnstu_dst_ts"}},
    {.name = "dw_rep_schwithfurntch_dst",
     .title = "Distribution of Schools Having Furniture for teachers",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.FurnTch, 9 ) In (1, 2)",
     .time_series = {.name = "dw_rep_schwithfurntch_dst_ts"}},
    {.name = "dw_rep_schwithoutfurntch_dst",
     .title = "Distribution of Schools not having Furniture for teachers",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.FurnTch, 9 ) In (3, 9)",
     .time_series = {.name = "dw_rep_schwithoutfurntch_dst_ts"}},
    {.name = "dw_rep_schwithkitshed_dst",
     .title = "Distribution of Schools Having Kitchen Shed",
     .joins = {inner("Palko_MDM")},
     .predicate = "Nvl( Palko_MDM.KitShed, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithkitshed_dst_ts"}},
    {.name = "dw_rep_schwithoutkitshed_dst",
     .title = "Distribution of Schools not having Kitchen Shed",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.KitShed, 9 ) In ( 2, 9)",
     .time_series = {.name = "dw_rep_schwithoutkitshed_dst_ts"}},
    {.name = "dw_rep_schwithmedcheckup_dst",
     .title = "Distribution of Schools Having conducted Medical Check-up for students last year",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.MedChk_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithmedcheckup_dst_ts"}},
    {.name = "dw_rep_schwithoutmedcheckup_dst",
     .title = "Distribution of Schools not having conducted Medical Check-up for students last year",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.MedChk_Yn, 9 ) In ( 2, 9)",
     .time_series = {.name = "dw_rep_schwithoutmedcheckup_dst_ts"}},
    {.name = "dw_rep_schwithpground_dst",
     .title = "Distribution of Schools Having Playground",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.PGround_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithpground_dst_ts"}},
    {.name = "dw_rep_schwithoutpground_dst",
     .title = "Distribution of Schools not having Playground",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.PGround_Yn, 9 ) In (2, 9)",
     .time_series = {.name = "dw_rep_schwithoutpground_dst_ts", .years = YearOrder::AsRetrieved}},
    {.name = "dw_rep_schwithramps_dst",
     .title = "Distribution of Schools Having Ramps for children with special needs",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Ramps_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithramps_dst_ts"}},
    {.name = "dw_rep_schwithoutramps_dst",
     .title = "Distribution of Schools not having Ramps for children with special needs",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Ramps_Yn, 9 ) In (2, 9)",
     .time_series = {.name = "dw_rep_schwithoutramps_dst_ts"}},
    {.name = "dw_rep_schwithtoiletc_dst",
     .title = "Distribution of Schools Having Common Toilets",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Toilet_C, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithtoiletc_dst_ts"}},
    {.name = "dw_rep_schwithouttoiletc_dst",
     .title = "Distribution of Schools not having Common Toilets",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Toilet_C, 9 ) In (2, 9)",
     .time_series = {.name = "dw_rep_schwithouttoiletc_dst_ts"}},
    {
        .name = "dw_rep_schwithtoiletc09_dst",
        .title = "Distribution of Schools Having Common Toilets",
        .joins = {inner("Palko_BldEqp")},
        .predicate = "Nvl( Palko_BldEqp.Toilet_C, 0 ) > 0",
    },
    {
        .name = "dw_rep_schwithouttoiletc09_dst",
        .title = "Distribution of Schools not having Common Toilets",
        .joins = {inner("Palko_BldEqp")},
        .predicate = "Nvl( Palko_BldEqp.Toilet_C, 0 ) = 0",
    },
    {.name = "dw_rep_schwithtoiletg_dst",
     .title = "Distribution of Schools Having Girls Toilets",
     .second_line = kGirlsSchools,
     .joins = {inner("Palko_BldEqp")},
     .predicate = "( Nvl( Palko_BldEqp.Toilet_G, 9 ) = 1 And Palko_KeyVar.SchType In (2, 3) )",
     .time_series = {.name = "dw_rep_schwithtoiletg_dst_ts", .years = YearOrder::AsRetrieved}},
    {.name = "dw_rep_schwithouttoiletg_dst",
     .title = "Distribution of Schools not having Girls Toilets",
     .second_line = kGirlsSchools,
     .joins = {inner("Palko_BldEqp")},
     .predicate = "( Nvl( Palko_BldEqp.Toilet_G, 9 ) In (2, 9) And Palko_KeyVar.SchType In (2, 3) )",
     .time_series = {.name = "dw_rep_schwithouttoiletg_dst_ts"}},
    {
        .name = "dw_rep_schwithtoiletg09_dst",
        .title = "Distribution of Schools Having Girls Toilets",
        .second_line = kGirlsSchools,
        .joins = {inner("Palko_BldEqp")},
        .predicate = "( Nvl( Palko_BldEqp.Toilet_G, 0 ) > 0 And Palko_KeyVar.SchType In (2, 3) )",
    },
    {
        .name = "dw_rep_schwithouttoiletg09_dst",
        .title = "Distribution of Schools not having Girls Toilets",
        .second_line = kGirlsSchools,
        .joins = {inner("Palko_BldEqp")},
        .predicate = "( Nvl( Palko_BldEqp.Toilet_G, 0 ) = 0 And Palko_KeyVar.SchType In (2, 3) )",
    },
    {.name = "dw_rep_schwithwater_dst",
     .title = "Distribution of Schools Having Drinking Water facility in the school",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Water, 9 ) Not In ( 5, 9 )",
     .time_series = {.name = "dw_rep_schwithwater_dst_ts"}},
    {.name = "dw_rep_schwithoutwater_dst",
     .title = "Distribution of Schools not having Drinking Water facility in the school",
     .joins = {inner("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.Water, 9 ) In ( 5, 9 )",
     .time_series = {.name = "dw_rep_schwithoutwater_dst_ts"}},
    {.name = "dw_rep_schwithoutbldg_dst",
     .title = "Distribution of Schools not having Building",
     .joins = {outer("Palko_BldEqp")},
     .predicate = "Nvl( Palko_BldEqp.BldStatus, 5 ) = 5",
     .time_series = {.name = "dw_rep_schwithoutbldg_dst_ts"}},
    {.name = "dw_rep_schwithresidential_dst",
     .title = "Distribution of Schools which are residential in nature",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.SchRes_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithresidential_dst_ts", .change = caption_the_year}},
    {.name = "dw_rep_schwithoutresidential_dst",
     .title = "Distribution of Schools which are not residential in nature",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.SchRes_Yn, 9 ) In (2,9)",
     .time_series = {.name = "dw_rep_schwithoutresidential_dst_ts"}},
    {.name = "dw_rep_schwithshift_dst",
     .title = "Distribution of Schools Having used building for Shift School",
     .joins = {inner("Palko_Master")},
     .predicate = "Nvl( Palko_Master.SchShi_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithshift_dst_ts"}},
    {.name = "dw_rep_schwithoutshift_dst",
     .title = "Distribution of Schools not having used building for Shift School",
     .joins = {inner("Palko_Master")},
     .predicate = "Nvl( Palko_Master.SchShi_Yn, 9 ) In (2, 9)",
     .time_series = {.name = "dw_rep_schwithoutshift_dst_ts", .years = YearOrder::AsRetrieved}},
    {.name = "dw_rep_schinspected_dst",
     .title = "Number of Schools Inspected",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.NoInspect, 0 ) > 0",
     .state_name = false,
     .time_series = {.name = "dw_rep_schinspected_dst_ts"}},
    {.name = "dw_rep_schnotinspected_dst",
     .title = "Distribution of Schools Not Inspected",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.NoInspect, 0 ) = 0",
     .state_name = false,
     .time_series = {.name = "dw_rep_schnotinspected_dst_ts"}},
    {.name = "dw_rep_schrecdsdg_dst",
     .title = "Number of Schools Recieved School Development Grant",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.Conti_R, 0 ) > 0",
     .state_name = false,
     .time_series = {.name = "dw_rep_schrecdsdg_dst_ts"}},
    {.name = "dw_rep_schnotrecdsdg_dst",
     .title = "Number of Schools not Recieved School Development Grant",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.Conti_R, 0 ) = 0",
     .state_name = false,
     .time_series = {.name = "dw_rep_schnotrecdsdg_dst_ts"}},
    {.name = "dw_rep_schrecdtlm_dst",
     .title = "Number of Schools Recieved Teaching Learning Material Grant",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.TLM_R, 0 ) > 0",
     .state_name = false,
     .time_series = {.name = "dw_rep_schrecdtlm_dst_ts"}},
    {.name = "dw_rep_schnotrecdtlm_dst",
     .title = "Number of Schools not Recieved Teaching Learning Material Grant",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.TLM_R, 0 ) = 0",
     .state_name = false,
     .time_series = {.name = "dw_rep_schnotrecdtlm_dst_ts"}},
    {.name = "dw_rep_schwithppf_dst",
     .title = "Distribution of Schools Having Pre-Primary Sections attached in the School",
     .joins = {inner("Palko_Master")},
     .predicate = "Nvl( Palko_Master.PPSec_Yn, 9 ) = 1",
     .time_series = {.name = "dw_rep_schwithppf_dst_ts", .years = YearOrder::AsRetrieved},
     .adjust = add_pre_primary_through_register},
    {.name = "dw_rep_schwithoutppf_dst",
     .title = "Distribution of Schools not having Pre-Primary Sections attached in the School",
     .joins = {outer("Palko_Master")},
     .predicate = "Nvl( Palko_Master.PPSec_Yn, 9 ) In (2,9)",
     .time_series = {.name = "dw_rep_schwithoutppf_dst_ts"},
     .adjust = add_pre_primary},
    {.name = "dw_rep_schwithptrmore100_dst",
     .title = "Distribution of Schools Having Pupil Teacher Ratio >= 100",
     .second_line = kAtLeastOne + "t e a c h e r ) ",
     .register_outer = true,
     .predicate = crowding_predicate(kTeachers, ">= 100"),
     .time_series = {.name = "dw_rep_schwithptrmore100_dst_ts"}},
    {.name = "dw_rep_schwithscrmore60_dst",
     .title = "Distribution of Schools Having Student Classroom Ratio >= 60",
     .second_line = kAtLeastOne + "C l a s s r o o m ) ",
     .register_outer = true,
     .predicate = crowding_predicate(kClassrooms, ">= 60"),
     .time_series = {.name = "dw_rep_schwithscrmore60_dst_ts"}},
    {.name = "dw_rep_schwith0femtch_dst",
     .register_outer = true,
     .predicate =
         "( ( Nvl( Tch_M, 0 ) + Nvl( Tch_F, 0 ) + Nvl( Tch_Nr, 0 ) ) > :TotTch And Nvl( Tch_F, 0 ) = 0 )",
     .time_series = {.name = "dw_rep_schwith0femtch_dst_ts"},
     .finish = add_teacher_threshold},
    {.name = "dw_rep_schwithenrless50_dst",
     .second_line =
         "( E n r o l m e n t     c o n s i d e r e d     i s     o n l y      f o r   c l a s s e s    1   t o   8  )",
     .register_outer = true,
     .predicate = "( Nvl( Enr_B, 0 ) + Nvl( Enr_G, 0 ) ) <= :TotEnr",
     .time_series = {.name = "dw_rep_schwithenrless50_dst_ts"},
     .finish = add_enrolment_threshold},
    {.name = "dw_rep_schwithhm_dst",
     .title = "Number of Schools Having Regular Head Master/Teacher",
     .predicate =
         "Palko_R_AnaRepByMCR.SchCd In ( Select SchCd From Palko_Teacher Where Ac_Year = :TYear And Category = 1 )",
     .finish = show_ratios_without_codes},
    {.name = "dw_rep_schclosed_dst",
     .title = "Distribution of Schools Having School Status as Closed",
     .predicate = "Nvl( Palko_KeyVar.SchStatus, 1 ) = 1",
     .state_name = false,
     .adjust = count_closed_schools},
};

// The member's report, or with `series` its time series.
TableReport apply_template(const FacilityReport& member, const TimeSeries<TableReport>* series = nullptr) {
  // The order of the steps matters: adjust changes the template, time_series makes the series from
  // it, district_report lays out the table, and then come the second line, finish and the series'
  // own change. A step that edits the query's template has no effect after district_report, and
  // one that edits the page has nothing to work on before it.
  return building(member.name, [&] {
    // A fresh template is filled from the row on each call, so the adjust functions can change it
    // freely while the row in kMembers stays as it is.
    DistrictReport district{.name = member.name,
                            .titles = {title(member.title)},
                            .state_name = member.state_name,
                            .register_outer = member.register_outer,
                            .joins = member.joins,
                            .predicates = {member.predicate}};
    // Runs before the series is made, so the report and its time series both receive the
    // adjustment.
    if (member.adjust) member.adjust(district);
    // The series replaces the template and takes its own name and order of years from the row.
    // Without a series the template goes on unchanged under the member's name.
    if (series) district = time_series(district, series->name, series->years);
    TableReport report = district_report(district);
    if (!member.second_line.empty()) {
      // The second line is passed on as written, with its letter spacing, unlike the title, which
      // the row gives in plain words.
      Title line = subtitle(member.second_line, kPlain);
      // A short line has room beside the state's name, so it need not press against the title.
      if (text_width(member.second_line) < 2300) {
        line.y = 128;
        report.page.captions_y = kCaptionsY;
      }
      // Added before finish runs, so finish sees the complete list of titles:
      // add_enrolment_threshold relies on the first entry still being the main title, and
      // add_teacher_threshold discards them all.
      report.page.titles.push_back(line);
    }
    // Applies to the series as well as to the single report, so arguments such as TotTch and
    // TotEnr are declared in both.
    if (member.finish) member.finish(report);
    // Last of all, so it sees what finish has done. Both tests are needed: series is null for the
    // single report, and change is null for a series that has nothing to alter.
    if (series && series->change) series->change(report);
    return report;
  });
}

}  // namespace

// The four columns Enr_B, Enr_G, Enr9_B and Enr9_G are added up and divided by the divisor. The
// test must begin with its operator, as it is placed straight after the ratio.
std::string crowding_predicate(const std::string& divisor, const std::string& test) {
  // With divisor D and test ">= 60" the result reads "( ratio >= 60 And ( D ) > 0 )". The last
  // condition leaves out schools with no teacher or classroom whatever the guarded ratio yields
  // for them. The inner parentheses let D be a sum, and the outer ones keep the And together when
  // the text is combined with other conditions.
  return "( " + guarded_ratio(added("Enr{,9}_{B,G}"), divisor) + " " + test + " And ( " + divisor +
         " ) > 0 )";
}

// Returns a copy that the caller may alter before passing it to facility_report. The table is
// filled during start-up, so this must not be called from the initialiser of a static object in
// another source file, which may run earlier.
FacilityReport facility_member(const std::string& name) {
  // The comparison is exact, including case, and the first match wins, so a second row with the
  // same name could never be reached from here.
  for (const FacilityReport& member : kMembers)
    if (member.name == name) return member;
  // An unknown name stops the caller here, with the name in the message, so a misspelling can't
  // pass as a report with empty fields.
  throw std::logic_error("No facility report is named " + name);
}

// Builds the single report alone. The member's time_series is ignored even when it has a name;
// only facility_reports asks for it.
TableReport facility_report(const FacilityReport& member) { return apply_template(member); }

// The definitions come in the table's order, with each series directly behind its own report.
std::vector<Definition> facility_reports() {
  std::vector<Definition> all;
  for (const FacilityReport& member : kMembers) {
    all.push_back(facility_report(member).build());
    // An empty name is the sign that a member has no series: dw_rep_schwithhm_dst, for example,
    // adds one definition and dw_rep_schwithramps_dst adds two. The pointer refers to the row
    // inside kMembers, which outlives the call.
    if (!member.time_series.name.empty()) all.push_back(apply_template(member, &member.time_series).build());
  }
  return all;
}

}  // namespace palko::reportkit

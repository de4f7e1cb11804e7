/*
 * Builds the village tables: the population by district, and four families that each come at
 * district and at block level. area_table makes what the families share, namely the query's area,
 * year and joins, the page and the first column, which holds the area's name. Each family then
 * adds its sums and columns, and split_by_kind gives two of them a line for each kind of facility.
 * The sums are tied to the columns by their aliases, so an alias and the column that shows it have
 * to change together.
 */
#include "hamletview/reports/families.h"
#include "reportkit/packer/naming.h"
#include "reportkit/table.h"

namespace palko::reportkit {
namespace {

enum class Level { District, Block };

// The table at one level: its name, and the title's second line.
struct AtLevel {
  const char *name, *title_line;
};

// The block level is named as the district level, with "dw_b_" in the place of "dw_d_".
struct AreaTable {
  // Has to be a table with the columns VilCd and Ac_Year, from which area_table takes the area and
  // the year.
  const char* source;
  std::string title;
  AtLevel districts, blocks;
  const char* report_code;
  const char *state_caption = "State :", *district_caption = "District :", *year_caption = "Year :";
  // The condition says :TDISTCD whatever stands here, so another value may differ from it in case
  // alone.
  const char* district_argument = "TDISTCD";
  bool unnamed_areas = false;  // an area without a name row is listed too
  const char* after_total = "";
};

// The report up to its first column, which is the area's name.
TableReport area_table(const AreaTable& table, Level level) {
  // At block level the report covers one district, given as an argument; at district level it has
  // no area condition and lists all the districts found.
  const bool blocks = level == Level::Block;
  const std::string source = table.source;
  const std::string names = blocks ? "Palko_Block" : "Palko_District", stem = blocks ? "Blk" : "Dist";
  // A village code starts with its district's four characters, and its first six are the block:
  // 210407 at the start means block 210407 in district 2104.
  const std::string district = "Substr( " + source + ".VilCd, 1, 4 )";
  const std::string area = blocks ? "Substr( " + source + ".VilCd, 1, 6 )" : district;

  TableReport report{.name = blocks ? named_as(kBlockLevelName, table.districts.name, table.blocks.name)
                                    : table.districts.name};
  Query& query = report.query;
  CaptionLine captions{area_caption(table.state_caption, "stat_t")};
  if (blocks) {
    // The district goes in before the year, so a block report declares the district first and a
    // district report the year alone.
    query.arguments.push_back({table.district_argument});
    query.where({district + " = :TDISTCD"});
    if (!table.unnamed_areas) query.select({text_item(district, 4, "District_Code").key()});
    captions.push_back(area_caption(table.district_caption, "dist_t"));
  }
  query.arguments.push_back({"GYear"});
  // Oracle's "(+)" on the name table makes an outer join: villages whose area has no name row are
  // still summed, on a line with an empty name. Without it they would drop out of the lines and
  // the total.
  query
      .select({text_item(area, blocks ? 6 : 4, "Area_Code").key(),
               text_item(names + "." + stem + "Name", 35, "Area_Name").key()})
      .from({source, names})
      .where({area + " = " + names + "." + stem + "Cd" + (table.unnamed_areas ? "(+)" : ""),
              source + ".Ac_Year = :GYear"});

  captions.push_back(fixed_caption(table.year_caption, value_of("GYear"), 450));
  report.page = village_page(table.title + "\r" + (blocks ? table.blocks : table.districts).title_line,
                             captions, table.report_code);
  report.table.columns = {label(blocks ? "Block" : "District", "area_name", 900)};
  report.table.summary =
      total_line(std::string(blocks ? "District total" : "State total") + table.after_total);
  return report;
}

// Nvl stands inside the sum, so an area whose values are all missing gives 0 and not null.
// Expressions can then add these columns without testing for null.
Item total_of(const std::string& column, const std::string& alias) {
  return number_item("Sum( Nvl( " + column + ", 0 ) )", alias);
}

// Gives each area a heading line, and under it a line for each of the kinds 1 to 4.
void split_by_kind(TableReport& report, const std::string& kind, const char* code_table) {
  // As a key, the kind gives one row for each area and kind. The filter becomes "nature = 1 or
  // nature = 2 or nature = 3 or nature = 4", which also drops rows whose kind is missing.
  report.query.select({decimal_item(kind).coded(code_table).key()});
  report.filter = listed(expand("{1..4}"), kind + " = $", " or ");
  report.table.groups = {{.key = "area_code", .header = {{value_of("area_name")}}}};
  report.page.footer.page_number = true;
}

// The name lets another column's expression refer to this one, as the pupil teacher ratio does
// with tot_stud and tot_tch.
Column named(Column column, const char* name) {
  column.name = name;
  return column;
}

// Doesn't start from area_table, since this source holds the district's code itself and has no
// village code to cut. Nothing is summed here: the rows of the year are shown as they are stored.
Definition population() {
  TableReport report{.name = "dw_d_pop"};
  report.query = {.arguments = {{"GYear"}},
                  .items = {text_item("Palko_Population.DistCd", 4)},
                  .tables = {"Palko_Population", "Palko_District"},
                  .conditions = {"Palko_Population.DistCd = Palko_District.DistCd", "Ac_Year = :GYear"}};
  Columns& columns = report.table.columns;
  columns = {label(Content("District").named("bvhcode_t"), "orva2k_district_distname", 600)};
  // The empty heading of "gen" means that its figures are selected but get no column.
  const std::pair<std::string, std::string> groups[] = {
      {"tot", "ALL"}, {"sc", "SC"}, {"st", "ST"}, {"obc", "OBC"}, {"gen", ""}};
  for (const auto& [group, heading] : groups) {
    // Runs through 610b, 610g, 1113b and 1113g. For "sc" and 610b it selects sc_610b under the
    // name csc610b and shows it under SC, 6-10, Boys. Five groups give 20 items, but only 16
    // columns.
    for (const std::string& band : expand("{610,1113}{b,g}")) {
      report.query.select(
          {number_item("Nvl( " + group + "_" + band + ", 0 )", group + band).named("c" + group + band)});
      // Has to come after the select, or the figures of "gen" would be missing from the query too.
      if (heading.empty()) continue;
      columns.push_back(figure(band.ends_with('b') ? "Boys" : "Girls", "c" + group + band, 215));
      columns.back().over = {heading, band.starts_with("610") ? "6-10" : "11-13"};
    }
  }
  report.query.select({text_item("Palko_District.DistName", 35).named("orva2k_district_distname")});
  report.page = village_page(
      "E s t i m a t e d   c h i l d   p o p u l a t i o n   ( D i s t r i c t   l e v e l ) ",
      {area_caption("State", "stat_t"), fixed_caption("Year :", value_of("GYear"), 450)}, "[VIL-02 ]");
  report.table.summary = total_line("State total");
  report.table.notes = {"Note: Based on village level population(census projection)"};
  return report.build();
}

Definition habitations(Level level) {
  // The one family that keeps unnamed areas, so the habitations of a block without a name row
  // still count in the total.
  TableReport report =
      area_table({.source = "Palko_VilMaster",
                  .title = "Habitations with and without primary and upper primary facilities ",
                  .districts = {"dw_d_hab", "(District level)"},
                  .blocks = {"dw_b_hab", "(Block level)"},
                  .report_code = "[ VIL-03 ]",
                  .district_argument = "tdistcd",
                  .unnamed_areas = true,
                  .after_total = " "},
                 level);
  report.query.select(
      {total_of("Hab_UPr", "chab_upr"), total_of("Hab_Pr", "chab_pr"), total_of("Habitation", "cno_habtn")});
  report.table.columns =
      report.table.columns +
      Columns{figure("Number of \rhabitations", "cno_habtn", 500),
              figure("Number of habitations \rwithout primary school\rwithin 1 km.", "chab_pr", 750),
              figure("Number of habitations \rwithout upper primary school\rwithin 3 km.", "chab_upr", 800)};
  return report.build();
}

Definition pre_primary(Level level) {
  TableReport report = area_table(
      {.source = "Palko_VilPpf",
       .title =
           "P r e - p r i m a r y   e d u c a t i o n   f a c i l i t i e s ,   e n r o l m e n t   a n d   t e a c h e r s  ",
       .districts = {"dw_d_ppf", " ( D i s t r i c t   l e v e l )"},
       .blocks = {"dw_b_ppf", " ( B l o c k  l e v e l )"},
       .report_code = "[VIL-04 ]"},
      level);
  // These sums have no Nvl, so a line can hold null where nothing was entered. That is why the
  // totals below test for null.
  report.query.select({number_item("Sum( Enrol_B )", "ctotb"), number_item("Sum( Enrol_G )", "ctotg"),
                       number_item("Sum( Tch_M )", "ctottchm"), number_item("Sum( Tch_F )", "ctottchf")});
  split_by_kind(
      report, "facil_type",
      "Balwadi\t1/Anganwadi\t2/Independent pre-primary school\t3/Pre-primary attached to regular school\t4/");
  // Null plus a number is null, so each part is tested on its own: "ctot{b,g}" becomes
  // "if(isnull(ctotb),0,ctotb) + if(isnull(ctotg),0,ctotg)".
  const auto both = [](const char* columns, const char* name) {
    return named(figure("Total", listed(expand(columns), "if(isnull($),0,$)", " + "), 300), name);
  };
  Columns figures = under("Enrolment", {figure("Boys", "ctotb", 300), figure("Girls", "ctotg", 300),
                                        both("ctot{b,g}", "tot_stud")}) +
                    under("Teachers", {figure("Male", "ctottchm", 300), figure("Female", "ctottchf", 300),
                                       both("ctottch{m,f}", "tot_tch")});
  // {value} stands for the column's own expression, so one pattern serves the plain figures and
  // the sums made by `both`.
  for (Column& column : figures) column.total = "If( IsNull( Sum( {value} ) ), 0, Sum( {value} ) )";
  // The area's name is already in the heading line, so the first column shows the kind. For the
  // ratio, take two lines with 100 pupils to 2 teachers and 30 to 3: they give 50 and 10, and the
  // total line shows 30, where the totals 130 and 5 would give 26.
  Columns& columns = report.table.columns;
  columns.front().value = "facil_type";
  columns.front().width = 1000;
  // The total is the mean of the lines' ratios, not the ratio of the totals.
  columns = columns + figures +
            Column{.heading = "Pupil \rteacher\rratio",
                   .value = "tot_stud/tot_tch",
                   .format = kTwoDecimals,
                   .total = "avg( tot_stud/tot_tch for all )",
                   .name = "ptr"};
  return report.build();
}

Definition centres(Level level) {
  TableReport report = area_table(
      {.source = "Palko_VilNfe",
       .title = "N F E / A S / E G S   f a c i l i t i e s ,   e n r o l m e n t   a n d   t e a c h e r s  ",
       .districts = {"dw_d_nfe", "( D i s t r i c t   l e v e l ) "},
       .blocks = {"dw_b_nfe", "( B l o c k  l e v e l ) "},
       .report_code = "[ VIL-05 ]",
       .year_caption = "Year : "},
      level);
  split_by_kind(report, "nature", "NFE center\t1/AS center\t2/EGS center\t3/Others\t4/");
  for (const std::string& column : expand("enrol_{b,g} tch_{m,f}"))
    report.query.select({total_of(column, "cs" + column)});
  // Decode gives null when the code doesn't match, and Count passes over nulls. Centres with the
  // types 1, 1 and none give csgovt = 2, csvol = 0 and csnr = 1. A type other than 1, 2 or 9 is in
  // none of the three.
  const auto managed_by = [](const std::string& code, const char* alias) {
    return number_item("Count( Decode( Nvl( Mgt_Type, 9 ), " + code + ", 1 ) )", alias);
  };
  report.query.select({managed_by("1", "csgovt"), managed_by("2", "csvol"), managed_by("9", "csnr")});
  // The area's name stands over this column, in the heading line.
  report.table.columns.front().value = "";
  report.table.columns.front().width = 500;
  // Here the totals add their parts without a null test, because total_of has already made missing
  // values 0.
  report.table.columns = report.table.columns +
                         Columns{label("NFE /\rAS/EGS", "nature", 330), figure("Government", "csgovt", 330),
                                 figure("Voluntary", "csvol"), figure("No \rresponse", "csnr")} +
                         under("Enrolment", {figure("Boys", "csenrol_b"), figure("Girls", "csenrol_g"),
                                             named(figure("Total", "csenrol_b  +  csenrol_g"), "e1")}) +
                         under("Teachers", {figure("Male", "cstch_m"), figure("Female", "cstch_f"),
                                            named(figure("Total", "cstch_f  +  cstch_m"), "t1")});
  return report.build();
}

Definition out_of_school(Level level) {
  TableReport report =
      area_table({.source = "Palko_VilHhld",
                  .title = "N e v e r   e n r o l l e d   a n d   d r o p o u t   c h i l d r e n  ",
                  .districts = {"dw_d_neverenrol", "(D i s t r i c t   l e v e l ) "},
                  .blocks = {"dw_b_neverenrol", "(B l o c k   l e v e l ) "},
                  .report_code = "[VIL -06]",
                  .state_caption = "State",
                  .district_caption = "District ",
                  .year_caption = "Year:"},
                 level);
  // Rows with another Hhld_YN, or none, are left out before the sums, so an area with no such row
  // for the year has no line.
  report.query.where({"Hhld_YN = 1"})
      .select({total_of("NE_1214B", "cbn1214"), total_of("NE_611B", "cbn611"),
               total_of("DO_1214B", "cdb1214"), total_of("DO_611B", "cdb611"),
               total_of("DO_1214G", "cdg1214"), total_of("DO_611G", "cdg611"),
               total_of("NE_1214G", "cgn1214"), total_of("NE_611G", "cgn611")});
  // Adds the age band to each prefix: "cbn" and "cgn" give cbn611, cgn611, cbn1214 and cgn1214.
  // The aliases selected above have to keep this pattern.
  const auto by_age = [](const std::string& boys, const std::string& girls) {
    return under("Age 6-11", {figure("Boys", boys + "611"), figure("Girls", girls + "611")}) +
           under("Age 12-14", {figure("Boys", boys + "1214"), figure("Girls", girls + "1214")});
  };
  report.table.columns = report.table.columns + under("Never enrolled children", by_age("cbn", "cgn")) +
                         under("Dropout children", by_age("cdb", "cdg"));
  report.table.notes = {"Note: Based on household survey data"};
  return report.build();
}

}  // namespace

std::vector<Definition> village_area_tables() {
  std::vector<Definition> all{population()};
  // The four functions share one signature, so a single loop can call them. With the population
  // this makes nine definitions, the district form of each family before its block form.
  for (const auto family : {habitations, pre_primary, centres, out_of_school}) {
    for (const Level level : {Level::District, Level::Block}) all.push_back(family(level));
  }
  return all;
}

}  // namespace palko::reportkit

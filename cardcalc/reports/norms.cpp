/*
 * Builds lists of schools whose classrooms or teachers are held against a norm. The queries fetch
 * enrolments and counts, while ratios, entitlements and shortfalls are expressions that the report
 * works out for each row and that refer to one another by field name. norm_list() turns each entry
 * of kNormLists into a report by a norm of 40 pupils. teacher_entitlement() uses a stepped scale
 * for each stage instead, and older_classroom_list() applies the norm of 40 to the older tables.
 * norm_reports() gathers them all.
 */
#include "cardcalc/reports/norms.h"

#include "cardcalc/reports/school_rows.h"
#include "reportkit/packer/naming.h"
#include "reportkit/variants.h"

namespace palko::reportkit {
namespace {

// What a school should have one of for every 40 pupils.
struct Resource {
  // The query's field that total_enrolment is divided by.
  const char* count;
  const char* ratio;  // the names of the two computed fields
  const char* requirement;
  const char* ratio_heading;
  // Applies to the requirement's column, not to the ratio's.
  const char* format;
};

constexpr Resource kRooms{"total_classrooms", "scr", "acr", "S C R", "0"};
constexpr Resource kStaff{"total_teachers", "ptr", "atr", "P T R", report::kGeneralFormat};

struct NormList {
  std::string name;
  std::string title;
  std::string second_title{};  // only the lists of excess have one, and the product title with it
  Resource resource;
  // Used twice: as the report's row filter and as the condition inside shortfall(). It names the
  // computed ratio, so it has to agree with `resource.ratio`.
  std::string filter;
  std::string heading;
  bool by_cluster = false;  // totals for blocks and clusters too
  // An empty name in it means that there is no list for managements; norm_reports() tests for
  // that.
  ManagementList<NormList> management_list{};
};

// Five entries, two of them with a management list, make seven reports.
const NormList kNormLists[] = {
    {.name = "dw_rep_acr_dst",
     .title = "Additional Classrooms Required",
     .resource = kRooms,
     .filter = " scr > 40",
     .heading = "Additional\rclassrooms\rrequired"},
    {.name = "dw_rep_acr_dst_1",
     .title = "Additional Classrooms Required",
     .resource = kRooms,
     .filter = " scr > 40",
     .heading = "Additional\rclassrooms\rrequired",
     .by_cluster = true},
    {.name = "dw_rep_atr_dst",
     .title = "Additional Teachers Required",
     .resource = kStaff,
     .filter = "PTR > 40",
     .heading = "Additional\rteachers\rrequired"},
    {.name = "dw_rep_schwithexcesscls_dst",
     .title = "Schools with Excess Classrooms",
     .second_title = "( Student Classroom Ratio norm of 1:40 is considered )",
     .resource = kRooms,
     .filter = "scr < 40",
     .heading = "Excess\rclassrooms",
     .management_list = {.name = "dw_rep_schwithexcesscls_dst_g"}},
    {.name = "dw_rep_schwithexcesstch_dst",
     .title = "Schools with Excess Teachers",
     .second_title = "( Pupil Teacher Ratio norm of 1:40 is considered )",
     .resource = kStaff,
     .filter = "PTR < 40",
     .heading = "Excess\rteachers",
     .management_list = {.name = "dw_rep_schwithexcesstch_dst_g"}},
};

// A computed field that totals and other fields refer to by its name.
Column field(Content heading, std::string name, std::string expression, int width, std::string format = "0") {
  return {.heading = std::move(heading),
          .value = std::move(expression),
          .width = width,
          .format = std::move(format),
          .name = std::move(name)};
}

// The name is what lets a filter such as "scr > 40" and the shortfall's condition refer to the
// ratio.
Column named_ratio(Content heading, std::string name, const std::string& pupils, const std::string& count,
                   int width = 190) {
  Column column = ratio(std::move(heading), pupils, count, width);
  column.name = std::move(name);
  return column;
}

// Rounded to tenths and then raised, so 81 pupils in 2 rooms lack none and 85 lack one. An excess is
// negative.
std::string shortfall(const std::string& when, const std::string& pupils, const std::string& count) {
  // Ceiling moves a negative result towards zero: 50 pupils in 3 rooms give 1.25 - 3 = -1.75,
  // which is shown as -1. Where `when` doesn't hold the result is 0.
  return "Ceiling( If( " + when + ", Round( ( " + pupils + " / 40 ) - " + count + ", 1) , 0 ) )";
}

// `key` decides where one group ends and the next begins, while `name` is just the field shown in
// the header. Districts are thus told apart by code though their names are printed.
Group level(const char* key, Content label, const char* name, Content total, Content schools) {
  return {.key = key,
          .header = {{std::move(label)}, {value_of(name)}},
          .trailer = TotalLine{
              {{std::move(total), 520}, {std::move(schools), 400, kBold, Align::Right}, school_count()}}};
}

// Starts with the district as the outermost group; norm_list() may append narrower levels after
// it.
Table norm_table(const Columns& figures, Content district_label) {
  return {.columns = school_columns() + figures,
          .groups = {level("district_code", std::move(district_label), kDistrictName, "District Total ",
                           "Schools :")},
          .summary = TotalLine{{{"Total Schools :"}, school_count()}}};
}

// The member's list, or with `variant` its list for managements.
Definition norm_list(const NormList& member, const ManagementList<NormList>* variant = nullptr) {
  // Works on a copy, since the entries of kNormLists are constant and a variant may change the
  // list.
  NormList list = member;
  if (variant) {
    list.name = named_as(kManagementListName, member.name, variant->name);
    // Has to run before the lines below read the resource, filter and headings from the list. A
    // variant without a change differs just in its name and filters.
    if (variant->change) variant->change(list);
  }
  // One set of filters serves both the query and the captions, so the page states the choices that
  // the rows were selected by.
  const Filters filters = variant ? kManagementList : Filters{};
  const Resource& resource = list.resource;
  const Columns figures =
      enrolment_and_teacher_columns() + classroom_column() +
      named_ratio(resource.ratio_heading, resource.ratio, "total_enrolment", resource.count) +
      field(list.heading, resource.requirement, shortfall(list.filter, "total_enrolment", resource.count),
            280, resource.format);
  TableReport report{.name = list.name,
                     .query = school_rows({.filters = filters,
                                           .cluster_required = true,
                                           .figures = enrolment_items() + teacher_and_classroom_items()}),
                     .page = {.titles = {title(list.title)}, .captions = {filters.captions()}},
                     .table = norm_table(figures, "District Name :"),
                     .filter = list.filter};
  if (!list.second_title.empty()) {
    report.page.titles.push_back(subtitle(list.second_title));
    report.page.product_title = true;
  }
  if (list.by_cluster) {
    // Appended from the wider level to the narrower, so clusters nest in blocks and blocks in the
    // district.
    report.table.groups.push_back(level("blkcd", "Block :", "blkname", "Block Total", "Schools :"));
    report.table.groups.push_back(
        level("cluname", "Cluster :", "cluname", "Cluster Total", "Total Schools :"));
  }
  return report.build();
}

// Fetches the enrolment of each stage apart and adds the count of para teachers from a view that
// is joined by school code.
Query entitlement_query() {
  // Total_Enrolment holds the primary stage alone here. The upper-primary stage has aliases of its
  // own, and teacher_entitlement() adds the two for its pupil-teacher ratio.
  const Items pupils{number_item(added("EnrPri_B"), "Total_Boys"),
                     number_item(added("EnrPri_G"), "Total_Girls"),
                     number_item(added("EnrUpr_B"), "Total_UprBoys"),
                     number_item(added("EnrUpr_G"), "Total_UprGirls"),
                     number_item(added("EnrPri_{B,G}"), "Total_Enrolment"),
                     number_item(added("EnrUpr_{B,G}"), "Total_UprEnrolment")};
  // One row for a school, counting teachers whose category is 4 or 5 or has one of these as its
  // parent. The view needs its own condition on the year, as the join compares school codes alone.
  // A school without a row here comes through the join with null, which or_zero() makes 0.
  const Query para{
      .items = {text_item("SchCd", 11).key(), number_item("Count( SlNo )", "Teachers")},
      .tables = {"Palko_Teacher"},
      .conditions = {
          "Ac_Year = :TYear",
          "( Category In (4, 5) Or Category In ( Select TchCat_Id From Palko_TchCat Where TchCat_Parent In (4, 5) ) )"}};
  // The outer join keeps the schools that have no para teacher.
  return school_rows({.cluster_required = true, .figures = pupils + teacher_and_classroom_items()})
      .select({number_item(or_zero("Para.Teachers"), "Total_ParaTeachers")})
      .from({para.as_view("Para")})
      .where({"Palko_R_AnaRepByMCR.SchCd = Para.SchCd(+)"});
}

// A school's teachers are held first against its primary entitlement, and those left against the
// upper-primary one, so that no teacher counts twice. A stage without pupils is entitled to none, and neither
// stage's requirement is below 0: one school's surplus makes up for no other's need.
Definition teacher_entitlement() {
  // The scale gives 2 teachers up to 60 pupils, 3 up to 90, 4 up to 120 and 5 up to 200, then one
  // for every 40 without rounding. So 210 pupils are entitled to 5.25, and a school with 4
  // teachers needs Ceiling( 1.25 ) = 2 more.
  const Columns primary =
      pupil_columns("Enrolment (1 - 5)", "total_boys", "total_girls",
                    figure("Total", "total_enrolment", 235)) +
      under(
          "Enrolment (1 - 5)",
          {field(
              "Entitled", "ent_pr",
              "If( total_enrolment = 0, 0, If( total_enrolment <= 60, 2, If( total_enrolment <= 90, 3, "
              "If( total_enrolment <= 120, 4, If( total_enrolment <= 200, 5, total_enrolment / 40 ) ) ) ) )",
              195)}) +
      field("Tchrs.\rreqd.\r(Primary)", "rte_atr",
            "If( ent_pr > total_teachers, Ceiling( ent_pr - total_teachers ), 0 )", 220);
  // The primary stage holds as many teachers as its requirement is raised to.
  const std::string left = "If( total_teachers > Ceiling( ent_pr ), total_teachers - Ceiling( ent_pr ), 0 )";
  // With 210 primary pupils and 7 teachers, Ceiling( 5.25 ) = 6 are held by the primary stage and
  // 1 is left. If the school has 110 upper-primary pupils, they are entitled to 110 / 35, about
  // 3.14, so Ceiling( 2.14 ) = 3 are required. The flat 3 meets the division at 105 pupils, where
  // 105 / 35 is 3 as well.
  const Columns upper =
      pupil_columns("Enrolment (6 - 8)", "total_uprboys", "total_uprgirls",
                    figure("Total", "total_uprenrolment", 235)) +
      under("Enrolment (6 - 8)",
            {field(
                "Entitled", "ent_upr",
                "If( total_uprenrolment > 105, total_uprenrolment / 35, If( total_uprenrolment > 1, 3, 0 ) )",
                195)}) +
      field("Tchrs.\rreqd.\r(U. Pri.)", "rte_atr_upr",
            "If( ent_upr > " + left + ", Ceiling( ent_upr - " + left + " ), 0 )", 200);

  // The school of the examples above needs 0 + 3 = 3 teachers in all. Para teachers are shown for
  // information: no expression here subtracts them.
  const Columns figures =
      primary + upper + teacher_columns("Teachers in position [including para]") +
      figure("Para\rTeachers", "total_parateachers", 220) +
      named_ratio("P T R", "ptr", "( total_enrolment + total_uprenrolment )", "total_teachers") +
      field("Additional\rteachers\rrequired", "tchreq", "rte_atr + rte_atr_upr", 240);
  // Sets no filter, unlike the other lists, so schools that require no teacher are listed too.
  return TableReport{
      .name = "dw_awp_atr_dst",
      .query = entitlement_query(),
      .page = {.titles = {title("Additional Teachers Required")}, .captions = {Filters{}.captions()}},
      .table = norm_table(figures, "District :")}
      .build();
}

// The older tables hold one district, so `Orva2k_District` needs no join.
Query older_census_query() {
  // Adds the expanded columns within a row and then sums over the group. "C{1..5}{G,C,T,O}B"
  // stands for 5 x 4 = 20 columns, from C1GB to C5OB.
  const auto total = [](const char* columns, const char* alias) {
    return number_item("Sum( " + added(columns) + " )", alias);
  };
  // Block and village are read from the school code: 0512304 belongs to block 05 and village
  // 05123. The outer join keeps schools whose cluster isn't found. SchCat and SchMgt are matched
  // to the arguments and not to the school, as they supply the captions; each has to match a
  // single row, or the sums would be multiplied. The sort by block is what the report's grouping
  // rests on.
  Query query{
      .arguments = Filters{.year_argument = "GYear"}.arguments(),
      .items = {text_item("Orva2k_Block.BlkName", 35).key(), text_item("Orva2k_District.DistName", 35).key(),
                text_item("Orva2k_SchCat.SchCat_Desc", 75).key(),
                text_item("Orva2k_SchMgt.SchMgt_Desc", 75).key(), text_item("Orva2k_Master.SchCode", 7).key(),
                text_item("Orva2k_Master.SchName", 35).key(), text_item("Orva2k_Cluster.CluName", 35).key(),
                text_item("Orva2k_Village.VilName", 35).key(),
                total("Cls{Pucca,PPucca,Kuccha,Tent}", "Classrooms"), total("C{1..5}{G,C,T,O}B", "PrB"),
                total("C{1..5}{G,C,T,O}G", "PrG"), total("C{6..8}{G,C,T,O}B", "UpB"),
                total("C{6..8}{G,C,T,O}G", "UpG"), number_item("Count( Orva2k_Master.SchCode )", "TotSch")},
      .tables = expand("Orva2k_{Master,EnrCentXam,Block,Village,Cluster,SchCat,SchMgt,District}"),
      .conditions = {"Orva2k_Master.Ac_Year = :GYear", "Nvl( Orva2k_Master.SchStatus, 1 ) = 0",
                     "Orva2k_Master.SchCode = Orva2k_EnrCentXam.SchCode",
                     "Orva2k_Master.Ac_Year = Orva2k_EnrCentXam.Ac_Year",
                     "Substr( Orva2k_Master.SchCode, 1, 2 ) = Orva2k_Block.BlkCode",
                     "Substr( Orva2k_Master.SchCode, 1, 5 ) = Orva2k_Village.VilCode",
                     "Orva2k_Master.CluCode = Orva2k_Cluster.CluCode(+)",
                     "Orva2k_SchCat.SchCat_Id Like Nvl( :TCat, 0 )",
                     "Orva2k_SchMgt.SchMgt_Id Like Nvl( :TMgt, 0 )"},
      .sort = {"blkname"}};
  // Here the arguments narrow the schools themselves, through the codes in Orva2k_Master.
  return query.where(Filters{}.code_conditions("Orva2k_Master"));
}

// Lists the schools with more than 40 pupils to a room, by block, with sums of enrolment and rooms
// at the end of each block and of the district.
Definition older_classroom_list() {
  // Writes an expression for the report and not for the database, hence IsNull and If in place of
  // Nvl.
  const auto zero_if_null = [](const std::string& x) { return "If( IsNull( " + x + " ), 0, " + x + " )"; };
  const auto pupils = [&](Content heading, std::string name, const std::string& sum) {
    return field(std::move(heading), std::move(name), zero_if_null(sum), 290, "#,##,##0");
  };
  // tot_enr is the field that the ratio and the shortfall below are computed from, so its name has
  // to stay the same in all three places.
  Columns counts{pupils("Primary\rclasses\r( 1 - 5 )", "enr_pr", "prb + prg"),
                 pupils("Up. Primary\rclasses\r( 6 - 8 )", "enr_upr", "upb + upg"),
                 pupils("Total\rEnrolment\r( 1 - 8 )", "tot_enr", "prb + prg + upb + upg"),
                 field("Class\rrooms", {}, "classrooms", 195, "#,##0")};
  // The block and district lines both take their sums from these settings; a null sum is shown as
  // 0.
  for (Column& column : counts) {
    column.total = zero_if_null(kSum);
    column.total_format = "#,##0";
  }
  // Its condition is the same as the report's filter. 130 pupils in 2 rooms have a ratio of 65 and
  // lack 3.25 - 2 = 1.25 rooms, which is raised to 2.
  Column required =
      field("Additional\rClassrooms\rRequired", "acr", shortfall("Scr > 40", "tot_enr", "classrooms"), 290);
  required.total = std::string("Round( ") + kSum + ", 0 )";
  // The ratio and the requirement stand before the counts they are computed from. That works
  // because expressions find fields by name and not by position.
  const Columns columns =
      Columns{label("S.No.", "GetRow()", 150, Align::Right),
              label("School\rCode", "schcode", 230, Align::Centre),
              label("School Name", "schname", 900),
              label("Cluster Name", "cluname", 600),
              label("Village Name", "vilname", 600),
              named_ratio("Student\rClassroom\rRatio", "scr", "tot_enr", "classrooms", 270),
              required} +
      counts;

  const Page page{
      .titles = {title("List of schools which require additional classrooms")},
      .captions = {{{"District :", value_of("distname")},
                    fixed_caption("Academic Year :", value_of("GYear"), 760)},
                   {{"Category :", value_of("schcat_desc")},
                    {"Management :", value_of("schmgt_desc")},
                    fixed_caption("Rural / Urban :", value_of(kAreaCaption), 760)}},
      .caption_font = kBold,
      .footer = {
          .note =
              "NOTE : Student Classroom Ratio (SCR) norm of 1 : 40 is considered here to calculate additional classrooms required"}};
  // Grouping by blkname needs the rows in that order, which older_census_query() sees to with its
  // sort.
  return TableReport{.name = "dw_rpt_acr_dist_2k6_list",
                     .query = older_census_query(),
                     .page = page,
                     .table = {.columns = columns,
                               .groups = {{.key = "blkname",
                                           .header = {{"Block Name :"}, {value_of("blkname")}},
                                           .trailer = total_line("B l o c k   T o t a l")}},
                               .summary = total_line("D i s t r i c t   T o t a l")},
                     .filter = " scr > 40"}
      .build();
}

}  // namespace

// Returns nine definitions: the two special lists first, then the seven from kNormLists, with each
// management list right after the list it is derived from.
std::vector<Definition> norm_reports() {
  std::vector<Definition> all{teacher_entitlement(), older_classroom_list()};
  for (const NormList& list : kNormLists) {
    all.push_back(norm_list(list));
    // The pointer leads into the same entry that is passed as the member, and norm_list() takes
    // the name and the optional change from it.
    if (!list.management_list.name.empty()) all.push_back(norm_list(list, &list.management_list));
  }
  return all;
}

}  // namespace palko::reportkit

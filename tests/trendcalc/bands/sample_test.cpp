// The builders on the made-up census, with some codes that fall outside the row sets and some unchanged
// schools, against the same figures counted again in the embedded database's own SQL, over the band edges
// of `bounds.h`.
#include "host/sample/sample.h"
#include "host/schema/schema.h"
#include "host/statements.h"
#include "platform/db/database_file.h"
#include "platform/runtime/names.h"
#include "tests/support/census.h"
#include "tests/support/native_lines.h"
#include "trendcalc/bands/bounds.h"
#include "trendcalc/bands/builders.h"

namespace palko {
namespace {

using Lines = std::vector<std::string>;

// Made once for the program: a sample of one year, which each test copies.
struct SampleFile {
  // Declared before `file`, whose initializer uses it, because members are initialized in the
  // order of their declaration.
  ScratchFolder folder;
  std::filesystem::path file = folder / "sample.db";

  // The database handle is local, so it is gone when the constructor ends, before `SetUp` copies
  // the file.
  SampleFile() {
    const auto db = create_database(file);
    create_schema(*db);
    fill_sample(*db, {.schools = 900, .years = 1}, {});
  }
};

// "ifnull(T.C1_TotB, 0) + ..." over classes first to last.
std::string classes(const std::string& table, int first, int last, const std::string& figures,
                    const std::string& null_as = "ifnull") {
  // The column names are expanded first, then each is put in place of `$` and the terms are
  // joined. With table "N", classes 1 to 2 and figures "Sec" this gives "ifnull(N.C1_Sec, 0) +
  // ifnull(N.C2_Sec, 0)". The wrapping is needed because one null term would make the whole SQL
  // sum null. `null_as` lets `build` write the same sum with Nvl for the view it makes through the
  // host's connection.
  return listed(expand("C{" + std::to_string(first) + ".." + std::to_string(last) + "}_" + figures),
                null_as + "(" + table + ".$, 0)", " + ");
}

// `chg` holds the changed schools of the year, `sk` the blocks of a district that has at least one
// of them, and `dst` those districts. A block with no changed school of its own is therefore still
// in `sk`. The text ends in a space and an open With list, so a query can follow directly, or a
// comma and further tables, as the indicators do.
const std::string kChanged =
    "With chg As (Select * From Palko_KeyVar Where Ac_Year = '2010-11' And CheckBit = 0),"
    " sk As (Select BlkCd From Palko_Block Where substr(BlkCd, 1, 4) In (Select DistCd From chg)),"
    " dst As (Select Distinct substr(BlkCd, 1, 4) As d From sk) ";
// A null or a 7, both of which `SetUp` writes, fails these tests, so such a school is left out.
// The lists also fix the size of the grids: 7 managements by 3 areas. Queries that use them must
// name the school table K.
const std::string kCodes = "K.SchMgt In (1, 2, 3, 4, 5, 6, 9) And K.RurUrb In (1, 2, 9)";
const std::string kCategories = "K.SchCat In (1, 2, 3, 4, 5, 9)";
// A comparison is 1 or 0 here, so its sum counts rows. The last column takes whatever is not 1 to
// 5: code 9, an outside code such as 7, and null, which becomes 0 first.
const std::string kByCategory =
    "sum(K.SchCat = 1), sum(K.SchCat = 2), sum(K.SchCat = 3), sum(K.SchCat = 4), sum(K.SchCat = 5), "
    "sum(ifnull(K.SchCat, 0) Not In (1, 2, 3, 4, 5))";
// Here the last column takes code 9 only. The queries pair it with `kCategories`, so schools with
// a null or outside category are dropped, not gathered in the last column.
const std::string kCategoryColumns =
    "sum(K.SchCat = 1), sum(K.SchCat = 2), sum(K.SchCat = 3), sum(K.SchCat = 4), sum(K.SchCat = 5), "
    "sum(K.SchCat = 9)";
// The band of a measure, as SQL over the edges of `bounds.h`, so that a moved edge moves the expected
// figures too: "Case When x < 0 Then Null When x < 1 Then 1 … Else 8 End".
std::string band_case(const BandBounds& bands, const std::string& measure) {
  // A measure under the first edge gets the band in `below`, or Null for `kNowhere`, and a Null
  // band is not counted by "sum(band = 1)" and its like. With edges 0, 1, 10 and `kNowhere`, -2
  // gives Null, 0 gives 1, 9 gives 2 and 10 gives 3.
  const std::string below = bands.below == kNowhere ? "Null" : std::to_string(bands.below);
  std::string band = "Case When " + measure + " < " + std::to_string(bands.lowest.front()) + " Then " + below;
  // Starts at 1 because the first edge is already used above. Case takes the first branch that
  // holds, so the edges must ascend, and each is the lowest value of its own band.
  for (size_t next = 1; next < bands.lowest.size(); ++next) {
    band += " When " + measure + " < " + std::to_string(bands.lowest[next]) + " Then " + std::to_string(next);
  }
  return band + " Else " + std::to_string(bands.lowest.size()) + " End";
}

// The schools of each band, as the eight count columns of a block band table: "sum(band = 1), …".
std::string band_sums(const BandBounds& bands, const std::string& measure) {
  // The list has eight terms however many bands there are, so that it lines up with Day1 to Day8.
  // A set of five bands ends in three literal zeros.
  Names sums;
  for (int band = 1; band <= 8; ++band) {
    sums.push_back(band <= bands.count()
                       ? "sum(" + band_case(bands, measure) + " = " + std::to_string(band) + ")"
                       : "0");
  }
  return listed(sums);
}

// The measure is the column `c`, so a query that uses this must supply `c` from an inner Select.
// The -2 classrooms written by `SetUp` test the branch under the first edge, and both queries drop
// the rows whose band is Null.
const std::string kClassroomBand = band_case(kClassroomBands, "c");

// Both queries are run by `native_lines` and compared line by line, so they must agree in the
// order of columns and of rows. `table` is only the label shown when a comparison fails.
struct Comparison {
  const char* table;
  std::string built, expected;
};

// `limit` is the last primary class, the same number that `SetUp` stores as PrLimit. It changes
// the expected SQL only through the class ranges and the age and readmission columns below.
std::vector<Comparison> comparisons(int limit) {
  // The elementary stage ends three classes after the primary one: 4 gives 7 and 5 gives 8.
  const int elementary = limit == 4 ? 7 : 8;
  const std::string days = listed(expand("Day{1..8}"));
  // The built tables also hold rows of zeros for combinations without schools, which a Group By
  // over the census cannot produce. The figure queries skip them with this condition.
  const std::string counted = listed(expand("Day{1..8}"), "$", " + ") + " > 0";
  // Rows are counted separately because the figure queries skip the empty ones. Per block, 126 is
  // 7 managements by 3 areas by 6 categories, 7 is managements alone and 21 is managements by
  // areas; 168 and 252 are 8 and 12 times 21. The joins decide who is counted: a school without an
  // enrolment row stays, with 0 pupils, but one without a Palko_Master row drops out of working
  // days and inspections. The block classroom queries read unchanged schools too, take a null
  // management or area as 9 and have no year filter, which suits a sample of one year.
  std::vector<Comparison> all = {
      {"rows of the block band table",
       "Select RepId, Count(*) From Palko_R_Sch_Enr_Wrk Group By RepId Order By RepId",
       kChanged + "Select 6, 126 * Count(*) From sk Union All Select 7, 126 * Count(*) From sk"
                  " Union All Select 8, 7 * Count(*) From sk Union All Select 9, 21 * Count(*) From sk"},
      {"schools by enrolment",
       "Select BlkCd, Rur, Mgt, Cat, " + days + " From Palko_R_Sch_Enr_Wrk Where RepId = 6 And " + counted +
           " Order By 1, 2, 3, 4",
       kChanged + "Select b, RurUrb, SchMgt, SchCat, " + band_sums(kEnrolmentBands, "t") +
           " From (Select substr(K.SchCd, 1, 6) As b, K.*, " + classes("E", 1, elementary, "Tot{B,G}") +
           " As t From chg K Left Join Palko_TotEnrolment E On E.SchCd = K.SchCd And E.Ac_Year = K.Ac_Year"
           " Where K.SchCd Like '27%' And " +
           kCodes + " And " + kCategories + ") Where b In sk Group By 1, 2, 3, 4 Order By 1, 2, 3, 4"},
      {"schools by working days",
       "Select BlkCd, Rur, Mgt, Cat, " + days + " From Palko_R_Sch_Enr_Wrk Where RepId = 7 And " + counted +
           " Order By 1, 2, 3, 4",
       kChanged + "Select BlkCd, RurUrb, SchMgt, SchCat, " + band_sums(kWorkingDayBands, "w") +
           " From (Select K.*, ifnull(M.WorkDays, 0) As w"
           " From chg K Join Palko_Master M On M.SchCd = K.SchCd And M.Ac_Year = K.Ac_Year Where " +
           kCodes + " And " + kCategories + ") Where BlkCd In sk Group By 1, 2, 3, 4 Order By 1, 2, 3, 4"},
      {"schools by category",
       "Select BlkCd, Rur, Mgt, Cat, " + days + " From Palko_R_Sch_Enr_Wrk Where RepId = 8 And " + counted +
           " Order By 1, 2, 3, 4",
       kChanged + "Select K.BlkCd, 0, K.SchMgt, 0, " + kByCategory +
           ", 0, 0 From chg K Where K.BlkCd In sk And K.SchMgt In (1, 2, 3, 4, 5, 6, 9)"
           " Group By 1, 3 Order By 1, 2, 3, 4"},
      {"schools not inspected",
       "Select BlkCd, Rur, Mgt, Cat, " + days + " From Palko_R_Sch_Enr_Wrk Where RepId = 9 And " + counted +
           " Order By 1, 2, 3, 4",
       kChanged + "Select K.BlkCd, K.RurUrb, K.SchMgt, 0, " + kByCategory +
           ", 0, 0 From chg K Join Palko_Master M On M.SchCd = K.SchCd And M.Ac_Year = K.Ac_Year"
           " Where K.BlkCd In sk And ifnull(M.NoInspect, 0) = 0 And " +
           kCodes + " Group By 1, 2, 3 Order By 1, 2, 3, 4"},
      {"rows of the district band table",
       "Select RepId, Count(*) From Palko_R_Sch_Cat_Mgt_Rur Group By RepId Order By RepId",
       kChanged + "Select 1, 168 * Count(*) From dst Union All Select 2, 252 * Count(*) From dst"},
      {"district schools by classrooms",
       "Select DistCd, Rur, Mgt, SeqId, " + days + " From Palko_R_Sch_Cat_Mgt_Rur Where RepId = 1 And " +
           counted + " Order By 1, 2, 3, 4",
       kChanged + "Select DistCd, RurUrb, SchMgt, s, " + kCategoryColumns + ", 0, 0 From (Select K.*, " +
           kClassroomBand +
           " As s From (Select K.*, ifnull(B.ClRooms, 0) As c From chg K Join Palko_BldEqp B"
           " On B.SchCd = K.SchCd And B.Ac_Year = K.Ac_Year) K) K Where s Is Not Null And DistCd In dst And " +
           kCodes + " And " + kCategories + " Group By 1, 2, 3, 4 Order By 1, 2, 3, 4"},
      {"district schools by teachers",
       "Select DistCd, Rur, Mgt, SeqId, " + days + " From Palko_R_Sch_Cat_Mgt_Rur Where RepId = 2 And " +
           counted + " Order By 1, 2, 3, 4",
       kChanged + "Select DistCd, RurUrb, SchMgt, " + band_case(kTeacherCountBands, "n") + ", " +
           kCategoryColumns +
           ", 0, 0 From (Select K.*, (Select Count(T.SlNo) From Palko_Teacher T Where T.SchCd = K.SchCd"
           " And T.Ac_Year = K.Ac_Year) As n From chg K) K Where DistCd In dst And " +
           kCodes + " And " + kCategories + " Group By 1, 2, 3, 4 Order By 1, 2, 3, 4"},
      {"rows of the block classroom table", "Select Count(*) From Palko_R_RepByMgtCat",
       "Select 168 * Count(Distinct substr(SchCd, 1, 6)) From Palko_KeyVar"},
      {"block schools by classrooms",
       "Select BlkCd, MgtId, RurId, SeqId, Cat1, Cat2, Cat3, Cat4, Cat5, Cat9 From Palko_R_RepByMgtCat"
       " Where Cat1 + Cat2 + Cat3 + Cat4 + Cat5 + Cat9 > 0 Order By 1, 2, 3, 4",
       "Select substr(K.SchCd, 1, 6), K.SchMgt, K.RurUrb, s, " + kCategoryColumns +
           " From (Select K.SchCd,"
           " K.SchCat, ifnull(K.SchMgt, 9) As SchMgt, ifnull(K.RurUrb, 9) As RurUrb, " +
           kClassroomBand +
           " As s From (Select K.*, ifnull(B.ClRooms, 0) As c From Palko_KeyVar K Join Palko_BldEqp B"
           " On B.SchCd = K.SchCd And B.Ac_Year = K.Ac_Year) K) K Where s Is Not Null And " +
           kCodes + " And " + kCategories + " Group By 1, 2, 3, 4 Order By 1, 2, 3, 4"},
  };

  const int primary = limit;
  // The age columns from 6 to 10 of the primary classes. They number 34 when primary ends at class
  // 4 (20 for classes 1 and 2, 8 for class 3, 6 for class 4), and class 5 adds 4 more when it is
  // primary.
  const std::string in_age = std::string("C{1,2}_{6..10}{B,G} C3_{7..10}{B,G} C4_{8..10}{B,G}") +
                             (limit == 4 ? "" : " C5_{9,10}{B,G}");
  // Class 5 readmissions are added to the upper primary repeaters only when class 5 is above the
  // primary limit.
  const std::string readmitted = limit == 4 ? " + ifnull(R.C5_ReadB, 0) + ifnull(R.C5_ReadG, 0)" : "";
  // `grid` gives a district 126 rows, and the outer joins with ifnull turn a combination without
  // schools into zeros. `a` groups by the raw codes, so a null or outside code finds no grid row
  // and its schools are not counted. `b` turns null into 9 first, so the pupils of such a school
  // do land in a row for 9. A school counts as young if founded in 2001 (9 years) but not in 2000
  // (10), and a missing year is never young. The population joins by district alone, so it repeats
  // in all 126 rows.
  all.push_back(
      {"selected indicators",
       "Select DistCd, Cat, Mgt, RurUrb, TotSch, TotWDays, TotClass, ClsMajRep, SchL10Yr, SchNInspect, TotTch,"
       " Sch1Tch, TotPop, TotEnr, TotEnr15, TotSec, TotEnr_Age610, TotRepPri, TotRepUPri"
       " From Palko_R_SelIndicator Order By 1, 2, 3, 4",
       kChanged +
           ", cats(c) As (Values (1), (2), (3), (4), (5), (9)), mgts(m) As (Values (1), (2), (3), (4), (5), (6),"
           " (9)), areas(r) As (Values (1), (2), (9)), grid As (Select d, c, m, r From dst, cats, mgts, areas),"
           " a As (Select K.DistCd As d, K.SchCat As c, K.SchMgt As m, K.RurUrb As r, Count(*) As sch,"
           " Sum(ifnull(M.WorkDays, 0)) As wd, Sum(ifnull(B.ClRooms, 0)) As cl, Sum(ifnull(B.ClMajor, 0)) As mj,"
           " Sum(ifnull(M.EstdYear, 0) <> 0 And 2010 - M.EstdYear < 10) As young,"
           " Sum(M.SchCd Is Not Null And ifnull(M.NoInspect, 0) = 0) As ni, Sum(n) As tch, Sum(n = 1) As one,"
           " Sum(" +
           classes("N", 1, elementary, "Sec") + ") As sec, Sum(" +
           listed(expand(in_age), "ifnull(A.$, 0)", " + ") + ") As age, Sum(" +
           classes("R", 1, primary, "{Fail,Abs}{B,G}") + ") As rp, Sum(" +
           classes("R", primary + 1, elementary, "{Fail,Abs}{B,G}") + readmitted +
           ") As ru From (Select K.*, (Select Count(T.SlNo) From Palko_Teacher T Where T.SchCd = K.SchCd"
           " And T.Ac_Year = K.Ac_Year) As n From chg K) K"
           " Left Join Palko_Master M On M.SchCd = K.SchCd And M.Ac_Year = K.Ac_Year"
           " Left Join Palko_BldEqp B On B.SchCd = K.SchCd And B.Ac_Year = K.Ac_Year"
           " Left Join Palko_Enrolment N On N.SchCd = K.SchCd And N.Ac_Year = K.Ac_Year"
           " Left Join Palko_EnrolAge A On A.SchCd = K.SchCd And A.Ac_Year = K.Ac_Year"
           " Left Join Palko_Repeaters R On R.SchCd = K.SchCd And R.Ac_Year = K.Ac_Year Group By 1, 2, 3, 4),"
           " b As (Select K.DistCd As d, ifnull(K.SchCat, 9) As c, ifnull(K.SchMgt, 9) As m,"
           " ifnull(K.RurUrb, 9) As r, Sum(" +
           classes("E", 1, elementary, "Tot{B,G}") + ") As te, Sum(" + classes("E", 1, primary, "Tot{B,G}") +
           ") As tp From chg K Join Palko_TotEnrolment E On E.SchCd = K.SchCd And E.Ac_Year = K.Ac_Year"
           " Group By 1, 2, 3, 4),"
           " p As (Select DistCd As d, ifnull(Tot_610B, 0) + ifnull(Tot_610G, 0) As pop From Palko_Population"
           " Where Ac_Year = '2010-11')"
           " Select d, c, m, r, " +
           listed(expand("a.{sch,wd,cl,mj,young,ni,tch,one} p.pop b.{te,tp} a.{sec,age,rp,ru}"),
                  "ifnull($, 0)") +
           " From grid Left Join a Using (d, c, m, r) Left Join b Using (d, c, m, r) Left Join p Using (d)"
           " Order By 1, 2, 3, 4"});

  // The conditions must come in the order of `columns`: category outside, sex inside, then the
  // unknown sex, 13 in all.
  Names by_sex;
  for (const char* category : {"1", "2", "3", "4", "5", "9"}) {
    for (const char* sex : {"1", "2"})
      by_sex.push_back(std::string("x = ") + sex + " And SchCat = " + category);
  }
  // Teachers of unknown sex go into one column whatever the category of their school, even a null
  // or outside one.
  by_sex.push_back("x = 9");
  const std::string teachers = listed(by_sex, "sum($)");
  const Names columns = expand("Cat{1..5,9}{M,F} Sex9");
  all.push_back({"rows of the age profile", "Select GrpId, Count(*) From Palko_R_TchProf Group By GrpId",
                 kChanged + "Select 8, 147 * Count(*) From sk"});
  // Age is counted in months up to September 2010 and rounded to years. June 1970 gives 24129 -
  // 23640 - 6 = 483 months, or 40.25, so 40. The birth in January 2011 gives -4 months, which
  // rounds to 0, the age also used for a missing date. Teachers of unchanged schools count as
  // well, provided their block has a changed school. The Having drops groups with nothing in the
  // 13 columns, such as teachers of known sex in a school of category 7, to match the condition on
  // the built rows.
  all.push_back(
      {"teachers by age",
       "Select BlkCd, Mgt, RurUrb, SeqId, " + listed(columns) + " From Palko_R_TchProf Where " +
           listed(columns, "$", " + ") + " > 0 Order By 1, 2, 3, 4",
       kChanged + "Select BlkCd, SchMgt, RurUrb, " + band_case(kAgeBands, "a") + ", " + teachers +
           " From (Select K.BlkCd, K.SchMgt, K.RurUrb, K.SchCat, ifnull(T.Sex, 9) As x, Case When T.Dob Is Null"
           " Then 0 Else round((2010 * 12 + 9 - cast(substr(T.Dob, 1, 4) As Integer) * 12"
           " - cast(substr(T.Dob, 6, 2) As Integer)) / 12.0) End As a From Palko_KeyVar K Join Palko_Teacher T"
           " On T.SchCd = K.SchCd And T.Ac_Year = K.Ac_Year Where K.BlkCd In sk"
           " And K.BlkCd In (Select BlkCd From chg) And " +
           kCodes + ") Group By 1, 2, 3, 4 Having " + listed(by_sex, "sum($)", " + ") +
           " > 0 Order By 1, 2, 3, 4"});

  // `b` is the block of the outer query, so these subqueries work only inside the Select that
  // names it. Unchanged schools are counted too, and the block is taken from the start of the
  // school code, not from BlkCd.
  const auto in_block = [](const std::string& table, const std::string& condition) {
    return "(Select Count(*) From " + table +
           " K Where K.Ac_Year = '2010-11' And K.SchCd Like b || '%' And " + condition + ")";
  };
  // Unlike `in_block`, this finds the block by BlkCd, since the count starts from the school rows
  // and joins the teachers to them.
  const auto teachers_of_block = [](const std::string& condition) {
    return "(Select Count(*) From Palko_KeyVar K Join Palko_Teacher T On T.SchCd = K.SchCd And T.Ac_Year ="
           " K.Ac_Year Where K.Ac_Year = '2010-11' And K.BlkCd = b And " +
           condition + ")";
  };
  // The outer ifnull gives 0 for a block without enrolment rows, where Sum over no rows would be
  // null.
  const auto pupils = [](const std::string& sum) {
    return "(Select ifnull(Sum(" + sum +
           "), 0) From Palko_TotEnrolment E Where E.Ac_Year = '2010-11' And E.SchCd Like b || '%')";
  };
  // There is no outer ifnull here, so a block without section rows is expected to be null, not 0
  // as for pupils.
  const auto sections = [](const std::string& sum) {
    return "(Select Sum(" + sum +
           ") From Palko_KeyVar K Join Palko_Enrolment N On N.SchCd = K.SchCd And N.Ac_Year = K.Ac_Year"
           " Where K.Ac_Year = '2010-11' And K.BlkCd = b)";
  };
  // The order must follow the column list of the "block aggregates" query below, from BlkName to
  // Nr_Tch. Categories 2 and 3 stand in both school counts, so those two can add up to more than
  // the schools of the block. Management 7 is in none of the three management counts, while null
  // is counted with 9.
  Names figures = {
      "(Select BlkName From Palko_Block Where BlkCd = b)",
      "dn",
      "1",
      "(Select Count(*) From Palko_Village Where VilCd Like b || '%' And InitYear <= '2010-11')",
      "(Select Count(Distinct CluCd) From Palko_Cluster Where CluCd Like b || '%' And InitYear <= '2010-11')",
      in_block("Palko_KeyVar", "K.RurUrb = 1"),
      in_block("Palko_KeyVar", "K.RurUrb = 2"),
      in_block("Palko_KeyVar", "ifnull(K.RurUrb, 9) = 9"),
      in_block("Palko_KeyVar", "K.SchMgt In (1, 2, 3, 6)"),
      in_block("Palko_KeyVar", "K.SchMgt In (4, 5)"),
      in_block("Palko_KeyVar", "ifnull(K.SchMgt, 9) = 9"),
      in_block("Palko_Master", "K.SchRes_YN = 1"),
      in_block("Palko_Master", "K.SchShi_YN = 1"),
      in_block("Palko_Master", "K.PPSec_YN = 1"),
      in_block("Palko_KeyVar", "K.SchCat In (1, 2, 3)"),
      in_block("Palko_KeyVar", "K.SchCat In (2, 3, 4, 5)"),
      pupils(classes("E", 1, primary, "Tot{B,G}")),
      pupils(classes("E", primary + 1, elementary, "Tot{B,G}")),
      sections(classes("N", 1, primary, "Sec")),
      sections(classes("N", primary + 1, elementary, "Sec")),
      teachers_of_block("T.Cls_Taught In (1, 3)"),
      teachers_of_block("T.Cls_Taught In (2, 4)"),
      teachers_of_block("ifnull(T.Cls_Taught, 9) In (5, 9)"),
  };
  // Twelve more figures, boys then girls for managements 1 to 6, in the order of
  // Mgt{1..6}_Enr{B,G}. They read `chg`, so unlike `pupils` they leave out unchanged schools.
  for (int management = 1; management <= 6; ++management) {
    for (const char* sex : {"B", "G"}) {
      figures.push_back("(Select ifnull(Sum(" + classes("E", 1, elementary, std::string("Tot") + sex) +
                        "), 0) From chg K Join Palko_TotEnrolment E On E.SchCd = K.SchCd And E.Ac_Year ="
                        " K.Ac_Year Where substr(K.SchCd, 1, 6) = b And K.SchMgt = " +
                        std::to_string(management) + ")");
    }
  }
  // Blocks come from `chg` itself and not from `sk`, so a block gets a row only if it has a
  // changed school of its own.
  all.push_back(
      {"block aggregates",
       "Select BlkCd, BlkName, DistName, Brc, Village, Crc, RurSchool, UrbSchool, Nr_RurUrb,"
       " GovtSchool, PvtSchool, Nr_Mgt, ResiSchool, ShftSchool, PpSch, Pr_Schools, UPr_Schools,"
       " Pr_Students, UPr_Students, Pr_Sections, UPr_Sections, Pr_Teachers, UPr_Teachers, Nr_Tch, " +
           listed(expand("Mgt{1..6}_Enr{B,G}")) + " From Palko_R_StAgg Order By 1",
       kChanged + "Select b, " + listed(figures) +
           " From (Select Distinct BlkCd As b, DistName As dn From chg) Order By 1"});
  return all;
}

// The first parameter is the host's `flagroll`, the second the last primary class.
class SampleBands : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    // Built by the first `SetUp` that runs and kept for the later ones. The edits below go to a
    // copy, so one test's changes do not reach the next.
    static const SampleFile sample;
    std::filesystem::copy_file(sample.file, file_);
    // Codes outside the row sets, missing figures, a birth after the reference month, and unchanged schools:
    // a district whole, and a part of another.
    native_lines(file_,
                 "Update Palko_KeyVar Set CheckBit = 1 Where DistCd = (Select Min(DistCd) From Palko_KeyVar);"
                 "Update Palko_KeyVar Set CheckBit = 1 Where SchCd Like '%3' And DistCd = (Select Max(DistCd)"
                 " From Palko_KeyVar);"
                 "Update Palko_KeyVar Set SchMgt = 7 Where SchCd Like '%11';"
                 "Update Palko_KeyVar Set SchMgt = Null Where SchCd Like '%12';"
                 "Update Palko_KeyVar Set RurUrb = Null Where SchCd Like '%22';"
                 "Update Palko_KeyVar Set SchCat = 7 Where SchCd Like '%33';"
                 "Update Palko_KeyVar Set SchCat = Null Where SchCd Like '%44';"
                 "Update Palko_BldEqp Set ClRooms = -2 Where SchCd Like '%55';"
                 "Update Palko_BldEqp Set ClRooms = Null Where SchCd Like '%56';"
                 "Update Palko_Master Set WorkDays = Null Where SchCd Like '%57';"
                 "Update Palko_Teacher Set Dob = '2011-01-05' Where SchCd Like '%58';"
                 "Update Palko_Teacher Set Sex = Null Where SchCd Like '%59';"
                 "Delete From Palko_Master Where SchCd Like '%61';"
                 "Update Palko_Cycle Set PrLimit = " +
                     std::to_string(limit()) + ";");
    // Opened only after the edits above have been written to the file.
    connection_ = open_database(file_);
    // The host gets a plain pointer; the fixture keeps ownership.
    host().tran_orcl = connection_.get();
    host().gyear = kYear;
    host().gstatcd = "27";
    host().flagroll = std::get<0>(GetParam());
  }
  // Runs before the members are destroyed, so the host is not left pointing at a closed
  // connection.
  void TearDown() override { host().tran_orcl = nullptr; }

  int limit() const { return std::get<1>(GetParam()); }

  // In the order of `palko compute bands`, with the view that the host makes for the finisher.
  void build() {
    f_ts_sch_enr(kYear);
    f_ts_sch_wrk(kYear);
    f_ts_sch_cat(kYear);
    f_ts_sch_mgt_rururb(kYear);
    EXPECT_EQ(f_sy_selindicator(kYear), 1);
    EXPECT_EQ(f_sy_sch_clrooms(kYear), 1);
    EXPECT_EQ(f_sy_sch_tch(kYear), 1);
    EXPECT_EQ(f_ts_tchprof_byage(kYear), 1);
    f_sch_bycls_nav(kYear);
    f_ts_state_aggr(kYear);
    f_ts_bed(kYear);
    f_ts_enrbymgt(kYear);
    // The (+) marks make this an outer join: a changed school without an enrolment row stays in
    // the view, with totals of 0 from Nvl. Both totals are made whatever the limit. The view must
    // exist before `f_ts_sch_enr_last` runs.
    replace_view(*connection_, "Palko_VClsEnrFil",
                 "Select K.SchCd, K.SchMgt, K.SchCat, K.RurUrb, " + classes("E", 1, 7, "Tot{B,G}", "Nvl") +
                     " As c17tot, " + classes("E", 1, 8, "Tot{B,G}", "Nvl") +
                     " As c18tot From Palko_KeyVar K, Palko_TotEnrolment E Where E.SchCd(+) = K.SchCd"
                     " And E.Ac_Year(+) = K.Ac_Year And K.CheckBit = 0 And K.Ac_Year = '2010-11'");
    f_ts_sch_enr_last(kYear);
  }

  ScratchFolder folder_;
  std::filesystem::path file_ = folder_ / "census.db";
  RecordingHost user;
  // Declared last and so destroyed first, before the folder that holds its file.
  std::unique_ptr<Connection> connection_;
};

TEST_P(SampleBands, EveryTableAddsUpToTheCensus) {
  build();
  EXPECT_EQ(user.titles(), Lines{"Function - Schools by Number of Classrooms"});
  EXPECT_FALSE(host().flagerror);
  // The checks do not stop at the first difference, so one run reports every table that is wrong,
  // by its label. An empty expected result fails by itself, since two empty results would
  // otherwise compare as equal and prove nothing.
  for (const Comparison& comparison : comparisons(limit())) {
    const Lines expected = native_lines(file_, comparison.expected);
    EXPECT_FALSE(expected.empty()) << comparison.table;
    EXPECT_EQ(native_lines(file_, comparison.built), expected) << comparison.table;
  }
}

// Four runs. `comparisons` is not told the value of `flagroll`, so the built figures must be the
// same for 0 and 1.
INSTANTIATE_TEST_SUITE_P(FlagrollAndPrimaryLimit, SampleBands,
                         testing::Combine(testing::Values(0, 1), testing::Values(4, 5)));

}  // namespace
}  // namespace palko

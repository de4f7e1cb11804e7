/*
 * Builds the three queries that feed the district report card. Two of them read the prepared table
 * DRC_05061 and pick their columns by running kCardFigures through card_items() with a predicate,
 * one excluding the names it lists and one admitting them. The third, census_row(), works its
 * figures out with aggregates over the register and the tables joined to it.
 */
#include "cardcalc/reports/card/queries.h"

#include <algorithm>

#include "cardcalc/reportcard/card_row.h"
#include "platform/runtime/text.h"
#include "reportkit/district.h"

namespace palko::reportkit::card {
namespace {

// Names are in lower case because card_items() lower-cases a column before it asks the predicate.
// The blank at the end keeps the last name apart from kOnlyIn2011 when card_rows() appends that.
constexpr const char* kUnreadColumns =
    "tch_pvt pop_ner_{p,up} {cls1,tch1}_school {scr60,ctoilet,gtoilet,water,bb,enr_stch}_sch cls_major ";
constexpr const char* kOnlyIn2011 = "kitshed{1..5} sch_since_2003_{1..5} muslim{,_g}_{p,up}";

// The table's columns that `wanted` accepts, after those that say which district it is.
template <class Predicate>
Items card_items(Predicate wanted) {
  Items items = {text_item("StateCd", 2), text_item("StateName", 50), text_item("DistCd", 4),
                 text_item("DistName", 50)};
  for (const ColumnFamily& family : kCardFigures) {
    for (const std::string& column : expand(family.patterns)) {
      if (wanted(to_lower(column))) items.push_back(decimal_item(column, "", family.decimals));
    }
  }
  return items;
}

Query rows_of_district(Items items) {
  return {.arguments = {{"TDISTCD"}},
          .items = std::move(items),
          .tables = {"DRC_05061"},
          .conditions = {"DistCd = :TDISTCD"}};
}

}  // namespace

Query card_rows(Edition edition) {
  const Names unread = expand(std::string(kUnreadColumns) + (edition == Edition::Of2006 ? kOnlyIn2011 : ""));
  const Items items =
      card_items([&](const std::string& column) { return std::ranges::count(unread, column) == 0; });
  if (edition == Edition::Of2006) return rows_of_district(items);
  return {.arguments = {{"TYear"}},
          .items = items,
          .tables = {"DRC_05061"},
          .conditions = {"Ac_Year = :TYear"},
          .sort = {"distname"}};
}

// Can just narrow kCardFigures: a name listed here that no family there holds adds no column.
Query partial_card_rows() {
  const Names read = expand(
      "st{,g}_enr{p,up}_cy obc{,_g}_{p,up} enr_med{1..5}{,_1,_2,_3,_4,_5} "
      "{book,uniform,attend,station}_{p,up}_{b,g} tch_pvt{1..5,9}");
  return rows_of_district(
      card_items([&](const std::string& column) { return std::ranges::count(read, column) > 0; }));
}

// `arguments` has to provide TYear, TDistCd and TMgt. TDistCd is compared with as many leading
// characters of the school code as it has itself, and a null TMgt becomes the pattern '%'.
Query census_row(std::vector<report::Argument> arguments) {
  Query query = {
      .arguments = std::move(arguments),
      .items = {text_item("Palko_District.DistName", 35).key(),
                text_item("Upper( Palko_District.StatName )", 35, "StatName").key()},
      .tables = {kRegister, "Palko_District"},
      .conditions = {"Palko_KeyVar.Ac_Year = :TYear",
                     "Substr( Palko_KeyVar.SchCd, 1, Length( :TDistCd ) ) = :TDistCd",
                     "Palko_KeyVar.SchMgt Like Nvl( :TMgt, '%' )",
                     "Palko_District.DistCd = Palko_KeyVar.DistCd"},
  };
  query.join(kRegister, inner("Palko_Master")).join(kRegister, inner(kSummary));

  const std::pair<const char*, std::string> codes[] = {
      {"TotVil", "Palko_KeyVar.VilCd"},        {"TotClu", "Palko_KeyVar.CluCd"},
      {"TotPnc", "Palko_KeyVar.PanCd"},        {"TotBlk", "Palko_KeyVar.BlkCd"},
      {"TotSch", "Palko_R_AnaRepByMCR.SchCd"}, {"TotHab", "Palko_Master.HabitCd"},
  };
  // Distinct counts skip nulls and don't mind a school that the joins repeat. The sums below do,
  // so they need one joined row for a school.
  for (const auto& [alias, code] : codes)
    query.select({number_item("Count( Distinct " + code + " )", alias)});

  const std::pair<const char*, std::string> amounts[] = {
      {"SchCat", "1"},
      {"Tch1Cat", std::string("Decode( ") + kTeachers + ", 1, 1 )"},
      {"Cls1Cat", "Decode( Tot_Cls, 1, 1 )"},
      {"EnrBCat", "Enr_B"},
      {"EnrGCat", "Enr_G"},
      {"EnrCat", kEnrolment},
      {"Enr912Cat", added("Enr9_{B,G}")},
      {"TchFCat", "Tch_F"},
      {"TchCat", kTeachers},
      {"ClsCat", "Tot_Cls"},
  };
  // Decode has no default, so a school of another category gives null and adds nothing. Stem
  // EnrBCat with category 3 sums Enr_B where SchCat is 3, as EnrBCat3; an amount of 1 counts the
  // schools.
  for (const auto& [stem, amount] : amounts) {
    for (const std::string& category : expand("{1..5,9}")) {
      query.select({number_item(
          sum_or_zero("Decode( Palko_KeyVar.SchCat, " + category + ", " + amount + " )"), stem + category)});
    }
  }
  return query;
}

}  // namespace palko::reportkit::card

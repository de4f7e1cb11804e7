/*
 * Turns the flags of one `Filters` into what a report needs: argument declarations, conditions,
 * caption items with their look-ups, and the caption lines. These pieces lean on each other. The
 * conditions and look-ups refer to the arguments declared here, and the captions show the
 * looked-up items by the names they are given here, so one report should take them all from the
 * same `Filters`.
 */
#include "reportkit/filters.h"

namespace palko::reportkit {

using report::ArgumentType;

std::vector<report::Argument> Filters::arguments() const {
  std::vector<report::Argument> list;
  if (year) list.push_back({year_argument, ArgumentType::Text});
  if (category) list.push_back({"TCat", ArgumentType::Number});
  if (management) list.push_back({"TMgt", management_list ? ArgumentType::NumberList : ArgumentType::Number});
  if (area) list.push_back({"TRur", ArgumentType::Number});
  return list;
}

Names Filters::year_condition(const std::string& table) const {
  return year ? Names{table + ".Ac_Year = :" + year_argument} : Names{};
}

Names Filters::code_conditions(const std::string& table) const {
  Names conditions;
  // A null `:TCat` turns the pattern into '%', so one condition serves both a chosen code and all
  // of them.
  if (category) conditions.push_back(table + ".SchCat Like Nvl( :TCat, '%' )");
  if (management)
    conditions.push_back(table +
                         (management_list ? ".SchMgt In ( :TMgt )" : ".SchMgt Like Nvl( :TMgt, '%' )"));
  if (area) conditions.push_back(table + ".RurUrb Like Nvl( :TRur, '%' )");
  return conditions;
}

Items Filters::caption_items() const {
  const auto caption = [](const char* source, const char* database_name, const char* name) {
    Item item = text_item(source, 75).named(name);
    item.column.database_name = database_name;
    return item;
  };
  Items items;
  if (category) items.push_back(caption("Palko_SchCat.SchCat_Desc", "schcat_desc", kCategoryCaption));
  if (management && !management_list)
    items.push_back(caption("Palko_SchMgt.SchMgt_Desc", "schmgt_desc", kManagementCaption));
  return items;
}

void Filters::look_up_captions(Query& query) const {
  // The fallback is '0' and not '%', which would match every row of the table and multiply the
  // result by their number.
  if (category) query.from({"Palko_SchCat"}).where({"Palko_SchCat.SchCat_Id Like Nvl( :TCat, '0' )"});
  if (management && !management_list)
    query.from({"Palko_SchMgt"}).where({"Palko_SchMgt.SchMgt_Id Like Nvl( :TMgt, '0' )"});
}

void Filters::group_by_captions(Query& query) const {
  // The grouping query must have the captions as keys, and since each look-up gives one row, they
  // split no group.
  for (const Item& item : caption_items()) query.select({item.key()});
  look_up_captions(query);
}

CaptionLine Filters::captions() const {
  CaptionLine line;
  if (management)
    line.push_back(
        {"Management :", management_list ? Content().named("t_mgt") : value_of(kManagementCaption), 1669});
  if (category) line.push_back({"Category :", value_of(kCategoryCaption), 1591});
  // The area needs no look-up, because its caption is an expression over the argument `TRur`
  // itself.
  if (area) line.push_back(fixed_caption("Rural / Urban :", value_of(kAreaCaption), 722));
  if (year) line.push_back(year_caption(year_argument));
  return line;
}

Caption state_caption(Content label, std::string column) {
  return {std::move(label), value_of(std::move(column))};
}

Caption year_caption(std::string expression) {
  return fixed_caption(Content("Year  :").named("ac_year_t"), value_of(std::move(expression)), 425);
}

}  // namespace palko::reportkit

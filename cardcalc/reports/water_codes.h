// The drop-down list of the older census's drinking-water codes.
#pragma once

#include "platform/report/structured_select.h"
#include "reportkit/query.h"

namespace palko::reportkit {

// `define` gets the items and the sort but no table; the statement is then written separately,
// with the same two expressions in the same order as the items.
inline Definition water_code_list() {
  const Item code = decimal_item("Orva2k_Water.water_id");
  // The alias is the name by which the detail band reads this joined text, so a row with id 3
  // shows "3 - " and its description beside the code.
  const Item words = text_item("water_id || ' - ' || water_desc", 118, "Water_Desc");
  Definition list = define("ddw_orva2k_water", {.items = {code, words}, .sort = {"water_id"}});
  list.statement = report::StructuredSelect{.tables = {"Orva2k_Water"},
                                            .columns = {{code.expression}, {words.expression, words.alias}},
                                            .conditions = {{"Orva2k_Water.VISIBLE_YN", "=", "0"}}}
                       .notation();
  // Heading and value share each box and so stay aligned; the code ends at 170, 40 short of the
  // words.
  const Box code_box{10, 8, 160, kLineHeight}, words_box{210, 8, 1800, kLineHeight};
  list.header = {.height = 73,
                 .objects = {object(list, "Code", code_box, {kBold, Align::Right}),
                             object(list, "Description", words_box, {kBold})}};
  list.detail = {.height = 73,
                 .objects = {object(list, value_of("water_id"), code_box, {kPlain, Align::Right}),
                             object(list, value_of("water_desc"), words_box)}};
  return list;
}

}  // namespace palko::reportkit

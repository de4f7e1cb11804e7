/*
 * Fills caption texts of a report by looking up the codes in its arguments. An area code is
 * hierarchical: its first 2 characters give the state, 4 the district and 6 the block, so one code
 * serves all three captions.
 */
#include "host/captions.h"

#include "host/statements.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

struct AreaCaption {
  const char* object;
  const char* label;
  size_t code_length;
  const char* names;  // of the areas whose code is like the input
};

constexpr AreaCaption kAreaCaptions[] = {
    {"stat_t", "State : ", 2, "Select Distinct StatName From Palko_District Where DistCd Like :1 Order By 1"},
    {"dist_t", "District : ", 4, "Select DistName From Palko_District Where DistCd Like :1"},
    {"blk_t", "Block : ", 6, "Select BlkName From Palko_Block Where BlkCd Like :1"},
};

// Empty for a report over every district.
std::string area_code(const report::Report& report) {
  for (size_t i = 0; i < report.arguments().size(); ++i) {
    const std::string& name = report.definition().arguments[i].name;
    if (same_name(name, "tdistcd") || same_name(name, "blkcd")) {
      return std::get<Value>(report.arguments()[i]).to_string();
    }
  }
  return "";
}

// Null names are skipped, and a key without a match gives an empty string.
std::string looked_up(Connection& db, const char* select, const Value& key) {
  Names names;
  for (const Row& row : select_rows(db, select, {key})) {
    if (!row[0].is_null()) names.push_back(row[0].to_string());
  }
  return join(names, ", ");
}

}  // namespace

void fill_management_caption(report::Report& report, Connection& db) {
  for (const report::ArgumentValue& argument : report.arguments()) {
    const auto* codes = std::get_if<report::NumberList>(&argument);
    if (!codes) continue;
    Names names;
    for (const double code : *codes) {
      const std::string name =
          looked_up(db, "Select SchMgt_Desc From Palko_SchMgt Where SchMgt_Id = :1", code);
      // A management without a name appears as its number.
      names.push_back(name.empty() ? number_to_string(code) : name);
    }
    set_plain_text(report, "t_mgt", join(names, ", "));
  }
}

void fill_area_captions(report::Report& report, Connection& db) {
  const std::string code = area_code(report);
  for (const AreaCaption& caption : kAreaCaptions) {
    // With the code 2105 the state is looked up by 21% and the district by 2105%, while the block,
    // which needs 6 characters, reads "All". The state is looked up even for an empty code: its
    // pattern is then a bare %, which lists every state that has a name.
    const bool names_one_area = code.size() >= caption.code_length || &caption == kAreaCaptions;
    const std::string name =
        names_one_area ? looked_up(db, caption.names, code.substr(0, caption.code_length) + "%") : "All";
    set_plain_text(report, caption.object, caption.label + name);
  }
}

// Each & is doubled because a single one would not show as itself: "A & B" is set as "A && B".
bool set_plain_text(report::Report& report, const std::string& object, const std::string& text) {
  return report.set_text(object, replace_all(text, "&", "&&"));
}

}  // namespace palko

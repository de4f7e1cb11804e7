/*
 * Picks words NAME=VALUE with which a report can be run on the sample. The type is tested first,
 * then one special case, then a table of names; an argument that matches none of these gets no
 * word.
 */
#include "host/sample/sample_arguments.h"

#include <map>

#include "platform/runtime/text.h"

namespace palko {

std::vector<std::string> sample_argument_words(const report::Definition& definition) {
  // The keys must be lower case, because names are lowered before the lookup.
  static const std::map<std::string, std::string> kValues = {
      {"tyear", "2010-11"},     {"gyear", "2010-11"}, {"year", "2010-11"}, {"current_year", "2010-11"},
      {"prev_year", "2009-10"}, {"tdistcd", "2701"},  {"blkcd", "270101"}, {"tblkcd", "270101"},
      {"tottch", "1"},          {"totenr", "50"},     {"i", "1"},          {"j", "4"},
      {"r_code_start", "1"},    {"r_code_end", "99"}, {"repcat", "1"}};
  std::vector<std::string> words;
  for (const report::Argument& argument : definition.arguments) {
    if (argument.type == report::ArgumentType::NumberList) {
      words.push_back(argument.name + "=1,2,3,4,5");
    } else if (definition.name == "dw_rpt_schoollist" && same_name(argument.name, "TBlkCd")) {
      // Has to come before the table, which would give the six-digit 270101 for this name.
      words.emplace_back("TBlkCd=01");  // a block of the older census
    } else if (const auto value = kValues.find(to_lower(argument.name)); value != kValues.end()) {
      words.push_back(argument.name + "=" + value->second);
    }
  }
  return words;
}

}  // namespace palko

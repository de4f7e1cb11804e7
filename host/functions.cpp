#include "host/functions.h"

#include <algorithm>

#include "host/libraries.h"
#include "host/usage.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

using enum Parameter;

Value parse_argument(Parameter parameter, const std::string& word) {
  if (parameter == Year) check_academic_year(word);
  if (parameter == State) check_state_code(word);
  if (parameter != YearsBack) return word;
  if (word.size() != 1 || word < "1" || word > "4") throw UsageError("'" + word + "' is not 1, 2, 3 or 4");
  return std::stoi(word);
}

template <class... Arguments>
std::optional<int> call_with(const FunctionFamily& family, const std::string& name, Arguments... arguments) {
  if (family.returns_integer) return library_function<int(Arguments...)>(family.library, name)(arguments...);
  library_function<void(Arguments...)>(family.library, name)(arguments...);
  return std::nullopt;
}

}  // namespace

const std::vector<FunctionFamily>& function_families() {
  static const std::vector<FunctionFamily> kFamilies = {
      {.library = "cardcalc",
       .names = expand("data_reported_from f_classroom f_indicators f_keydata f_p_indicators "
                       "f_rep_card_kitshed_sch_open2003 f_tlm_sdg_grant f_teacher_{caste,qual} "
                       "f_p_enr_{dis,med,scst} f_p_{enrolment,examresult,grossness,repeaters} "
                       "f_p_incentives{,_up} f_old_transfer{,_gerner} f_pop_ger_transfer"),
       .reads_gyear = true},
      {.library = "cardcalc",
       .names = expand("f_d_indicators f_d_tch_inservice f_p_ger"),
       .parameters = {Year}},
      {.library = "cardcalc",
       .names = {"f_p_enrolment_pyear"},
       .parameters = {Year, YearsBack},
       .reads_gyear = true},
      {.library = "cardcalc",
       .names = expand("f_sch4net_{incentives,rte,txtbktlesports} f_incentives"),
       .parameters = {Year, State}},
      {.library = "cardcalc", .names = {"f_sch4net_rteinfo"}, .parameters = {State, Year}},
      {.library = "trendcalc",
       .names =
           expand("f_ts_sch_{enr,enrold,wrk,cat,mgt_rururb} f_sch_bycls_nav f_ts_{state_aggr,bed,enrbymgt} "
                  "f_vil_summary{,1,2} f_enr_med"),
       .parameters = {Year}},
      {.library = "trendcalc",
       .names = expand("f_ts_sch_enrnew f_sy_{selindicator,sch_tch,sch_clrooms} f_ts_tchprof_byage"),
       .parameters = {Year},
       .returns_integer = true},
      {.library = "trendcalc",
       .names = expand("f_ts_sch_enr_last f_update"),
       .parameters = {Year},
       .reads_gstatcd = true},
  };
  return kFamilies;
}

const FunctionFamily& family_of(const std::string& function) {
  for (const FunctionFamily& family : function_families()) {
    if (std::ranges::count(family.names, function) > 0) return family;
  }
  if (function == "f_saveas")
    throw UsageError("f_saveas takes a displayed report: use palko report --export");
  throw UsageError("there is no function '" + function + "' (palko call --help lists them)");
}

std::string parameter_list(const FunctionFamily& family) {
  Names words;
  for (const Parameter parameter : family.parameters) {
    words.emplace_back(parameter == Year ? "YEAR" : parameter == State ? "STATE" : "YEARS_BACK");
  }
  return words.empty() ? "no arguments" : join(words, " ");
}

Row parse_arguments(const std::string& function, const std::vector<std::string>& words) {
  const FunctionFamily& family = family_of(function);
  if (words.size() != family.parameters.size())
    throw UsageError(function + " takes " + parameter_list(family));
  Row arguments;
  std::ranges::transform(family.parameters, words, std::back_inserter(arguments), parse_argument);
  return arguments;
}

std::optional<int> call_function(const std::string& function, const Row& arguments) {
  const FunctionFamily& family = family_of(function);
  const auto text = [&](size_t i) { return arguments.at(i).text().c_str(); };
  if (family.parameters.empty()) return call_with(family, function);
  if (family.parameters.size() == 1) return call_with(family, function, text(0));
  if (family.parameters[1] != YearsBack) return call_with(family, function, text(0), text(1));
  return call_with(family, function, text(0), static_cast<int>(arguments.at(1).number()));
}

}  // namespace palko

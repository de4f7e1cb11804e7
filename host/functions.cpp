/*
 * Keeps the table of callable functions and calls them by name. Each entry pairs a name with a
 * caller generated from the function's declaration, which turns the untyped library symbol back
 * into a function of that type. A call goes from the name to its family, through the check of the
 * argument count, to the library's symbol and then to the caller. Only `parse_arguments` checks
 * what the words say; `call_function` expects a row whose values already have the right types.
 */
#include "host/functions.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "cardcalc/exports.h"
#include "host/function_name.h"
#include "host/libraries.h"
#include "host/usage.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "trendcalc/exports.h"

namespace palko {
namespace {

using enum Parameter;

Value parse_argument(Parameter parameter, const std::string& word) {
  if (parameter == Year) check_academic_year(word);
  if (parameter == State) check_state_code(word);
  if (parameter != YearsBack) return word;
  // The size test is needed because strings compare character by character: "25" lies between "1"
  // and "4". After it, one digit is left, so `std::stoi` can't fail.
  if (word.size() != 1 || word < "1" || word > "4") throw UsageError("'" + word + "' is not 1, 2, 3 or 4");
  return std::stoi(word);
}

// A number of years back is passed as an int, a year or a state as text.
template <class Argument>
constexpr bool stands_for(Parameter parameter) {
  static_assert(std::is_same_v<Argument, int> || std::is_same_v<Argument, const char*>);
  // Both sides must agree: an int fits only YearsBack, and a text fits only Year or State.
  return std::is_same_v<Argument, int> == (parameter == YearsBack);
}

template <class Argument>
Argument argument(const Value& value) {
  if constexpr (std::is_same_v<Argument, int>) {
    return static_cast<int>(value.number());
  } else {
    return value.text().c_str();
  }
}

// The index sequence pairs the n-th declared parameter with the n-th value of the row. A void
// function gives nullopt, so a caller can tell "no result" from a result of 0.
template <class Result, class... Arguments, size_t... i>
std::optional<int> call_as(Result (*function)(Arguments...), const Row& arguments,
                           std::index_sequence<i...>) {
  if constexpr (std::is_void_v<Result>) {
    function(argument<Arguments>(arguments.at(i))...);
    return std::nullopt;
  } else {
    static_assert(std::is_same_v<Result, int>);
    return function(argument<Arguments>(arguments.at(i))...);
  }
}

// Left undefined, so that only a function type, which the specialization below takes apart, can be
// used.
template <class Signature>
struct Typed;

template <class Result, class... Arguments>
struct Typed<Result(Arguments...)> {
  static std::optional<int> call(void* symbol, const Row& arguments) {
    // Nothing at run time can check this cast: it is right only while the library is built from
    // the same declaration that the host reads.
    return call_as(reinterpret_cast<Result (*)(Arguments...)>(symbol), arguments,
                   std::index_sequence_for<Arguments...>{});
  }

  // Whether the declared parameters are the C types of these.
  template <Parameter... kParameters>
  static constexpr bool takes() {
    // The counts are compared first because two packs of different lengths can't be expanded
    // together. A wrong count thus gives false, and the build stops at the message in `exported`.
    if constexpr (sizeof...(Arguments) != sizeof...(kParameters)) {
      return false;
    } else {
      return (stands_for<Arguments>(kParameters) && ...);
    }
  }
};

// A function with the type that its declaration gives it.
template <FunctionName kName, class Signature>
struct Declared {};

// Names the function once: the host's name for it and its type both come from its declaration.
#define EXPORTED(name) \
  Declared<#name, decltype(name)> {}

// Bears the function's name, so that the compiler's message names the function whose declaration doesn't take
// its family's parameters.
template <FunctionName kName, class Signature, Parameter... kParameters>
constexpr bool declaration_takes = Typed<Signature>::template takes<kParameters...>();

// The family's parameters are given explicitly, while the name and signature are deduced from the
// empty `Declared` object, which exists only to carry them.
template <Parameter... kParameters, FunctionName kName, class Signature>
ExportedFunction exported(Declared<kName, Signature> /*function*/) {
  static_assert(declaration_takes<kName, Signature, kParameters...>,
                "a function's declaration doesn't take its family's parameters");
  return {kName.text, &Typed<Signature>::call};
}

// The family of functions that take these parameters. A declaration that doesn't take them fails the build.
template <Parameter... kParameters, class... Functions>
FunctionFamily taking(FunctionFamily family, Functions... functions) {
  // The list that the declarations are checked against is also the one stored for run time, so the
  // two can't drift apart.
  family.parameters = {kParameters...};
  family.functions = {exported<kParameters...>(functions)...};
  return family;
}

// Gives null when the family lacks the name. The pointer leads into the family's own vector and is
// good only as long as that is unchanged.
const ExportedFunction* find(const FunctionFamily& family, const std::string& name) {
  const auto found = std::ranges::find(family.functions, name, &ExportedFunction::name);
  return found == family.functions.end() ? nullptr : &*found;
}

}  // namespace

// Built at the first call and constant from then on, so references into it stay good until the
// program ends. The `reads_` flags don't change how a function is called here; the command line's
// help turns them into the options to give.
const std::vector<FunctionFamily>& function_families() {
  static const std::vector<FunctionFamily> kFamilies = {
      taking<>({.library = "cardcalc", .reads_gyear = true}, EXPORTED(data_reported_from),
               EXPORTED(f_classroom), EXPORTED(f_indicators), EXPORTED(f_keydata), EXPORTED(f_p_indicators),
               EXPORTED(f_rep_card_kitshed_sch_open2003), EXPORTED(f_tlm_sdg_grant),
               EXPORTED(f_teacher_caste), EXPORTED(f_teacher_qual), EXPORTED(f_p_enr_dis),
               EXPORTED(f_p_enr_med), EXPORTED(f_p_enr_scst), EXPORTED(f_p_enrolment),
               EXPORTED(f_p_examresult), EXPORTED(f_p_grossness), EXPORTED(f_p_repeaters),
               EXPORTED(f_p_incentives), EXPORTED(f_p_incentives_up), EXPORTED(f_old_transfer),
               EXPORTED(f_old_transfer_gerner), EXPORTED(f_pop_ger_transfer)),
      taking<Year>({.library = "cardcalc"}, EXPORTED(f_d_indicators), EXPORTED(f_d_tch_inservice),
                   EXPORTED(f_p_ger)),
      taking<Year, YearsBack>({.library = "cardcalc", .reads_gyear = true}, EXPORTED(f_p_enrolment_pyear)),
      taking<Year, State>({.library = "cardcalc"}, EXPORTED(f_sch4net_incentives), EXPORTED(f_sch4net_rte),
                          EXPORTED(f_sch4net_txtbktlesports), EXPORTED(f_incentives)),
      taking<State, Year>({.library = "cardcalc"}, EXPORTED(f_sch4net_rteinfo)),
      taking<Year>({.library = "trendcalc"}, EXPORTED(f_ts_sch_enr), EXPORTED(f_ts_sch_enrold),
                   EXPORTED(f_ts_sch_wrk), EXPORTED(f_ts_sch_cat), EXPORTED(f_ts_sch_mgt_rururb),
                   EXPORTED(f_sch_bycls_nav), EXPORTED(f_ts_state_aggr), EXPORTED(f_ts_bed),
                   EXPORTED(f_ts_enrbymgt), EXPORTED(f_vil_summary), EXPORTED(f_vil_summary1),
                   EXPORTED(f_vil_summary2), EXPORTED(f_enr_med)),
      taking<Year>({.library = "trendcalc"}, EXPORTED(f_ts_sch_enrnew), EXPORTED(f_sy_selindicator),
                   EXPORTED(f_sy_sch_tch), EXPORTED(f_sy_sch_clrooms), EXPORTED(f_ts_tchprof_byage)),
      taking<Year>({.library = "trendcalc", .reads_gstatcd = true}, EXPORTED(f_ts_sch_enr_last),
                   EXPORTED(f_update)),
  };
  return kFamilies;
}

#undef EXPORTED

const FunctionFamily& family_of(const std::string& function) {
  for (const FunctionFamily& family : function_families()) {
    // The first family that has the name wins, so a name should stand in one family only.
    if (find(family, function)) return family;
  }
  // `f_saveas` is in no family, so it ends up here and gets a hint at the command that exports
  // instead of the general message.
  if (function == "f_saveas")
    throw UsageError("f_saveas takes a displayed report: use palko report --export");
  throw UsageError("there is no function '" + function + "' (palko call --help lists them)");
}

std::string parameter_list(const FunctionFamily& family) {
  Names words;
  for (const Parameter parameter : family.parameters) {
    words.emplace_back(parameter == Year ? "YEAR" : parameter == State ? "STATE" : "YEARS_BACK");
  }
  // Completes the message of `family_taking`: "f_keydata takes no arguments", or
  // "f_p_enrolment_pyear takes YEAR YEARS_BACK".
  return words.empty() ? "no arguments" : join(words, " ");
}

namespace {

// The one check of the number of arguments, of the user's and of the host's own calls alike.
const FunctionFamily& family_taking(const std::string& function, size_t arguments) {
  const FunctionFamily& family = family_of(function);
  if (arguments != family.parameters.size()) throw UsageError(function + " takes " + parameter_list(family));
  return family;
}

}  // namespace

Row parse_arguments(const std::string& function, const std::vector<std::string>& words) {
  const FunctionFamily& family = family_taking(function, words.size());
  Row arguments;
  // `transform` would stop quietly at the shorter range; the count check above makes both equally
  // long. For `f_p_enrolment_pyear`, the words 2009-10 and 1 become a text and the int 1.
  std::ranges::transform(family.parameters, words, std::back_inserter(arguments), parse_argument);
  return arguments;
}

std::optional<int> call_function(const std::string& function, const Row& arguments) {
  const FunctionFamily& family = family_taking(function, arguments.size());
  // `find` can't give null here, since `family_of` chose the family by the same search. The
  // library is loaded only after the count has passed.
  return find(family, function)->call(library_symbol(family.library, function), arguments);
}

}  // namespace palko

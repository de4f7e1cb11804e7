/*
 * Prints calls of the server's functions from one table. `function_call` finds the row by name,
 * checks the number of arguments, converts them to the kind that the row asks for, and leaves the
 * SQL to the row's `print`. The printers range from a plain call to ones that choose between
 * SQLite's function and ours by what is known of the arguments. Aggregates are not in the table
 * and take their own way through `aggregate_call`.
 */
#include "platform/db/dialect/functions.h"

#include <algorithm>

#include "platform/db/driver.h"

namespace palko::dialect {
namespace {

constexpr size_t kMany = 255;

// With `takes` at `Kind::Unknown` the arguments arrive as they are, and the printer does any
// converting itself. `target` is empty where the printer ignores it.
struct Function {
  std::string_view name;
  size_t fewest, most;
  Kind takes;  // every argument is converted to this first
  std::string_view target;
  Term (*print)(std::string_view target, Terms& arguments);
};

[[noreturn]] void refuse_arguments(std::string_view name) {
  throw DatabaseError("wrong number of arguments for " + std::string(name));
}

// The kind is a template argument because the table holds plain function pointers, which can't
// carry it along.
template <Kind kResult>
Term giving(std::string_view target, Terms& arguments) {
  return call(target, arguments, kResult);
}

Term one_of(std::string_view target, Terms& arguments) {
  const Kind kind = make_alike(arguments);
  // With one argument SQLite's max and min are aggregates over rows, so Greatest( x ) must be
  // printed as x alone.
  return arguments.size() == 1 ? arguments[0] : call(target, arguments, kind);
}

// A NULL gives way to what follows it, so that Nvl( NULL, '%' ) is '%'.
Term first_known(std::string_view target, Terms& arguments) {
  Terms known;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // The last argument stays even if it is NULL, so the list never becomes empty. With an unset
    // input, Nvl( :T, '%' ) shrinks to the literal '%', which `like` can then recognise.
    if (!arguments[i].always_null || i + 1 == arguments.size()) known.push_back(arguments[i]);
  }
  arguments = std::move(known);
  return one_of(target, arguments);
}

Term same_kind(std::string_view target, Terms& arguments) {
  return call(target, arguments, arguments[0].kind);
}

// Trimming a text of blanks leaves an empty one, which has to become NULL.
Term maybe_empty(std::string_view target, Terms& arguments) {
  return null_if_empty(call(target, arguments, Kind::Text));
}

// Without a second argument, or with a literal 0, the result is whole, and a number that is whole
// already needs no call. Round( x, 2 ) counts as a fraction even for a whole x.
Term rounding(std::string_view target, Terms& arguments) {
  const bool to_whole = arguments.size() == 1 || arguments[1].literal == Value(0);
  if (to_whole && arguments[0].kind == Kind::Whole) return arguments[0];
  return call(target, arguments, to_whole ? Kind::Whole : Kind::Number);
}

Term substring(std::string_view target, Terms& arguments) {
  for (size_t i = 0; i < arguments.size(); ++i)
    arguments[i] = converted(arguments[i], i == 0 ? Kind::Text : Kind::Number);
  // True only of a whole number above zero that is written out; an input or a column gives 0 here,
  // and so leads to `palko_substr`.
  const auto positive = [](const Term& term) {
    return term.kind == Kind::Whole && term.literal.number_or(0) > 0;
  };
  if (!std::all_of(arguments.begin() + 1, arguments.end(), positive))
    return call(target, arguments, Kind::Text);
  Term piece = call("substr", arguments, Kind::Text);
  // From position 1 a text that isn't empty always yields something. From a later one it may not:
  // position 5 of 'ab' gives an empty text, which becomes NULL.
  if (arguments[1].literal != Value(1)) piece = null_if_empty(piece);
  // Without the cast, an index on the piece can't serve a comparison with a column.
  return {"CAST(" + piece.sql + " AS TEXT)", Kind::Text};
}

Term decode(std::string_view, Terms& arguments) {
  Terms keys, results;
  // After the subject, keys stand at odd places and results at even ones. A last argument at an
  // odd place has no result after it and is the default: of four arguments, 1 is a key, 2 its
  // result and 3 the default.
  for (size_t i = 1; i < arguments.size(); ++i) {
    (i % 2 == 1 && i + 1 < arguments.size() ? keys : results).push_back(arguments[i]);
  }
  // CASE with a subject compares by =, which never finds a NULL. If a key may be NULL, each
  // comparison is written out with IS, for which two NULLs are equal.
  const bool null_key = !std::ranges::all_of(keys, &Term::never_null);
  // The subject joins the keys only while they are brought to one kind, and is taken off again as
  // the last.
  keys.push_back(arguments[0]);
  make_alike(keys);
  const Kind kind = make_alike(results);
  const Term subject = keys.back();
  keys.pop_back();

  std::string sql = null_key ? "CASE" : "CASE " + subject.sql;
  for (size_t i = 0; i < keys.size(); ++i) {
    sql += " WHEN " + (null_key ? subject.operand() + " IS " : "") + keys[i].operand() + " THEN " +
           results[i].sql;
  }
  // Without a default there is no ELSE, and CASE gives NULL when no key fits.
  if (results.size() > keys.size()) sql += " ELSE " + results.back().sql;
  return {sql + " END", kind};
}

// For TO_NUMBER, the conversion that `function_call` has already made is all the work.
Term unchanged(std::string_view, Terms& arguments) { return arguments[0]; }

Term to_char(std::string_view target, Terms& arguments) {
  if (arguments.size() == 1) return converted(arguments[0], Kind::Text);
  // With a format, anything that isn't a number is converted to a date first, texts included.
  if (is_numeric(arguments[0].kind)) throw DatabaseError("TO_CHAR takes a format for dates only");
  return call(target, {converted(arguments[0], Kind::Date), converted(arguments[1], Kind::Text)}, Kind::Text);
}

constexpr Function kFunctions[] = {
    {"ABS", 1, 1, Kind::Number, "abs", same_kind},
    {"CEIL", 1, 1, Kind::Number, "palko_ceil", rounding},
    {"COALESCE", 2, kMany, Kind::Unknown, "coalesce", first_known},
    {"DECODE", 3, kMany, Kind::Unknown, "", decode},
    {"FLOOR", 1, 1, Kind::Number, "palko_floor", rounding},
    {"GREATEST", 1, kMany, Kind::Unknown, "max", one_of},
    {"LEAST", 1, kMany, Kind::Unknown, "min", one_of},
    {"LENGTH", 1, 1, Kind::Text, "length", giving<Kind::Whole>},
    {"LOWER", 1, 1, Kind::Text, "palko_lower", same_kind},
    {"LTRIM", 1, 2, Kind::Text, "ltrim", maybe_empty},
    {"MOD", 2, 2, Kind::Number, "palko_mod", one_of},
    {"MONTHS_BETWEEN", 2, 2, Kind::Date, "palko_months_between", giving<Kind::Number>},
    {"NULLIF", 2, 2, Kind::Unknown, "nullif", one_of},
    {"NVL", 2, 2, Kind::Unknown, "ifnull", first_known},
    {"ROUND", 1, 2, Kind::Number, "palko_round", rounding},
    {"RTRIM", 1, 2, Kind::Text, "rtrim", maybe_empty},
    {"SIGN", 1, 1, Kind::Number, "sign", giving<Kind::Whole>},
    {"SUBSTR", 2, 3, Kind::Unknown, "palko_substr", substring},
    {"TO_CHAR", 1, 2, Kind::Unknown, "palko_date_to_text", to_char},
    {"TO_DATE", 1, 2, Kind::Text, "palko_to_date", giving<Kind::Date>},
    {"TO_NUMBER", 1, 1, Kind::Number, "", unchanged},
    {"TRIM", 1, 1, Kind::Text, "trim", maybe_empty},
    {"TRUNC", 1, 2, Kind::Number, "palko_trunc", rounding},
    {"UPPER", 1, 1, Kind::Text, "palko_upper", same_kind},
};

}  // namespace

bool is_aggregate(std::string_view name) {
  return name == "SUM" || name == "COUNT" || name == "MIN" || name == "MAX" || name == "AVG";
}

Term function_call(std::string_view name, Terms arguments) {
  const Function* function = std::ranges::find(kFunctions, name, &Function::name);
  if (function == std::end(kFunctions)) throw DatabaseError("unknown function " + std::string(name));
  // The printers index their arguments without looking at the count, so this check must come
  // before them.
  if (arguments.size() < function->fewest || arguments.size() > function->most) refuse_arguments(name);
  for (Term& argument : arguments) argument = converted(argument, function->takes);
  return function->print(function->target, arguments);
}

Term aggregate_call(std::string_view name, const Terms& arguments, bool distinct) {
  if (arguments.empty()) return {"COUNT(*)", Kind::Whole};
  if (arguments.size() > 1) refuse_arguments(name);
  // SUM and AVG need numbers; MIN and MAX keep the kind of their argument, so the latest date is
  // still a date.
  const bool adds = name == "SUM" || name == "AVG";
  const Term argument = adds ? converted(arguments[0], Kind::Number) : arguments[0];
  const Kind kind = name == "COUNT" ? Kind::Whole : name == "AVG" ? Kind::Number : argument.kind;
  const Term result{std::string(name) + (distinct ? "(DISTINCT " : "(") + argument.sql + ")", kind};
  return adds ? as_decimal(result) : result;
}

}  // namespace palko::dialect

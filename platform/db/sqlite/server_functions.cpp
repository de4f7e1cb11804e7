/*
 * Registers the functions of `kFunctions` with SQLite and runs their calls. SQLite enters through
 * the `invoke` made for a table entry, which settles NULLs, the number of arguments and
 * exceptions, then hands a `Call` to the entry's body; the body reads its arguments and leaves its
 * result there. A body that gives nothing returns NULL. `palko_only_row` is an aggregate, so it
 * stands outside the table with a step and a result function of its own.
 */
#include "platform/db/sqlite/server_functions.h"

#include <algorithm>

#include "platform/db/dialect/dates.h"
#include "platform/db/sqlite/handles.h"
#include "platform/runtime/text.h"

namespace palko::sqlite {
namespace {

// One call of a function. No argument is NULL.
struct Call {
  sqlite3_context* context;
  int count;
  sqlite3_value** arguments;

  // SQLite converts a text by its leading number, and "abc" to 0. A body that must refuse such a
  // text checks `is_text` first.
  double number(int i) const { return sqlite3_value_double(arguments[i]); }
  std::string_view text(int i) const { return text_of(arguments[i]); }
  bool is_text(int i) const { return sqlite3_value_type(arguments[i]) == SQLITE_TEXT; }
  // The clamp comes before the cast, as casting a double beyond the range of int is undefined:
  // 1e12 becomes 1000000000. A fraction is cut, so 2.7 counts as 2.
  int integer_or(int i, int fallback) const {
    return i < count ? static_cast<int>(std::clamp(number(i), -1e9, 1e9)) : fallback;
  }

  DateTime date(int i) const {
    const auto date = DateTime::from_iso(text(i));
    if (!date) throw DatabaseError("not a valid date: " + std::string(text(i)));
    return *date;
  }

  // An infinity isn't whole, so it reaches the error. Whole numbers from 1e18 up go out as
  // doubles.
  void give(double number) const {
    if (is_whole(number)) return sqlite3_result_int64(context, static_cast<long long>(number));
    if (!std::isfinite(number)) throw DatabaseError("numeric overflow");
    sqlite3_result_double(context, number);
  }

  void give(std::string_view text) const {
    if (!text.empty()) give_even_empty(text);
  }

  // For a bound that is compared with: as NULL, an empty one would make the comparison unknown and
  // lose the rows.
  void give_even_empty(std::string_view text) const {
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
};

// To the 15 digits that a double always holds.
double decimal(double number) {
  // The negated comparison also lets a NaN through unchanged, along with numbers too large to have
  // digits to spare.
  if (is_whole(number) || !(std::abs(number) < 1e14)) return number;
  // 0.1 + 0.2 is 0.30000000000000004 as a double. The scale grows to 1e15, the product rounds to
  // 300000000000000, and dividing gives 0.3. The scale stops at 1e22, the largest power of ten
  // that a double holds exactly.
  double scale = 10;
  while (std::abs(number) * scale < 1e14 && scale < 1e22) scale *= 10;
  return std::round(number * scale) / scale;
}

// Always divides as doubles, so 1 by 2 gives 0.5, where SQLite's own division of integers gives 0.
// SQLite would also answer a zero divisor with NULL.
void divide(const Call& call) {
  if (call.number(1) == 0) throw DatabaseError("division by zero");
  call.give(call.number(0) / call.number(1));
}

void truncate(const Call& call) {
  const int digits = std::clamp(call.integer_or(1, 0), -100, 100);
  const double scale = std::pow(10.0, std::abs(digits));
  const double number = call.number(0);
  // 4.35 * 100 is 434.99999999999994, which would be cut to 4.34; `decimal` makes it 435 first.
  // Negative digits cut before the point: 1234 with -2 becomes 12 * 100 = 1200.
  call.give(digits >= 0 ? std::trunc(decimal(number * scale)) / scale : std::trunc(number / scale) * scale);
}

// The result has the sign of the number, not the divisor: -7 and 3 give -1. Each step is rounded,
// as 0.3 / 0.1 comes out just below 3 and would otherwise leave a remainder near 0.1 instead of 0.
void modulo(const Call& call) {
  const double number = call.number(0), divisor = call.number(1);
  if (divisor == 0) return call.give(number);
  call.give(decimal(number - decimal(divisor * std::trunc(decimal(number / divisor)))));
}

void to_number(const Call& call) {
  const auto number = call.is_text(0) ? parse_number(call.text(0)) : call.number(0);
  if (!number) throw DatabaseError("invalid number: " + std::string(call.text(0)));
  call.give(*number);
}

void to_text(const Call& call) {
  if (call.is_text(0)) return call.give(call.text(0));
  std::string text = number_to_string(call.number(0));
  // The server writes a half as ".5".
  if (text.starts_with("0.") || text.starts_with("-0.")) text.erase(text.find('0'), 1);
  call.give(text);
}

void to_date(const Call& call) {
  // The pointer that `add_server_functions` registered, so it is read anew at each call.
  const auto& today = *static_cast<const DateTime*>(sqlite3_user_data(call.context));
  if (call.count > 1) return call.give(dialect::read_date(call.text(0), call.text(1), today).iso());
  if (const auto date = DateTime::from_iso(call.text(0))) return call.give(date->iso());
  // Without a format, a year of two digits would be a guess.
  const DateTime date = dialect::read_date(call.text(0), "DD-MON-YYYY", today);
  if (date.year < 100) throw DatabaseError("not a valid date: " + std::string(call.text(0)));
  call.give(date.iso());
}

// Positions count from 1, with 0 taken as 1, and negative ones from the end: "abcdef" from -2 has
// `first` = 4 and gives "ef". A start outside the text, such as -7 here, or a length below 1 gives
// NULL.
void substring(const Call& call) {
  const int size = static_cast<int>(character_count(call.text(0)));
  const int start = call.integer_or(1, 1), length = call.integer_or(2, size);
  const int first = start < 0 ? size + start : std::max(start - 1, 0);
  if (first >= 0 && first < size && length > 0) call.give(characters(call.text(0), first, length));
}

// "AB%C" gives "AB"; a pattern without wildcards is returned whole, as `substr` takes `npos` for
// the rest.
std::string_view fixed_start(std::string_view pattern) {
  return pattern.substr(0, pattern.find_first_of("%_"));
}

struct Function {
  const char* name;
  int fewest, most;  // arguments
  void (*body)(const Call&);
};

// Registration goes by index over the whole array, so a new entry needs no other change here.
constexpr Function kFunctions[] = {
    {"palko_add", 2, 2, [](const Call& call) { call.give(decimal_sum(call.number(0), call.number(1))); }},
    {"palko_ceil", 1, 1, [](const Call& call) { call.give(std::ceil(decimal(call.number(0)))); }},
    {"palko_date_to_text", 2, 2,
     [](const Call& call) { call.give(dialect::write_date(call.date(0), call.text(1))); }},
    {"palko_decimal", 1, 1, [](const Call& call) { call.give(decimal(call.number(0))); }},
    {"palko_divide", 2, 2, divide},
    {"palko_floor", 1, 1, [](const Call& call) { call.give(std::floor(decimal(call.number(0)))); }},
    // No character of UTF-8 holds the byte FF, so every match sorts between these two.
    {"palko_like_start", 1, 1, [](const Call& call) { call.give_even_empty(fixed_start(call.text(0))); }},
    {"palko_like_end", 1, 1,
     [](const Call& call) { call.give(std::string(fixed_start(call.text(0))) + "\xff\xff"); }},
    {"palko_lower", 1, 1, [](const Call& call) { call.give(letters_lower(call.text(0))); }},
    {"palko_mod", 2, 2, modulo},
    {"palko_months_between", 2, 2,
     [](const Call& call) { call.give(dialect::months_between(call.date(0), call.date(1))); }},
    {"palko_round", 1, 2,
     [](const Call& call) {
       call.give(round_decimal(call.number(0), std::clamp(call.integer_or(1, 0), -100, 100)));
     }},
    {"palko_substr", 2, 3, substring},
    {"palko_subtract", 2, 2,
     [](const Call& call) { call.give(decimal_sum(call.number(0), -call.number(1))); }},
    {"palko_to_date", 1, 2, to_date},
    {"palko_to_number", 1, 1, to_number},
    {"palko_to_text", 1, 1, to_text},
    {"palko_trunc", 1, 2, truncate},
    {"palko_upper", 1, 1, [](const Call& call) { call.give(letters_upper(call.text(0))); }},
};

// A NULL argument gives NULL, and an exception fails the statement.
template <size_t kIndex>
void invoke(sqlite3_context* context, int count, sqlite3_value** arguments) {
  // Bodies therefore never meet a NULL argument.
  for (int i = 0; i < count; ++i) {
    if (sqlite3_value_type(arguments[i]) == SQLITE_NULL) return;
  }
  // An exception must not travel through SQLite's C frames, so it ends here as the statement's
  // error.
  try {
    constexpr Function kFunction = kFunctions[kIndex];
    // The functions are registered for any number of arguments, so SQLite itself doesn't check it.
    if (count < kFunction.fewest || count > kFunction.most) throw DatabaseError("wrong number of arguments");
    kFunction.body({context, count, arguments});
  } catch (const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
  }
}

// The aggregate behind a subquery that stands for one value.
void only_row_step(sqlite3_context* context, int, sqlite3_value** arguments) {
  // SQLite zeroes this memory on the first call and returns the same block for later rows, so a
  // null `*kept` means that no row has come yet.
  auto** kept = static_cast<sqlite3_value**>(sqlite3_aggregate_context(context, sizeof(sqlite3_value*)));
  if (kept && *kept)
    return sqlite3_result_error(context, "a single-row subquery returns more than one row", -1);
  // The argument lives only for this call, hence the copy. A NULL is copied to an object too, so a
  // first row holding NULL still counts as a row.
  if (kept) *kept = sqlite3_value_dup(arguments[0]);
  if (!kept || !*kept) sqlite3_result_error_nomem(context);
}

void only_row_result(sqlite3_context* context) {
  // A size of 0 allocates nothing: without any row the pointer is null, and the result stays NULL.
  auto** kept = static_cast<sqlite3_value**>(sqlite3_aggregate_context(context, 0));
  if (!kept || !*kept) return;
  sqlite3_result_value(context, *kept);
  sqlite3_value_free(*kept);
}

}  // namespace

void add_server_functions(sqlite3* database, DateTime& today) {
  // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments, so `today` must not
  // change while a statement runs.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
    (sqlite3_create_function(database, kFunctions[kIndex].name, -1, kFlags, &today, invoke<kIndex>, nullptr,
                             nullptr),
     ...);
  }
  (std::make_index_sequence<std::size(kFunctions)>());
  sqlite3_create_function(database, "palko_only_row", 1, kFlags, nullptr, nullptr, only_row_step,
                          only_row_result);
}

}  // namespace palko::sqlite

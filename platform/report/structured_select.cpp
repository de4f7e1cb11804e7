/*
 * Converts between the notation and a `StructuredSelect`, and builds SQL from the latter. `parse`
 * cuts one clause at a time off the front: `take_texts` unquotes its texts and `add_clause`
 * appends them to the list that the keyword stands for, so each list keeps the order of the text.
 * `notation` writes the lists back, grouped by kind of clause, and `sql` reads the same lists. The
 * word tables serve reading and writing alike, so a word that `notation` writes is one that
 * `parse` accepts.
 */
#include "platform/report/structured_select.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using Outer = StructuredSelect::Outer;
using Texts = std::vector<std::string>;

constexpr std::string_view kOpening = "STRUCTURED(";

template <class T>
struct Word {
  T meaning;
  std::string_view text;
};

constexpr Word<Outer> kOuterSides[] = {{Outer::None, "none"}, {Outer::Left, "left"}, {Outer::Right, "right"}};
constexpr Word<bool> kDirections[] = {{false, "ascending"}, {true, "descending"}};
constexpr Word<ArgumentType> kTypes[] = {{ArgumentType::Text, "text"},
                                         {ArgumentType::Number, "number"},
                                         {ArgumentType::NumberList, "number list"}};

// Quotes at most the first 40 bytes from where reading stopped, which keeps the message short for
// a long statement.
[[noreturn]] void malformed(std::string_view near) {
  throw Error("the structured select is malformed at \"" + std::string(near.substr(0, 40)) + "\"");
}

// A new enumerator needs a row in its table before it gets here: the found row is read straight
// away.
template <class T, size_t N>
std::string word_for(const Word<T> (&words)[N], T meaning) {
  return std::string(std::ranges::find(words, meaning, &Word<T>::meaning)->text);
}

template <class T, size_t N>
T meaning_of(const Word<T> (&words)[N], std::string_view text) {
  const auto* word = std::ranges::find(words, text, &Word<T>::text);
  if (word == std::end(words)) malformed(text);
  return word->meaning;
}

std::string clause(std::string_view keyword, Texts texts) {
  // The quotes inside are doubled before the outer pair is added, so a"b is written as "a""b" and
  // `take_texts` can tell the two kinds apart.
  for (std::string& text : texts) text = '"' + replace_all(text, "\"", "\"\"") + '"';
  return "\n  " + std::string(keyword) + "(" + join(texts, " ") + ")";
}

// Takes the quoted texts of one clause, and its closing bracket, off the front.
Texts take_texts(std::string_view& rest) {
  Texts texts;
  while ((rest = trimmed(rest)).starts_with('"')) {
    // `end` steps from quote to quote until one isn't followed by another. For "a""b" the quote at
    // 2 is followed by one at 3, so the search goes on from 4 and finds the quote at 5; `end`
    // becomes 6, and the 4 bytes from 1 on, a""b, turn into a"b. An empty text ends with `end` at
    // 2 and gives no bytes. Two texts need a space between them, or they read as one.
    size_t end = 0;
    do {
      end = rest.find('"', end + 1);
      if (end == std::string_view::npos) malformed(rest);
    } while (rest.substr(++end).starts_with('"'));
    texts.push_back(replace_all(rest.substr(1, end - 2), "\"\"", "\""));
    rest.remove_prefix(end);
  }
  if (!rest.starts_with(')')) malformed(rest);
  rest.remove_prefix(1);
  return texts;
}

void add_clause(StructuredSelect& select, std::string_view keyword, const Texts& texts) {
  // The count is part of the match, so a known keyword with too few or too many texts ends in
  // `malformed` like an unknown one, and the indexes below stay within `texts`.
  const auto is = [&](std::string_view name, size_t count) {
    return keyword == name && texts.size() == count;
  };
  if (is("TABLE", 1)) {
    select.tables.push_back(texts[0]);
  } else if (is("COLUMN", 1)) {
    select.columns.push_back({texts[0]});
  } else if (is("COMPUTED", 2)) {
    select.columns.push_back({texts[0], texts[1]});
  } else if (is("JOIN", 4)) {
    // The notation puts the comparison between the two columns, while `Join` holds it last, hence
    // the indexes 0, 2, 3, 1.
    select.joins.push_back({texts[0], texts[2], meaning_of(kOuterSides, texts[3]), texts[1]});
  } else if (is("CONDITION", 4)) {
    select.conditions.push_back({texts[0], texts[1], texts[2], texts[3]});
  } else if (is("ORDER", 2)) {
    select.order.push_back({texts[0], meaning_of(kDirections, texts[1])});
  } else if (is("ARGUMENT", 2)) {
    select.arguments.push_back({texts[0], meaning_of(kTypes, texts[1])});
  } else {
    malformed(keyword);
  }
}

}  // namespace

bool StructuredSelect::is_notation(std::string_view statement) { return statement.starts_with(kOpening); }

StructuredSelect StructuredSelect::parse(std::string_view notation) {
  if (!is_notation(notation)) malformed(notation);
  StructuredSelect select;
  // Only a lone closing bracket ends the loop. Text after it, or a notation that stops before it,
  // leaves a rest that is no clause and is refused.
  for (std::string_view rest = notation.substr(kOpening.size()); (rest = trimmed(rest)) != ")";) {
    const size_t bracket = rest.find('(');
    if (bracket == std::string_view::npos) malformed(rest);
    const std::string_view keyword = rest.substr(0, bracket);
    rest.remove_prefix(bracket + 1);
    // `keyword` still views the original text here: `take_texts` moves the start of `rest` and
    // changes no characters.
    add_clause(select, keyword, take_texts(rest));
  }
  if (select.tables.empty() || select.columns.empty()) malformed(notation);
  return select;
}

std::string StructuredSelect::notation() const {
  std::string text(kOpening);
  for (const std::string& table : tables) text += clause("TABLE", {table});
  for (const auto& [expression, alias] : columns) {
    // The alias alone decides the keyword, so a COMPUTED clause that was read with an empty alias
    // is written back as COLUMN.
    text += alias.empty() ? clause("COLUMN", {expression}) : clause("COMPUTED", {expression, alias});
  }
  for (const auto& [left, right, outer, comparison] : joins) {
    text += clause("JOIN", {left, comparison, right, word_for(kOuterSides, outer)});
  }
  for (const auto& [left, comparison, right, connective] : conditions) {
    text += clause("CONDITION", {left, comparison, right, connective});
  }
  for (const SortKey& key : order)
    text += clause("ORDER", {key.column, word_for(kDirections, key.descending)});
  for (const auto& [name, type] : arguments) text += clause("ARGUMENT", {name, word_for(kTypes, type)});
  return text + " )";
}

std::string StructuredSelect::sql() const {
  Texts items, tests, chain, keys;
  for (const auto& [expression, alias] : columns)
    items.push_back(alias.empty() ? expression : expression + " " + alias);
  for (const auto& [left, right, outer, comparison] : joins) {
    // The mark (+) follows the column on the side whose row may be missing: left "Orders.Town",
    // right "Towns.Id" and `Outer::Right` give "Orders.Town = Towns.Id(+)".
    tests.push_back(left + (outer == Outer::Left ? "(+) " : " ") + comparison + " " + right +
                    (outer == Outer::Right ? "(+)" : ""));
  }
  for (const auto& [left, comparison, right, connective] : conditions) {
    chain.insert(chain.end(), {left, comparison, right, connective});
  }
  // Each condition adds its connective, and the last has nothing to connect to, so it is dropped;
  // without conditions there is nothing to drop. The brackets keep an Or inside the group: a join
  // and two conditions give "Where j And ( a = 1 Or b = 2 )".
  if (!chain.empty()) {
    chain.pop_back();
    tests.push_back("( " + join(chain, " ") + " )");
  }
  for (const SortKey& key : order) keys.push_back(key.column + (key.descending ? " Desc" : " Asc"));

  return "Select " + join(items, ", ") + " From " + join(tables, ", ") +
         (tests.empty() ? "" : " Where " + join(tests, " And ")) +
         (keys.empty() ? "" : " Order By " + join(keys, ", "));
}

}  // namespace palko::report

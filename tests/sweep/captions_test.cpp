// Each heading over a figure that counts one code, or one class of a range, names that code or class, and
// each heading over a school's column of the census (its buildings, its equipment, its codes) names that
// column, in every stored definition of the libraries that carry reports.
//
// A figure counts one code when its result column is `Count` or `Sum` of `Decode( X, code, … )` alone (or in
// `Nvl`), X being a school's category, management or area (alone or in `Nvl`). It counts a class when it is
// `Count` of the nested `Decode( Sign( M - low ), 1, Decode( Sign( M - high ), -1, … ) )` that the range
// reports write, or of one of its halves for the first and the last class, or of `Decode( M, 0, … )` for the
// class 0. A computed cell (a quotient, a share, an average) counts what the counts that it reads count;
// where they count several codes or classes, as a total does, its heading names all of them or none. A
// school's column shows one column of the census when its result column is that column, alone or in `Nvl`.
// Its heading is the lowest text of the header band over the middle of its detail cell, or in a form the
// caption of the cell's row; the headings that a code or a column may have are written here by hand, from its
// meaning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>

#include "platform/report/expr/syntax.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"
#include "tests/support/definition_statement.h"

namespace palko {
namespace {

using dialect::Expression;
using Is = Expression::Is;

bool is_call(const Expression& e, const char* name) { return e.is == Is::Call && to_upper(e.name) == name; }

std::optional<long long> number(const Expression& e) {
  if (e.is == Is::Literal && e.value.is_number()) return static_cast<long long>(e.value.number());
  if (e.is == Is::Negation && e.operands.size() == 1) {
    if (const auto n = number(e.operands[0])) return -*n;
  }
  return std::nullopt;
}

// What a figure counts: schools of one code of `column`, or, with `column` empty, of the class low..high.
struct Figure {
  std::string column;
  long long low = 0, high = 0;
  bool operator==(const Figure&) const = default;
};

constexpr long long kNoEnd = 1LL << 40;

struct Interval {
  long long low = -kNoEnd, high = kNoEnd;
  bool empty() const { return low > high; }
  Interval operator&(const Interval& other) const {
    return {std::max(low, other.low), std::min(high, other.high)};
  }
};

// `Sign( M - n )`: n.
std::optional<long long> sign_of_difference(const Expression& e) {
  if (!is_call(e, "SIGN") || e.operands.size() != 1) return std::nullopt;
  const Expression& difference = e.operands[0];
  if (difference.is != Is::Sum || difference.operands.size() != 2 || difference.operators != "-")
    return std::nullopt;
  return number(difference.operands[1]);
}

bool is_null(const Expression& e) { return e.is == Is::Literal && e.value.is_null(); }

// The whole numbers M for which the expression yields what it counts, when it is a `Decode` of the sign
// of M less a bound, or of M itself against 0. Anything else yields what it counts for every M.
std::optional<Interval> counted_for(const Expression& e) {
  if (is_null(e)) return Interval{1, 0};
  if (!is_call(e, "DECODE")) return Interval{};
  if (e.operands.size() < 3 || e.operands.size() > 4) return std::nullopt;
  const auto value = number(e.operands[1]);
  if (!value) return std::nullopt;
  Interval when;
  if (const auto bound = sign_of_difference(e.operands[0])) {
    when = *value == 1    ? Interval{*bound + 1, kNoEnd}
           : *value == -1 ? Interval{-kNoEnd, *bound - 1}
                          : Interval{*bound, *bound};
  } else if (column_of(e.operands[0]) != nullptr && *value == 0) {
    when = {0, 0};
  } else {
    return std::nullopt;
  }
  const auto then = counted_for(e.operands[2]);
  if (!then) return std::nullopt;
  if (!then->empty()) return when & *then;
  // `Decode( Sign( M - n ), 1, Null, counted )`: the other M.
  if (e.operands.size() != 4) return Interval{1, 0};
  const auto otherwise = counted_for(e.operands[3]);
  if (!otherwise) return std::nullopt;
  if (when.low == -kNoEnd) return Interval{when.high + 1, kNoEnd} & *otherwise;
  if (when.high == kNoEnd) return Interval{-kNoEnd, when.low - 1} & *otherwise;
  return std::nullopt;
}

std::optional<Figure> figure_of(const Expression& item) {
  if (is_call(item, "NVL") && item.operands.size() == 2 && number(item.operands[1]))
    return figure_of(item.operands[0]);
  if (!(is_call(item, "COUNT") || is_call(item, "SUM")) || item.operands.size() != 1) return std::nullopt;
  const Expression& decode = item.operands[0];
  if (!is_call(decode, "DECODE") || decode.operands.size() < 3 || decode.operands.size() > 4)
    return std::nullopt;
  if (const Expression* column = column_of(decode.operands[0])) {
    const std::string name = to_upper(column->name);
    const auto code = number(decode.operands[1]);
    if (code && (name == "SCHCAT" || name == "SCHMGT" || name == "RURURB")) return Figure{name, *code, *code};
  }
  const auto counted = counted_for(decode);
  if (!counted || counted->empty()) return std::nullopt;
  return Figure{"", counted->low, counted->high};
}

void names_read(const report::Node& node, std::set<std::string>& names) {
  if (node.operation == report::Operation::Name) names.insert(node.value.text());
  for (const report::Node& operand : node.operands) names_read(operand, names);
}

// What a computed cell counts: what the counts among the result columns that it reads count, each once.
std::vector<Figure> figures_computed(const std::string& expression, const report::Definition& definition,
                                     const std::vector<dialect::SelectItem>& items) {
  std::set<std::string> names;
  names_read(report::parse_expression(expression), names);
  std::vector<Figure> counted;
  for (size_t i = 0; i < definition.columns.size() && i < items.size(); ++i) {
    if (!names.contains(definition.columns[i].name)) continue;
    const auto figure = figure_of(items[i].expression);
    if (figure && std::ranges::find(counted, *figure) == counted.end()) counted.push_back(*figure);
  }
  return counted;
}

// The class that a heading names: "1 - 20", "More than 300", "< 125", "<= 20", "above 100", "0", "Schools
// with less than 3 Teachers", "Estd. since 1994". None for a heading without a number.
std::optional<Interval> class_named(const std::string& heading) {
  std::smatch found;
  const auto n = [&](int part) { return std::stoll(found[part]); };
  if (std::regex_search(heading, found, std::regex(R"((\d+) - (\d+))"))) return Interval{n(1), n(2)};
  if (std::regex_search(heading, found, std::regex(R"((more than|above|>) (\d+))", std::regex::icase)))
    return Interval{n(2) + 1, kNoEnd};
  if (std::regex_search(heading, found, std::regex(R"((<=) (\d+))"))) return Interval{-kNoEnd, n(2)};
  if (std::regex_search(heading, found, std::regex(R"((less than|<) (\d+))", std::regex::icase)))
    return Interval{-kNoEnd, n(2) - 1};
  if (std::regex_search(heading, found, std::regex(R"(since (\d+))"))) return Interval{n(1), kNoEnd};
  if (std::regex_match(heading, found, std::regex(R"((\d+))"))) return Interval{n(1), n(1)};
  return std::nullopt;
}

// The first class of the working days holds 125 days too, under the heading that it has always had.
const std::map<std::string, Interval> kLooseHeadings = {{"< 125", {-kNoEnd, 125}}};

// The headings that a code may have, in lower case with one space between words, of the elementary schools'
// census, of the secondary schools' and of the one report that heads the categories of a state's own.
using Headings = std::map<std::string, std::map<long long, std::set<std::string>>>;
const Headings kElementary = {
    {"SCHCAT",
     {{1, {"primary only"}},
      {2, {"primary with up. primary", "primary with upper primary"}},
      {3,
       {"primary with u.pr.& sec/h.sec", "primary with u. primary & sec./h.sec",
        "primary with upper pri. & sec/h. sec."}},
      {4, {"upper primary only"}},
      {5,
       {"up. primary with sec./h.sec", "upper primary with sec./h.sec", "upper primary with sec./h. sec."}},
      {9, {"no resp", "no response", "school category", "schcat", "no response in school category"}}}},
    {"SCHMGT",
     {{1, {"dept. of education"}},
      {2, {"welfare & other dept.", "tribal/social welfare dept."}},
      {3, {"local body"}},
      {4, {"pvt. aided"}},
      {5, {"pvt. unaided", "pvt. un-aided"}},
      {6, {"others"}},
      {7, {"central govt."}},
      {8, {"unrecognised", "un-rec.", "un- recognised"}},
      {9, {"no resp", "school mgt.", "schmgt"}},
      {97, {"recognized"}},
      {98, {"unrecognised"}}}},
    {"RURURB",
     {{1, {"rural area", "in rural area"}},
      {2, {"urban area", "in urban area"}},
      {9, {"rural urban location", "no response in rural/urban", "no response in rural / urban"}}}},
};
const Headings kSecondary = {
    {"SCHCAT",
     {{1, {"secondary only"}},
      {2, {"higher secondary only"}},
      {3, {"intermediate/ junior college"}},
      {4, {"degree college with +2 level"}},
      {5, {"post graduate college with +2 level and +3 level"}},
      {9, {"no response"}}}},
    {"SCHMGT",
     {{1, {"dept. of education"}},
      {2, {"local body"}},
      {3, {"tribal welfare department"}},
      {4, {"social welfare department"}},
      {5, {"public sector"}},
      {6, {"state/ut govt."}},
      {7, {"pvt. body trusts/ngo"}},
      {8, {"qeld / kvs / nvs etc."}},
      {9, {"others"}}}},
};
const std::map<std::string, Headings> kOwnLists = {
    {"dw_rep_schbycat_dst_tn",
     {{"SCHCAT",
       {{1, {"primary schools"}},
        {2, {"middle schools"}},
        {3, {"high schools"}},
        {4, {"higher secondary schools"}},
        {5, {"unrecognised schools"}},
        {6, {"egs"}},
        {9, {"no response"}}}}}},
};

std::string plain(std::string heading) {
  for (char& letter : heading) letter = letter == '\r' ? ' ' : letter;
  heading = replace_all(heading, "&&", "&");
  std::string spaced;
  for (const char letter : heading) {
    if (letter == ' ' && (spaced.empty() || spaced.back() == ' ')) continue;
    spaced += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  while (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
  return spaced;
}

std::string bounds(long long low, long long high) {
  const auto end = [](long long n) { return std::abs(n) == kNoEnd ? std::string("any") : std::to_string(n); };
  return end(low) + ".." + end(high);
}

// The census's tables of buildings, equipment and kitchens: a school's column of theirs that a report shows
// needs its headings in kColumnHeadings.
const std::set<std::string> kFacilityTables = {"PALKO_BLDEQP", "PALKO_BLDEQP09", "PALKO_MDM",
                                               "VINTA_BUILDING", "VINTA_BUILDING2"};

// The headings that a school's column of the census may have, in lower case with one space between words: its
// facilities, and the codes of its register.
const std::map<std::string, std::set<std::string>> kColumnHeadings = {
    {"BLDPUCCA", {"pucca"}},
    {"BLDPPUCCA", {"p. pucca"}},
    {"BLDKUCCHA", {"kuchcha"}},
    {"BLDTENT", {"tent"}},
    {"TOILETB", {"boys", "b"}},
    {"TOILET_G", {"girls", "g"}},
    {"TOILET_C", {"comm", "c"}},
    {"CLGOOD", {"good"}},
    {"CLMAJOR", {"major"}},
    {"CLMINOR", {"minor"}},
    {"BLACKBOARD", {"black board"}},
    {"COMPUTER", {"computer"}},
    {"ELECTRIC_YN", {"elect."}},
    {"RAMPS_YN", {"ramp"}},
    {"WATER", {"source of drinking water", "src of water"}},
    {"KITSHED", {"kitch. shed"}},
    {"BLDTYPE", {"building type"}},
    {"BOUNDARY_TYPE", {"type of boundary wall"}},
    {"SCHCAT", {"cat."}},
    {"SCHMGT", {"mgt."}},
    {"RURURB", {"rur."}},
    {"SCHTYPE", {"type", "type of school"}},
};

// A detail cell: where it stands, what a message calls it, and what it counts or shows.
struct Cell {
  report::Box box{};
  std::string result{};
  std::vector<Figure> figures{};      // what it counts, or is computed from counts of
  const Expression* shown = nullptr;  // the census column that it shows
};

std::optional<Cell> cell_of(const report::Object& object, const report::Definition& definition,
                            const std::vector<dialect::SelectItem>& items) {
  if (const auto* column = std::get_if<report::Column>(&object.kind)) {
    if (column->number < 1 || static_cast<size_t>(column->number) > items.size()) return std::nullopt;
    const dialect::SelectItem& item = items[column->number - 1];
    const auto figure = figure_of(item.expression);
    return Cell{column->box, item.alias.empty() ? definition.columns[column->number - 1].name : item.alias,
                figure ? std::vector{*figure} : std::vector<Figure>{}, column_of(item.expression)};
  }
  if (const auto* computed = std::get_if<report::Computed>(&object.kind))
    return Cell{computed->box, computed->expression,
                figures_computed(computed->expression, definition, items)};
  return std::nullopt;
}

// The lowest text of the header band over the middle of the box, or in a form, which has none, the first
// text of the detail band in the box's row: its caption.
std::string heading_over(const report::Definition& definition, const report::Box& box) {
  const int middle = box.x + box.width / 2;
  const report::Text* over = nullptr;
  for (const report::Object& candidate : definition.header.objects) {
    const auto* text = std::get_if<report::Text>(&candidate.kind);
    if (text == nullptr || text->box.x > middle || text->box.x + text->box.width < middle) continue;
    if (over == nullptr || text->box.y > over->box.y) over = text;
  }
  if (over != nullptr) return plain(over->text);
  const int row = box.y + box.height / 2;
  for (const report::Object& candidate : definition.detail.objects) {
    const auto* text = std::get_if<report::Text>(&candidate.kind);
    if (text == nullptr || text->box.x > box.x || text->box.y > row || text->box.y + text->box.height < row)
      continue;
    if (over == nullptr || text->box.x < over->box.x) over = text;
  }
  return over == nullptr ? "" : plain(over->text);
}

// What the heading doesn't name of the codes or classes that a cell counts, or is computed from counts of;
// empty when it names them. A heading without a number may stand over a class, and one over a figure computed
// from counts of several, as a total is, may name none of them.
std::string not_named(const std::string& heading, const std::vector<Figure>& figures,
                      const Headings& headings) {
  const auto loose = kLooseHeadings.find(heading);
  const auto class_in_heading = loose != kLooseHeadings.end() ? loose->second : class_named(heading);
  const auto named = [&](const Figure& figure) {
    if (figure.column.empty())
      return class_in_heading && class_in_heading->low == figure.low && class_in_heading->high == figure.high;
    const auto codes = headings.find(figure.column);
    if (codes == headings.end()) return false;
    const auto code = codes->second.find(figure.low);
    return code != codes->second.end() && code->second.contains(heading);
  };
  const auto what = [](const Figure& figure) {
    return figure.column.empty() ? "the class " + bounds(figure.low, figure.high)
                                 : figure.column + " " + std::to_string(figure.low);
  };
  if (figures.size() == 1) {
    const Figure& figure = figures.front();
    return named(figure) || (figure.column.empty() && !class_in_heading) ? "" : what(figure);
  }
  if (!std::ranges::any_of(figures, named) || std::ranges::all_of(figures, named)) return "";
  Names read;
  for (const Figure& figure : figures) read.push_back(what(figure));
  return "computed from " + join(read, " and ");
}

// What is wrong with the headings of one definition, a line each.
Names wrong_headings(const std::string& name, const report::Definition& definition) {
  const dialect::Statement parsed = statement_of(definition);
  const auto& items = std::get<dialect::Query>(parsed.body).selects.front().items;
  const auto own = kOwnLists.find(name);
  const Headings& headings = own != kOwnLists.end() ? own->second
                             : to_upper(definition.statement).find("VINTA_SCHPROFILE") != std::string::npos
                                 ? kSecondary
                                 : kElementary;
  Names wrong;
  for (const report::Object& object : definition.detail.objects) {
    const auto cell = cell_of(object, definition, items);
    if (!cell || (cell->figures.empty() && !cell->shown)) continue;
    const std::string heading = heading_over(definition, cell->box);
    const std::string over = name + ": \"" + heading + "\" over " + cell->result + ", ";
    if (cell->shown) {
      const auto known = kColumnHeadings.find(to_upper(cell->shown->name));
      if (known == kColumnHeadings.end() ? kFacilityTables.contains(to_upper(cell->shown->qualifier))
                                         : !known->second.contains(heading))
        wrong.push_back(over + "the column " + cell->shown->qualifier + "." + cell->shown->name);
      continue;
    }
    if (const std::string missed = not_named(heading, cell->figures, headings); !missed.empty())
      wrong.push_back(over + missed);
  }
  return wrong;
}

TEST(Captions, EachHeadingOverACodeAClassOrAColumnNamesIt) {
  Names wrong;
  const size_t checked =
      each_stored_query([&](const std::string& name, const report::Definition& definition) {
        for (std::string& line : wrong_headings(name, definition)) wrong.push_back(std::move(line));
      });
  EXPECT_GT(checked, 300U);
  EXPECT_THAT(wrong, testing::IsEmpty()) << join(wrong, "\n");
}

}  // namespace
}  // namespace palko

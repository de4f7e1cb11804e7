/*
 * Keeps a report's definition, arguments, rows and nested reports together, and works out what
 * each object shows. Making a report checks its definition before any row is fetched. Retrieval
 * then fetches, filters and sorts the rows and fills the nested reports last, since those take
 * their arguments from the final rows. A snapshot flattens this tree one level at a time, and
 * restoring reads it back in the same order. Whatever replaces or adds rows must also make the
 * evaluator forget its results, as they depend on the rows.
 */
#include "platform/report/report.h"

#include <algorithm>
#include <set>

#include "platform/report/contents.h"
#include "platform/report/expr/evaluator.h"
#include "platform/report/expr/format.h"
#include "platform/report/expr/operations.h"
#include "platform/report/retrieval.h"
#include "platform/report/rows.h"
#include "platform/report/store/library.h"

namespace palko::report {
namespace {

// Of the definitions that one report nests, at any depth.
constexpr int kMostNested = 64;

// Puts the report's name in front of the cause of a failure.
template <class Work>
auto naming(std::string report, Work work) {
  // Only the engine's own errors get the name; others pass unchanged. Where reports nest, each
  // level adds its own, as in "outer: inner: cause".
  try {
    return work();
  } catch (const Error& error) {
    throw Error(report + ": " + error.what());
  }
}

// Lists what this report's evaluator has to check. A nested report's arguments belong here, as
// they are worked out on the rows of the report around it.
std::vector<std::string> expressions_of(const Object& object) {
  std::vector<std::string> expressions;
  if (const auto* nested = std::get_if<Nested>(&object.kind)) expressions = nested->arguments;
  if (const auto* graph = std::get_if<Graph>(&object.kind)) {
    expressions = {graph->category, graph->values};
    if (!graph->series.empty()) expressions.push_back(graph->series);
  }
  // The evaluator knows a named field by its name.
  const auto* computed = std::get_if<Computed>(&object.kind);
  if (computed && object.name.empty()) expressions.push_back(computed->expression);
  if (!object.visible.empty()) expressions.push_back(object.visible);
  return expressions;
}

// `within` names the reports that lead down to this one.
void check_nesting(const Definition& definition, const DefinitionSource& source, std::set<std::string> within,
                   int& count) {
  // `within` is a copy for each branch, so two objects may nest the same report side by side; only
  // a report that leads back down to itself is refused, as in A, B, A.
  if (!within.insert(to_lower(definition.name)).second) throw Error(definition.name + " is nested in itself");
  for (const Object* object : objects_of(definition)) {
    const auto* nested = std::get_if<Nested>(&object->kind);
    if (!nested) continue;
    // The count is shared by the whole tree, and a report nested twice counts twice, with all
    // beneath it. The 65th throws before its definition is read.
    if (++count > kMostNested) throw Error("too many nested reports");
    const Definition inner = source(nested->definition);
    if (inner.arguments.size() != nested->arguments.size()) {
      throw Error("wrong number of arguments for the nested report " + inner.name);
    }
    check_nesting(inner, source, within, count);
  }
}

std::string with_line_feeds(std::string text) {
  if (text.find('\r') == std::string::npos) return text;
  // The pairs go first: otherwise "a\r\nb" would end up with two line feeds.
  return replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n");
}

}  // namespace

// Lives on the heap and stays put when its Report is moved. The rows, the evaluator and the nests
// all refer to other members by address, so it must not be copied or moved itself.
struct Report::State {
  // A nested report object, and what it shows.
  struct Nest {
    const Object* object;
    bool for_each_row;
    std::vector<Report> reports{};
  };

  State(Definition opened, DefinitionSource nested)
      : definition(std::move(opened)), source(std::move(nested)) {
    check_objects();
    if (!definition.filter.empty()) evaluator.check(definition.filter);
    host_variables(select_of(definition), definition.arguments);
    int nested_count = 0;
    // Without a source the inner definitions can't be read, so nesting goes unchecked here and
    // retrieving a nested report throws.
    if (source) check_nesting(definition, source, {}, nested_count);
    for (const Band* band : bands_of(definition)) {
      for (const Object& object : band->objects) {
        if (std::holds_alternative<Nested>(object.kind)) nests.push_back({&object, repeats_with_rows(*band)});
      }
    }
  }

  void check_objects() {
    std::set<std::string> names;
    for (const Object* object : objects_of(definition)) {
      // Names must differ by more than case, since objects are looked up by name; objects without
      // a name are exempt.
      if (!object->name.empty() && !names.insert(to_lower(object->name)).second) {
        throw Error("two objects are named " + object->name);
      }
      const auto* column = std::get_if<Column>(&object->kind);
      // Column numbers count from 1. The comparison takes a signed and an unsigned number as they
      // are, without converting either.
      if (column && (column->number < 1 || std::cmp_greater(column->number, definition.columns.size()))) {
        throw Error("there is no result column " + std::to_string(column->number));
      }
      for (const std::string& expression : expressions_of(*object)) evaluator.check(expression);
    }
  }

  // Compares addresses, so the band must be the definition's own and not a copy. A nested report
  // in the detail or in a group's header or trailer is made for each row; in any other band there
  // is one for the whole report.
  bool repeats_with_rows(const Band& band) const {
    const auto owns = [&](const Group& group) { return &band == &group.header || &band == &group.trailer; };
    return &band == &definition.detail || std::ranges::any_of(definition.groups, owns);
  }

  // With no rows, a nest that repeats has no reports, while one that doesn't still has its one.
  size_t reports_in(const Nest& nest) const { return nest.for_each_row ? rows.all().size() : 1; }

  // Everything derived from the old rows goes with them: the evaluator's results and the nested
  // reports, which have to be filled again afterwards.
  void show(std::vector<Row> shown) {
    rows.assign(std::move(shown));
    evaluator.forget_results();
    for (Nest& nest : nests) nest.reports.clear();
  }

  void filter() {
    if (definition.filter.empty()) return;
    // All rows are judged before any is moved out, so the evaluator has the full set in front of
    // it throughout. The rows that pass keep their order.
    std::vector<size_t> passed;
    for (size_t row = 0; row < rows.all().size(); ++row) {
      if (is_true(evaluator.evaluate(definition.filter, {.row = row}))) passed.push_back(row);
    }
    std::vector<Row> all = rows.take(), kept;
    for (const size_t row : passed) kept.push_back(std::move(all[row]));
    show(std::move(kept));
  }

  void retrieve_nested(Connection& connection, Nest& nest) {
    const auto& nested = std::get<Nested>(nest.object->kind);
    if (!source) throw Error("there is no library to read " + nested.definition + " from");
    // Read once and copied into the report for each row.
    const Definition inner = source(nested.definition);
    for (size_t row = 0; row < reports_in(nest); ++row) {
      std::vector<ArgumentValue> values;
      for (const std::string& argument : nested.arguments) {
        values.emplace_back(evaluator.evaluate(argument, {.row = row}));
      }
      // Reports are added in row order, so that a row's number is its report's index. Each is
      // retrieved where it stands, which fills its own nested reports in turn.
      nest.reports.emplace_back(inner, source).retrieve(connection, std::move(values));
    }
  }

  Definition definition;
  DefinitionSource source;
  std::vector<ArgumentValue> arguments;
  // The rows as the host gave them, apart from those shown, because filtering drops rows from the
  // shown ones and each retrieval has to start from the full set.
  std::vector<Row> inserted;
  // The rows refer to the definition, and the evaluator to the definition, rows and arguments, so
  // these must be declared after what they use.
  Rows rows{definition};
  Evaluator evaluator{definition, rows, arguments};
  std::vector<Nest> nests;
};

// The name is copied before the work moves the definition away, so a failure can still be named.
Report::Report(Definition definition, DefinitionSource nested)
    : state_(naming(definition.name,
                    [&] { return std::make_unique<State>(std::move(definition), std::move(nested)); })) {}

Report Report::open(const std::filesystem::path& deliverable, std::string_view name) {
  // Each report that holds the source shares the library, so it stays open for as long as a nested
  // definition may be read.
  const auto library = std::make_shared<const Library>(deliverable);
  return Report(library->read(name), [library](std::string_view nested) { return library->read(nested); });
}

Report Report::restore(Snapshot snapshot) {
  Report report(std::move(snapshot.definition));
  State& state = *report.state_;
  naming(state.definition.name, [&] {
    // A snapshot taken before any retrieval has no arguments, so an empty list isn't held against
    // the definition.
    if (!snapshot.arguments.empty()) check_arguments(state.definition, snapshot.arguments);
    state.arguments = std::move(snapshot.arguments);
    for (Row& row : snapshot.rows) conform(row, state.definition.columns);
    // The rows are shown as they come, without filter or sort: a snapshot holds them as they were
    // last shown.
    state.show(std::move(snapshot.rows));

    // The nested snapshots are one flat list, object after object and row after row. With 3 rows,
    // one nested report in the detail and one in the footer need 3 + 1 = 4. The count is settled
    // first, so the loop below can't run past the end.
    size_t wanted = 0;
    for (const State::Nest& nest : state.nests) wanted += state.reports_in(nest);
    if (wanted != snapshot.nested.size()) throw Error("the nested reports don't fit the definition");
    auto next = snapshot.nested.begin();
    for (State::Nest& nest : state.nests) {
      while (nest.reports.size() < state.reports_in(nest))
        nest.reports.push_back(restore(std::move(*next++)));
    }
  });
  return report;
}

Report::Report(Report&&) noexcept = default;
Report& Report::operator=(Report&&) noexcept = default;
Report::~Report() = default;

const Definition& Report::definition() const { return state_->definition; }

// Changes the text in this report and in every nested one now held, and says whether any had it.
// Nested reports are made anew from their source on retrieval, so a text set in them lasts only
// until the next one.
bool Report::set_text(std::string_view object, std::string text) {
  bool in_nested = false;
  for (State::Nest& nest : state_->nests) {
    // The call stands on the right of |=, which doesn't stop at the first success, so all nested
    // reports are reached.
    for (Report& report : nest.reports) in_nested |= report.set_text(object, text);
  }
  for (Object* candidate : objects_of(state_->definition)) {
    auto* found = std::get_if<Text>(&candidate->kind);
    if (!found || object.empty() || !same_name(candidate->name, object)) continue;
    found->text = std::move(text);
    return true;
  }
  return in_nested;
}

void Report::retrieve(Connection& connection, std::vector<ArgumentValue> arguments) {
  State& state = *state_;
  const Definition& definition = state.definition;
  naming(definition.name, [&] {
    try {
      check_arguments(definition, arguments);
      state.arguments = std::move(arguments);
      // Inserted rows are copied, not moved, so that a second retrieval finds them again.
      state.show(definition.statement.empty() ? state.inserted
                                              : fetch_rows(connection, definition, state.arguments));
      // The order matters: filtering numbers rows as they were fetched, and nested reports are
      // found by the row's final place, so nothing may reorder the rows after them.
      state.filter();
      state.rows.sort();
      for (State::Nest& nest : state.nests) state.retrieve_nested(connection, nest);
    } catch (...) {
      // A failure part way, even in a nested report, leaves no rows and no nested reports instead
      // of half of them.
      state.show({});
      throw;
    }
  });
}

void Report::insert_row(Row row) {
  // Comes before either list is touched, so a row that is refused leaves both as they were.
  naming(definition().name, [&] { conform(row, definition().columns); });
  state_->inserted.push_back(row);
  // The row shows at once, at the end, but is neither filtered nor sorted until the report is
  // retrieved.
  state_->rows.append(std::move(row));
  state_->evaluator.forget_results();
}

Snapshot Report::snapshot() const {
  Snapshot snapshot{definition(), arguments(), rows()};
  for (const State::Nest& nest : state_->nests) {
    // Must keep the order that restoring counts on: by nested object, then by row.
    for (const Report& report : nest.reports) snapshot.nested.push_back(report.snapshot());
  }
  return snapshot;
}

const std::vector<ArgumentValue>& Report::arguments() const { return state_->arguments; }

const std::vector<Row>& Report::rows() const { return state_->rows.all(); }

size_t Report::break_level(size_t row) const { return state_->rows.break_level(row); }

bool Report::is_visible(const Object& object, const Place& place) const {
  // Asks for a false result rather than a true one, so a result that is neither would still show
  // the object. The filter asks the other way round.
  return object.visible.empty() || !is_false(evaluate(object.visible, place));
}

std::string Report::display_text(const Object& object, const Place& place) const {
  if (const auto* text = std::get_if<Text>(&object.kind)) {
    // "R&&D" shows as "R&D".
    return with_line_feeds(replace_all(text->text, "&&", "&"));
  }
  if (const auto* column = std::get_if<Column>(&object.kind)) {
    const size_t index = column->number - 1;
    const std::string& code_table = definition().columns.at(index).code_table;
    const Value& value = state_->rows.value(place.row, index);
    const auto label = code_label(code_table, value);
    // A label from the code table wins; the column's format is used only for a value without one.
    return with_line_feeds(label ? *label : format_value(value, column->format));
  }
  const auto* computed = std::get_if<Computed>(&object.kind);
  if (!computed) return "";
  // A named field is asked for by its name, the way other expressions refer to it; one without a
  // name is evaluated directly.
  const Value value = object.name.empty() ? evaluate(computed->expression, place)
                                          : state_->evaluator.field(object.name, place);
  return with_line_feeds(format_value(value, computed->format));
}

const Report& Report::nested_report(const Object& object, size_t row) const {
  // Found by address, so the object must come from this report's own definition.
  const auto nest = std::ranges::find(state_->nests, &object, &State::Nest::object);
  if (nest != state_->nests.end()) {
    // A nest that doesn't repeat has a single report, whatever the row. An index past the end, as
    // before any retrieval, ends in the error below.
    const size_t index = nest->for_each_row ? row : 0;
    if (index < nest->reports.size()) return nest->reports[index];
  }
  throw Error(definition().name + ": a nested report has not been retrieved");
}

Value Report::evaluate(const std::string& expression, const Place& place) const {
  return state_->evaluator.evaluate(expression, place);
}

}  // namespace palko::report

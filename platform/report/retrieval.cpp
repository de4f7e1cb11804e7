/*
 * Turns a definition's stored statement and the caller's argument values into typed rows.
 * `fetch_rows` gets the SQL from `select_of`, lets `host_variables` find the colon names outside
 * quotes and comments, writes one marker for each value to bind, and reads a cursor to its end.
 * After that `conform` gives the values their column types. `fetch_rows` indexes `values` by
 * argument position without a check, so `check_arguments` has to come first.
 */
#include "platform/report/retrieval.h"

#include <algorithm>
#include <cctype>

#include "platform/report/contents.h"
#include "platform/report/structured_select.h"

namespace palko::report {
namespace {

// Just past the quoted text or comment that begins here, or else just past this character.
size_t step_over(std::string_view statement, size_t at) {
  constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
      {"'", "'"}, {"\"", "\""}, {"/*", "*/"}, {"--", "\n"}};
  for (const auto& [open, close] : kBrackets) {
    if (!statement.substr(at).starts_with(open)) continue;
    // Without a closing mark `find` gives npos, which `min` cuts to the statement's size, so the
    // result can lie past the end and callers must compare with `<`. A doubled quote needs no case
    // of its own: 'it''s' is stepped over as two quoted texts, one right after the other.
    return std::min(statement.find(close, at + open.size()), statement.size()) + close.size();
  }
  return at + 1;
}

// A list suits a list argument alone, while a single number or a null suits a number list too;
// `inputs_of` then binds it as one value.
bool suits(ArgumentType type, const ArgumentValue& given) {
  const auto* value = std::get_if<Value>(&given);
  if (!value) return type == ArgumentType::NumberList;
  return value->is_null() || (type == ArgumentType::Text ? value->is_text() : value->is_number());
}

const char* type_name(ArgumentType type) {
  if (type == ArgumentType::Text) return "a text";
  return type == ArgumentType::Number ? "a number" : "a list of numbers";
}

void conform(Value& value, const ResultColumn& column) {
  if (value.is_null()) return;
  if (column.type == ColumnType::Text) {
    if (!value.is_text()) value = value.to_string();
    return;
  }
  const bool dated = column.type == ColumnType::DateTime;
  if (dated ? !value.is_date() : !value.is_number()) {
    // Values of another type go by way of their text, so the text "12.5" in a number column
    // becomes 12.5. A text that parses to null is refused, unless it is empty: then the null
    // stays.
    const std::string text = value.to_string();
    value = dated ? Value(DateTime::from_iso(text)) : Value(parse_number(text));
    if (value.is_null() && !text.empty()) {
      throw Error("the column " + column.name + " holds \"" + text + "\", which is no " +
                  (dated ? "date" : "number"));
    }
  }
  // Applies to numbers that came as numbers as well as to parsed ones: with 2 decimals, 3.14159
  // becomes 3.14.
  if (column.type == ColumnType::Decimal && value.is_number()) {
    value = round_decimal(value.number(), column.decimals);
  }
}

Row inputs_of(const ArgumentValue& given) {
  const auto* list = std::get_if<NumberList>(&given);
  if (!list) return {std::get<Value>(given)};
  // An SQL list can't be empty, so one null stands in it. Neither `in (null)` nor `not in (null)`
  // is true for any row.
  return list->empty() ? Row{kNull} : Row(list->begin(), list->end());
}

}  // namespace

std::vector<HostVariable> host_variables(std::string_view statement, const std::vector<Argument>& arguments) {
  std::vector<HostVariable> found;
  for (size_t at = 0; at < statement.size(); at = step_over(statement, at)) {
    if (statement[at] != ':') continue;
    const std::string_view rest = statement.substr(at + 1);
    const std::string name(rest.begin(), std::ranges::find_if_not(rest, [](unsigned char c) {
                             return std::isalnum(c) || c == '_';
                           }));
    const auto argument = position_of(arguments, name);
    if (!argument) throw Error("the statement's host variable :" + name + " is no argument");
    found.push_back({at, name.size() + 1, *argument});
  }
  return found;
}

std::string select_of(const Definition& definition) {
  const std::string& statement = definition.statement;
  return StructuredSelect::is_notation(statement) ? StructuredSelect::parse(statement).sql() : statement;
}

void check_arguments(const Definition& definition, const std::vector<ArgumentValue>& values) {
  if (values.size() != definition.arguments.size()) {
    throw Error("wrong number of arguments: " + std::to_string(values.size()) + " instead of " +
                std::to_string(definition.arguments.size()));
  }
  for (size_t i = 0; i < values.size(); ++i) {
    const auto& [name, type] = definition.arguments[i];
    if (!suits(type, values[i])) throw Error("the argument " + name + " must be " + type_name(type));
  }
}

void conform(Row& row, const std::vector<ResultColumn>& columns) {
  if (row.size() != columns.size()) {
    throw Error("a row has " + std::to_string(row.size()) + " values for " + std::to_string(columns.size()) +
                " result columns");
  }
  for (size_t i = 0; i < row.size(); ++i) conform(row[i], columns[i]);
}

std::vector<Row> fetch_rows(Connection& connection, const Definition& definition,
                            const std::vector<ArgumentValue>& values) {
  const std::string stored = select_of(definition);
  std::string select;
  Row inputs;
  size_t copied = 0;
  // With the list {1, 2}, `a in (:ids)` has its variable at offset 6 with length 4 and becomes `a
  // in (:ids, :ids)` with the inputs 1 and 2. Inputs must stay in text order, one for each marker,
  // so a name used twice adds its values twice.
  for (const HostVariable& variable : host_variables(stored, definition.arguments)) {
    const Row bound = inputs_of(values[variable.argument]);
    select += stored.substr(copied, variable.offset - copied);
    select += join(std::vector(bound.size(), stored.substr(variable.offset, variable.length)), ", ");
    inputs.insert(inputs.end(), bound.begin(), bound.end());
    copied = variable.offset + variable.length;
  }
  select += stored.substr(copied);

  Cursor cursor = connection.declare_cursor(select);
  if (!cursor.declaration_error().empty()) throw Error(cursor.declaration_error());
  std::vector<Row> rows;
  if (connection.open_cursor(cursor, inputs)) {
    // A moved-from row has unspecified contents, so it is cleared before the next fetch.
    for (Row row; connection.fetch_cursor(cursor, row); row.clear()) rows.push_back(std::move(row));
  }
  // The status tells whether the loop stopped at the end of the rows or at a failure; a cursor
  // that didn't open is judged here too.
  if (connection.sql_status != Connection::kNoRow) {
    connection.failure_reported();
    throw Error(connection.sql_error_text);
  }
  connection.close_cursor(cursor);
  // Converting waits until the cursor is closed, so a value that doesn't fit throws with no cursor
  // left open.
  for (Row& row : rows) conform(row, definition.columns);
  return rows;
}

}  // namespace palko::report

// An opened report: its definition, its rows, and the values of its expressions.
// Every operation that fails throws `Error`.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <variant>

#include "platform/db/connection.h"
#include "platform/report/model.h"

namespace palko::report {

using NumberList = std::vector<double>;
using ArgumentValue = std::variant<Value, NumberList>;

// Finds the definition of a nested report by its name.
using DefinitionSource = std::function<Definition(std::string_view name)>;

// Where an expression is evaluated. Without rows, every column is null.
struct Place {
  size_t row = 0;  // from 0, in the shown order
  int page = 1;
  int page_count = 1;
};

// All that a retrieval brought, from which a report can be made again without a database.
struct Snapshot {
  Definition definition{};
  std::vector<ArgumentValue> arguments{};
  std::vector<Row> rows{};  // filtered and sorted
  // For each nested report object in turn, one for each row if it is in a band that repeats with the rows,
  // and otherwise one.
  std::vector<Snapshot> nested{};
};

class Report {
 public:
  // Parses every expression once; refuses one that is malformed or refers to itself or to nothing.
  explicit Report(Definition definition, DefinitionSource nested = {});
  // Reads one definition from the definition library at the end of a deliverable file.
  static Report open(const std::filesystem::path& deliverable, std::string_view name);
  // Refuses a snapshot whose rows, arguments or nested reports don't fit its definition.
  static Report restore(Snapshot snapshot);
  Report(Report&&) noexcept;
  Report& operator=(Report&&) noexcept;
  ~Report();

  const Definition& definition() const;
  // Sets the text of a named text object, in the retrieved nested reports too; false when there is none.
  bool set_text(std::string_view object, std::string text);

  // Runs the statement, then filters, sorts and groups the rows, and retrieves the nested reports. A
  // definition without a statement keeps the rows that `insert_row` gave it. A failure leaves no rows.
  void retrieve(Connection& connection, std::vector<ArgumentValue> arguments);
  void insert_row(Row row);
  Snapshot snapshot() const;

  const std::vector<ArgumentValue>& arguments() const;
  // Filtered and sorted, with every result column.
  const std::vector<Row>& rows() const;
  // The outermost group level (from 1) that begins at this row; groups.size() + 1 when none does.
  size_t break_level(size_t row) const;

  // These take objects of `definition()`, or of a layer of it.
  bool is_visible(const Object& object, const Place& place) const;
  // What a text, column or computed field shows, after its code table and format. Lines end in "\n".
  std::string display_text(const Object& object, const Place& place) const;
  const Report& nested_report(const Object& object, size_t row) const;
  // The value of any expression; it is parsed at its first use.
  Value evaluate(const std::string& expression, const Place& place) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace palko::report

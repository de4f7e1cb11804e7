// A retrieve statement. Each select item carries its result column, so the two lists can't drift apart.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/names.h"
#include "reportkit/objects.h"

namespace palko::reportkit {

// A select item. Its result column is named after the alias or, without one, after the bare column:
// text_item("Palko_District.StatName", 35) yields `statname`.
struct Item {
  std::string expression;
  std::string alias;
  report::ResultColumn column;
  bool grouped = false;

  Item named(std::string result_column) const;
  // "Boys\t1/Girls\t2/"
  Item coded(std::string code_table) const;
  // The same, standing in the Group By clause too.
  Item key() const;
};
using Items = std::vector<Item>;

Item number_item(std::string expression, std::string alias = {});
// `width` is the database's; the result column is one wider.
Item text_item(std::string expression, int width, std::string alias = {});
Item decimal_item(std::string expression, std::string alias = {}, int decimals = 0);
Item date_item(std::string expression, std::string alias = {});

// A table with one row for each school and year.
struct Join {
  std::string table;
  bool outer = false;
};
inline Join inner(std::string table) { return {std::move(table), false}; }
inline Join outer(std::string table) { return {std::move(table), true}; }

// The two equations, on year and school code, that join a table to `to`.
Names school_keys(const std::string& to, const Join& join);

struct Query {
  std::vector<report::Argument> arguments{};
  Items items{};
  Names tables{};
  Names conditions{};  // joined by And
  Names sort{};        // result columns; the engine sorts, not the server
  Names group_only{};  // keys of the Group By clause that are not selected, before those that are
  bool distinct = false;

  Query& select(const Items& more);
  Query& from(const Names& more);
  Query& where(const Names& more);
  // Adds the table and its `school_keys`.
  Query& join(const std::string& to, const Join& join);

  std::string sql() const;
  // For another query's list of tables.
  std::string as_view(const std::string& alias) const;
};

// A definition with the query's arguments, statement, result columns and sort, and empty bands.
Definition define(std::string name, const Query& query);

}  // namespace palko::reportkit

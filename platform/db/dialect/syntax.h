// The tree of a statement in the server's dialect. Names are as written; nothing here has been looked up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/dialect/types.h"
#include "platform/runtime/names.h"
#include "platform/runtime/value.h"

namespace palko::dialect {

struct Query;

struct Expression {
  enum class Is {
    // Values.
    Literal,      // `value`
    Placeholder,  // `position`
    Column,       // `qualifier`.`name`, perhaps `outer`
    Star,         // `qualifier`.*
    RowNumber,
    Call,      // `name`( [`distinct`] operands )
    Negation,  // - operand
    Sum,       // operands with `operators` + and - between them
    Product,   // operands with `operators` * and / between them
    Concatenation,
    Case,  // condition, result, ..., otherwise
    Subquery,
    // Conditions, from here on.
    Comparison,  // operand `name` operand
    Like,
    IsNull,
    In,  // the first operand among the others, or in `query`
    Exists,
    Not,
    And,
    Or,
  };

  Is is = Is::Literal;
  std::vector<Expression> operands{};
  std::string name{}, qualifier{}, operators{};
  Value value{};
  size_t position = 0;  // from 0, in text order
  bool outer = false;   // marked with (+)
  bool distinct = false;
  std::shared_ptr<const Query> query{};

  bool is_condition() const { return is >= Is::Comparison; }

  // Whether this or an operand at any depth passes the test. Subqueries are not entered.
  template <class Test>
  bool contains(const Test& test) const {
    if (test(*this)) return true;
    for (const Expression& operand : operands) {
      if (operand.contains(test)) return true;
    }
    return false;
  }
};

using Expressions = std::vector<Expression>;

struct Source {
  std::string table;  // empty for an inline view
  std::shared_ptr<const Query> query;
  std::string alias;
  Expressions left_join_on;
};

struct SelectItem {
  Expression expression;
  std::string alias;
};

struct Select {
  std::string set_operator;  // what joins it to the one before: UNION, UNION ALL, ...
  bool distinct = false;
  std::vector<SelectItem> items;
  std::vector<Source> from;
  Expressions where;  // the conditions that And joins; likewise `having`
  Expressions group_by;
  Expressions having;
};

struct OrderKey {
  Expression expression;
  bool descending = false;
  bool nulls_first = false;
};

struct Query {
  std::vector<Select> selects;
  std::vector<OrderKey> order_by;
};

struct Insert {
  std::string table;
  Names columns;  // empty: all of them
  std::variant<Expressions, Query> rows;
};

struct Assignment {
  Names columns;  // several take a subquery
  Expression value;
};

struct Update {
  Source target;
  std::vector<Assignment> assignments;
  Expressions where;
};

struct Delete {
  Source target;
  Expressions where;
};

struct CreateTable {
  struct Member {
    Column column;
    std::optional<Expression> default_value;
  };
  std::string name;
  std::vector<Member> members;
  Names primary_key;
};

struct CreateIndex {
  std::string name, table;
  bool unique = false;
  Expressions keys;
};

struct CreateView {
  std::string name;
  Names columns;
  Query query;
};

struct Drop {
  std::string name;
  bool is_view = false;
};

struct Analyze {};
struct UseRollbackSegment {};

struct Statement {
  std::variant<Query, Insert, Update, Delete, CreateTable, CreateIndex, CreateView, Drop, Analyze,
               UseRollbackSegment>
      body;
  size_t placeholders = 0;

  template <class... Bodies>
  bool is() const {
    return (std::holds_alternative<Bodies>(body) || ...);
  }
};

}  // namespace palko::dialect

/*
 * Turns a parsed query into one SQL text for SQLite, together with the names, types and
 * nullability of its result columns. translate() gives each select a translator of its own, whose
 * scope holds the tables of its FROM; queries in FROM come back into translate() through
 * scope_table(). Within a select the order of work matters: the joins settle first, then the
 * select list, then grouping and ordering, and last the wrapper that numbers or limits the rows.
 * Results are called c1, c2 and so on in the SQL, while the names that the statement uses are kept
 * beside it.
 */
#include "platform/db/dialect/queries.h"

#include <algorithm>

#include "platform/db/dialect/dictionary.h"
#include "platform/db/dialect/expressions.h"
#include "platform/db/dialect/grouping.h"
#include "platform/db/dialect/joins.h"
#include "platform/db/driver.h"
#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

using Is = Expression::Is;

// Counts from 1, so column 0 is c1. Being made from the position alone, the names can't clash when
// two results share a name or have none.
std::string result_name(size_t column) { return "c" + std::to_string(column + 1); }

// The result that an ORDER BY key names by its position or its name.
std::optional<size_t> named_result(const Expression& key, const std::vector<Column>& columns) {
  // Positions count from 1: the key 2 gives index 1. A negative key arrives as a number too and is
  // refused.
  if (key.value.is_number()) {
    const double position = key.value.number();
    if (position < 1 || position > static_cast<double>(columns.size())) {
      throw DatabaseError("ORDER BY names a position outside the select list");
    }
    return static_cast<size_t>(position) - 1;
  }
  // A qualified key means a column of a table, so it never names a result. Among results of the
  // same name the first wins.
  if (key.is != Is::Column || !key.qualifier.empty()) return std::nullopt;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (same_name(columns[i].name, key.name)) return i;
  }
  return std::nullopt;
}

// NULL is the greatest value on the server and the least in SQLite. Saying so can cost the use of an index.
std::string direction(const OrderKey& key, bool never_null) {
  // A nullable descending key with nulls_first gives " DESC NULLS FIRST", since SQLite alone would
  // put NULL last there. A key that is never NULL gets just " DESC".
  return std::string(key.descending ? " DESC" : "") + (never_null        ? ""
                                                       : key.nulls_first ? " NULLS FIRST"
                                                                         : " NULLS LAST");
}

std::string list_clause(std::string_view keyword, const Names& items) {
  return items.empty() ? "" : " " + std::string(keyword) + " " + join(items, ", ");
}

// Translates one select. It keeps a reference to the select, which must outlive it, and collects
// results as it goes, so translated() is meant to run once for each object.
class SelectTranslator {
 public:
  SelectTranslator(const Select& select, Context& context, Scope* enclosing)
      : select_(select), scope_{context, enclosing} {
    // Tables go in by the order of FROM, which from_and_where() relies on to match them. A query
    // in FROM gets the enclosing scope and not this one, so it can't see its neighbours.
    for (const Source& source : select.from) scope_.tables.push_back(scope_table(source, context, enclosing));
    // An aggregate in the select list groups the query even without GROUP BY.
    grouped_ = !select.group_by.empty() || !select.having.empty() || any_item(has_aggregate);
  }

  TranslatedQuery translated(const std::vector<OrderKey>& order_by) {
    Expressions where;
    for (const Expression& condition : select_.where) {
      if (!take_row_limit(condition)) where.push_back(condition);
    }
    // Has to run before any result is translated, because it marks the optional tables, whose
    // columns can be NULL.
    const std::string rows = from_and_where(select_.from, where, scope_);
    const bool shows_numbers = any_item([](const Expression& item) {
      return item.contains([](const Expression& part) { return part.is == Is::RowNumber; });
    });
    // The alias is set after the inner rows are written and before the select list is translated:
    // what follows stands outside the wrapper and must refer to it.
    if (shows_numbers || !row_limits_.empty()) scope_.numbered_rows = scope_.context.new_alias("numbered");

    for (const SelectItem& item : select_.items)
      item.expression.is == Is::Star ? add_all(item.expression) : add(item);
    // Runs after the select list, as ordering() looks keys up in columns_, and before numbered(),
    // which must list the columns that all outer expressions use.
    const std::string rest = grouping() + ordering(order_by);
    // An aggregate without GROUP BY makes the whole table one group, so it gives no more than one
    // row.
    return {.sql = (select_.distinct ? "SELECT DISTINCT " : "SELECT ") + join(results_, ", ") +
                   (scope_.numbered_rows.empty() ? rows : numbered(rows, shows_numbers)) + rest,
            .columns = columns_,
            .one_row = grouped_ && select_.group_by.empty()};
  }

 private:
  bool any_item(bool (*test)(const Expression&)) const {
    return std::ranges::any_of(select_.items, test, &SelectItem::expression);
  }

  // Takes a condition out of WHERE if it compares RowNum, on the left, with a constant by <, <= or
  // =. Others return false and stay ordinary conditions.
  bool take_row_limit(const Expression& condition) {
    if (condition.is != Is::Comparison || condition.operands[0].is != Is::RowNumber ||
        !is_constant(condition.operands[1])) {
      return false;
    }
    const Term bound = converted(translate(condition.operands[1], scope_), Kind::Number);
    // Turns the bound into a count of rows: RowNum < 10 gives 9 and RowNum < 10.5 gives 10. With
    // <=, 10.5 also gives 10.
    if (condition.name == "<") {
      row_limits_.push_back("palko_ceil(" + bound.sql + ") - 1");
    } else if (condition.name == "<=") {
      row_limits_.push_back("palko_floor(" + bound.sql + ")");
    } else if (condition.name == "=") {
      // No row gets the number 2 unless one has passed with the number 1.
      row_limits_.push_back(bound.operand() + " = 1");
    } else {
      return false;
    }
    return true;
  }

  // Wraps the joined and filtered rows in a subquery. The limit applies in there, so it cuts the
  // rows before any grouping or ordering outside.
  std::string numbered(const std::string& rows, bool shows_numbers) const {
    // The NULL column keeps the list valid when no column is passed on, and lets each further one
    // start with a comma.
    std::string sql = shows_numbers ? " FROM (SELECT row_number() OVER () AS rownum" : " FROM (SELECT NULL";
    for (const std::string& column : scope_.passed_on) sql += ", " + column + " AS " + quoted_name(column);
    sql += rows;
    // The smallest limit wins, and a NULL bound lets no row through. max(0, ...) is needed because
    // SQLite reads a negative LIMIT as none: RowNum < 0 gives -1. The constant ensures a second
    // argument, as min() with one is an aggregate.
    if (!row_limits_.empty())
      sql += " LIMIT max(0, min(" + listed(row_limits_, "ifnull($, 0)") + ", 1 << 62))";
    return sql + ") AS " + scope_.numbered_rows;
  }

  // For what is evaluated after the grouping.
  Term output(const Expression& expression) {
    if (grouped_) require_grouped(expression, select_.group_by, scope_);
    return translate(expression, scope_);
  }

  // Adds to both lists, so that index i means the same result in results_ and columns_.
  void add_result(const Term& term, const std::string& name, const Type& type) {
    results_.push_back(term.sql + " AS " + result_name(results_.size()));
    columns_.push_back({name, type, term.never_null});
  }

  void add(const SelectItem& item) {
    const Expression& expression = item.expression;
    const Term term = output(expression);
    // A plain column found in this scope keeps its declared type; any other result gets a type
    // made from its kind.
    const auto place = expression.is == Is::Column ? scope_.find(expression) : std::nullopt;
    const std::string own_name = expression.is == Is::Column ? expression.name : "";
    add_result(term, item.alias.empty() ? own_name : item.alias,
               place ? scope_.tables[place->table].columns[place->column].type : Type::of(term.kind));
  }

  void add_all(const Expression& star) {
    // Earlier items may already have filled the list, so only growth shows whether the star
    // matched a table.
    const size_t before = results_.size();
    for (size_t t = 0; t < scope_.tables.size(); ++t) {
      const ScopeTable& table = scope_.tables[t];
      if (!star.qualifier.empty() && !same_name(star.qualifier, table.name)) continue;
      for (size_t c = 0; c < table.columns.size(); ++c) {
        const Column& column = table.columns[c];
        // Called for the grouping check alone; the term itself is thrown away.
        if (grouped_) output({.is = Is::Column, .name = column.name, .qualifier = table.name});
        add_result(scope_.term({t, c}), column.name, column.type);
      }
    }
    if (results_.size() == before) throw DatabaseError("no such table in the query: " + star.qualifier);
  }

  std::string grouping() {
    // A constant key becomes NULL instead of being dropped: without any GROUP BY, an aggregate
    // over no rows would still give one row.
    Names keys;
    // SQLite would take a number for a position in the select list.
    for (const Expression& key : select_.group_by)
      keys.push_back(is_constant(key) ? "NULL" : translate(key, scope_).sql);
    Terms having;
    for (const Expression& condition : select_.having) having.push_back(output(condition));
    return list_clause("GROUP BY", keys) + clause("HAVING", having);
  }

  // Inside an ORDER BY expression, a name that is no column may be an alias of the select list.
  Expression without_aliases(Expression expression) const {
    // A real column wins over an alias of the same name. The expression put in is returned as it
    // is, without a search for aliases inside it.
    if (expression.is == Is::Column && expression.qualifier.empty() && !scope_.find(expression)) {
      for (const SelectItem& item : select_.items) {
        if (same_name(item.alias, expression.name)) return item.expression;
      }
    }
    for (Expression& operand : expression.operands) operand = without_aliases(std::move(operand));
    return expression;
  }

  // A key that names a result is written as its position, so ordering by the second item gives 2.
  // Other keys are translated as expressions, with aliases replaced, because SQLite knows the
  // results only as c1, c2. Constants order nothing and are left out.
  std::string ordering(const std::vector<OrderKey>& order_by) {
    Names keys;
    for (const OrderKey& key : order_by) {
      if (const auto column = named_result(key.expression, columns_)) {
        keys.push_back(std::to_string(*column + 1) + direction(key, columns_[*column].not_null));
      } else if (const Expression value = without_aliases(key.expression); !is_constant(value)) {
        const Term term = output(value);
        keys.push_back(term.sql + direction(key, term.never_null));
      }
    }
    return list_clause("ORDER BY", keys);
  }

  const Select& select_;
  Scope scope_;
  bool grouped_ = false;
  // One SQL expression for each RowNum condition taken out of WHERE.
  Names row_limits_;
  Names results_;
  std::vector<Column> columns_;
};

// Joins the next select to the text so far without brackets. SQLite works through set operators
// from left to right, which matches the flat list.
void append(TranslatedQuery& whole, const std::string& set_operator, const TranslatedQuery& next) {
  next.expect_width(whole.columns.size());
  for (size_t i = 0; i < whole.columns.size(); ++i) {
    Column& column = whole.columns[i];
    const Kind first = column.type.kind(), second = next.columns[i].type.kind();
    if (!alike(first, second))
      throw DatabaseError("inconsistent types in column " + std::to_string(i + 1) + " of a " + set_operator);
    // With equal kinds the first select's declared type stays; its column names stay in either
    // case.
    if (first != second) column.type = Type::of(either(first, second));
    column.not_null = column.not_null && next.columns[i].not_null;
  }
  whole.sql += " " + set_operator + " " + next.sql;
  // Two queries of one row each can give two rows together.
  whole.one_row = false;
}

}  // namespace

void TranslatedQuery::expect_width(size_t width) const {
  if (columns.size() != width)
    throw DatabaseError(columns.size() < width ? "not enough values" : "too many values");
}

Term TranslatedQuery::result(size_t column) const {
  return {result_name(column), columns[column].type.kind()};
}

// Where more than one row is possible, the value goes through palko_only_row. A query like Select
// Max(price) needs no such call.
Term TranslatedQuery::only_result(size_t column) const {
  const Term value = result(column);
  return one_row ? value : call("palko_only_row", {value}, value.kind);
}

// Leaves the text as it is when the terms are just c1, c2 and so on in order. Only the given terms
// are compared, so this counts on one term for each column.
std::string TranslatedQuery::selecting(const Terms& terms) const {
  bool as_they_are = true;
  for (size_t i = 0; i < terms.size(); ++i) as_they_are = as_they_are && terms[i].sql == result_name(i);
  return as_they_are ? sql : "SELECT " + comma_list(terms) + " FROM (" + sql + ")";
}

TranslatedQuery translate(const Query& query, Context& context, Scope* enclosing) {
  SelectTranslator first(query.selects[0], context, enclosing);
  // A lone select sorts itself, so its keys may be expressions. Keys of a compound query can only
  // name results, by the first select's names or by position.
  if (query.selects.size() == 1) return first.translated(query.order_by);

  TranslatedQuery whole = first.translated({});
  for (size_t i = 1; i < query.selects.size(); ++i) {
    const Select& select = query.selects[i];
    append(whole, select.set_operator, SelectTranslator(select, context, enclosing).translated({}));
  }
  Names keys;
  for (const OrderKey& key : query.order_by) {
    const auto column = named_result(key.expression, whole.columns);
    if (!column) throw DatabaseError("the ORDER BY of a UNION must name columns of its select list");
    keys.push_back(std::to_string(*column + 1) + direction(key, whole.columns[*column].not_null));
  }
  whole.sql += list_clause("ORDER BY", keys);
  return whole;
}

ScopeTable scope_table(const Source& source, Context& context, Scope* enclosing) {
  ScopeTable table;
  if (source.query) {
    const TranslatedQuery view = translate(*source.query, context, enclosing);
    // The columns keep the names that the statement uses, while column_sql holds c1, c2: for
    // (Select price * 2 As total ...) v, the name v.total reads c1.
    table = {.sql = "(" + view.sql + ")", .columns = view.columns};
    for (size_t i = 0; i < view.columns.size(); ++i) table.column_sql.push_back(result_name(i));
  } else if (auto given = dictionary_table(source.table, context)) {
    table = std::move(*given);
  } else {
    table = ScopeTable::of(context.relation(source.table));
  }
  // Qualifiers are matched against this name, so an alias hides the table's own. The SQL uses the
  // generated alias instead, which keeps two uses of one table apart.
  table.name = source.alias.empty() ? source.table : source.alias;
  table.alias = context.new_alias(source.query ? "view" : source.table);
  return table;
}

}  // namespace palko::dialect

/*
 * Turns parsed expressions into SQLite's text. `translate` does the operands first, then hands the
 * finished terms to the function for that sort of expression. Each term carries its kind, which
 * decides the conversions around it, and its rank, which tells the operator outside how tightly it
 * binds. A query inside an expression goes back to the query translator with this scope as its
 * outer one.
 */
#include "platform/db/dialect/expressions.h"

#include <algorithm>

#include "platform/db/dialect/functions.h"
#include "platform/db/dialect/queries.h"
#include "platform/db/driver.h"

namespace palko::dialect {
namespace {

using Is = Expression::Is;
using Rank = Term::Rank;

Term condition(std::string sql, Rank rank = Rank::Comparison) {
  return {std::move(sql), Kind::Unknown, rank};
}

// The rank serves twice: it picks the word, and it is what each operand is asked to bind by, so
// that an OR inside an AND keeps its parentheses.
Term joined(const Terms& conditions, Rank rank) {
  std::string sql;
  for (const Term& term : conditions)
    sql += (sql.empty() ? "" : rank == Rank::And ? " AND " : " OR ") + term.at(rank);
  return condition(sql, rank);
}

// Fractions are added by a function of ours, so that 2.05 - 2 is 0.05 as the server has it; whole numbers are
// added by SQLite.
Term sum(const Terms& operands, const std::string& signs) {
  // `signs[i - 1]` stands between operands i - 1 and i. The total grows from the left and each
  // step chooses for its own pair: with whole a and b, a + b + 0.5 adds the first two in SQLite
  // and calls `palko_add` only for the last.
  Term total = converted(operands[0], Kind::Number);
  for (size_t i = 1; i < operands.size(); ++i) {
    const Term next = converted(operands[i], Kind::Number);
    const Kind kind = either(total.kind, next.kind);
    total =
        kind == Kind::Number
            ? call(signs[i - 1] == '+' ? "palko_add" : "palko_subtract", {total, next}, Kind::Number)
            : Term{total.at(Rank::Sum) + " " + signs[i - 1] + " " + next.at(Rank::Product), kind, Rank::Sum};
  }
  return total;
}

// SQLite's own division drops the fraction of whole numbers, and gives NULL for a zero divisor.
Term quotient(const Term& dividend, const Term& divisor) {
  // Only a divisor known to be a number other than zero gets the plain operator; a column, an
  // input or a literal 0 goes to `palko_divide`. 7 / 2 is printed as 7 / 2.0 and gives 3.5.
  if (divisor.literal.number_or(0) == 0) return call("palko_divide", {dividend, divisor}, Kind::Number);
  const std::string fraction = divisor.sql.find('.') == std::string::npos ? ".0" : "";
  return {dividend.at(Rank::Product) + " / " + divisor.sql + fraction, Kind::Number, Rank::Product};
}

Term product(const Terms& operands, const std::string& signs) {
  Term total = converted(operands[0], Kind::Number);
  // One division of whole numbers is as exact as a double can be.
  if (signs == "/" && total.kind == Kind::Whole && operands[1].kind == Kind::Whole)
    return quotient(total, operands[1]);
  for (size_t i = 1; i < operands.size(); ++i) {
    const Term next = converted(operands[i], Kind::Number);
    // The right operand is asked for at the tightest rank, so that a * (b / c) isn't regrouped
    // from the left.
    total = signs[i - 1] == '/' ? quotient(total, next)
                                : Term{total.at(Rank::Product) + " * " + next.at(Rank::Atom),
                                       either(total.kind, next.kind), Rank::Product};
  }
  return as_decimal(total);
}

Term concatenation(const Terms& operands) {
  std::string sql;
  // In SQLite one NULL operand would make the whole text NULL, so each that may be NULL counts as
  // empty. If that goes for all of them the result may be empty too, and is then made NULL; a
  // single operand that is never NULL rules this out.
  for (const Term& operand : operands) {
    const Term text = converted(operand, Kind::Text);
    sql += (sql.empty() ? "" : " || ") + (text.never_null ? text.sql : "ifnull(" + text.sql + ", '')");
  }
  if (std::ranges::none_of(operands, &Term::never_null)) return null_if_empty({sql});
  return {.sql = "(" + sql + ")", .kind = Kind::Text, .never_null = true};
}

// The operands are condition, result, condition, result and so on, and must end with the value for
// ELSE. Five operands give the results 1, 3 and 4, which are brought to one kind before any is
// printed.
Term choice(const Terms& operands) {
  Terms results;
  for (size_t i = 1; i < operands.size(); i += 2) results.push_back(operands[i]);
  results.push_back(operands.back());
  const Kind kind = make_alike(results);
  std::string sql = "CASE";
  for (size_t i = 0; i + 1 < results.size(); ++i)
    sql += " WHEN " + operands[2 * i].sql + " THEN " + results[i].sql;
  return {sql + " ELSE " + results.back().sql + " END", kind};
}

Term like(const Expression& expression, const Terms& operands) {
  const Term text = converted(operands[0], Kind::Text);
  const Term pattern = converted(operands[1], Kind::Text);
  // Every text matches "%", the pattern of an argument left out ("Nvl( :TCat, '%' )"): only a NULL doesn't,
  // and that stays unknown, so that Not Like keeps its meaning.
  if (pattern.literal == Value("%"))
    return {"(" + operands[0].operand() + " IS NOT NULL OR NULL)", Kind::Unknown};
  // A whole number matches a pattern without wildcards only where the pattern is that number as the server
  // writes it, and then an index can find the number.
  if (operands[0].kind == Kind::Whole && pattern.literal.is_text()) {
    // The pattern '12' comes back as 12 and becomes a plain comparison; '1%' doesn't come back the
    // same and stays a LIKE.
    const Term number = converted(pattern, Kind::Number);
    if (number.kind == Kind::Whole && number.sql == pattern.literal.text())
      return condition(operands[0].operand() + " = " + number.sql);
  }
  const Term matches = condition(text.sql + " LIKE " + pattern.sql);
  // A range helps only where a text column is tested as it stands, against a pattern that is the
  // same for every row but not written out, such as an input. The range merely narrows the search:
  // the LIKE stays beside it to decide about each row.
  const bool indexable = operands[0].kind == Kind::Text && expression.operands[0].is == Is::Column;
  if (!indexable || pattern.literal.is_text() || !is_constant(expression.operands[1])) return matches;
  // SQLite finds the range that a pattern's fixed start allows only in a literal.
  return joined({condition(text.sql + " >= palko_like_start(" + pattern.sql + ")"),
                 condition(text.sql + " < palko_like_end(" + pattern.sql + ")"), matches},
                Rank::And);
}

Term in_list(Terms operands) {
  make_comparable(operands);
  return condition(operands[0].operand() + " IN (" + comma_list({operands.begin() + 1, operands.end()}) +
                   ")");
}

// The query's column and the tested value are made comparable as a pair, so a conversion of the
// column has to be printed inside the query. That is why its SQL is built by `selecting` and not
// taken as it stands.
Term in_query(const Term& tested, const Query& query, Scope& scope) {
  const TranslatedQuery rows = translate(query, scope.context, &scope);
  rows.expect_width(1);
  Terms pair = {tested, rows.result(0)};
  make_comparable(pair);
  return condition(pair[0].operand() + " IN (" + rows.selecting({pair[1]}) + ")");
}

Term subquery(const Query& query, Scope& scope) {
  const TranslatedQuery rows = translate(query, scope.context, &scope);
  rows.expect_width(1);
  const Term value = rows.only_result(0);
  return {"(" + rows.selecting({value}) + ")", value.kind};
}

}  // namespace

Term translate(const Expression& expression, Scope& scope) {
  // This comes before the choice below, so a * among the operands is refused at once. Counting
  // rows therefore relies on a Count that has no operands at all.
  Terms operands = translate(expression.operands, scope);
  switch (expression.is) {
    case Is::Literal:
      return literal(expression.value);
    // Positions count from 0 and SQLite's parameters from 1, so position 0 is ?1. With a number,
    // the same input can be printed more than once in a statement.
    case Is::Placeholder:
      // An input without a kind is bound to NULL, which `Nvl` can then drop.
      return {.sql = "?" + std::to_string(expression.position + 1),
              .kind = scope.context.inputs.at(expression.position),
              .always_null = scope.context.inputs.at(expression.position) == Kind::Unknown};
    case Is::Column:
      // `from_and_where` takes the marks off the conditions that it turns into joins; one that is
      // still here stands where it can't make a join.
      if (expression.outer) throw DatabaseError("(+) is not allowed on " + expression.name + " here");
      return scope.resolve(expression);
    case Is::RowNumber:
      if (scope.numbered_rows.empty()) throw DatabaseError("ROWNUM is not supported in this place");
      return {scope.numbered_rows + ".rownum", Kind::Whole};
    case Is::Call:
      if (is_aggregate(expression.name))
        return aggregate_call(expression.name, operands, expression.distinct);
      if (expression.distinct) throw DatabaseError(expression.name + " does not take DISTINCT");
      return function_call(expression.name, std::move(operands));
    case Is::Negation: {
      // The blank after the sign matters: before a negative number, two signs in a row would start
      // a comment in SQL.
      const Term number = converted(operands[0], Kind::Number);
      return {"- " + number.at(Rank::Atom), number.kind, Rank::Product};
    }
    case Is::Sum:
      return sum(operands, expression.operators);
    case Is::Product:
      return product(operands, expression.operators);
    case Is::Concatenation:
      return concatenation(operands);
    case Is::Case:
      return choice(operands);
    case Is::Subquery:
      return subquery(*expression.query, scope);
    case Is::Comparison:
      make_comparable(operands);
      return condition(operands[0].operand() + " " + expression.name + " " + operands[1].operand());
    case Is::Like:
      return like(expression, operands);
    case Is::IsNull:
      return condition(operands[0].operand() + " IS NULL");
    case Is::In:
      return expression.query ? in_query(operands[0], *expression.query, scope)
                              : in_list(std::move(operands));
    // Only whether there is a row counts, so the query may have any number of columns.
    case Is::Exists:
      return condition("EXISTS (" + translate(*expression.query, scope.context, &scope).sql + ")");
    case Is::Not:
      // NOT binds less tightly than a comparison, which needs no parentheses here, but more
      // tightly than AND and OR.
      return condition("NOT " + operands[0].at(Rank::Not), Rank::Not);
    case Is::And:
      return joined(operands, Rank::And);
    case Is::Or:
      return joined(operands, Rank::Or);
    case Is::Star:
      break;
  }
  throw DatabaseError("* is not allowed here");
}

// Keeps the order, on which `choice`, `sum` and `product` rely to pair operands with each other or
// with their signs.
Terms translate(const Expressions& expressions, Scope& scope) {
  Terms terms;
  for (const Expression& expression : expressions) terms.push_back(translate(expression, scope));
  return terms;
}

// The leading blank lets callers append the result directly.
std::string clause(std::string_view keyword, const Terms& conditions) {
  return conditions.empty() ? "" : " " + std::string(keyword) + " " + joined(conditions, Rank::And).sql;
}

// An input counts as constant. A query never does, even one that reads nothing from the rows
// outside it.
bool is_constant(const Expression& expression) {
  return !expression.contains([](const Expression& part) {
    return part.is == Is::Column || part.is == Is::RowNumber || part.query || is_aggregate(part.name);
  });
}

}  // namespace palko::dialect

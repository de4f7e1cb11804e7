/*
 * Reads a statement by recursive descent: body() picks the kind of statement by its first words,
 * and the methods for queries, conditions and values call one another down to single tokens, each
 * building its part of the tree from what the lower ones return. They share the token position,
 * which only moves forward, the count of placeholders and the nesting depth. Alternatives are told
 * apart by looking ahead, and the first mismatch throws and ends the parse. Some forms are reduced
 * on the way, such as Between to two comparisons, so the tree needs fewer kinds of node.
 */
#include "platform/db/dialect/parser.h"

#include <algorithm>
#include <utility>

#include "platform/db/dialect/lexer.h"
#include "platform/db/driver.h"
#include "platform/runtime/text.h"

namespace palko::dialect {
namespace {

using Is = Expression::Is;

// Depth 100 still passes and 101 throws. This bounds the call stack here and also the height of
// the tree, which other code walks recursively.
constexpr int kDeepestNesting = 100;

// Words that can be neither a name nor an alias.
constexpr std::string_view kReserved[] = {
    "All",     "And",      "As",     "Asc",       "Between", "By",    "Case",  "Connect", "Cross",
    "Desc",    "Distinct", "Else",   "End",       "Exists",  "For",   "From",  "Full",    "Group",
    "Having",  "In",       "Inner",  "Intersect", "Is",      "Join",  "Left",  "Like",    "Minus",
    "Natural", "Not",      "Null",   "On",        "Or",      "Order", "Right", "Select",  "Set",
    "Then",    "Union",    "Values", "When",      "Where",
};

// Pushes the operands in the order given. Moving them one by one avoids the copies of whole
// subtrees that an initializer list would make.
template <class... Operands>
Expression node(Is is, Operands... operands) {
  Expression made{is};
  (made.operands.push_back(std::move(operands)), ...);
  return made;
}

Expression comparison(Expression left, std::string_view sign, Expression right) {
  Expression made = node(Is::Comparison, std::move(left), std::move(right));
  made.name = sign;
  return made;
}

Expression negated_if(bool negated, Expression condition) {
  return negated ? node(Is::Not, std::move(condition)) : std::move(condition);
}

// Flattens nested Ands, so a And (b And c) yields three conditions in written order, while an Or
// or a Not stays whole. Later code can then deal with each condition alone, as it does with limits
// on RowNum.
void add_conjuncts(Expression condition, Expressions& conjuncts) {
  if (condition.is != Is::And) return conjuncts.push_back(std::move(condition));
  for (Expression& operand : condition.operands) add_conjuncts(std::move(operand), conjuncts);
}

// One object reads one statement, since the position and the counters are never reset.
class Parser {
 public:
  // The whole text is cut up first, so an unclosed quotation at its end is reported before a
  // grammar error at its start.
  explicit Parser(std::string_view text) : tokens_(tokenize(text)) {}

  Statement statement() {
    Statement parsed{body()};
    accept(";");
    // Without this check, words after a complete statement would be dropped silently.
    if (peek().is != Token::Is::End) fail("the end of the statement");
    parsed.placeholders = placeholders_;
    return parsed;
  }

 private:
  // Tokens.

  const Token& peek(size_t ahead = 0) const { return tokens_[std::min(place_ + ahead, tokens_.size() - 1)]; }
  // Has no bounds check, unlike peek(), so the caller must know that the current token isn't the
  // End.
  const std::string& take() { return tokens_[place_++].text; }

  [[noreturn]] void fail(std::string_view expected) const {
    throw DatabaseError(
        "syntax error: expected " + std::string(expected) + " but found " +
        (peek().is == Token::Is::End ? "the end of the statement" : "\"" + peek().text + "\""));
  }

  // Quoted names and texts never match, so a keyword in double quotes can still serve as a name.
  bool sees(std::string_view word, size_t ahead = 0) const {
    const Token& token = peek(ahead);
    return (token.is == Token::Is::Word || token.is == Token::Is::Symbol) && same_name(token.text, word);
  }

  // Takes all of the words, or none.
  template <class... Words>
  bool accept(Words... words) {
    // The fold stops at the first word that differs, and place_ moves only after a full match, so
    // a failed accept() leaves the tokens for the next alternative.
    size_t ahead = 0;
    if (!(sees(words, ahead++) && ...)) return false;
    place_ += ahead;
    return true;
  }

  void expect(std::string_view word) {
    if (!accept(word)) fail("\"" + std::string(word) + "\"");
  }

  bool sees_name() const {
    return peek().is == Token::Is::QuotedName ||
           (peek().is == Token::Is::Word &&
            std::ranges::none_of(kReserved, [&](auto word) { return sees(word); }));
  }

  std::string name() {
    if (!sees_name()) fail("a name");
    return take();
  }

  // Reads at least one item, so empty brackets fail in the method that reads the item.
  template <class Item>
  std::vector<Item> list(Item (Parser::*item)()) {
    std::vector<Item> items;
    do {
      items.push_back((this->*item)());
    } while (accept(","));
    return items;
  }

  template <class Item>
  std::vector<Item> bracketed_list(Item (Parser::*item)()) {
    expect("(");
    auto items = list(item);
    expect(")");
    return items;
  }

  // Every recursion passes through here.
  template <class Item>
  Item nested(Item (Parser::*item)()) {
    // The depth isn't restored when something throws, because the parse ends there.
    if (++depth_ > kDeepestNesting) throw DatabaseError("the statement is nested too deeply");
    Item parsed = (this->*item)();
    --depth_;
    return parsed;
  }

  // Statements.

  decltype(Statement::body) body() {
    if (sees("Select") || sees("(")) return query();
    if (accept("Insert", "Into")) return insert();
    if (accept("Update")) return update();
    // Braces guarantee evaluation from left to right, so the table is read before its conditions.
    if (accept("Delete", "From") || accept("Delete")) return Delete{table(), conditions_after("Where")};
    if (accept("Create", "Table")) return create_table();
    if (accept("Create", "Index")) return create_index({});
    if (accept("Create", "Unique", "Index")) return create_index({.unique = true});
    if (accept("Create", "View")) return create_view();
    if (accept("Drop", "Table")) return Drop{name()};
    if (accept("Drop", "View")) return Drop{.name = name(), .is_view = true};
    if (accept("Analyze")) return Analyze{};
    if (!accept("Set", "Transaction", "Use", "Rollback", "Segment")) fail("a statement");
    name();
    return UseRollbackSegment{};
  }

  Insert insert() {
    Insert parsed{name()};
    // The bracket may open a column list or a query, and only a Select right behind it tells them
    // apart.
    if (sees("(") && !sees("Select", 1)) parsed.columns = bracketed_list(&Parser::column_name);
    if (accept("Values")) {
      parsed.rows = bracketed_list(&Parser::value);
    } else {
      parsed.rows = query();
    }
    return parsed;
  }

  Update update() {
    // Set is a reserved word, so alias() can't swallow it when the table has no alias.
    Source target = table();
    expect("Set");
    return {std::move(target), list(&Parser::assignment), conditions_after("Where")};
  }

  Assignment assignment() {
    Names columns = sees("(") ? bracketed_list(&Parser::column_name) : Names{column_name()};
    expect("=");
    // Several columns take their values from one bracketed query, as in (a, b) = (Select ...). A
    // single column, even in brackets, takes any value.
    if (columns.size() > 1) return {std::move(columns), with_subquery(node(Is::Subquery))};
    return {std::move(columns), value()};
  }

  // A written column can only be the written table's, so its qualifier says nothing.
  std::string column_name() {
    const std::string first = name();
    return accept(".") ? name() : first;
  }

  CreateTable create_table() {
    CreateTable parsed{name()};
    expect("(");
    do {
      if (accept("Primary", "Key")) {
        parsed.primary_key = bracketed_list(&Parser::name);
      } else {
        parsed.members.push_back(member());
        if (accept("Primary", "Key")) parsed.primary_key = {parsed.members.back().column.name};
      }
    } while (accept(","));
    expect(")");
    return parsed;
  }

  CreateTable::Member member() {
    CreateTable::Member parsed{{name(), type()}};
    parsed.column.not_null = accept("Not", "Null");
    // factor() reads a signed constant such as -1; a sum would need brackets.
    if (accept("Default")) parsed.default_value = factor();
    // Not Null may stand on either side of the default, so this second look may only set the flag
    // and must not clear it.
    if (accept("Not", "Null")) parsed.column.not_null = true;
    return parsed;
  }

  Type type() {
    // The bare word is checked first. The type is then read again with its sizes attached, so a
    // word followed by (10, 2) gets "(10,2)" behind it.
    if (Type::from_text(peek().text).kind() == Kind::Unknown) fail("a type");
    std::string declared = take();
    if (sees("(")) declared += "(" + join(bracketed_list(&Parser::digits), ",") + ")";
    return Type::from_text(declared);
  }

  std::string digits() {
    if (peek().is != Token::Is::Number) fail("a number");
    return take();
  }

  CreateIndex create_index(CreateIndex parsed) {
    parsed.name = name();
    expect("On");
    parsed.table = name();
    parsed.keys = bracketed_list(&Parser::value);
    return parsed;
  }

  CreateView create_view() {
    CreateView parsed{name()};
    if (sees("(")) parsed.columns = bracketed_list(&Parser::name);
    expect("As");
    parsed.query = query();
    return parsed;
  }

  // Queries.

  Query query() {
    // Set operators all have one rank and form a flat list in written order, each stored with the
    // select on its right. An Order By after the last select belongs to the whole query.
    Query parsed = query_term();
    for (std::string joint; !(joint = set_operator()).empty();) {
      parsed.selects.push_back(as_one_select(query_term()));
      parsed.selects.back().set_operator = joint;
    }
    if (accept("Order", "By")) parsed.order_by = list(&Parser::order_key);
    return parsed;
  }

  Query query_term() {
    Query term;
    term.selects.push_back(sees("(") ? as_one_select(bracketed_query()) : select());
    return term;
  }

  // A bracketed query can enter the flat list directly only if it is one select without an order
  // of its own. Otherwise it becomes Select * From (...), which keeps the first two together in (a
  // Union b) Minus c.
  static Select as_one_select(Query query) {
    if (query.selects.size() == 1 && query.order_by.empty()) return std::move(query.selects[0]);
    return {.items = {{node(Is::Star)}}, .from = {{.query = std::make_shared<Query>(std::move(query))}}};
  }

  Query bracketed_query() {
    expect("(");
    Query parsed = nested(&Parser::query);
    expect(")");
    return parsed;
  }

  std::string set_operator() {
    // Union All must be tried before Union, or All would be left where a select has to begin.
    if (accept("Union", "All")) return "UNION ALL";
    if (accept("Union")) return "UNION";
    if (accept("Intersect")) return "INTERSECT";
    return accept("Minus") ? "EXCEPT" : "";
  }

  Select select() {
    expect("Select");
    Select parsed{.distinct = !accept("All") && accept("Distinct")};
    parsed.items = list(&Parser::select_item);
    expect("From");
    do {
      parsed.from.push_back(source());
      joins(parsed);
    } while (accept(","));
    // Adds to a list that may already hold the On conditions of inner joins.
    if (accept("Where")) add_conjuncts(condition(), parsed.where);
    if (accept("Group", "By")) parsed.group_by = list(&Parser::value);
    parsed.having = conditions_after("Having");
    return parsed;
  }

  void joins(Select& select) {
    while (true) {
      const bool left = accept("Left", "Outer", "Join") || accept("Left", "Join");
      if (!left && !accept("Inner", "Join") && !accept("Join")) return;
      select.from.push_back(source());
      expect("On");
      // The condition of an inner join works like any filter, so it goes to where. That of a left
      // join must stay with the joined table: as a filter it would drop the rows that found no
      // match.
      add_conjuncts(condition(), left ? select.from.back().left_join_on : select.where);
    }
  }

  SelectItem select_item() {
    if (accept("*")) return {node(Is::Star)};
    // Looks past the name before taking it, so t.price is left whole for value().
    if (sees(".", 1) && sees("*", 2)) {
      Expression star{.is = Is::Star, .qualifier = name()};
      accept(".", "*");
      return {std::move(star)};
    }
    return {value(), accept("As") ? name() : alias()};
  }

  std::string alias() { return sees_name() ? take() : ""; }
  Source table() { return {.table = name(), .alias = alias()}; }

  Source source() {
    if (!sees("(")) return table();
    return {.query = std::make_shared<Query>(bracketed_query()), .alias = alias()};
  }

  OrderKey order_key() {
    OrderKey key{value(), !accept("Asc") && accept("Desc")};
    // If nothing is said, NULL counts as the greatest value: first with Desc, last without. An
    // explicit Nulls Last gives false even with Desc.
    key.nulls_first = accept("Nulls", "First") || (!accept("Nulls", "Last") && key.descending);
    return key;
  }

  Expressions conditions_after(std::string_view word) {
    Expressions conjuncts;
    if (accept(word)) add_conjuncts(condition(), conjuncts);
    return conjuncts;
  }

  // Expressions. Only what stands inside a bracket tells whether it holds a value or a condition, so one
  // grammar reads both, and each operator checks what it was given.

  Expression as_value(Expression parsed) const {
    if (parsed.is_condition())
      throw DatabaseError("syntax error: a condition stands where a value is needed");
    return parsed;
  }

  Expression as_condition(Expression parsed) const {
    if (!parsed.is_condition()) fail("a comparison");
    return parsed;
  }

  Expression value() { return as_value(nested(&Parser::sum)); }
  Expression condition() { return as_condition(nested(&Parser::disjunction)); }
  Expression disjunction() { return logical(Is::Or, "Or", &Parser::conjunction); }
  Expression conjunction() { return logical(Is::And, "And", &Parser::negation); }

  Expression logical(Is is, std::string_view word, Expression (Parser::*operand)()) {
    Expression first = (this->*operand)();
    // Without the word, the operand passes through unchecked, even if it is a plain value. That is
    // how (a + b) gets through the grammar of conditions.
    if (!sees(word)) return first;
    Expression chain = node(is, as_condition(std::move(first)));
    while (accept(word)) chain.operands.push_back(as_condition((this->*operand)()));
    return chain;
  }

  Expression negation() {
    // Not binds tighter than And: Not a And b means (Not a) And b.
    if (accept("Not")) return node(Is::Not, as_condition(nested(&Parser::negation)));
    return accept("Exists") ? with_subquery(node(Is::Exists)) : predicate();
  }

  Expression predicate() {
    Expression left = sum();
    // A condition at this point was read inside brackets and is already complete.
    if (left.is_condition()) return left;
    for (std::string_view sign : {"=", "<>", "!=", "<", "<=", ">", ">="}) {
      if (accept(sign)) return comparison(std::move(left), sign, value());
    }
    if (accept("Is", "Null")) return node(Is::IsNull, std::move(left));
    if (accept("Is", "Not", "Null")) return node(Is::Not, node(Is::IsNull, std::move(left)));
    const bool negated = accept("Not");
    if (accept("Like")) return negated_if(negated, node(Is::Like, std::move(left), value()));
    if (accept("In")) return negated_if(negated, membership(std::move(left)));
    if (accept("Between")) return negated_if(negated, range(left));
    if (negated) fail("Like, In or Between");
    return left;
  }

  Expression membership(Expression left) {
    // The tested value is operand 0 and the listed members follow it. With a subquery it stays the
    // only operand.
    Expression in = node(Is::In, std::move(left));
    if (sees("Select", 1)) return with_subquery(std::move(in));
    for (Expression& member : bracketed_list(&Parser::value)) in.operands.push_back(std::move(member));
    return in;
  }

  Expression range(const Expression& tested) {
    // x Between 1 And 5 becomes x >= 1 And x <= 5, with the tested value copied. value() stops
    // before the And, so expect() finds it here and logical() never takes it for its own.
    Expression least = comparison(tested, ">=", value());
    expect("And");
    return node(Is::And, std::move(least), comparison(tested, "<=", value()));
  }

  Expression with_subquery(Expression holder) {
    holder.query = std::make_shared<Query>(bracketed_query());
    return holder;
  }

  // A run of operators of one rank is one node, so a sum of many columns makes no deep tree.
  Expression chain(Is is, Expression first, std::initializer_list<std::string_view> signs,
                   Expression (Parser::*operand)()) {
    const auto sees_sign = [&] { return std::ranges::any_of(signs, [&](auto sign) { return sees(sign); }); };
    if (!sees_sign()) return first;
    Expression made = node(is, as_value(std::move(first)));
    while (sees_sign()) {
      // For sums and products each sign is one character, so operators[i] stands between operands
      // i and i + 1: a - b + c gives "-+" and three operands.
      made.operators += take();
      made.operands.push_back(as_value((this->*operand)()));
    }
    return made;
  }

  // || has the rank of + and -.
  Expression sum() {
    Expression left = product();
    // Each switch between || and the other two signs makes the run so far the first operand of the
    // next: a || b + c becomes (a || b) + c. These levels don't pass through nested(), so they are
    // counted here.
    for (int changes = 0; sees("+") || sees("-") || sees("||"); ++changes) {
      if (changes > kDeepestNesting) throw DatabaseError("the statement is nested too deeply");
      left = sees("||") ? chain(Is::Concatenation, std::move(left), {"||"}, &Parser::product)
                        : chain(Is::Sum, std::move(left), {"+", "-"}, &Parser::product);
    }
    return left;
  }

  Expression product() { return chain(Is::Product, factor(), {"*", "/"}, &Parser::factor); }

  Expression factor() {
    if (accept("+")) return as_value(nested(&Parser::factor));
    if (!accept("-")) return primary();
    Expression operand = as_value(nested(&Parser::factor));
    // Folds the sign into the constant, so -5 is a plain number and not a Negation of 5.
    if (operand.value.is_number()) return {.value = -operand.value.number()};
    return node(Is::Negation, std::move(operand));
  }

  Expression primary() {
    if (peek().is == Token::Is::Number) {
      // Tested before take(), so that the message can still quote the number.
      if (!parse_number(peek().text)) fail("a smaller number");
      return {.value = parse_number(take())};
    }
    if (peek().is == Token::Is::Text) {
      const std::string& text = take();
      // An empty text becomes NULL, so a comparison with it acts like one with Null.
      return {.value = text.empty() ? kNull : Value(text)};
    }
    if (peek().is == Token::Is::Placeholder)
      return {.is = Is::Placeholder, .name = take(), .position = placeholders_++};
    if (accept("Null")) return {};
    if (accept("RowNum")) return node(Is::RowNumber);
    if (accept("Case")) return choice();
    if (sees("(") && sees("Select", 1)) return with_subquery(node(Is::Subquery));
    if (accept("(")) {
      Expression inner = nested(&Parser::disjunction);
      expect(")");
      return inner;
    }
    if (!sees_name()) fail("an expression");
    // A (+) behind a name marks an outer join and is no call. The closing bracket is tested too,
    // because f(+1) is a call.
    return sees("(", 1) && !(sees("+", 2) && sees(")", 3)) ? call() : column();
  }

  Expression column() {
    Expression parsed{.is = Is::Column, .name = name()};
    // The first name moves to the qualifier and the second takes its place: t.price gives
    // qualifier t and name price.
    if (accept(".")) parsed.qualifier = std::exchange(parsed.name, name());
    parsed.outer = accept("(", "+", ")");
    return parsed;
  }

  Expression call() {
    Expression parsed{.is = Is::Call, .name = to_upper(name())};
    expect("(");
    parsed.distinct = accept("Distinct");
    // Count(*) is left without operands. Count(Distinct *) and empty brackets fail, since list()
    // needs a value.
    if (parsed.name != "COUNT" || parsed.distinct || !accept("*")) parsed.operands = list(&Parser::value);
    expect(")");
    return parsed;
  }

  Expression choice() {
    const std::optional<Expression> subject = sees("When") ? std::nullopt : std::optional(value());
    Expression parsed = node(Is::Case);
    do {
      expect("When");
      // With a subject, each When is turned into an equality with a copy of it. A placeholder in
      // the subject keeps its one position in all the copies.
      parsed.operands.push_back(subject ? comparison(*subject, "=", value()) : condition());
      expect("Then");
      parsed.operands.push_back(value());
    } while (sees("When"));
    // Conditions and results alternate and the fallback comes last, so the number of operands is
    // odd: Case x When 1 Then 'a' End gives x = 1, 'a' and NULL.
    parsed.operands.push_back(accept("Else") ? value() : Expression{});
    expect("End");
    return parsed;
  }

  std::vector<Token> tokens_;
  size_t place_ = 0;
  // Positions run from 0 in reading order, so a name written twice counts twice: :id and a later
  // :id get 0 and 1.
  size_t placeholders_ = 0;
  int depth_ = 0;
};

}  // namespace

Statement parse(std::string_view statement) { return Parser(statement).statement(); }

}  // namespace palko::dialect

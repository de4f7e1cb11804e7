/*
 * Turns the text of an expression into a tree of nodes in one pass. The parser holds one token
 * ahead: advance cuts it from the rest, accept and expect consume it, and the grammar methods
 * decide by it alone. Binary operators are taken by climbing precedence, while brackets, signs and
 * argument lists recurse. Only the form is checked; names stay unresolved, and a failure throws
 * with the whole source in its message.
 */
#include "platform/report/expr/syntax.h"

#include <algorithm>
#include <cctype>

#include "platform/report/model.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using enum Operation;

// The argument counts are inclusive bounds. Names must be in lower case, because tokens are.
struct Function {
  std::string_view name;
  Operation operation;
  size_t least, most;
};

constexpr Function kFunctions[] = {
    {"if", If, 3, 3},         {"isnull", IsNull, 1, 1},
    {"sum", Sum, 1, 1},       {"count", Count, 1, 1},
    {"avg", Avg, 1, 1},       {"getrow", GetRow, 0, 0},
    {"page", Page, 0, 0},     {"pagecount", PageCount, 0, 0},
    {"today", Today, 0, 0},   {"string", String, 1, 2},
    {"number", Number, 1, 1}, {"mid", Mid, 3, 3},
    {"left", Left, 2, 2},     {"right", Right, 2, 2},
    {"round", Round, 2, 2},   {"ceiling", Ceiling, 1, 1},
};

struct Operator {
  std::string_view token;
  Operation operation;
  int precedence;
};

constexpr Operator kOperators[] = {
    {"or", Or, 1},          {"and", And, 2},    {"in", In, 3},
    {"=", Equal, 3},        {"<>", Unequal, 3}, {"<", Less, 3},
    {"<=", LessOrEqual, 3}, {">", Greater, 3},  {">=", GreaterOrEqual, 3},
    {"+", Add, 4},          {"-", Subtract, 4}, {"*", Multiply, 5},
    {"/", Divide, 5},
};
// Above every binary operator, so a sign takes just the operand after it: -2 * 3 is (0 - 2) * 3.
constexpr int kSignPrecedence = 6;

// Bounds on the tree, which everything that walks it by recursion relies on.
constexpr int kMostNesting = 100;
// Counted apart from nesting, because a chain such as 1 + 1 + 1 deepens the tree on its left with
// each operator while the nesting stays low.
constexpr int kMostOperators = 1000;

bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Keeps views of the source, which must outlive it, and counts that are never reset, so a parser
// serves one text.
class Parser {
 public:
  explicit Parser(std::string_view source) : source_(source), rest_(source) { advance(); }

  Node whole() {
    Node node = expression();
    if (!token_.empty()) fail("unexpected " + token_);
    return node;
  }

 private:
  // Takes operators that bind at least as tightly as the given precedence and leaves looser ones
  // to the caller. In 1 + 2 * 3 the right side of + is read at 5 and so takes 2 * 3 whole.
  Node expression(int precedence = 1) {
    if (++nesting_ > kMostNesting) fail("too deeply nested");
    Node left = operand();
    for (;;) {
      const auto* found = std::ranges::find(kOperators, token_, &Operator::token);
      if (found == std::end(kOperators) || found->precedence < precedence) break;
      if (++operators_ > kMostOperators) fail("too long");
      advance();
      Node node{found->operation};
      node.operands.push_back(std::move(left));
      // The value looked for is operand 0, and the list follows it.
      if (node.operation == In) {
        expect("(");
        list(node);
        expect(")");
      } else {
        // One higher makes equal operators group from the left: 9 - 4 - 3 is (9 - 4) - 3.
        node.operands.push_back(expression(found->precedence + 1));
      }
      left = std::move(node);
    }
    --nesting_;
    return left;
  }

  Node operand() {
    if (accept("-")) return {Subtract, {}, {Node{Literal, 0}, expression(kSignPrecedence)}};
    if (accept("(")) {
      Node inner = expression();
      expect(")");
      return inner;
    }
    if (token_.empty()) fail("an operand is missing");
    // Copied, because advance overwrites token_.
    const std::string token = token_;
    advance();
    if (token.front() == '\'') return {Literal, replace_all(token.substr(1, token.size() - 2), "~r", "\n")};
    // Tried before names, since digits are word characters too.
    if (const auto number = parse_number(token)) return {Literal, *number};
    if (!is_word_character(token.front())) fail("unexpected " + token);
    return accept("(") ? call(token) : Node{Name, token};
  }

  Node call(const std::string& name) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) fail("there is no function " + name);
    Node node{function->operation};
    if (token_ != ")") list(node);
    // sum(x for group 2) gets level 2, while sum(x) and sum(x for all) keep 0.
    if (node.is_aggregate() && accept("for") && !accept("all")) node.level = group_level();
    expect(")");
    if (node.operands.size() < function->least || node.operands.size() > function->most) {
      fail("wrong number of arguments to " + name);
    }
    return node;
  }

  size_t group_level() {
    expect("group");
    // 0 is refused, because level 0 means all rows.
    if (token_.size() != 1 || token_[0] < '1' || token_[0] > '9') fail("a group level is missing");
    const size_t level = token_[0] - '0';
    advance();
    return level;
  }

  void list(Node& node) {
    do node.operands.push_back(expression());
    while (accept(","));
  }

  // A text literal keeps its quotes and its case. The token is empty at the end.
  void advance() {
    rest_ = trimmed(rest_);
    size_t length = std::ranges::find_if_not(rest_, is_word_character) - rest_.begin();
    const bool quoted = rest_.starts_with('\'');
    if (quoted) {
      // Without a closing quote find gives npos, and npos + 1 wraps to 0.
      length = rest_.find('\'', 1) + 1;
      if (length == 0) fail("a text is not closed");
    } else if (length == 0 && !rest_.empty()) {
      length = rest_.starts_with("<=") || rest_.starts_with(">=") || rest_.starts_with("<>") ? 2 : 1;
    }
    token_ = quoted ? std::string(rest_.substr(0, length)) : to_lower(rest_.substr(0, length));
    rest_.remove_prefix(length);
  }

  bool accept(std::string_view token) {
    if (token_ != token) return false;
    advance();
    return true;
  }

  void expect(const std::string& token) {
    if (!accept(token)) fail(token + " is missing");
  }

  [[noreturn]] void fail(const std::string& cause) const {
    throw Error("in the expression \"" + std::string(source_) + "\": " + cause);
  }

  std::string_view source_, rest_;
  std::string token_;
  int nesting_ = 0, operators_ = 0;
};

}  // namespace

bool Node::is_aggregate() const { return operation == Sum || operation == Count || operation == Avg; }

bool Node::contains_aggregate() const {
  return is_aggregate() || std::ranges::any_of(operands, &Node::contains_aggregate);
}

bool is_commented_out(std::string_view expression) {
  expression = trimmed(expression);
  // The search starts after the opening mark, so that its star can't serve the closing mark too.
  // The first closing mark must end the text, so two comments with a sum between them don't count.
  return expression.starts_with("/*") && expression.find("*/", 2) == expression.size() - 2;
}

Node parse_expression(std::string_view expression) {
  return is_commented_out(expression) ? Node{} : Parser(expression).whole();
}

}  // namespace palko::report

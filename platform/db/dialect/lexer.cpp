/*
 * Turns statement text into a flat list of tokens by cutting one after another off the front of a
 * shrinking view. Blanks and comments go first; then the next one or two characters choose the
 * kind of token. What can't be read throws, and otherwise the list closes with an End, so it is
 * never empty.
 */
#include "platform/db/dialect/lexer.h"

#include <algorithm>

#include "platform/db/driver.h"

namespace palko::dialect {
namespace {

// Two-character symbols stand before their first characters, since next() takes the first match:
// otherwise <= would come out as < and =.
constexpr std::string_view kSymbols[] = {"<=", ">=", "<>", "!=", "||", "<", ">", "=", "+",
                                         "-",  "*",  "/",  "(",  ")",  ",", ".", ";"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_name_character(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '$' || c == '#'; }

class Lexer {
 public:
  explicit Lexer(std::string_view statement) : rest_(statement) {}

  Token next() {
    skip_blanks_and_comments();
    if (rest_.empty()) return {Token::Is::End, ""};
    if (is_letter(at(0))) return take(Token::Is::Word, end_of(is_name_character, 0));
    if (is_digit(at(0)) || (at(0) == '.' && is_digit(at(1)))) return number();
    if (at(0) == ':' && is_name_character(at(1)))
      return take(Token::Is::Placeholder, end_of(is_name_character, 1));
    if (at(0) == '\'') return quoted(Token::Is::Text);
    if (at(0) == '"') return quoted(Token::Is::QuotedName);
    for (std::string_view symbol : kSymbols) {
      if (rest_.starts_with(symbol)) return take(Token::Is::Symbol, symbol.size());
    }
    throw DatabaseError("syntax error: invalid character at \"" + std::string(rest_.substr(0, 20)) + "\"");
  }

 private:
  // Past the end this gives a null character, which belongs to no name or number, so the scans
  // stop there.
  char at(size_t place) const { return place < rest_.size() ? rest_[place] : '\0'; }

  size_t end_of(bool (*belongs)(char), size_t place) const {
    while (belongs(at(place))) ++place;
    return place;
  }

  Token take(Token::Is is, size_t length) {
    Token token{is, std::string(rest_.substr(0, length))};
    rest_.remove_prefix(length);
    return token;
  }

  // Clips the npos of a failed search to the end, so a last comment without a line break uses up
  // the rest.
  void skip_to(size_t place) { rest_.remove_prefix(std::min(place, rest_.size())); }

  void skip_blanks_and_comments() {
    while (true) {
      skip_to(rest_.find_first_not_of(" \t\r\n"));
      if (rest_.starts_with("--")) {
        skip_to(rest_.find('\n'));
      } else if (rest_.starts_with("/*")) {
        const size_t end = rest_.find("*/", 2);
        if (end == rest_.npos) throw DatabaseError("syntax error: a comment is not closed");
        skip_to(end + 2);
      } else {
        return;
      }
    }
  }

  Token number() {
    size_t end = end_of(is_digit, 0);
    if (at(end) == '.') end = end_of(is_digit, end + 1);
    if (at(end) == 'e' || at(end) == 'E') {
      const size_t exponent = end + (at(end + 1) == '+' || at(end + 1) == '-' ? 2 : 1);
      // Without a digit the e stays behind: 2e-3 is one number, but 2em is 2 and the word em.
      if (is_digit(at(exponent))) end = end_of(is_digit, exponent);
    }
    return take(Token::Is::Number, end);
  }

  Token quoted(Token::Is is) {
    Token token{is, ""};
    for (size_t place = 1; at(place) != '\0'; ++place) {
      // A doubled quote leaves place on its second half, which is added once: 'it''s' gives it's.
      if (at(place) == at(0) && at(++place) != at(0)) {
        skip_to(place);
        return token;
      }
      token.text += at(place);
    }
    throw DatabaseError("syntax error: a quotation is not closed");
  }

  std::string_view rest_;
};

}  // namespace

std::vector<Token> tokenize(std::string_view statement) {
  Lexer lexer(statement);
  std::vector<Token> tokens;
  do {
    tokens.push_back(lexer.next());
  } while (tokens.back().is != Token::Is::End);
  return tokens;
}

}  // namespace palko::dialect

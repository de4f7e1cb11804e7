// Cuts a statement of the server's dialect into tokens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palko::dialect {

struct Token {
  enum class Is { Word, QuotedName, Number, Text, Placeholder, Symbol, End };
  Is is;
  std::string text;  // of a text or a quoted name: what stands between the quotes
};

// Drops blanks and comments, and ends with an `End`. Throws `DatabaseError` at what is no token.
std::vector<Token> tokenize(std::string_view statement);

}  // namespace palko::dialect

// Operations on UTF-8 text. Case is that of the ASCII letters, as in names of columns and arguments, except
// in `letters_upper` and `letters_lower`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palko {

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);
bool same_name(std::string_view a, std::string_view b);
// Every letter that has a case, as the server's Upper and Lower have it: "école" gives "ÉCOLE". Bytes that
// are no UTF-8 stay as they are.
std::string letters_upper(std::string_view text);
std::string letters_lower(std::string_view text);
// Without the white space at both ends.
std::string_view trimmed(std::string_view text);

// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The text between single quotes, with each quote inside it doubled.
std::string sql_literal(std::string_view text);

// These count characters, not bytes; `first` counts from 0.
size_t character_count(std::string_view text);
std::string_view characters(std::string_view text, size_t first, size_t count);

}  // namespace palko

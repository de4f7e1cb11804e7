// The kinds of value that translation tells apart, and the columns that hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palko::dialect {

// `Whole` is a number known to have no fraction. `Unknown` is the kind of NULL, and of a column that was not
// declared in the dialect.
enum class Kind { Unknown, Whole, Number, Text, Date };

inline bool is_numeric(Kind kind) { return kind == Kind::Whole || kind == Kind::Number; }

// Whether values of the two kinds compare without a conversion.
inline bool alike(Kind a, Kind b) {
  return a == b || a == Kind::Unknown || b == Kind::Unknown || (is_numeric(a) && is_numeric(b));
}

// The kind of a value that may be either of two; `first` leads where they are not alike.
inline Kind either(Kind first, Kind second) {
  if (first == Kind::Unknown) return second;
  return first == Kind::Whole && second != Kind::Whole && second != Kind::Unknown ? Kind::Number : first;
}

// A declared type, such as NUMBER(12,2).
struct Type {
  std::string name;  // in upper case
  std::optional<int> size, scale;

  static Type from_text(std::string_view declared);
  // The plainest type of that kind.
  static Type of(Kind kind);
  std::string text() const;
  Kind kind() const;
};

struct Column {
  std::string name;
  Type type;
  bool not_null = false;
};

// A table or a view.
struct Relation {
  std::string name;
  bool is_view = false;
  std::vector<Column> columns;
};

}  // namespace palko::dialect

// The objects that bands are made of, in the fonts that all reports share.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/report/model.h"

namespace palko::reportkit {

using report::Align;
using report::Box;
using report::Definition;
using report::Font;

inline const Font kPlain{}, kBold{.weight = 700}, kTitleFont{.points = 10, .weight = 700};
inline constexpr int kLineHeight = 57;  // of a line in 8 points
inline constexpr const char* kTwoDecimals = "0.00";
inline constexpr const char* kNever = "0";  // as an object's visibility

// What an object shows. A string converts to a fixed text; `value_of` gives a value.
struct Content {
  Content() = default;
  Content(std::string text) : source(std::move(text)) {}
  Content(const char* text) : source(text) {}

  // The same under an object name, by which the host or an expression finds it.
  Content named(std::string object_name) const;
  bool empty() const { return source.empty() && name.empty(); }
  bool operator==(const Content&) const = default;

  std::string source;
  bool is_value = false;
  std::string name;
};

// A result column, given by its name, or any expression.
Content value_of(std::string expression);

// A text object, a column object or a computed field, whichever the content calls for. The definition
// must have its result columns.
report::Object object(const Definition& definition, const Content& content, Box box, report::Style style = {},
                      std::string format = report::kGeneralFormat);

report::Object horizontal_rule(int x1, int x2, int y);
report::Object vertical_rule(int x, int y1, int y2);

// "No Resp" gives "N o     R e s p". A line break and a doubled ampersand stay whole.
std::string letter_spaced(std::string_view words);

// The room that a content needs. The width is an estimate that errs on the wide side, for fixed texts only.
int text_width(std::string_view text, const Font& font = kPlain);
int text_height(const Content& content, const Font& font = kPlain);

// Lists of columns, items and conditions are put together with +.
template <typename T>
std::vector<T> operator+(std::vector<T> list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

template <typename T>
std::vector<T> operator+(std::vector<T> list, std::type_identity_t<T> one) {
  list.push_back(std::move(one));
  return list;
}

}  // namespace palko::reportkit

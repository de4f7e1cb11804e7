/*
 * Makes report objects out of contents and estimates the room that texts need. `object` chooses
 * the kind of object from the content and the definition's result columns. For the width, the
 * letters of each line are added up in units of the font's size, and the widest line is scaled to
 * points and then to page units; the height follows from the number of line breaks.
 */
#include "reportkit/objects.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/runtime/text.h"

namespace palko::reportkit {
namespace {

// In units of the font's size.
double letter_width(char letter) {
  const auto among = [&](std::string_view letters) { return letters.find(letter) != letters.npos; };
  if (among(" ijlI.,/")) return 0.28;
  if (among("frt:;()[]-*")) return 0.35;
  if (among("mwMW@%")) return 0.92;
  // `I`, `M` and `W` are caught by the tests above, so the order matters. The cast is needed
  // because `isupper` is undefined for a negative `char`.
  return std::isupper(static_cast<unsigned char>(letter)) ? 0.73 : 0.57;
}

// The number of a result column, from 1; 0 when the definition has none of that name.
int column_number(const Definition& definition, std::string_view name) {
  for (size_t i = 0; i < definition.columns.size(); ++i)
    if (same_name(definition.columns[i].name, name)) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

Content Content::named(std::string object_name) const {
  Content content = *this;
  content.name = std::move(object_name);
  return content;
}

Content value_of(std::string expression) {
  Content content(std::move(expression));
  content.is_value = true;
  return content;
}

report::Object object(const Definition& definition, const Content& content, Box box, report::Style style,
                      std::string format) {
  if (!content.is_value) return {report::Text{box, style, content.source}, content.name};
  // A column's name wins over an expression. A value that matches no column becomes a computed
  // field, without an error here.
  if (const int number = column_number(definition, content.source))
    return {report::Column{box, style, number, std::move(format)}, content.name};
  return {report::Computed{box, style, content.source, std::move(format)}, content.name};
}

report::Object horizontal_rule(int x1, int x2, int y) { return {report::Line{x1, y, x2, y}}; }

report::Object vertical_rule(int x, int y1, int y2) { return {report::Line{x, y1, x, y2}}; }

std::string letter_spaced(std::string_view words) {
  std::string spaced;
  // A line break as the start value keeps a blank from being put before the first letter.
  char previous = '\r';
  for (const char letter : words) {
    const bool attached = previous == '\r' || letter == '\r' || (previous == '&' && letter == '&');
    if (!attached) spaced += ' ';
    // A blank between words becomes three and gets one more on either side, so five blanks part
    // two words and one parts two letters.
    spaced.append(letter == ' ' ? 3 : 1, letter);
    previous = letter;
  }
  return spaced;
}

int text_width(std::string_view text, const Font& font) {
  double widest = 0;
  for (const std::string& line : split(text, '\r')) {
    double width = 0;
    for (const char letter : line) width += letter_width(letter);
    widest = std::max(widest, width);
  }
  // "No" in bold 10 points: 0.73 + 0.57 = 1.30, times 10 and 1.08, gives 14.04 points.
  const double points = widest * font.points * (font.weight == kBold.weight ? 1.08 : 1.02);
  return static_cast<int>(std::ceil(points / report::kPointsPerUnitX));
}

int text_height(const Content& content, const Font& font) {
  // Inside an expression a line break is written `~r`, so it is converted before counting. An
  // empty content still counts as one line.
  const std::string text = content.is_value ? replace_all(content.source, "~r", "\r") : content.source;
  const int lines = static_cast<int>(std::ranges::count(text, '\r')) + 1;
  // One line in 10 points takes 10 * 32 / 5 + 1 = 65, two take 129.
  return font.points <= kPlain.points ? lines * kLineHeight : lines * (font.points * 32 / 5) + 1;
}

}  // namespace palko::reportkit

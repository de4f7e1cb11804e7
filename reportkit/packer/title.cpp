/*
 * Reduces a report's title to one plain line. The first graph found settles it; otherwise the
 * header's fixed and computed texts compete by font, and those that share the top rank are joined
 * in object order. Each text first loses its doubled ampersands, line breaks and letter spacing.
 */
#include "reportkit/packer/title.h"

#include <algorithm>

#include "platform/report/contents.h"
#include "platform/runtime/text.h"

namespace palko::reportkit {
namespace {

using namespace report;

constexpr int kSmallestTitle = 9;

std::string plain_line(const std::string& line) {
  std::vector<std::string> pieces = split(line, ' ');
  const auto of_length = [&](size_t length) {
    return std::ranges::count(pieces, length, &std::string::size);
  };
  // Counts as spaced when over half of the non-empty pieces are single letters. "N o     R e s p"
  // has six of six, "State Summary" none of two.
  const bool letter_spaced = 2 * of_length(1) > std::ssize(pieces) - of_length(0);
  // Between spaced letters it takes a second blank, and so an empty piece, to end a word.
  std::vector<std::string> words(1);
  for (const std::string& piece : pieces) {
    words.back() += piece;
    if (piece.empty() || !letter_spaced) words.emplace_back();
  }
  // Several blanks in a row leave empty words behind, which would show as extra blanks after
  // joining.
  std::erase(words, "");
  return join(words, " ");
}

std::string plain_words(const std::string& text) {
  std::vector<std::string> lines = split(replace_all(replace_all(text, "&&", "&"), "\r", "\n"), '\n');
  std::ranges::transform(lines, lines.begin(), plain_line);
  std::erase(lines, "");
  return join(lines, " ");
}

std::string first_literal(const std::string& expression) {
  const std::vector<std::string> pieces = split(expression, '\'');
  // Fewer than three pieces means that the expression has no closed literal. `'Year ' + x` splits
  // into "", "Year " and " + x", and gives "Year ...".
  if (pieces.size() < 3) return "";
  return plain_words(replace_all(pieces[1], "~r", "\r")) + (trimmed(pieces[2]).empty() ? "" : " ...");
}

}  // namespace

std::string plain_title(const Definition& definition) {
  for (const Object* object : objects_of(definition)) {
    if (const auto* graph = std::get_if<Graph>(&object->kind)) return plain_words(graph->title);
  }
  // Size is compared before weight, so plain 10 points outranks bold 9. Texts below 9 points never
  // count, and a header with nothing larger gives an empty title.
  std::pair most_prominent{kSmallestTitle, 0};
  std::vector<std::string> lines;
  const auto consider = [&](const Font& font, const std::string& words) {
    const std::pair prominence{font.points, font.weight};
    if (words.empty() || prominence < most_prominent) return;
    // A higher rank discards the lines gathered so far, while an equal one adds to them.
    if (prominence > most_prominent) lines.clear();
    most_prominent = prominence;
    lines.push_back(words);
  };
  for (const Object& object : definition.header.objects) {
    if (const auto* text = std::get_if<Text>(&object.kind))
      consider(text->style.font, plain_words(text->text));
    if (const auto* computed = std::get_if<Computed>(&object.kind)) {
      consider(computed->style.font, first_literal(computed->expression));
    }
  }
  return join(lines, " ");
}

}  // namespace palko::reportkit

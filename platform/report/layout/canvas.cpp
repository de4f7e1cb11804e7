#include "platform/report/layout/canvas.h"

#include <algorithm>

#include "platform/report/render/typeface.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

constexpr int kBoldWeight = 700;
constexpr double kTopPadding = 0.75;
constexpr double kShrinkStep = 0.96;

struct TextLine {
  std::string_view text;
  double width = 0;  // at a size of 1
};

// The widths, at a size of 1, of ever longer beginnings of a text. Letters that are set from the table of
// glyphs add up one by one as `text_width` adds them, so each is measured once however often its line grows;
// a beginning that holds any other letter is measured whole.
class Beginnings {
 public:
  Beginnings(std::string_view text, bool bold) : text_(text), bold_(bold) {}

  double width(size_t length) {
    for (; is_tabled_ && measured_ < length; ++measured_) {
      is_tabled_ = is_tabled(text_[measured_]);
      if (is_tabled_) width_ += text_width(text_.substr(measured_, 1), 1, bold_);
    }
    return is_tabled_ ? width_ : text_width(text_.substr(0, length), 1, bold_);
  }

 private:
  std::string_view text_;
  bool bold_;
  bool is_tabled_ = true;  // so far as it is measured
  size_t measured_ = 0;
  double width_ = 0;
};

// Fills lines of at most `room` word by word. A word that is wider has a line to itself. Each line is
// measured as it grows, and the rest of a paragraph is known to fit when its last line does.
std::vector<TextLine> wrapped(const std::vector<TextLine>& paragraphs, double room, bool bold) {
  std::vector<TextLine> lines;
  for (const TextLine& paragraph : paragraphs) {
    for (std::string_view rest = paragraph.text;;) {
      Beginnings beginnings(rest, bold);
      TextLine line;
      bool overflows = false;
      for (size_t end = 0; end < rest.size();) {
        end = rest.find(' ', rest.find_first_not_of(' ', end));
        const std::string_view longer = rest.substr(0, end);
        const double width = beginnings.width(longer.size());
        overflows = width > room;
        if (overflows && !line.text.empty()) break;
        line = {longer, width};
      }
      if (!overflows) {
        lines.push_back({rest, line.width});  // the whole of it, as the last beginning measured
        break;
      }
      const std::string_view after = trimmed(rest.substr(line.text.size()));
      if (after.empty()) {
        lines.push_back({rest, beginnings.width(rest.size())});
        break;
      }
      lines.push_back(line);
      rest = after;
    }
  }
  return lines;
}

double largest_size(const std::vector<TextLine>& lines, const Rectangle& box, double wanted) {
  const double widest = std::ranges::max(lines, {}, &TextLine::width).width;
  const double depth = 1 + kLinePitch * static_cast<double>(lines.size() - 1);
  return std::min({wanted, box.width / widest, box.height / depth});
}

}  // namespace

Lettering lettering_of(const Font& font, Align align, Colour colour) {
  return {static_cast<double>(font.points), font.weight >= kBoldWeight, align, colour};
}

void Canvas::line(Point from, Point to, double width, Colour colour) {
  items.emplace_back(LineItem{from, to, width, colour});
}

void Canvas::outline(const Rectangle& box, double width) {
  for (double x : {box.x, box.right()}) line({x, box.y}, {x, box.bottom()}, width);
  for (double y : {box.y, box.bottom()}) line({box.x, y}, {box.right(), y}, width);
}

void Canvas::fill(const Rectangle& box, Colour colour) {
  items.emplace_back(AreaItem{
      {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}, colour});
}

void Canvas::text(std::string_view text, const Rectangle& box, const Lettering& lettering) {
  text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
  if (text.empty() || box.width <= 0 || box.height <= 0 || lettering.size <= 0) return;

  std::vector<TextLine> lines;
  for (size_t start = 0; start < text.size();) {
    const std::string_view line = text.substr(start, text.find('\n', start) - start);
    lines.push_back({line, text_width(line, 1, lettering.bold)});
    start += line.size() + 1;
  }

  // Line breaks are added only where they let the text be larger.
  double size = largest_size(lines, box, lettering.size);
  const double highest = std::min(lettering.size, box.height / (1 + kLinePitch));
  if (highest > size) {
    const std::vector<TextLine> paragraphs = lines;
    for (double tried = highest; tried > size; tried *= kShrinkStep) {
      std::vector<TextLine> broken = wrapped(paragraphs, box.width / tried, lettering.bold);
      if (const double possible = largest_size(broken, box, lettering.size); possible > size) {
        size = possible;
        lines = std::move(broken);
      }
    }
  }

  const double spare = box.height - size * kLinePitch * static_cast<double>(lines.size());
  const double shift = lettering.align == Align::Right ? 1 : lettering.align == Align::Centre ? 0.5 : 0;
  double baseline = box.y + std::min(spare / 2, kTopPadding) + kAscent * size;
  for (const TextLine& line : lines) {
    const double width = line.width * size;
    if (!line.text.empty()) {
      items.emplace_back(TextItem{.text = std::string(line.text),
                                  .origin = {box.x + (box.width - width) * shift, baseline},
                                  .width = width,
                                  .size = size,
                                  .bold = lettering.bold,
                                  .colour = lettering.colour});
    }
    baseline += size * kLinePitch;
  }
}

void Canvas::upright_text(std::string_view words, const Rectangle& box, const Lettering& lettering) {
  const size_t first = items.size();
  text(words, {0, 0, box.height, box.width}, lettering);
  for (size_t i = first; i < items.size(); ++i) {
    TextItem& line = std::get<TextItem>(items[i]);
    line.origin = {box.x + line.origin.y, box.bottom() - line.origin.x};
    line.upright = true;
  }
}

void Canvas::transform(double scale, Point offset) {
  const auto move = [&](Point& point) { point = {offset.x + point.x * scale, offset.y + point.y * scale}; };
  for (Item& item : items) {
    if (auto* text = std::get_if<TextItem>(&item)) {
      move(text->origin);
      text->width *= scale;
      text->size *= scale;
    } else if (auto* line = std::get_if<LineItem>(&item)) {
      move(line->from);
      move(line->to);
      line->width *= scale;
    } else if (auto* area = std::get_if<AreaItem>(&item)) {
      std::ranges::for_each(area->corners, move);
    } else {
      Rectangle& frame = std::get<PictureItem>(item).frame;
      frame = {offset.x + frame.x * scale, offset.y + frame.y * scale, frame.width * scale,
               frame.height * scale};
    }
  }
}

}  // namespace palko::report

/*
 * Lays out a report's header and footer within the span of its table. The order in the header
 * matters: the corner texts go in first, because the titles look at the objects already there to
 * keep clear of them, and the captions are then placed below the titles. The header's objects are
 * added to the band, while the footer is built apart and assigned whole. The y returned by
 * `lay_out_page` leaves room under the last caption line for what follows.
 */
#include "reportkit/page.h"

#include <algorithm>

namespace palko::reportkit {
namespace {

constexpr int kTitleY = 40, kCaptionPitch = 76, kHeadingsBelowCaptions = 64;
constexpr int kOverhang = 47;  // of the captions and the table number, past the right rule
constexpr int kCornerY = 16, kCornerWidth = 330, kGap = 14;

void add_corners(Definition& definition, const Page& page, Span span) {
  auto& objects = definition.header.objects;
  if (page.picture)
    objects.push_back({report::Bitmap{{1, 0, 4595, 653}, "C:\\Palko2010\\Palko2010_RepHeader_Wide.bmp"}});
  const Box corner{span.left, kCornerY, kCornerWidth, kLineHeight};
  if (page.product_title) objects.push_back(object(definition, "PALKO 2010", corner));
  if (!page.corner.empty()) objects.push_back(object(definition, page.corner, corner, {kBold}));

  const TableNumber& number = page.table_number;
  if (number.text.empty()) return;
  // By default the number's right edge lands `kOverhang` past the right rule, as the captions'
  // does.
  const int x = number.x.value_or(span.right + kOverhang - number.width);
  objects.push_back(
      object(definition, Content(number.text).named("t_tableno"), {x, 12, number.width, kLineHeight}));
  // A hidden number stays in the header under its name, but `free_room` passes over it, so it
  // takes no room from the titles.
  if (number.hidden) objects.back().visible = kNever;
}

// What the texts already in the header leave free, around the middle, between two heights.
Span free_room(const report::Band& header, Span span, int top, int bottom) {
  const int middle = (span.left + span.right) / 2;
  for (const report::Object& object : header.objects) {
    // Only fixed texts narrow the room; pictures, columns and computed fields do not.
    const auto* text = std::get_if<report::Text>(&object.kind);
    if (!text || object.visible == kNever) continue;
    const Box& box = text->box;
    // Boxes that merely touch the strip from above or below don't count.
    if (box.y >= bottom || box.y + box.height <= top) continue;
    // With a span from 0 to 3000, a corner text from 0 to 330 moves the left limit to 344. A text
    // that lies across the middle moves neither limit.
    if (box.x > middle) span.right = std::min(span.right, box.x - kGap);
    if (box.x + box.width < middle) span.left = std::max(span.left, box.x + box.width + kGap);
  }
  return span;
}

// Returns the y under the last line.
int add_titles(Definition& definition, const std::vector<Title>& titles, Span span) {
  const int middle = (span.left + span.right) / 2;
  int y = kTitleY;
  for (const Title& line : titles) {
    // A line's own y also moves the lines after it, which continue from there.
    y = line.y.value_or(y);
    const int height = text_height(line.content, line.font);
    const Span room = free_room(definition.header, span, y, y + height);
    // The text of a value isn't known here, so it gets the widest box centred on the middle. In a
    // room from 344 to 3000 around 1500 that is 2 * 1156 = 2312. A fixed text gets its estimated
    // width, cut to the room.
    const int width = line.content.is_value
                          ? 2 * std::min(middle - room.left, room.right - middle)
                          : std::min(text_width(line.content.source, line.font), room.right - room.left);
    // The title stays centred on the span and moves aside only as far as the room forces it to.
    const int x = std::clamp(middle - width / 2, room.left, room.right - width);
    definition.header.objects.push_back(
        object(definition, line.content, {x, y, width, height}, {line.font, Align::Centre}));
    y += height;
  }
  return y;
}

void add_captions(Definition& definition, const CaptionLine& line, const report::Font& font, Span span,
                  int y) {
  // `spare` ends up as the width left for the stretching captions once the fixed ones are taken
  // off, and `shares` as the sum of the stretching widths, which serve as weights.
  int spare = span.right + kOverhang - span.left, shares = 0;
  for (const Caption& caption : line) {
    if (caption.stretches)
      shares += caption.width;
    else
      spare -= caption.width;
  }
  // A caption that stands alone keeps to its own width, clear of a title beside it.
  if (line.size() == 1 && shares > 0) spare = std::min(spare, shares);

  auto& objects = definition.header.objects;
  // Without a stretching caption the line is pushed to the right, so that it ends at the overhang.
  int x = span.left + (shares > 0 ? 0 : spare);
  for (const Caption& caption : line) {
    // Widths of 1669 and 1591 sharing 3000 become 1535 and 1464. Multiplying first keeps the
    // proportion in whole numbers, and rounding down keeps the line from running over.
    const int width = caption.stretches ? caption.width * spare / shares : caption.width;
    const int label = caption.value.empty() ? width - kGap : text_width(caption.label.source) + kGap;
    objects.push_back(object(definition, caption.label, {x, y, label, kLineHeight}, {font}));
    if (!caption.value.empty())
      objects.push_back(
          object(definition, caption.value, {x + label, y, width - label - kGap, kLineHeight}, {font}));
    x += width;
  }
}

// For the kinds of object that have a box. A line has none, and the overload below takes
// precedence for it.
void lower(auto& boxed, int distance) { boxed.box.y += distance; }

void lower(report::Line& line, int distance) {
  line.y1 += distance;
  line.y2 += distance;
}

}  // namespace

Title title(std::string_view words) { return {letter_spaced(words)}; }

int lay_out_page(Definition& definition, const Page& page, Span span) {
  add_corners(definition, page, span);
  const int under_titles = add_titles(definition, page.titles, span);

  const int above_last = kCaptionPitch * std::max(static_cast<int>(page.captions.size()) - 1, 0);
  // The last caption line is the fixed point and the others stack upwards from it. Three lines
  // need 152 above the last, so titles ending at 170 push it to 322 at least. A given `captions_y`
  // is taken as it is, whatever the titles' height.
  const int last_y = page.captions_y.value_or(std::max(kCaptionsY, under_titles + above_last));
  int y = last_y - above_last;
  for (const CaptionLine& line : page.captions) {
    add_captions(definition, line, page.caption_font, span, y);
    y += kCaptionPitch;
  }
  definition.footer = footer_band(page.footer, span);
  return last_y + kHeadingsBelowCaptions;
}

report::Band footer_band(const Footer& footer, Span span) {
  report::Band band{.height = footer.height};
  // A footer this low stays an empty band, even if it has a note or a report code.
  if (footer.height <= 1) return band;
  const auto add = [&](const Content& content, int x, int width, Align align,
                       const char* format = report::kGeneralFormat) {
    // The empty definition has no result columns, so each value in the footer becomes a computed
    // field.
    band.objects.push_back(object({}, content, {x, 20, width, kLineHeight}, {kPlain, align}, format));
  };
  constexpr int kFieldWidth = 565, kDateWidth = 780, kAttributionWidth = 800;
  constexpr int kOverhangLeft = 13;              // of the rule and the date, past the left rule
  constexpr int kAttributionBeforeMiddle = 173;  // its left edge, if the date and the fields leave room
  const bool has_code = !footer.report_code.empty();
  const int left = std::max(span.left - kOverhangLeft, 0);
  // The flags count as 0 or 1. With both fields and a right edge of 3000, the page number starts
  // at 1870 and the code at 2435.
  const int fields = span.right - kFieldWidth * (footer.page_number + has_code);
  // It starts left of the middle, moves further left to clear the fields, but never into the date.
  // For a span from 0 to 3000 with both fields, the smaller of 1327 and 1070 wins, and 1070 is
  // right of the date's end at 780.
  const int attribution =
      std::max(left + kDateWidth,
               std::min((span.left + span.right) / 2 - kAttributionBeforeMiddle, fields - kAttributionWidth));

  band.objects.push_back(horizontal_rule(left, span.right, 4));
  add(value_of("today()"), left, kDateWidth, Align::Left, "dd, mmmm yyyy hh:mm AM/PM");
  add(Content().named("ver_t"), attribution, std::min(kAttributionWidth, fields - attribution),
      Align::Centre);
  if (footer.page_number)
    add(value_of("'Page ' + page() + ' of ' + pageCount()"), fields, kFieldWidth, Align::Centre);
  if (has_code) add(footer.report_code, span.right - kFieldWidth, kFieldWidth, Align::Right);
  if (!footer.note.empty()) {
    // The note takes the top of the band, so all that is there moves down one pitch first. Adding
    // the note before this loop would lower it too.
    for (report::Object& below : band.objects)
      std::visit([](auto& kind) { lower(kind, kCaptionPitch); }, below.kind);
    band.objects.push_back(
        {report::Text{{span.left, 4, span.right - span.left, kLineHeight}, {}, footer.note}});
    band.height += kCaptionPitch;
  }
  return band;
}

}  // namespace palko::reportkit

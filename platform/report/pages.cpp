/*
 * Draws one page of a planned report at a time as plain items. The page plan is made once, with
 * the state; a call for a page walks its placements, draws each band into a canvas in unscaled
 * points, adds the two layers of the definition, and last scales the whole and moves it inside the
 * margins. Within a band the order is ground, pictures, white grounds for texts that cross a
 * picture, then everything else. Pictures are read when first drawn and stay in the state, so even
 * the const call for a page changes that cache.
 */
#include "platform/report/pages.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/report/layout/canvas.h"
#include "platform/report/layout/graph.h"
#include "platform/report/layout/page_plan.h"
#include "platform/report/layout/picture.h"

namespace palko::report {
namespace {

// A pen of the usual width 5 draws a rule of half a point.
constexpr double kPointsPerPenUnit = 0.1;
// In points already, so it takes no factor; it equals a line of pen width 5, 5 * 0.1.
constexpr double kBorderPen = 0.5;

// Paper is white already, and the values above white mean no fill.
bool is_tint(Colour colour) { return colour < kWhite; }

// Black lettering could not be read on it.
bool is_dark(Colour colour) { return 3 * red(colour) + 6 * green(colour) + blue(colour) < 1000; }

// The box counts from its band, the placement from the page. With the placement at 0, 0, x = 100
// gives 16.4 points and y = 16 gives 3. Signs are kept, which lines rely on.
Rectangle in_points(const Box& box, const Placement& at) {
  return {(at.x + box.x) * kPointsPerUnitX, (at.y + box.y) * kPointsPerUnitY, box.width * kPointsPerUnitX,
          box.height * kPointsPerUnitY};
}

const Style* style_of(const Object& object) {
  if (const auto* text = std::get_if<Text>(&object.kind)) return &text->style;
  if (const auto* column = std::get_if<Column>(&object.kind)) return &column->style;
  if (const auto* computed = std::get_if<Computed>(&object.kind)) return &computed->style;
  return nullptr;
}

}  // namespace

// The plan is built from the report, so the report must stay declared before it. Pictures are
// keyed by the address of their object in the report's definition, so two objects that show one
// file have an entry each, as each may keep another share of it.
struct Pages::State {
  const Report& report;
  PageSettings settings;
  PagePlan plan = plan_pages(report);
  std::map<const Bitmap*, std::shared_ptr<const Picture>> pictures{};  // read at first use; null if absent
  std::set<std::string> told{};                                        // why pictures were left out

  // Returns the picture's frame, clipped to its band; nothing if there is no picture.
  std::optional<Rectangle> draw_picture(Canvas& canvas, const Bitmap& bitmap, const Placement& at) {
    Box box = bitmap.box;
    // Only the right and lower edges are clipped. In a plan 1000 wide, a box at x = 800 with width
    // 300 is cut to 200.
    box.width = std::min(box.width, plan.width - at.x - box.x);
    box.height = std::min(box.height, at.band->height - box.y);
    // A box with nothing left reads no file. Past this test the object's own width and height are
    // above 0 too, so the shares below can divide by them.
    if (box.width <= 0 || box.height <= 0) return std::nullopt;
    // The entry goes in as null before the file is tried, so a picture that can't be had isn't
    // looked for again on later pages.
    const auto [entry, is_new] = pictures.try_emplace(&bitmap);
    const auto tell = [this](const std::string& why) {
      if (told.insert(why).second) settings.left_out(why);
    };
    // The factor 1.0 keeps the division out of whole numbers: 200 of 300 is 0.67, not 0.
    const Share kept{1.0 * box.width / bitmap.box.width, 1.0 * box.height / bitmap.box.height};
    if (auto picture = is_new ? load_picture(settings.pictures, bitmap.file, kept, tell) : std::nullopt)
      entry->second = std::make_shared<const Picture>(*std::move(picture));
    if (!entry->second) return std::nullopt;
    // The item shares the picture instead of copying it, and the PDF painter knows a repeated
    // picture by this same pointer.
    canvas.items.emplace_back(PictureItem{in_points(box, at), entry->second});
    return in_points(box, at);
  }

  void draw_object(Canvas& canvas, const Object& object, const Placement& at, const Place& place) const {
    if (const auto* line = std::get_if<Line>(&object.kind)) {
      // A line that runs left or up gets a negative width or height. With x1 = 50 and x2 = 10 the
      // width is -40, and the right end still comes out at 10.
      const Rectangle run = in_points({line->x1, line->y1, line->x2 - line->x1, line->y2 - line->y1}, at);
      canvas.line({run.x, run.y}, {run.right(), run.bottom()}, line->pen_width * kPointsPerPenUnit,
                  line->colour);
    } else if (const auto* graph = std::get_if<Graph>(&object.kind)) {
      draw_graph(canvas, in_points(graph->box, at), *graph, *at.report);
    } else if (const Style* style = style_of(object)) {
      const Rectangle box = in_points(box_of(object), at);
      const bool on_tint = is_tint(at.band->background) || is_tint(report.definition().background);
      // White is filled only where the band or the report has a tint beneath it; on bare paper it
      // would add an item that shows nothing.
      if (style->opaque && (is_tint(style->background) || (on_tint && style->background == kWhite))) {
        canvas.fill(box, style->background);
      }
      if (style->border != 0) canvas.outline(box, kBorderPen);
      canvas.text(at.report->display_text(object, place), box,
                  lettering_of(style->font, style->align, style->colour));
    }
  }

  void draw_band(Canvas& canvas, const Placement& at, int page) {
    const Place place{at.row, page, static_cast<int>(plan.pages.size())};
    const auto is_shown = [&](const Object& object) {
      // A band may be cut into slices from `from` up to, but not including, `to`. The object's top
      // alone decides its slice, so an object that reaches over the cut isn't drawn in both.
      const int top = box_of(object).y;
      return top >= at.from && top < at.to && at.report->is_visible(object, place);
    };
    const Colour background = at.band->background;
    if (is_tint(background) || (background == kWhite && is_tint(report.definition().background))) {
      const int top = std::max(at.from, 0), bottom = std::min(at.to, at.band->height);
      if (bottom > top) canvas.fill(in_points({0, top, plan.width - at.x, bottom - top}, at), background);
    }

    // Pictures lie under everything else, and a text that crosses one gets a white ground.
    std::vector<Rectangle> frames;
    for (const Object& object : at.band->objects) {
      const auto* bitmap = std::get_if<Bitmap>(&object.kind);
      if (!bitmap || !is_shown(object)) continue;
      if (const auto frame = draw_picture(canvas, *bitmap, at)) frames.push_back(*frame);
    }
    // An index, not an iterator, since drawing the objects makes the list grow and may move it.
    const auto first = std::ssize(canvas.items);
    for (const Object& object : at.band->objects) {
      if (is_shown(object)) draw_object(canvas, object, at, place);
    }
    if (frames.empty()) return;
    Canvas grounds;
    for (auto item = canvas.items.begin() + first; item != canvas.items.end(); ++item) {
      const auto* text = std::get_if<TextItem>(&*item);
      if (text &&
          std::ranges::any_of(frames, [&](const Rectangle& r) { return r.overlaps(text->bounds()); })) {
        const Rectangle ink = text->bounds();
        grounds.fill({ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2}, kWhite);
      }
    }
    // The grounds go over this band's pictures but under all its other items; put at the end, they
    // would hide the texts they are meant for.
    canvas.items.insert(canvas.items.begin() + first, grounds.items.begin(), grounds.items.end());
  }
};

Pages::Pages(const Report& report, PageSettings settings) : state_(new State{report, std::move(settings)}) {}

Pages::~Pages() = default;

size_t Pages::count() const { return state_->plan.pages.size(); }

Page Pages::page(size_t index) const {
  const PagePlan& plan = state_->plan;
  const Definition& definition = state_->report.definition();
  const int number = static_cast<int>(index) + 1;
  Canvas canvas;
  // A dark ground is left off the paper. Silver weighs 10 * 192 = 1920 and is filled; pure red
  // weighs 3 * 255 = 765, under 1000, and is not.
  if (is_tint(definition.background) && !is_dark(definition.background)) {
    canvas.fill(in_points({0, 0, plan.width, plan.height}, {}), definition.background);
  }
  for (const Placement& placement : plan.pages.at(index)) state_->draw_band(canvas, placement, number);
  for (const Band* layer : {&definition.graph_layer, &definition.text_layer}) {
    state_->draw_band(canvas, {&state_->report, layer}, number);
  }
  // This must come last: everything drawn above is unscaled and counts from the corner inside the
  // margins.
  canvas.transform(plan.scale,
                   {definition.margins.left * kPointsPerUnitX, definition.margins.top * kPointsPerUnitY});
  return {plan.paper_width, plan.paper_height, std::move(canvas.items)};
}

}  // namespace palko::report

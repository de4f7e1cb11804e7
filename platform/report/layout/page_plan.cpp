/*
 * Chooses the orientation and scale of the paper, then decides which band stands where on which
 * page. plan_pages measures the report and its nested reports with extent_of, lets on_paper fit
 * that extent to both orientations, and runs Flow, which turns rows into placements. Flow works in
 * layout units throughout; the scale matters to it only through the number of units that a page
 * holds. Placements point to reports and bands, so these must outlive the plan.
 */
#include "platform/report/layout/page_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace palko::report {
namespace {

constexpr double kA4Short = 595.276, kA4Long = 841.89;
// Far beyond any real layout, and small enough for sums of measures not to overflow.
constexpr int kLargestMeasure = 100'000;

bool is_nested(const Object& object) { return std::holds_alternative<Nested>(object.kind); }

std::vector<const Object*> nested_objects(const Band& band) {
  std::vector<const Object*> nested;
  for (const Object& object : band.objects) {
    if (is_nested(object)) nested.push_back(&object);
  }
  // Flow cuts a band at these from the top down, so they must come in the order of y.
  std::ranges::stable_sort(nested, {}, [](const Object* object) { return box_of(*object).y; });
  return nested;
}

// The bands that a row prints, in order. Without rows there is only the summary.
std::vector<const Band*> block_of(const Report& report, size_t row) {
  const Definition& definition = report.definition();
  if (report.rows().empty()) return {&definition.summary};
  const std::vector<Group>& groups = definition.groups;
  const bool last = row + 1 == report.rows().size();
  std::vector<const Band*> bands;
  // Headers run inwards and trailers outwards. With two groups, a row that starts level 2 and is
  // followed by one that starts level 1 prints header 2, detail, trailer 2, trailer 1.
  for (size_t level = report.break_level(row); level <= groups.size(); ++level) {
    bands.push_back(&groups[level - 1].header);
  }
  bands.push_back(&definition.detail);
  const size_t ending = last ? 1 : report.break_level(row + 1);
  // ending must be at least 1, for level 0 has no group. The last row closes every group.
  for (size_t level = groups.size(); level >= ending; --level) bands.push_back(&groups[level - 1].trailer);
  if (last) bands.push_back(&definition.summary);
  return bands;
}

void check_measures(std::initializer_list<int> measures) {
  for (int measure : measures) {
    if (measure < -kLargestMeasure || measure > kLargestMeasure) {
      throw Error("A measure of the layout is out of range: " + std::to_string(measure));
    }
  }
}

// What a report needs of a page, without the footer.
struct Extent {
  int width = 0, height = 0;
  const Report* footer = nullptr;  // the report whose footer the pages show
};

// Allows for a block at its largest: header, all group bands, detail and summary together, plus
// the tallest nested report. Nested reports are measured by recursion, as they are for the first
// row. A report's own footer goes before that of a nested one.
Extent extent_of(const Report& report) {
  const Definition& definition = report.definition();
  std::vector<const Band*> body{&definition.detail, &definition.summary};
  for (const Group& group : definition.groups) body.insert(body.end(), {&group.header, &group.trailer});

  Extent extent{.footer = definition.footer.objects.empty() ? nullptr : &report};
  // Returns how far down the band's objects reach.
  const auto measure = [&](const Band& band) {
    check_measures({band.height});
    int bottom = 0;
    for (const Object& object : band.objects) {
      // Taken before the check below, so that the measures of hidden objects and pictures are
      // range-checked as well.
      const Box box = box_of(object);
      // A picture is clipped to the report instead.
      if (object.visible == "0" || std::holds_alternative<Bitmap>(object.kind)) continue;
      extent.width = std::max(extent.width, box.x + box.width);
      bottom = std::max(bottom, box.y + box.height);
    }
    return bottom;
  };
  measure(definition.header);
  measure(definition.footer);

  int tallest_nested = 0;
  extent.height = definition.header.height;
  for (const Band* band : body) {
    measure(*band);
    extent.height += band->height;
    if (report.rows().empty()) continue;
    for (const Object* object : nested_objects(*band)) {
      const Extent inner = extent_of(report.nested_report(*object, 0));
      extent.width = std::max(extent.width, box_of(*object).x + inner.width);
      tallest_nested = std::max(tallest_nested, inner.height);
      if (!extent.footer) extent.footer = inner.footer;
    }
  }
  extent.height = std::max(
      {extent.height + tallest_nested, measure(definition.graph_layer), measure(definition.text_layer)});
  return extent;
}

PagePlan on_paper(double paper_width, double paper_height, const Margins& margins, int width, int height) {
  check_measures({margins.left, margins.right, margins.top, margins.bottom});
  const double across = paper_width / kPointsPerUnitX - margins.left - margins.right;
  const double down = paper_height / kPointsPerUnitY - margins.top - margins.bottom;
  if (across <= 0 || down <= 0) throw Error("The margins leave no room on the page");
  // A layout is shrunk but never enlarged. An extent of 0 counts as 1, so as not to divide by
  // zero.
  const double scale = std::min({1.0, across / std::max(width, 1), down / std::max(height, 1)});
  // The page height is in units before scaling: with room for 1000 and an extent of 1250 the scale
  // is 0.8 and the page holds 1250, so the extent fits.
  return {paper_width, paper_height, scale, width, static_cast<int>(std::lround(down / scale))};
}

// Runs the bands down the pages.
class Flow {
 public:
  Flow(PagePlan& plan, const Report* footer)
      : pages_(plan.pages),
        footer_(footer),
        floor_(plan.height - (footer ? footer->definition().footer.height : 0)) {}

  void run(const Report& report) {
    pages_.emplace_back();
    add_report(report, 0);
    end_page();
  }

 private:
  struct OpenReport {
    const Report* report;
    int x;
    size_t row = 0;
    bool headed = false;  // on the current page
  };

  void add_report(const Report& report, int x) {
    open_.push_back({&report, x});
    // Runs at least once, so that a report without rows still prints its summary.
    for (size_t row = 0; row < std::max<size_t>(report.rows().size(), 1); ++row) {
      open_.back().row = row;
      const std::vector<const Band*> block = block_of(report, row);
      int height = 0;
      bool prints = false, nests = false;
      for (const Band* band : block) {
        height += band->height;
        prints |= !band->objects.empty();
        nests |= std::ranges::any_of(band->objects, is_nested);
      }
      // A block without nested reports asks for its whole height at once, which keeps headers and
      // trailers with their row. Otherwise the height isn't known yet, and each piece asks for
      // itself.
      if (!nests) make_room(prints ? height : 0);
      for (const Band* band : block) nests ? add_in_pieces(*band) : add(*band);
    }
    open_.pop_back();
  }

  // A nested report takes the height that it needs, and what stands below it in the band moves down.
  void add_in_pieces(const Band& band) {
    // A copy, because add_report may grow open_ and so move its entries.
    const OpenReport here = open_.back();
    Placement piece{};
    int top = 0;
    const auto add_piece = [&](int bottom) {
      const int height = std::max(bottom - top, 0);
      const bool prints = std::ranges::any_of(band.objects, [&](const Object& object) {
        return !is_nested(object) && box_of(object).y >= piece.from && box_of(object).y < piece.to;
      });
      make_room(prints ? height : 0);
      if (prints)
        pages_.back().push_back({here.report, &band, here.row, here.x, y_ - top, piece.from, piece.to});
      y_ += height;
      has_body_ |= prints;
    };
    // The band is cut at each nested object. With one at y 40, 20 high, in a band of 100, the
    // first piece advances y_ by 40 and the nested report follows. The rest is placed at y_ - 60,
    // so an object at y 70 lands 10 below the nested report's end. Objects that start beside the
    // nested one belong to the first piece, whose range ends at 60.
    for (const Object* object : nested_objects(band)) {
      if (here.report->rows().empty() || !here.report->is_visible(*object, {.row = here.row})) continue;
      const Box box = box_of(*object);
      piece.to = box.y + box.height;
      add_piece(box.y);
      add_report(here.report->nested_report(*object, here.row), here.x + box.x);
      top = piece.to;
      piece = {.from = top};
    }
    add_piece(band.height);
  }

  // Turns the page if need be, and puts down the headers that the page still lacks.
  void make_room(int height) {
    for (const OpenReport& open : open_) {
      if (!open.headed) height += open.report->definition().header.height;
    }
    // Turning helps only when the page already has a body. Without that test, a block taller than
    // a page would leave a page without any row before it.
    if (height > 0 && y_ + height > floor_ && has_body_) {
      end_page();
      pages_.emplace_back();
      y_ = 0;
      has_body_ = false;
      // Every open report repeats its header on the new page, the outermost first.
      for (OpenReport& open : open_) open.headed = false;
    }
    for (OpenReport& open : open_) {
      if (std::exchange(open.headed, true)) continue;
      const Band& header = open.report->definition().header;
      pages_.back().push_back({open.report, &header, open.row, open.x, y_});
      y_ += header.height;
    }
  }

  void add(const Band& band) {
    const OpenReport& here = open_.back();
    // A band without objects that runs past the floor isn't placed, but y_ still moves on, so the
    // next block that needs room finds the page full.
    if (y_ + band.height <= floor_ || !band.objects.empty()) {
      pages_.back().push_back({here.report, &band, here.row, here.x, y_});
    }
    y_ += band.height;
    has_body_ = true;
    // The footer is evaluated for the row of its report that was added last before the page ends.
    if (here.report == footer_) footer_row_ = here.row;
  }

  void end_page() {
    if (footer_) pages_.back().push_back({footer_, &footer_->definition().footer, footer_row_, 0, floor_});
  }

  std::vector<std::vector<Placement>>& pages_;
  const Report* footer_;
  const int floor_;
  std::vector<OpenReport> open_;  // the outermost first
  int y_ = 0;
  bool has_body_ = false;
  size_t footer_row_ = 0;
};

}  // namespace

// Throws for a measure out of range before a subtraction could overflow. A line gives the box
// between its ends: from (30, 10) to (10, 40) it is x 10, y 10, width 20, height 30.
Box box_of(const Object& object) {
  return std::visit(
      []<class Kind>(const Kind& kind) -> Box {
        if constexpr (std::is_same_v<Kind, Line>) {
          check_measures({kind.x1, kind.y1, kind.x2, kind.y2});
          return {std::min(kind.x1, kind.x2), std::min(kind.y1, kind.y2), std::abs(kind.x2 - kind.x1),
                  std::abs(kind.y2 - kind.y1)};
        } else {
          check_measures({kind.box.x, kind.box.y, kind.box.width, kind.box.height});
          return kind.box;
        }
      },
      object.kind);
}

PagePlan plan_pages(const Report& report) {
  const Extent extent = extent_of(report);
  // The footer counts for the fit and Flow takes it off again, so the body keeps the measured
  // height.
  const int height = extent.height + (extent.footer ? extent.footer->definition().footer.height : 0);
  const Margins& margins = report.definition().margins;
  PagePlan portrait = on_paper(kA4Short, kA4Long, margins, extent.width, height);
  PagePlan landscape = on_paper(kA4Long, kA4Short, margins, extent.width, height);
  // On equal scales, as when the layout fits both ways unshrunk, portrait wins. Flow must come
  // after this, as it reads the height of the chosen plan and fills its pages.
  PagePlan plan = portrait.scale >= landscape.scale ? std::move(portrait) : std::move(landscape);
  Flow(plan, extent.footer).run(report);
  return plan;
}

}  // namespace palko::report

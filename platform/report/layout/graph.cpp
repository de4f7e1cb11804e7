/*
 * Draws the rows of a report as a bar chart or as a circle of slices. The constructor evaluates
 * category, series and value for each row into data_, and draw then lays them out without going
 * back to the report. Layout is by subtraction: each part cuts its strip off the remaining area,
 * so the order of the cuts decides where the parts lie, and the plot gets what is left. Text is
 * measured before the cuts that depend on its width. The results are items added to the canvas.
 */
#include "platform/report/layout/graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "platform/report/render/typeface.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

constexpr double kGap = 4, kAxisPen = 0.75, kGridPen = 0.25;

// Neighbours differ in lightness too, so that they can be told apart in grey print.
Colour palette(size_t index) {
  constexpr Colour kColours[] = {0xa76b2f, 0x4aa9f2, 0x4f8a3b, 0xe8c59a, 0x3b3bb8, 0x9fd9b5,
                                 0x8f4a6f, 0x7fdcf0, 0x3f5a7f, 0xc9b3f0, 0x77771a, 0xbdbdbd};
  return kColours[index % std::size(kColours)];
}

struct Datum {
  std::string category, series;
  Value value;

  double size() const { return value.number_or(0); }
};

// These cut a strip off a rectangle and return it.
Rectangle cut_top(Rectangle& from, double height) {
  // From here from.y is the lower edge of the strip, so the return subtracts: cutting 30 off y 10,
  // height 100 leaves y 40, height 70 and returns y 10, height 30.
  from = {from.x, from.y + height, from.width, from.height - height};
  return {from.x, from.y - height, from.width, height};
}

Rectangle cut_bottom(Rectangle& from, double height) {
  from.height -= height;
  // The height is already reduced, so bottom() is the top of the strip.
  return {from.x, from.bottom(), from.width, height};
}

Rectangle cut_left(Rectangle& from, double width) {
  from = {from.x + width, from.y, from.width - width, from.height};
  return {from.x - width, from.y, width, from.height};
}

// 1, 2 or 5 times a power of ten, and never a fraction: the graphs show counts.
double tick_step(double range) {
  // Aims at eight steps or fewer over the range: 30 gives 3.75 and so a step of 5, while 480 gives
  // 60, which is past 5 * 10, and so 100.
  const double rough = std::max(range / 8, 1.0);
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double multiple : {1, 2, 5}) {
    if (rough <= multiple * power) return multiple * power;
  }
  return 10 * power;
}

// The bars that stand over one category label: at most one of each series.
using Cluster = std::vector<const Datum*>;

// A repeated pair of category and series opens another cluster with the same label: rows A/x, A/y,
// A/x give a cluster of two bars and a cluster of one. No cluster is empty, so cluster[0] can be
// read. The clusters point into the data, which must stay in place while they are used.
std::vector<Cluster> clusters_of(const std::vector<Datum>& data) {
  std::vector<Cluster> clusters;
  for (const Datum& datum : data) {
    const auto home = std::ranges::find_if(clusters, [&](const Cluster& cluster) {
      return cluster[0]->category == datum.category &&
             std::ranges::none_of(cluster, [&](const Datum* bar) { return bar->series == datum.series; });
    });
    (home == clusters.end() ? clusters.emplace_back() : *home).push_back(&datum);
  }
  return clusters;
}

class Chart {
 public:
  Chart(Canvas& canvas, const Graph& graph, const Report& report) : canvas_(canvas), graph_(graph) {
    for (size_t row = 0; row < report.rows().size(); ++row) {
      const auto value_of = [&](const std::string& expression) {
        // Without a series expression all rows share one series, and so each row gets a cluster to
        // itself.
        return expression.empty() ? kNull : report.evaluate(expression, {.row = row});
      };
      data_.push_back(
          {value_of(graph.category).to_string(), value_of(graph.series).to_string(), value_of(graph.values)});
    }
  }

  void draw(Rectangle area) {
    const Lettering title = lettering_of(graph_.title_font, Align::Centre);
    canvas_.text(graph_.title, cut_top(area, 2 * title.size), title);
    graph_.kind == GraphKind::Slices ? draw_slices(area) : draw_bars(area);
  }

 private:
  Lettering label(Align align) const { return lettering_of(graph_.label_font, align); }
  Lettering heading(Align align) const { return {size_, true, align}; }
  double width_of(std::string_view text) const { return text_width(text, size_, label(Align::Left).bold); }

  void draw_key(Rectangle entry, size_t colour, const std::string& text) {
    const Rectangle swatch = cut_left(entry, size_ + kGap);
    canvas_.fill({swatch.x, swatch.y + 1, size_, std::min(size_, swatch.height - 1)}, palette(colour));
    canvas_.text(text, entry, label(Align::Left));
  }

  // One line of text that runs upwards along the middle of a strip.
  void draw_upright(const std::string& text, const Rectangle& strip, Align align) {
    const double width = std::min(strip.width, line_);
    canvas_.upright_text(text, {strip.x + (strip.width - width) / 2, strip.y, width, strip.height},
                         label(align));
  }

  // Keys are as wide as the widest name needs, or share the strip equally when that is too much.
  // Colours are numbered in the order of the set, and draw_bars ranks its bars by the same order;
  // the two must agree.
  void draw_series_keys(Rectangle strip, const std::set<std::string>& series) {
    double width = 0;
    for (const std::string& name : series) width = std::max(width, width_of(name) + 4 * size_);
    const auto count = static_cast<double>(series.size());
    width = std::min(width, strip.width / count);
    cut_left(strip, (strip.width - width * count) / 2);
    size_t colour = 0;
    for (const std::string& name : series) draw_key(cut_left(strip, width), colour++, name);
  }

  // Level, on up to four lines, where every label then fits under its bars; otherwise upright.
  void draw_categories(Rectangle& area, const std::vector<Cluster>& clusters, double slot) {
    double longest = 0, longest_word = 0;
    for (const Datum& datum : data_) {
      longest = std::max(longest, width_of(datum.category));
      for (const std::string& word : split(datum.category, ' ')) {
        longest_word = std::max(longest_word, width_of(word));
      }
    }
    // The strip gets one line more than the width alone asks for, since breaking at blanks wastes
    // some: a label of 100 in a room of 40 counts as 3 lines and gets 4.
    const double lines = std::ceil(longest / (slot - kGap));
    const bool level = longest_word <= slot - kGap && lines <= 3;
    Rectangle strip =
        cut_bottom(area, kGap + (level ? (lines + 1) * line_ : std::min(longest, area.height / 3)));
    cut_top(strip, kGap);
    for (const Cluster& cluster : clusters) {
      const Rectangle box = cut_left(strip, slot);
      if (level) {
        canvas_.text(cluster[0]->category, {box.x + kGap / 2, box.y, slot - kGap, box.height},
                     label(Align::Centre));
      } else {
        // The text runs upwards, so aligning it right ends it at the top, next to the bars.
        draw_upright(cluster[0]->category, box, Align::Right);
      }
    }
  }

  void draw_bars(Rectangle area) {
    std::set<std::string> series;
    // Starting from 0 and 1 keeps zero on the axis and high above low, so y_of can't divide by
    // zero, even without rows.
    double low = 0, high = 1, figure_width = 0;
    for (const Datum& datum : data_) {
      series.insert(datum.series);
      low = std::min(low, datum.size());
      high = std::max(high, datum.size());
      figure_width = std::max(figure_width, width_of(datum.value.to_string()));
    }
    const double step = tick_step(high - low);
    // Both ends move out to whole steps: values from -3 to 17 give a step of 5 and an axis from -5
    // to 20.
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    const double tick_width = std::max(width_of(number_to_string(low)), width_of(number_to_string(high)));

    if (!graph_.series.empty()) draw_series_keys(cut_top(area, line_), series);
    const Rectangle value_axis = cut_left(area, line_);
    cut_left(area, tick_width + 2 * kGap);
    canvas_.text(graph_.category_label, cut_bottom(area, line_), heading(Align::Centre));
    cut_bottom(area, kGap);

    const std::vector<Cluster> clusters = clusters_of(data_);
    const double slot = area.width / std::max(1.0, static_cast<double>(clusters.size()));
    // Each cluster keeps a place for every series, even one that it lacks, so a series has the
    // same place in all clusters.
    const auto abreast = std::max(1.0, static_cast<double>(series.size()));
    // Bars fill three quarters of the slot unless the cap is lower: three series in a slot of 100
    // get 25 each, and the other 25 part the clusters.
    const double bar = std::min(0.75 * slot / abreast, 8 * size_);
    const double figure_room = series.size() > 1 ? bar : slot;
    // The widest figure decides for all of them. Room for the figures, level or upright, is later
    // cut from above the plot, so that the tallest bar has its figure too.
    const bool level_figures = figure_width + 1 <= figure_room;
    const double figure_height = level_figures ? line_ : figure_width + kGap;
    draw_categories(area, clusters, slot);
    // The last cut. y_of reads area whenever it is called, so area must not change after this,
    // which is why the bars cut slots off a copy.
    cut_top(area, figure_height + kGap);
    canvas_.upright_text(graph_.value_label, {value_axis.x, area.y, line_, area.height},
                         heading(Align::Centre));

    const auto y_of = [&](double value) {
      return area.bottom() - area.height * (value - low) / (high - low);
    };
    // The grid comes first so that the bars cover it, and the axes last so that they lie over the
    // bars.
    for (int tick = 0; low + tick * step <= high; ++tick) {
      const double value = low + tick * step, y = y_of(value);
      canvas_.line({area.x, y}, {area.right(), y}, kGridPen, kSilver);
      canvas_.text(number_to_string(value), {area.x - kGap - tick_width, y - line_ / 2, tick_width, line_},
                   label(Align::Right));
    }
    Rectangle rest = area;
    for (const Cluster& cluster : clusters) {
      const double left = cut_left(rest, slot).x + (slot - bar * abreast) / 2;
      for (const Datum* datum : cluster) {
        const auto rank = std::distance(series.begin(), series.find(datum->series));
        // A negative bar hangs from the zero line, so its top is y_of(0) and its figure stands
        // above that line.
        const double x = left + bar * static_cast<double>(rank), top = y_of(std::max(datum->size(), 0.0));
        canvas_.fill({x, top, bar, std::abs(y_of(datum->size()) - y_of(0))}, palette(rank));
        const Rectangle above{x + (bar - figure_room) / 2, top - figure_height - 1, figure_room,
                              figure_height};
        level_figures ? canvas_.text(datum->value.to_string(), above, label(Align::Centre))
                      : draw_upright(datum->value.to_string(), above, Align::Left);
      }
    }
    canvas_.line({area.x, area.y}, {area.x, area.bottom()}, kAxisPen);
    canvas_.line({area.x, y_of(0)}, {area.right(), y_of(0)}, kAxisPen);
  }

  // From and to are shares of the circle, clockwise from the top.
  void draw_slice(Point centre, double radius, double from, double to, Colour colour) {
    AreaItem slice{{centre}, colour};
    // Straight pieces stand in for the arc: a quarter of the circle gets 61, and the thinnest
    // slice still gets one.
    const int steps = 1 + static_cast<int>((to - from) * 240);
    for (int i = 0; i <= steps; ++i) {
      const double angle = 2 * std::numbers::pi * (from + (to - from) * i / steps);
      // y grows downwards, so minus the cosine puts share 0 at the top, and the sine then leads
      // clockwise.
      slice.corners.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    canvas_.items.emplace_back(std::move(slice));
  }

  // The labels stand in a table beside the circle, where thin slices cannot crowd them.
  void draw_slices(Rectangle area) {
    const Rectangle left = cut_left(area, area.width * 0.55);
    const Point centre{left.x + left.width / 2, left.y + left.height / 2};
    const double radius = 0.44 * std::min(left.width, left.height);
    double total = 0;
    // Values that are zero, negative or not numbers get no slice but keep their line in the table.
    // If none is positive the total is 0, and the division below isn't reached.
    for (const Datum& datum : data_) total += std::max(datum.size(), 0.0);

    const auto entries = static_cast<double>(data_.size() + 1);
    const double pitch = std::min(2 * line_, area.height / entries);
    cut_top(area, (area.height - pitch * entries) / 2);
    const double name_width = 0.68 * area.width, figure_width = area.width - name_width;
    Rectangle entry = cut_top(area, pitch);
    canvas_.text(graph_.category_label, cut_left(entry, name_width), heading(Align::Left));
    canvas_.text(graph_.value_label, entry, heading(Align::Right));
    const double rule = area.y - pitch / 4;
    canvas_.line({area.x, rule}, {area.right(), rule}, kAxisPen);

    double before = 0;
    for (size_t i = 0; i < data_.size(); ++i) {
      const Datum& datum = data_[i];
      if (datum.size() > 0) {
        draw_slice(centre, radius, before / total, (before + datum.size()) / total, palette(i));
        before += datum.size();
      }
      entry = cut_top(area, pitch);
      draw_key(cut_left(entry, name_width), i, datum.category);
      canvas_.text(datum.value.to_string(), cut_left(entry, figure_width), label(Align::Right));
    }
  }

  Canvas& canvas_;
  const Graph& graph_;
  // size_ reads graph_ and line_ reads size_. Members are initialised in the order of their
  // declaration, so these must keep this order.
  const double size_ = graph_.label_font.points;
  const double line_ = 1.35 * size_;
  std::vector<Datum> data_;
};

}  // namespace

void draw_graph(Canvas& canvas, const Rectangle& frame, const Graph& graph, const Report& report) {
  Chart(canvas, graph, report).draw(frame);
}

}  // namespace palko::report

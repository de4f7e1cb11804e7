// Pagination: a retrieved report as pages of plain drawing items, one page at a time.
// Measures are points from the top left corner of the paper, after any scaling.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/report/report.h"

namespace palko::report {

constexpr unsigned red(Colour colour) { return colour & 0xff; }
constexpr unsigned green(Colour colour) { return colour >> 8 & 0xff; }
constexpr unsigned blue(Colour colour) { return colour >> 16 & 0xff; }

struct Point {
  double x = 0, y = 0;
};

struct Rectangle {
  double x = 0, y = 0, width = 0, height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool overlaps(const Rectangle& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
  }
};

// One line of text, already aligned, and already made small enough for its box.
struct TextItem {
  std::string text;
  Point origin;  // the left end of the baseline
  double width = 0;
  double size = 0;
  bool bold = false;
  bool upright = false;  // runs from bottom to top
  Colour colour = kBlack;

  // From the top of its capitals to the foot of its descenders.
  Rectangle bounds() const {
    const double rise = 0.75 * size, depth = 0.95 * size;
    return upright ? Rectangle{origin.x - rise, origin.y - width, depth, width}
                   : Rectangle{origin.x, origin.y - rise, width, depth};
  }
};

struct LineItem {
  Point from, to;
  double width = 0;
  Colour colour = kBlack;
};

// A filled polygon.
struct AreaItem {
  std::vector<Point> corners;
  Colour colour = kBlack;
};

struct Picture {
  int width = 0, height = 0;
  // Row by row from the top, each red, green and blue as 0x00RRGGBB: as the drawing takes them, so that it
  // reads them where they are.
  std::vector<std::uint32_t> pixels;
};

struct PictureItem {
  Rectangle frame;
  std::shared_ptr<const Picture> picture;
};

using Item = std::variant<TextItem, LineItem, AreaItem, PictureItem>;

struct Page {
  double width = 0, height = 0;
  std::vector<Item> items;  // in drawing order
};

struct PageSettings {
  std::filesystem::path pictures{};  // the folder in which picture files are looked up by file name
  // Told why a picture that is there is left out, once for each file.
  std::function<void(const std::string& why)> left_out = [](const std::string&) {};
};

// Plans every page break when it is made, and draws a page when asked. The report must outlive it.
class Pages {
 public:
  explicit Pages(const Report& report, PageSettings settings = {});
  ~Pages();

  // At least 1.
  size_t count() const;
  // `index` counts from 0.
  Page page(size_t index) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace palko::report

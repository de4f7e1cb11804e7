// A placeable Windows metafile, in Latin-1: one drawing, with the pages below each other. Its coordinates
// have 16 bits, so the pages of a long report go on in further columns, on a coarser grid if need be.
//
//   placeable header | header | records: u32 size in words, u16 function, parameters (the last first) | end
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/report/export/packed.h"
#include "platform/report/export/writers.h"
#include "platform/report/pages.h"

namespace palko::report {
namespace {

constexpr int kEnd = 0, kSetBackgroundMode = 0x102, kSelectObject = 0x12D, kSetTextAlign = 0x12E,
              kDeleteObject = 0x1F0, kSetTextColour = 0x209, kSetWindowOrigin = 0x20B,
              kSetWindowExtent = 0x20C, kCreatePen = 0x2FA, kCreateFont = 0x2FB, kCreateBrush = 0x2FC,
              kPolygon = 0x324, kPolyline = 0x325, kTextOut = 0x521;
constexpr int kTransparent = 1, kOnBaseline = 24, kSolid = 0, kNoPen = 5, kSansSerif = 0x22;
constexpr int kLargestCoordinate = 32767;
// A pen, a brush, a font, and the successor of one of them.
constexpr int kMostObjects = 4;

// Pages fill a column downwards before the next column begins. Sizes are in grid units.
struct Arrangement {
  int units_per_point, page_width, page_height;
  size_t pages_per_column, columns;
};

// Tries 4, 2 and then 1 unit to the point, and throws if the pages do not fit even then. Pages of
// 595 by 842 points take 2380 by 3368 units at first, so 9 down and 13 across make room for 117.
// For 120 pages the grid drops to 2 units, with 19 down and 7 columns in use.
Arrangement arranged(const Page& page, size_t count) {
  for (int units = 4;; units /= 2) {
    const int width = std::ceil(page.width * units), height = std::ceil(page.height * units);
    const size_t down = kLargestCoordinate / height, across = kLargestCoordinate / width;
    if (units == 1) require_at_most(down * across, "pages", count);
    if (count <= down * across)
      return {units, width, height, std::min(down, count), (count + down - 1) / down};
  }
}

// Collects the records in memory, because the header in front of them states their total size and
// the longest one. Draw each page first, then call finish once.
class Drawing {
 public:
  explicit Drawing(const Arrangement& arrangement) : arrangement_(arrangement) {
    record(kSetWindowOrigin, packed<2>(0, 0));
    // Parameters are stored last first, hence the height before the width, and y before x in a
    // text record. The corners of a shape keep x before y.
    record(kSetWindowExtent, packed<2>(height(), width()));
    record(kSetBackgroundMode, packed<2>(kTransparent));
    record(kSetTextAlign, packed<2>(kOnBaseline));
  }

  void draw(const Page& page, size_t index) {
    // Moves the origin that x() and y() add to each point. With 19 pages to a column, page 25 goes
    // to column 1, row 6.
    left_ = index / arrangement_.pages_per_column * arrangement_.page_width;
    top_ = index % arrangement_.pages_per_column * arrangement_.page_height;
    // The white sheet has to come first, as later items paint over it.
    draw(AreaItem{{{0, 0}, {page.width, 0}, {page.width, page.height}, {0, page.height}}, kWhite});
    for (const Item& item : page.items) std::visit([this](const auto& kind) { draw(kind); }, item);
  }

  void finish(OutputFile& out) {
    // The end record counts towards the size and the longest record, so it is added before either
    // is written.
    record(kEnd, "");
    const int units_per_inch = 72 * arrangement_.units_per_point;
    // The exclusive or of the ten words before it; those left out here are zero.
    const int checksum = 0xCDD7 ^ 0x9AC6 ^ width() ^ height() ^ units_per_inch;
    out.write(packed<2>(0xCDD7, 0x9AC6, 0, 0, 0, width(), height(), units_per_inch, 0, 0, checksum));
    // Sizes count words of 16 bits. The 9 are this header itself, without the placeable one.
    out.write(packed<2>(1, 9, 0x300) + packed<4>(9 + records_.size() / 2) + packed<2>(kMostObjects) +
              packed<4>(longest_record_) + packed<2>(0));
    out.write(records_);
  }

 private:
  // The description is kept to tell whether the next item needs a new object; slot -1 means that
  // none exists yet.
  struct Tool {
    int create;
    std::string description{};
    int slot = -1;
  };

  void draw(const TextItem& item) {
    const int tenths_of_degree = item.upright ? 900 : 0;
    // A negative height asks for the size of the characters rather than of the line, and the
    // minimum of 1 avoids zero, which would mean a default size.
    use(font_, packed<2>(-std::max(units(item.size), 1), 0, tenths_of_degree, tenths_of_degree,
                         item.bold ? 700 : 400) +
                   packed<1>(0, 0, 0, 0, 0, 0, 0, kSansSerif) + padded("Arial", 32));
    // Stores the new colour while comparing the old one, so a run of texts in one colour sets it
    // once.
    if (std::exchange(text_colour_, item.colour) != item.colour)
      record(kSetTextColour, packed<4>(item.colour));
    const std::string text = single_bytes(item.text, {Charset::Latin1});
    // The count is the true length, but the bytes are filled up to whole words: 5 characters take
    // 6 bytes.
    record(kTextOut, packed<2>(text.size()) + padded(text, (text.size() + 1) / 2 * 2) +
                         packed<2>(y(item.origin.y), x(item.origin.x)));
  }

  void draw(const LineItem& item) {
    use(pen_, packed<2>(kSolid, units(item.width), 0) + packed<4>(item.colour));
    record(kPolyline, points({item.from, item.to}));
  }

  void draw(const AreaItem& item) {
    // Without this pen the area would be outlined with the one that the last line used.
    use(pen_, packed<2>(kNoPen, 0, 0) + packed<4>(kBlack));
    use(brush_, packed<2>(kSolid) + packed<4>(item.colour) + packed<2>(0));
    record(kPolygon, points(item.corners));
  }

  // A save knows no folder of pictures, so its pages have none.
  void draw(const PictureItem&) {}

  // A new object takes the lowest free slot.
  void use(Tool& tool, const std::string& description) {
    if (tool.description == description) return;
    // The successor is created while the old object still exists, so up to four slots are taken.
    // With pen, brush and font in 0, 1 and 2, a new font gets 3 and frees 2, which the next new
    // pen then takes.
    int slot = 0;
    while (slot == pen_.slot || slot == brush_.slot || slot == font_.slot) ++slot;
    record(tool.create, description);
    record(kSelectObject, packed<2>(slot));
    // The old object goes only after the new one is selected, since one in use must not be
    // deleted.
    if (tool.slot >= 0) record(kDeleteObject, packed<2>(tool.slot));
    tool = {tool.create, description, slot};
  }

  void record(int function, const std::string& parameters) {
    // Three words hold the size and the function. Parameters must have an even number of bytes, or
    // the size would fall short.
    const size_t words = 3 + parameters.size() / 2;
    longest_record_ = std::max(longest_record_, words);
    records_ += packed<4>(words) + packed<2>(function) + parameters;
  }

  std::string points(const std::vector<Point>& corners) const {
    std::string bytes = packed<2>(corners.size());
    for (const Point& corner : corners) bytes += packed<2>(x(corner.x), y(corner.y));
    return bytes;
  }

  int units(double points) const { return std::lround(points * arrangement_.units_per_point); }
  int x(double points) const { return left_ + units(points); }
  int y(double points) const { return top_ + units(points); }
  // The whole drawing, not one page. The arrangement keeps it within 32767, so coordinates on the
  // pages fit 16 bits.
  int width() const { return arrangement_.columns * arrangement_.page_width; }
  int height() const { return arrangement_.pages_per_column * arrangement_.page_height; }

  Arrangement arrangement_;
  int left_ = 0, top_ = 0;
  Tool pen_{kCreatePen}, brush_{kCreateBrush}, font_{kCreateFont};
  Colour text_colour_ = kNoFill;
  std::string records_;
  size_t longest_record_ = 0;
};

}  // namespace

void write_metafile(const Sheet& sheet, OutputFile& out) {
  const Pages pages(sheet.report());
  // The first page sets the size of the place that every page gets.
  Drawing drawing(arranged(pages.page(0), pages.count()));
  for (size_t index = 0; index < pages.count(); ++index) drawing.draw(pages.page(index), index);
  drawing.finish(out);
}

}  // namespace palko::report

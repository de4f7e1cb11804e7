// The page conventions: what stands above a report's column headings, and its footer.
//
//   PALKO 2010            T i t l e                               Table No. :
//   State : ...         ( s e c o n d   l i n e )
//   Management : ...        Category : ...     Rural / Urban : ...  Year  : ...
//
// Everything is placed from the left and right rules of the table, so it suits a table of any width.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reportkit/objects.h"

namespace palko::reportkit {

// The outer rules of a table.
struct Span {
  int left = 119, right = 4479;
};

// The y of the last line of captions, where the titles leave it room.
inline constexpr int kCaptionsY = 240;

struct Title {
  Content content{};
  Font font = kTitleFont;
  std::optional<int> y{};  // unset: 40 for the first, else under the one before
};

// The words, letter-spaced, in the title font.
Title title(std::string_view words);
// A further line in 8 points, as it is written.
inline Title subtitle(Content text, Font font = kBold) { return {std::move(text), std::move(font)}; }

// A label and what follows it. The captions of a line fill it: those that stretch share, in proportion to
// their widths, what the others leave. Where none stretches, the line is set flush right.
struct Caption {
  Content label{};
  Content value{};  // may be empty
  int width = 1000;
  bool stretches = true;
};
using CaptionLine = std::vector<Caption>;

// A caption of its own width, which takes no share of the room that is left.
inline Caption fixed_caption(Content label, Content value, int width) {
  return {.label = std::move(label), .value = std::move(value), .width = width, .stretches = false};
}

// The text object `t_tableno`, which the host fills.
struct TableNumber {
  std::string text = "Table No. :";  // empty: the report has none
  std::optional<int> x{};            // unset: at the top right
  int width = 535;
  bool hidden = false;
};

struct Footer {
  int height = 109;  // at most 1: the band is empty
  bool page_number = true;
  Content report_code{};  // at the right
  std::string note{};     // a line of its own above the rest
};

struct Page {
  std::vector<Title> titles{};
  std::vector<CaptionLine> captions{};
  report::Font caption_font{};
  std::optional<int> captions_y{};  // of the last line; unset: `kCaptionsY`, or lower if the titles need it
  TableNumber table_number{};
  bool product_title = false;
  bool picture = false;
  Content corner{};  // in bold, at the top left
  Footer footer{};
};

// Fills the footer band and the top of the header band, and returns the y at which the column headings
// begin: 304 on the standard page.
int lay_out_page(Definition& definition, const Page& page, Span span);

report::Band footer_band(const Footer& footer, Span span);

}  // namespace palko::reportkit

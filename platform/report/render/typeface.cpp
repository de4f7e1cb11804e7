/*
 * Measures and draws text in one of two ways. Text made only of the letters from space to tilde
 * uses a table of glyphs and advances, read once for each weight; any other text is shaped by
 * Pango as a whole. Both ways measure at one large design size without hinting and scale the
 * result. Measuring, gathering and drawing choose by the same test, so a line takes up the width
 * that it was measured at.
 */
#include "platform/report/render/typeface.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>

namespace palko::report {
namespace {

constexpr const char* kFamily = "Liberation Sans";
// Text is measured and shaped at this size and then scaled, so that rounding never shows.
constexpr double kDesignSize = 1024;

// Turns a C library's release function into a deleter type, so the owning pointers need not store
// it.
template <auto release>
struct Release {
  void operator()(auto* object) const { release(object); }
};

auto unhinted() {
  std::unique_ptr<cairo_font_options_t, Release<cairo_font_options_destroy>> options(
      cairo_font_options_create());
  // Hinted advances would be rounded to whole pixels, and then widths wouldn't grow in proportion
  // to the type size.
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  return options;
}

// A single other letter sends the whole text to Pango. An empty text counts as plain and has width
// 0.
bool is_plain(std::string_view text) { return std::ranges::all_of(text, is_tabled); }

struct Face {
  struct Glyph {
    unsigned long index = 0;
    double advance = 0;
  };

  explicit Face(cairo_font_weight_t weight)
      : face(cairo_toy_font_face_create(kFamily, CAIRO_FONT_SLANT_NORMAL, weight)) {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, kDesignSize, kDesignSize);
    cairo_matrix_init_identity(&identity);
    const std::unique_ptr<cairo_scaled_font_t, Release<cairo_scaled_font_destroy>> font(
        cairo_scaled_font_create(face.get(), &size, &identity, unhinted().get()));
    // '~' is 126, so the counter stops at 127, which a signed char still holds.
    for (char c = ' '; c <= '~'; ++c) {
      // Cairo is offered room for one glyph here and fills it in place; it would allocate only if
      // it needed more.
      cairo_glyph_t glyph{}, *found = &glyph;
      int count = 1;
      if (cairo_scaled_font_text_to_glyphs(font.get(), 0, 0, &c, 1, &found, &count, nullptr, nullptr,
                                           nullptr)) {
        throw Error(std::string("Cannot load the font ") + kFamily);
      }
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(font.get(), &glyph, 1, &extents);
      // Kept as a share of the type size: an advance of 512 becomes 0.5, which is 5 points at size
      // 10.
      glyphs[c] = {glyph.index, extents.x_advance / kDesignSize};
    }
  }

  std::unique_ptr<cairo_font_face_t, Release<cairo_font_face_destroy>> face;
  std::array<Glyph, 128> glyphs{};
};

const Face& face(bool bold) {
  // Both weights are loaded at the first call, whichever is asked for, and a font that can't be
  // loaded throws from there.
  static const Face regular(CAIRO_FONT_WEIGHT_NORMAL), heavy(CAIRO_FONT_WEIGHT_BOLD);
  return bold ? heavy : regular;
}

// The text on one line at the design size; good until the next call.
PangoLayoutLine* shaped(std::string_view text, bool bold) {
  // One layout serves all calls, which spares setting up the fonts each time. It holds its own
  // reference to the context, which can be released here.
  static const std::unique_ptr<PangoLayout, Release<g_object_unref>> layout([] {
    const std::unique_ptr<PangoContext, Release<g_object_unref>> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_cairo_context_set_font_options(context.get(), unhinted().get());
    return pango_layout_new(context.get());
  }());
  const std::unique_ptr<PangoFontDescription, Release<pango_font_description_free>> font(
      pango_font_description_new());
  // Pango keeps this pointer without copying the name, which works because the name is a constant.
  pango_font_description_set_family_static(font.get(), kFamily);
  pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device units times PANGO_SCALE, so no screen resolution enters into it.
  pango_font_description_set_absolute_size(font.get(), kDesignSize * PANGO_SCALE);
  // A name keyed in another encoding must not spoil the whole document.
  const std::unique_ptr<char, Release<g_free>> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
  pango_layout_set_single_paragraph_mode(layout.get(), true);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), valid.get(), -1);
  return pango_layout_get_line_readonly(layout.get(), 0);
}

}  // namespace

bool is_tabled(char letter) { return letter >= ' ' && letter <= '~'; }

double text_width(std::string_view text, double size, bool bold) {
  if (!is_plain(text)) {
    PangoRectangle extent;
    // Takes the logical extent, not the ink, so that spaces at either end count as they do in the
    // table.
    pango_layout_line_get_extents(shaped(text, bold), nullptr, &extent);
    return pango_units_to_double(extent.width) / kDesignSize * size;
  }
  const auto& glyphs = face(bold).glyphs;
  double width = 0;
  for (char c : text) width += glyphs[c].advance;
  return width * size;
}

cairo_font_face_t* font_face(bool bold) { return face(bold).face.get(); }

bool append_glyphs(const TextItem& item, std::vector<cairo_glyph_t>& glyphs) {
  if (item.upright || !is_plain(item.text)) return false;
  const auto& table = face(item.bold).glyphs;
  double x = item.origin.x;
  for (char c : item.text) {
    glyphs.push_back({table[c].index, x, item.origin.y});
    // The same advances that text_width adds up. At size 10, letters of 0.5 and 0.25 leave the pen
    // 7.5 points on.
    x += table[c].advance * item.size;
  }
  return true;
}

void draw_shaped(cairo_t* cairo, const TextItem& item) {
  cairo_save(cairo);
  cairo_translate(cairo, item.origin.x, item.origin.y);
  // Cairo's y runs downwards, so a negative quarter turn makes the text run up the page.
  if (item.upright) cairo_rotate(cairo, -std::numbers::pi / 2);
  cairo_move_to(cairo, 0, 0);
  if (is_plain(item.text)) {
    // Without the kerning that shaping would add, as it was measured.
    cairo_set_font_face(cairo, font_face(item.bold));
    cairo_set_font_size(cairo, item.size);
    cairo_show_text(cairo, item.text.c_str());
  } else {
    // Shaped at the design size, then shrunk: size 8 gives a factor of 8 / 1024.
    cairo_scale(cairo, item.size / kDesignSize, item.size / kDesignSize);
    pango_cairo_show_layout_line(cairo, shaped(item.text, item.bold));
  }
  // Showing text leaves a current point, which the restore doesn't undo; the next polygon would
  // start from it.
  cairo_new_path(cairo);
  cairo_restore(cairo);
}

}  // namespace palko::report

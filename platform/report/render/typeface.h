// The one typeface of every page: Liberation Sans, which has Arial's measures. Latin text is set from a table
// of glyphs; any other script is shaped, in whichever installed font has it.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "platform/report/pages.h"

namespace palko::report {

// As fractions of the type size.
inline constexpr double kAscent = 0.905, kLinePitch = 1.15;

double text_width(std::string_view text, double size, bool bold);
// Whether a letter is set from the table of glyphs. The width of a text of such letters is the sum of theirs,
// added in turn.
bool is_tabled(char letter);

cairo_font_face_t* font_face(bool bold);
// Appends the glyphs of a level line of Latin text, in `font_face`. False, with nothing appended, for any
// other.
bool append_glyphs(const TextItem& item, std::vector<cairo_glyph_t>& glyphs);
// Draws any line of text in the current colour.
void draw_shaped(cairo_t* cairo, const TextItem& item);

}  // namespace palko::report

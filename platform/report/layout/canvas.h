// Collects the drawing items of a page. Measures are points, before the page is scaled to its paper.
#pragma once

#include <string_view>
#include <vector>

#include "platform/report/pages.h"

namespace palko::report {

struct Lettering {
  double size = 8;
  bool bold = false;
  Align align = Align::Left;
  Colour colour = kBlack;
};

Lettering lettering_of(const Font& font, Align align, Colour colour = kBlack);

struct Canvas {
  std::vector<Item> items;

  void line(Point from, Point to, double width, Colour colour = kBlack);
  void outline(const Rectangle& box, double width);
  void fill(const Rectangle& box, Colour colour);
  // Sets the text from the top of the box, breaking lines at blanks where the box is high enough. Nothing is
  // ever cut off: a text that doesn't fit is made smaller until it does.
  void text(std::string_view text, const Rectangle& box, const Lettering& lettering);
  // The same, turned to run from the bottom of the box to its top.
  void upright_text(std::string_view text, const Rectangle& box, const Lettering& lettering);

  // Scales every item and then moves it.
  void transform(double scale, Point offset);
};

}  // namespace palko::report

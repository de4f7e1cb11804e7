// Chooses the paper for a report and decides which bands stand where on which page.
//
// A row is kept on one page with the group headers before it and with the trailers and the summary after it,
// so no heading is left alone at the foot of a page and no total alone at the top. The report is scaled so
// that the tallest such block fits. A nested report runs on over the pages, repeating its header; a page has
// one footer, that of the first report that has one.
#pragma once

#include <limits>
#include <vector>

#include "platform/report/pages.h"

namespace palko::report {

// A band on a page, in layout units from the margins.
struct Placement {
  const Report* report = nullptr;
  const Band* band = nullptr;
  size_t row = 0;
  int x = 0, y = 0;
  // Nested reports cut a band into pieces. A piece has the objects that begin at `from` or below, and above
  // `to`.
  int from = std::numeric_limits<int>::min(), to = std::numeric_limits<int>::max();
};

struct PagePlan {
  double paper_width = 0, paper_height = 0;  // in points: A4, turned whichever way needs less scaling down
  double scale = 1;
  int width = 0, height = 0;  // of the report's part of a page, in layout units
  std::vector<std::vector<Placement>> pages;
};

PagePlan plan_pages(const Report& report);

// Where an object stands in its band.
Box box_of(const Object& object);

}  // namespace palko::report

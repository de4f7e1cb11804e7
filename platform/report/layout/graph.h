// Graph objects: a bar or a slice for each row, each with its figure in print.
#pragma once

#include "platform/report/layout/canvas.h"

namespace palko::report {

void draw_graph(Canvas& canvas, const Rectangle& frame, const Graph& graph, const Report& report);

}  // namespace palko::report

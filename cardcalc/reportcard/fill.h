// The column-group fill: one aggregate row a district from the year's census, written into the district's
// report-card row. A district that a fill doesn't reach keeps the figures that it had.
#pragma once

#include <string>
#include <vector>

#include "cardcalc/reportcard/figures.h"
#include "cardcalc/reportcard/pass.h"
#include "platform/runtime/names.h"

namespace palko {

// The year of the rows that are written, and that of the census that is read.
struct Years {
  Value card = host().gyear;
  Value census = card;
};

// The rows of a fill are those of the school register, Palko_KeyVar, with what it joins to them, that meet
// both `schools` and `where`. Fills that share a pass over the same schools test `schools` once a row, and
// `where` in each of their aggregates.
struct Fill {
  Labels labels;
  Names reset{};      // set to 0 in all the year's rows first, and committed with this fill
  Names join{};       // tables keyed by school and year; a school that lacks a row in one is left out
  Names also_from{};  // sources that `where` joins
  // The register's schools that the fill counts, as a condition on Palko_KeyVar alone.
  std::string schools{};
  std::string where{};
  Figures figures;  // without any, the districts are read and nothing is written
  std::string district = "Palko_KeyVar.DistCd";
  std::string having{};
  Failures failures{};
};

// A whole function: the fills in their order, under the busy pointer. Fills that read the same rows may share
// one pass over them; each still writes, reports and commits as if it had read alone. A fill's failures
// leave `flagerror` alone only where the function says here that they do by design (platform/db/computing.h).
void run_fills(const std::vector<Fill>& fills, const Years& years = {},
               FlagLeftAlone flag_left_alone = FlagLeftAlone::Never);

void run_fill(const Fill& fill, const Years& years = {});

// For a subquery: the rows of `table` that belong to the register row's school and year.
std::string rows_of_school(const std::string& table);

}  // namespace palko

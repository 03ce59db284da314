#pragma once

#include "core/PlotState.h"

#include <string>
#include <string_view>

namespace nodalux {

// A CSV field: as it is, or in double quotes (doubled inside) where it holds a comma, a
// quote or a line end.
std::string csvField(std::string_view text);

// The radial plot's curves as CSV, UTF-8 with "." as the decimal point whatever the locale:
// a column "r", then a column per drawn curve headed by its orbital, charge and function
// ("2s Z*=1 R^2r^2" or "2s Z*=1 R"), a line per sample the plot draws (from -maxx in the
// +/- mode, where a curve takes its value at |r|). With landmarks shown, a blank line and
// a line per curve with its nodes, most probable and mean radius; with the probability
// table shown, the table's other columns too.
std::string curvesCsv(const PlotState& s, bool landmarksShown, bool tableShown);

} // namespace nodalux

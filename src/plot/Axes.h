#pragma once

#include "core/PlotState.h"
#include "core/Graphics.h"

#include <string>

namespace nodalux {

// The radial plot's frame, ticks and numbers, axis titles, the Z* caption and the
// legend of orbital names, drawn over the curves.
void axes(PlotState& s, Graphics& g, const std::string& xtitle, const std::string& ytitle);

} // namespace nodalux

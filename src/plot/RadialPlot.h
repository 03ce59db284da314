#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

namespace nodalux {

// The radial plot of display: the curves of every ticked orbital at every Z* value, from
// 0 or -maxx to maxx, scaled together, then the axes (and the landmarks when they are
// on). maxx is the radius actually drawn, already brought into range. Writes res, maxy
// and miny.
void radialPlot(PlotState& s, Graphics& g, Single maxx);

} // namespace nodalux

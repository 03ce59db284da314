#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

#include <string>

namespace nodalux {

// The radial plot's frame, ticks and numbers, axis titles, the Z* caption and the
// legend of orbital names, drawn over the curves. The legend stands right-aligned in the
// margin right of the frame where its lines fit there; longer lines ("2p, Z* = 1") stand
// inside the frame's top right corner instead, each on a cleared band, so that neither
// the frame nor a curve runs through them.
void axes(PlotState& s, Graphics& g, const std::string& xtitle, const std::string& ytitle);

// Whether every legend line, with a space after it, fits between the frame's right edge and
// the surface's, in the surface's current font.
bool legendFitsMargin(const PlotState& s, const Graphics& g);

// How far down the legend reaches, in pixels from the surface's top.
double legendBottom(const PlotState& s, const Graphics& g);

} // namespace nodalux

#pragma once

#include "core/PlotState.h"

namespace nodalux {

// Takes the size of the plot window (or of the page or picture being drawn) into the
// plot geometry: canvas size, the margin unit bord and the text size. The caller asks
// its window to repaint afterwards.
void screen(PlotState& s, Integer width, Integer height);

// The point size of all plot text for the margin unit bord: half of it, rounded (halves
// away from zero), plus the font-size preference ifont scaled by the pixel factor pf;
// the sum is formed in double precision and truncated.
Integer textSizeFor(Integer bord, Single pf, Integer ifont);

// A fraction of the plot area's width (0 left edge, 1 right edge) as a pixel x.
Single xw(const PlotState& s, Single x);
// A fraction of the plot area's height (0 top edge, 1 bottom edge) as a pixel y.
Single yh(const PlotState& s, Single y);

// The distance between axis ticks for an axis running from 0 to value: 1, then 5 above
// 25, 10 above 50, 25 above 100, 50 above 200, 100 above 500 and 250 above 1000. Where
// that would give more than 100 ticks, the steps go on as 500, 1000, 2500, 5000, ... so
// that no axis, however long, has more than about 100.
double tickStep(double value);

// The maximum radius the radial plot draws: maxx itself from 1e-6 to 10000 Bohr radii,
// the nearer end of that range beyond it, and 0 (nothing can be drawn) when maxx is 0,
// negative or not a number.
Single plottableRadius(Single maxx);

} // namespace nodalux

#pragma once

#include "core/PlotState.h"
#include "plot/LandmarkMarks.h"

#include <string>
#include <vector>

namespace nodalux {

// The curves the radial plot draws, in drawing order, as plannedCurves plans them for
// display. The readout, the probability table and the data export list their curves from
// here, so that they name what the plot shows.
std::vector<DrawnCurve> drawnCurves(const PlotState& s);

// Samples per Bohr radius of a radial plot reaching maxx: 500 over the axis, at least one.
Integer radialResolution(Single maxx);

// The value the radial plot draws for a curve at r: R, or R² r².
double plottedValue(const PlotState& s, const DrawnCurve& curve, double r);

// "2s, Z* = 1": the orbital's name and the charge as typed.
std::string curveName(const PlotState& s, const DrawnCurve& curve);

} // namespace nodalux

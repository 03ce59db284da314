#pragma once

#include "core/PlotState.h"
#include "core/Graphics.h"

#include <functional>
#include <string>
#include <vector>

namespace nodalux {

// A curve of the radial plot: orbital k (1 to norbit) at charge Z, as its Z* was typed.
struct DrawnCurve {
    std::size_t orbital;
    Single Z;
    std::string charge;
};

// Where the radial plot puts a distance r (pixels across) and a plotted value (pixels down).
struct RadialMapping {
    std::function<double(double r)> x;
    std::function<double(Single value)> y;
    double maxx; // marks beyond it would stand outside the frame
};

// Over the curves: each curve's radial nodes as thin dashed vertical lines and its most
// probable radius as a small cross on the curve, in the curve's colour; mirrored at -r in
// the +/- mode.
void drawLandmarkMarks(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves,
                       const RadialMapping& map);

// Under the legend, a line per curve: its nodes, most probable radius and mean radius in
// Bohr radii.
void drawLandmarkList(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves);

} // namespace nodalux

#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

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
// probable radius, in the curve's colour, as a small cross on the curve of R² r², or as a
// tall tick on the r axis under the curve of R; mirrored at -r in the +/- mode. Nodes
// that fall within a quarter pixel of one already marked in the same colour are not
// marked again.
void drawLandmarkMarks(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves,
                       const RadialMapping& map);

// A boxed panel inside the frame, a line per curve ("2p, Z* = 1: nodes none; r max 4.000;
// <r> 5.000": nodes, most probable and mean radius in Bohr radii), where no curve, mark,
// legend line or the frame is covered if the plot leaves such a place, else where the
// fewest are.
void drawLandmarkList(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves);

} // namespace nodalux

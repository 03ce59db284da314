#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"
#include "volume/Orbital3D.h"

#include <array>
#include <string_view>
#include <vector>

namespace nodalux {

// A plane through the nucleus that the cut shows, with the names of its two axes.
struct CutPlane {
    std::string_view caption;    // "xz plane, y=0"
    std::string_view across;     // the horizontal axis
    std::string_view up;         // the vertical axis
    std::array<double, 3> uAxis; // the horizontal axis as a unit vector
    std::array<double, 3> vAxis; // the vertical one
};

// The planes the cut offers, in the order of orbitalplane: xy, xz, yz and the plane x = y.
extern const std::array<CutPlane, 4> cutPlanes;

// The orbital of the state's whole-orbital settings; isPlotted tells whether it is drawn.
Orbital3D orbitalOf(const PlotState& s);

// psi at the point (u, v) of the plane, in Bohr radii.
double cutPsi(const Orbital3D& orbital, const CutPlane& plane, double u, double v);

// The zeros of psi in the plane: circles where the radial function vanishes (their radii)
// and rays from the nucleus where the angular function does (their angles, counted from
// the horizontal axis towards the vertical one). Rays come in pairs through the nucleus.
// wholePlane is set where the angular function vanishes everywhere in the plane.
struct CutNodes {
    std::vector<double> circles;
    std::vector<double> rays;
    bool wholePlane = false;
};
CutNodes cutNodes(const Orbital3D& orbital, const CutPlane& plane);

// Where the cut stands on the surface: a square of side pixels centred at (cx, cy), showing
// the plane from -halfWidth to +halfWidth Bohr radii in both directions.
struct CutFrame {
    double cx = 0;
    double cy = 0;
    double side = 0;
    double halfWidth = 1;
    double px(double u) const { return cx + u / halfWidth * side / 2; }
    double py(double v) const { return cy - v / halfWidth * side / 2; }
};
// The square inside the plot area of s (xw, yh), for the orbital's size.
CutFrame cutFrame(const PlotState& s, const Orbital3D& orbital);

// The density map: |psi|^2 over the square in samples x samples pixels, white where it is
// 0 and the lobe's colour (kolor[2] where psi > 0, kolor[1] where psi < 0) at its largest.
RgbImage densityMap(const PlotState& s, const Orbital3D& orbital, const CutPlane& plane,
                    double halfWidth, int samples);

// The whole cut in the state's plot area: the density map, the node lines in plotInk over
// it, the frame with ticks in Bohr radii, the axis names and the caption. "Nodal plane!"
// where the plane is a nodal plane; nothing for an orbital that is not plotted.
void drawCut(PlotState& s, Graphics& g);

} // namespace nodalux

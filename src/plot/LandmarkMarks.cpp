#include "plot/LandmarkMarks.h"

#include "orbitals/Landmarks.h"
#include "orbitals/radial.h"
#include "plot/Geometry.h"

#include <cmath>
#include <cstdio>

namespace nodalux {
namespace {

std::string threeDecimals(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

void dashedVertical(const PlotState& s, Graphics& g, double x) {
    const double dash = 6.0 * static_cast<double>(s.pf);
    const double gap = 4.0 * static_cast<double>(s.pf);
    const double top = yh(s, 0);
    const double bottom = yh(s, 1);
    for (double y = top; y < bottom; y += dash + gap) {
        g.DrawLine(x, y, x, std::min(y + dash, bottom));
    }
}

} // namespace

void drawLandmarkMarks(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves,
                       const RadialMapping& map) {
    const double pf = static_cast<double>(s.pf);
    const double arm = 4.0 * pf;
    for (const DrawnCurve& curve : curves) {
        const RadialLandmarks marks =
            radialLandmarks(s.n[curve.orbital], s.L[curve.orbital], curve.Z);
        g.SetDrawingColor(s.kolor[curve.orbital % 10]);
        const std::vector<double> sides =
            s.plusminus ? std::vector<double>{1, -1} : std::vector<double>{1};
        g.SetPenSize(std::max(1.0, pf));
        for (const double node : marks.nodes) {
            for (const double side : sides) {
                dashedVertical(s, g, map.x(side * node));
            }
        }
        // The most probable radius, on the curve as plotted (R or R² r²).
        const double r = marks.mostProbable;
        Single value =
            radial(s.n[curve.orbital], s.L[curve.orbital], curve.Z, static_cast<Single>(r));
        if (s.rfsquare) {
            value = static_cast<Single>(static_cast<double>(value * value) * r * r);
        }
        const double y = map.y(value);
        g.SetPenSize(static_cast<double>(s.linethickness) * pf);
        for (const double side : sides) {
            const double x = map.x(side * r);
            g.DrawLine(x - arm, y - arm, x + arm, y + arm);
            g.DrawLine(x - arm, y + arm, x + arm, y - arm);
        }
    }
}

void drawLandmarkList(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves) {
    const double H = g.TextHeight();
    double line = static_cast<double>(s.norbit);
    for (const DrawnCurve& curve : curves) {
        const RadialLandmarks marks =
            radialLandmarks(s.n[curve.orbital], s.L[curve.orbital], curve.Z);
        std::string nodes;
        for (const double node : marks.nodes) {
            nodes += (nodes.empty() ? "" : ", ") + threeDecimals(node);
        }
        const std::string text = s.name[curve.orbital] + ", Z* " + curve.charge + ": nodes " +
                                 (nodes.empty() ? "none" : nodes) + "; r max " +
                                 threeDecimals(marks.mostProbable) + "; <r> " +
                                 threeDecimals(marks.mean);
        g.SetDrawingColor(s.kolor[curve.orbital % 10]);
        line += 1;
        // On a clear band, so that curves and marks behind do not hide the numbers.
        const double x = static_cast<double>(s.w0) - g.TextWidth(text + " ");
        g.ClearRectangle(x, H * (line - 1) + 0.25 * H, g.TextWidth(text), H);
        g.DrawText(text, x, H * line);
    }
}

} // namespace nodalux

#include "plot/LandmarkMarks.h"

#include "orbitals/Landmarks.h"
#include "orbitals/radial.h"
#include "plot/ChargedCurves.h"
#include "plot/Geometry.h"

#include <charconv>
#include <cmath>

namespace nodalux {
namespace {

// Whatever the locale: the plot reads the same on a German desktop.
std::string threeDecimals(double value) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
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
            if (node > map.maxx) {
                continue;
            }
            for (const double side : sides) {
                dashedVertical(s, g, map.x(side * node));
            }
        }
        // The most probable radius, on the curve as plotted (R or R² r²).
        const double r = marks.mostProbable;
        if (r > map.maxx) {
            continue;
        }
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
    // Below the legend and above the bottom of the plot area: the lines share that height,
    // in a smaller font where they would not fit.
    const float size = g.FontSize();
    const double legend = g.TextHeight() * static_cast<double>(legendEntries(s).size());
    const double room = yh(s, 1) - legend - 0.25 * g.TextHeight(); // the last line's descent too
    const double wanted = g.TextHeight() * static_cast<double>(curves.size());
    if (wanted > room && room > 0) {
        g.SetFontSize(static_cast<float>(std::max(4.0, size * room / wanted)));
    }
    const double H = g.TextHeight();
    double line = legend / H;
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
    g.SetFontSize(size);
}

} // namespace nodalux

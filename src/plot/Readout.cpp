/*
 * Builds and draws the pointer readout over the radial and angular plots. readoutAt chooses the
 * builder by the plot's title; each builder checks the pointer against the plot area, formats the
 * text lines, collects the thin marks, fits the font and places the box. drawReadout later paints
 * the marks first, then the cleared and outlined box with its lines. pointerRadius and radiusX
 * convert between pixels and radius through plottableRadius(s.maxx) and the area width, and
 * readoutRadius snaps the pointer's radius to a round step. Both builders leave g at
 * s.textfontsize when they return.
 */
#include "plot/Readout.h"

#include "core/CurveStyle.h"
#include "orbitals/EnclosedProbability.h"
#include "orbitals/angular.h"
#include "orbitals/radial.h"
#include "plot/Display.h"
#include "plot/DrawnCurves.h"
#include "plot/Geometry.h"
#include "plot/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace nodalux {
namespace {

// The plot area's width in pixels: the canvas width less s.bord taken s.ibord times. pointerRadius
// and readoutRadius both scale by it.
double areaWidth(const PlotState& s) {
    return static_cast<double>(s.canvaswidth - s.bord * s.ibord);
}

// Inclusive on every edge; yh(s, 0) is the area's top and yh(s, 1) its bottom.
bool insideArea(const PlotState& s, double x, double y) {
    return x >= xw(s, 0) && x <= xw(s, 1) && y >= yh(s, 0) && y <= yh(s, 1);
}

// The lines' font: the plot's text size, smaller where the lines would not fit the plot's
// height (all 21 orbitals at several charges).
void fitFont(const PlotState& s, Graphics& g, std::size_t lines) {
    // Starts from the plot's size and shrinks it by room / wanted, never below 4. Example: room
    // 300 px, text height 20, 21 lines gives wanted = 20 · 21.5 = 430, so the size is scaled by
    // about 0.70. The room > 0 test keeps a collapsed area from giving a zero or negative size.
    g.SetFontSize(static_cast<float>(s.textfontsize));
    const double room = yh(s, 1) - yh(s, 0);
    const double wanted = g.TextHeight() * (static_cast<double>(lines) + 0.5);
    if (wanted > room && room > 0) {
        g.SetFontSize(static_cast<float>(std::max(4.0, g.FontSize() * room / wanted)));
    }
}

// The box sits at the origin until the caller moves it. Its padding of 0.3 text heights matches
// what drawReadout uses, so the box must be measured at the font size it is drawn with.
OverlayRect boxSize(Graphics& g, const std::vector<ReadoutText>& lines) {
    double width = 0;
    for (const ReadoutText& line : lines) {
        width = std::max(width, g.TextWidth(line.text));
    }
    const double pad = 0.3 * g.TextHeight();
    return {0, 0, width + 2 * pad, g.TextHeight() * static_cast<double>(lines.size()) + 2 * pad};
}

// The pixel height at which the radial plot draws value, as display scales it.
double valueY(const PlotState& s, double value) {
    // Linear in value: miny maps to the bottom (fraction 0) and maxy to the top. Example: miny
    // -0.1, maxy 0.5 and value 0.2 give fraction 0.5, so yh(s, 0.5). Callers check maxy > miny
    // before using it.
    const double span = static_cast<double>(s.maxy - s.miny);
    const double fraction = (value - static_cast<double>(s.miny)) / span;
    return yh(s, static_cast<Single>(1 - fraction));
}

// Where the curves cross pixel columns a few pixels apart over a box's width beside the
// line at x, right (side 1) or left (side -1) of it.
std::vector<double> curveHeights(const PlotState& s, const std::vector<DrawnCurve>& curves,
                                 double x, double side, double width, double gap) {
    // One function per drawn curve is built here, once, outside the column loop.
    std::vector<RadialFunction> functions;
    functions.reserve(curves.size());
    for (const DrawnCurve& curve : curves) {
        functions.emplace_back(s.n[curve.orbital], s.L[curve.orbital], curve.Z);
    }
    std::vector<double> heights;
    // 24 columns across the box find the curves that cross it; denser ones cost more than
    // the rest of the readout together on the 63 curves of the worst case.
    const double spacing = std::max(4.0, width / 24);
    // The columns run past the box's width by the gap, so the strip between the line and the box
    // counts too. The heights of all curves are pooled, because placeBox only counts them.
    for (double dx = 0; dx <= width + gap; dx += spacing) {
        // The +/- mode mirrors each curve, so R is taken at |r|.
        const double r = std::abs(pointerRadius(s, x + side * dx));
        for (const RadialFunction& R : functions) {
            const auto value = static_cast<double>(R(static_cast<Single>(r)));
            heights.push_back(valueY(s, s.rfsquare ? value * value * r * r : value));
        }
    }
    return heights;
}

// Beside the line at x, right or left, at the top or the bottom of the plot area or a third
// of the way between: the first place, in that order, with the fewest curve points under it.
OverlayRect placeBox(const PlotState& s, const std::vector<DrawnCurve>& curves, OverlayRect box,
                     double x) {
    // A third of the border separates the box from the line and from the area's top and bottom.
    const double gap = static_cast<double>(s.bord) / 3;
    const double top = yh(s, 0) + gap;
    // Held at top when the box is taller than the area.
    const double bottom = std::max(top, yh(s, 1) - gap - box.height);
    // Without a usable scale no heights are computed, so every candidate covers 0 and the first
    // one that fits wins.
    const bool scaled = std::isfinite(s.maxy - s.miny) && s.maxy > s.miny;
    int fewest = std::numeric_limits<int>::max();
    // Kept if neither side fits on the canvas.
    OverlayRect best{x + gap, top, box.width, box.height};
    for (const double side : {1.0, -1.0}) {
        const double left = side > 0 ? x + gap : x - gap - box.width;
        if (left < 0 || left + box.width > static_cast<double>(s.canvaswidth)) {
            continue;
        }
        const std::vector<double> heights =
            scaled ? curveHeights(s, curves, x, side, box.width, gap) : std::vector<double>{};
        // Candidates are tried at the top, the bottom, then a third and two thirds of the way
        // down. The strict < keeps the earliest of equal counts.
        for (const double level : {0.0, 1.0, 1.0 / 3, 2.0 / 3}) {
            const OverlayRect candidate{left, top + level * (bottom - top), box.width, box.height};
            const int covered =
                static_cast<int>(std::count_if(heights.begin(), heights.end(), [&](double y) {
                    return y >= candidate.y && y <= candidate.y + candidate.height;
                }));
            if (covered < fewest) {
                fewest = covered;
                best = candidate;
            }
        }
    }
    return best;
}

Readout radialReadout(const PlotState& s, Graphics& g, double x, double y) {
    // A not-a-number radius means the radial plot has no scale to read.
    if (!insideArea(s, x, y) || !std::isfinite(pointerRadius(s, x))) {
        return {};
    }
    const ReadoutRadius at = readoutRadius(s, x);
    const double r = std::abs(at.r);
    // Decimals follow the step. A step of 0.05 gives floor(-1.30) = -2, so 2 decimals; a step of 2
    // gives 0. The 1e-9 keeps a log10(0.1) that comes out a hair under -1 from flooring to -2.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(at.step) + 1e-9)));
    // The curve lines follow two header lines, so lines[c + 2] belongs to curves[c]; the tick
    // colours rely on that offset.
    const std::vector<DrawnCurve> curves = drawnCurves(s);
    // Short lines: the worst case writes 63 of them at every pointer move.
    std::vector<ReadoutText> lines{
        {(s.plusminus ? "|r| = " : "r = ") + fixedText(r, decimals) + " a₀", plotInk},
        {std::string(s.rfsquare ? "R²r²" : "R") + " " + s.captions.readoutProbability, plotInk}};
    for (const DrawnCurve& curve : curves) {
        // The probability inside |r|, at the curve's own Z.
        const double P = enclosedProbability(s.n[curve.orbital], s.L[curve.orbital],
                                             static_cast<double>(curve.Z), r);
        lines.push_back({curveName(s, curve) + ": " +
                             significantText(plottedValue(s, curve, r), 4) +
                             ", P = " + fixedText(P, 4),
                         curveColour(s, curve.orbital)});
    }
    Readout readout;
    // The line goes at the snapped radius, not at the exact pointer, so it stands on the value the
    // box shows.
    const double lineX = radiusX(s, at.r);
    const double top = yh(s, 0);
    const double bottom = yh(s, 1);
    readout.marks.push_back({lineX, top, lineX, bottom, plotInk});
    // Where each curve crosses the line, a short tick in its colour.
    const double arm = static_cast<double>(s.bord) / 6;
    if (std::isfinite(s.maxy - s.miny) && s.maxy > s.miny) {
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const double py = valueY(s, plottedValue(s, curves[c], r));
            // Crossings that fall above or below the plot area get no tick.
            if (py >= top && py <= bottom) {
                readout.marks.push_back({lineX - arm, py, lineX + arm, py, lines[c + 2].color});
            }
        }
    }
    // The font is fitted, its size recorded, the box measured at that size, and then the plot's
    // size restored.
    fitFont(s, g, lines.size());
    readout.fontSize = g.FontSize();
    readout.box = placeBox(s, curves, boxSize(g, lines), lineX);
    readout.lines = std::move(lines);
    g.SetFontSize(static_cast<float>(s.textfontsize));
    return readout;
}

// The angular plot's views, as it draws them: whether the azimuth is swept, at which fixed
// polar angle, or the polar angle, at which fixed azimuth.
struct AngularView {
    bool sweepsPhi;
    Single fixedAngle;
};
// Indexed by s.angview, 0 to 4; angularReadout rejects any other value. The angles are in radians.
constexpr std::array<AngularView, 5> angularViews{{{true, 1.5707964f},
                                                   {false, 0.0f},
                                                   {false, 1.5707964f},
                                                   {true, 0.7853982f},
                                                   {false, 0.7853982f}}};

Readout angularReadout(const PlotState& s, Graphics& g, double x, double y) {
    if (!insideArea(s, x, y) || s.angview < 0 || s.angview >= 5) {
        return {};
    }
    const AngularView view = angularViews[static_cast<std::size_t>(s.angview)];
    const double cx = xw(s, 0.5);
    const double cy = yh(s, 0.5);
    // The phi sweeps measure from the right axis upwards, the theta sweeps from the top
    // axis towards the right one.
    double angle = view.sweepsPhi ? std::atan2(cy - y, x - cx) : std::atan2(x - cx, cy - y);
    // Brings the angle into [0, 2π).
    if (angle < 0) {
        angle += 2 * std::numbers::pi;
    }
    const auto a = static_cast<Single>(angle);
    // The polar angle is passed before the azimuth in both views.
    const double value = view.sweepsPhi ? angular(s.angorbital, s.angview, view.fixedAngle, a)
                                        : angular(s.angorbital, s.angview, a, view.fixedAngle);
    const std::vector<ReadoutText> lines{
        {(view.sweepsPhi ? s.symbol_phi : s.symbol_theta) + " = " +
             fixedText(angle * 180 / std::numbers::pi, 1) + "°",
         plotInk},
        {s.afsquare ? "Y² = " + fixedText(value * value, 4) : "Y = " + fixedText(value, 4),
         value < 0 && !s.afsquare ? lobeColour(s, false) : lobeColour(s, true)}};
    Readout readout;
    // shown() depends on there being at least one mark.
    readout.marks.push_back({cx, cy, x, y, plotInk});
    fitFont(s, g, lines.size());
    readout.fontSize = g.FontSize();
    OverlayRect box = boxSize(g, lines);
    g.SetFontSize(static_cast<float>(s.textfontsize));
    // Outwards of the pointer, away from the lobes around the centre, inside the window.
    const double gap = static_cast<double>(s.bord) / 3;
    // The box goes into the pointer's quadrant, outward from the centre.
    box.x = x >= cx ? x + gap : x - gap - box.width;
    box.y = y >= cy ? y + gap : y - gap - box.height;
    // The max with 0 keeps clamp's upper bound from falling below its lower one when the box is
    // wider than the canvas; such a box is pinned at 0.
    box.x = std::clamp(box.x, 0.0, std::max(0.0, static_cast<double>(s.canvaswidth) - box.width));
    box.y = std::clamp(box.y, 0.0, std::max(0.0, static_cast<double>(s.canvasheight) - box.height));
    readout.box = box;
    readout.lines = lines;
    return readout;
}

} // namespace

// Measured from s.x0 + 2·s.bord. In the +/- mode, fraction 0.5 gives r = 0 and fraction 0.75 gives
// half the range.
double pointerRadius(const PlotState& s, double x) {
    const double range = plottableRadius(s.maxx);
    const double width = areaWidth(s);
    if (range <= 0 || width <= 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double fraction =
        (x - static_cast<double>(s.x0) - static_cast<double>(2 * s.bord)) / width;
    return s.plusminus ? (fraction - 0.5) * 2 * range : fraction * range;
}

// The inverse of pointerRadius, placed through xw.
double radiusX(const PlotState& s, double r) {
    const double range = plottableRadius(s.maxx);
    const double fraction = s.plusminus ? r / range / 2 + 0.5 : r / range;
    return xw(s, static_cast<Single>(fraction));
}

ReadoutRadius readoutRadius(const PlotState& s, double x) {
    const double r = pointerRadius(s, x);
    const double range = plottableRadius(s.maxx);
    // The radius one pixel spans. Example: range 10 and width 500 give 0.02. The step starts at
    // 10^floor(log10 0.02) = 0.01; 0.01 is finer than a pixel, so the factor 2 gives 0.02.
    const double pixel = range * (s.plusminus ? 2 : 1) / areaWidth(s);
    double step = std::pow(10.0, std::floor(std::log10(pixel)));
    // The factor 10 always reaches the pixel, so some factor is always chosen.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (step * factor >= pixel) {
            step *= factor;
            break;
        }
    }
    const double low = s.plusminus ? -range : 0.0;
    // The rounded radius is kept within the plotted range.
    return {std::clamp(std::round(r / step) * step, low, range), step};
}

Readout readoutAt(const PlotState& s, Graphics& g, std::string_view title, double x, double y) {
    // The radial readout needs at least one ticked orbital.
    if (title == radialTitle && s.norbit > 0) {
        return radialReadout(s, g, x, y);
    }
    if (title == angularTitle) {
        return angularReadout(s, g, x, y);
    }
    return {};
}

// The union of the box and every mark, grown by 2 px on each side.
OverlayRect Readout::bounds() const {
    if (!shown()) {
        return {};
    }
    double left = box.x;
    double top = box.y;
    double right = box.x + box.width;
    double bottom = box.y + box.height;
    for (const ReadoutMark& mark : marks) {
        left = std::min({left, mark.x1, mark.x2});
        right = std::max({right, mark.x1, mark.x2});
        top = std::min({top, mark.y1, mark.y2});
        bottom = std::max({bottom, mark.y1, mark.y2});
    }
    return {left - 2, top - 2, right - left + 4, bottom - top + 4};
}

void drawReadout(Graphics& g, const Readout& readout) {
    if (!readout.shown()) {
        return;
    }
    // The caller's font size is saved here and put back at the end.
    const float size = g.FontSize();
    g.SetPenSize(1);
    for (const ReadoutMark& mark : readout.marks) {
        g.SetDrawingColor(mark.color);
        g.DrawLine(mark.x1, mark.y1, mark.x2, mark.y2);
    }
    const OverlayRect& box = readout.box;
    // The marks are drawn first, so the cleared box hides the marks and curves beneath it.
    g.ClearRectangle(box.x, box.y, box.width, box.height);
    g.SetDrawingColor(plotInk);
    const double right = box.x + box.width;
    const double bottom = box.y + box.height;
    g.DrawLine(box.x, box.y, right, box.y);
    g.DrawLine(right, box.y, right, bottom);
    g.DrawLine(right, bottom, box.x, bottom);
    g.DrawLine(box.x, bottom, box.x, box.y);
    g.SetFontSize(readout.fontSize);
    const double pad = 0.3 * g.TextHeight();
    // The first baseline sits one ascent below the top padding, and each line steps down by a text
    // height, as in boxSize.
    double baseline = box.y + pad + g.FontAscent();
    for (const ReadoutText& line : readout.lines) {
        g.SetDrawingColor(line.color);
        g.DrawText(line.text, box.x + pad, baseline);
        baseline += g.TextHeight();
    }
    g.SetFontSize(size);
}

} // namespace nodalux

/*
 * Draws the orbital plot: a picture of the surface, a cut through the orbital in one plane, or
 * both side by side. drawCut takes the orbital and plane from the state and places a square frame.
 * It paints the density map, then draws the node lines, the ticked frame and the captions in
 * plotInk, in that order so the lines lie over the map. drawCaptions writes captionright into the
 * state it is given, so the side-by-side view draws the cut on a shifted copy and copies that
 * field back.
 */
#include "plot/OrbitalPlot.h"

#include "core/Conversions.h"
#include "plot/Captions.h"
#include "plot/Geometry.h"
#include "plot/OrbitalCut.h"

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// The density map takes at most this many samples across; a larger picture smooths them.
constexpr int maxSamples = 600;

// A tick step that numbers the half-width with at most four steps: 0.5, 1, 2, 5, 10, ...
double tickStepFor(double halfWidth) {
    // Steps run 0.5, 1, 2.5, 5, 10, 25, and so on. For halfWidth 12 the loop passes 1 and 2.5 and
    // stops at 5, since 12 / 5 = 2.4 is at most 4. The 60-pass cap ends the loop even for a huge
    // half-width.
    double step = 0.5;
    for (int i = 0; halfWidth / step > 4 && i < 60; ++i) {
        step *= (i % 3 == 1) ? 2.5 : 2.0;
    }
    return step;
}

// Whole values print as integers, so 5 shows as "5"; values such as 2.5 go through doubleToText.
std::string tickText(double value) {
    return value == std::floor(value) ? integerToText(static_cast<std::int64_t>(value))
                                      : doubleToText(value);
}

void drawCircle(Graphics& g, const CutFrame& f, double radius) {
    // The circle is made of 720 chords. A chord is drawn only when both its ends lie inside the
    // square, so a node circle wider than the frame is cut off at the edge, with gaps of up to one
    // chord.
    constexpr int segments = 720;
    constexpr double turn = 6.283185307179586;
    const auto inside = [&f](double u, double v) {
        return std::abs(u) <= f.halfWidth && std::abs(v) <= f.halfWidth;
    };
    double u0 = radius;
    double v0 = 0;
    for (int k = 1; k <= segments; ++k) {
        const double a = turn * k / segments;
        const double u1 = radius * std::cos(a);
        const double v1 = radius * std::sin(a);
        if (inside(u0, v0) && inside(u1, v1)) {
            g.DrawLine(f.px(u0), f.py(v0), f.px(u1), f.py(v1));
        }
        u0 = u1;
        v0 = v1;
    }
}

void drawNodes(Graphics& g, const CutFrame& f, const CutNodes& nodes) {
    for (const double radius : nodes.circles) {
        drawCircle(g, f, radius);
    }
    for (const double alpha : nodes.rays) {
        const double c = std::cos(alpha);
        const double s = std::sin(alpha);
        // Dividing by the larger of |cos| and |sin| makes the ray end on the frame's border. At 45
        // degrees the reach is about 1.414 times halfWidth, so the ray ends in the corner.
        const double reach = f.halfWidth / std::max(std::abs(c), std::abs(s));
        g.DrawLine(f.px(0), f.py(0), f.px(reach * c), f.py(reach * s));
    }
}

// The square's frame, ticks pointing in on all four sides, numbers below and to the left.
void drawFrame(const PlotState& s, Graphics& g, const CutFrame& f) {
    const double half = f.side / 2;
    const double left = f.cx - half;
    const double right = f.cx + half;
    const double top = f.cy - half;
    const double bottom = f.cy + half;
    g.DrawLine(left, top, right, top);
    g.DrawLine(right, top, right, bottom);
    g.DrawLine(right, bottom, left, bottom);
    g.DrawLine(left, bottom, left, top);
    const double tick = 5.0 * static_cast<double>(s.pf);
    const double H = g.TextHeight();
    const double step = tickStepFor(f.halfWidth);
    // The 1e-9 keeps a tick that falls exactly on the half-width despite rounding: halfWidth 10
    // with step 5 gives last 2 and ticks at -10 .. 10.
    const auto last = static_cast<int>(std::floor(f.halfWidth / step + 1e-9));
    for (int k = -last; k <= last; ++k) {
        const double value = k * step;
        const double x = f.px(value);
        const double y = f.py(value);
        g.DrawLine(x, bottom, x, bottom - tick);
        g.DrawLine(x, top, x, top + tick);
        g.DrawLine(left, y, left + tick, y);
        g.DrawLine(right, y, right - tick, y);
        const std::string text = tickText(value);
        g.DrawText(text, x - g.TextWidth(text) / 2, bottom + H);
        g.DrawText(text, left - g.TextWidth(text + " "), y + H / 4);
    }
}

void drawCaptions(PlotState& s, Graphics& g, const CutFrame& f, const CutPlane& plane) {
    const double H = g.TextHeight();
    const auto bord = static_cast<double>(s.bord);
    const double left = xw(s, 0) - 2 * bord;
    const std::string caption = " " +
                                s.captions.cutPlanes[static_cast<std::size_t>(s.orbitalplane)] +
                                ", Z* = " + singleToText(s.orbitalz) + ", |ψ|²";
    g.DrawText(caption, left, H);
    const std::string up(plane.up);
    g.DrawText(up, f.cx - g.TextWidth(up) / 2, f.cy - f.side / 2 - H / 4);
    g.DrawText(" " + std::string(plane.across), f.cx + f.side / 2, f.cy + H / 4);
    // The orbital's name line, as under the angular plot, after its n.
    const std::string n = integerToText(s.orbitaln);
    const double baseline = yh(s, 1) + 2 * bord - H / 2;
    const double x = left + g.TextWidth(" ");
    g.DrawText(n, x, baseline);
    const auto pf = static_cast<double>(s.pf);
    s.captionright =
        orbitalnames(g, s.orbitalang, toInteger(x + g.TextWidth(n)), toInteger(baseline),
                     toInteger(25 * pf), toInteger(225 * pf), s.captions.constant);
}

void drawNodalPlane(const PlotState& s, Graphics& g) {
    // The message is drawn at twice the text size, and the size is set back afterwards for any
    // later text.
    g.SetFontSize(static_cast<float>(2 * s.textfontsize));
    const std::string& text = s.captions.nodalPlane;
    g.DrawText(text, xw(s, 0.5) - g.TextWidth(text) / 2, yh(s, 0.25));
    g.SetFontSize(static_cast<float>(s.textfontsize));
}

} // namespace

void drawCut(PlotState& s, Graphics& g) {
    const Orbital3D orbital = orbitalOf(s);
    // This check also keeps the caption lookup in drawCaptions within the four planes.
    if (!isPlotted(orbital) || s.orbitalplane < 0 ||
        s.orbitalplane >= static_cast<Integer>(cutPlanes.size())) {
        return;
    }
    const CutPlane& plane = cutPlanes[static_cast<std::size_t>(s.orbitalplane)];
    g.SetFontSize(static_cast<float>(s.textfontsize));
    const CutFrame frame = cutFrame(s, orbital);
    // The test is written as a negation, so a NaN side stops here as well as a side under 2
    // pixels.
    if (!(frame.side >= 2)) {
        return;
    }
    // A 500-pixel square gets 500 samples; a 1200-pixel one gets 600, which DrawImage stretches.
    const int samples = std::clamp(static_cast<int>(frame.side), 16, maxSamples);
    const double half = frame.side / 2;
    g.DrawImage(densityMap(s, orbital, plane, frame.halfWidth, samples), frame.cx - half,
                frame.cy - half, frame.side, frame.side);
    g.SetDrawingColor(plotInk);
    const CutNodes nodes = cutNodes(orbital, plane);
    drawNodes(g, frame, nodes);
    drawFrame(s, g, frame);
    drawCaptions(s, g, frame, plane);
    if (nodes.wholePlane) {
        drawNodalPlane(s, g);
    }
}

PictureSize surfacePictureSize(const PlotState& s) {
    // In view 2, integer division gives the picture the left half: a 1001-pixel canvas gives it
    // 500 pixels.
    const auto width = static_cast<int>(s.canvaswidth);
    const auto height = static_cast<int>(s.canvasheight);
    if (s.orbitalview == 0) {
        return {width, height};
    }
    if (s.orbitalview == 2) {
        return {width / 2, height};
    }
    return {};
}

void orbitalPlot(PlotState& s, Graphics& g) {
    const PictureSize size = surfacePictureSize(s);
    // Without a usable picture, every view falls through to the cut alone.
    const bool picture = s.orbitalpicture && s.orbitalpicture->valid() && size.width > 0;
    if (s.orbitalview == 0 && picture) {
        g.DrawImage(*s.orbitalpicture, 0, 0, size.width, size.height);
        return;
    }
    if (s.orbitalview == 2 && picture) {
        g.DrawImage(*s.orbitalpicture, 0, 0, size.width, size.height);
        // The cut in the right half: the same plot geometry, moved over.
        PlotState right = s;
        right.x0 = static_cast<Single>(s.x0 + static_cast<Single>(size.width));
        right.canvaswidth = s.canvaswidth - size.width;
        drawCut(right, g);
        s.captionright = right.captionright;
        return;
    }
    drawCut(s, g);
}

} // namespace nodalux

/*
 * Derives the pixel geometry the drawers share. screen stores the canvas size, bord and the text
 * size. xw and yh turn fractions of the plot area into pixels from those fields, so screen must
 * run before them for the current window. tickStep spaces the axis ticks, and plottableRadius
 * bounds the radial range.
 */
#include "plot/Geometry.h"

#include "core/Conversions.h"

#include <algorithm>
#include <cmath>

namespace nodalux {

void screen(PlotState& s, Integer width, Integer height) {
    s.canvaswidth = width;
    s.canvasheight = height;
    // bord is a twentieth of the shorter side; for example, 800 by 600 gives 30.
    s.bord = toInteger(static_cast<double>(std::min(width, height)) / 20.0);
    s.textfontsize = textSizeFor(s.bord, s.pf, s.ifont);
}

Integer textSizeFor(Integer bord, Single pf, Integer ifont) {
    return toInteger(roundToNearest(static_cast<double>(bord) / 2.0) +
                     static_cast<double>(pf) * static_cast<double>(ifont));
}

Single xw(const PlotState& s, Single x) {
    // The area starts 2 bord in from the left and spans the width less ibord·bord; with ibord 3
    // its right edge sits one bord from the canvas edge.
    return static_cast<Single>(static_cast<double>(s.x0) + static_cast<double>(2 * s.bord) +
                               static_cast<double>(x) *
                                   static_cast<double>(s.canvaswidth - s.bord * s.ibord));
}

Single yh(const PlotState& s, Single y) {
    // There is one bord above the area and two below it.
    return static_cast<Single>(static_cast<double>(s.y0) + static_cast<double>(s.bord) +
                               static_cast<double>(y) *
                                   static_cast<double>(s.canvasheight - 3 * s.bord));
}

double tickStep(double value) {
    double step = 1;
    if (value > 25) {
        step = 5;
    }
    if (value > 50) {
        step = 10;
    }
    if (value > 100) {
        step = 25;
    }
    if (value > 200) {
        step = 50;
    }
    if (value > 500) {
        step = 100;
    }
    if (value > 1000) {
        step = 250;
    }
    // Beyond that 500, 1000, 2500, 5000, 10000, ..., only where ticks would pass 100.
    constexpr double factors[] = {2.0, 2.0, 2.5};
    // For example, a value of 200000 starts at 250 (800 ticks) and grows to 500, 1000, then 2500
    // (80 ticks). The isfinite test stops an infinite value from looping forever.
    for (int i = 0; std::isfinite(value) && value / step > 100; ++i) {
        step *= factors[i % 3];
    }
    return step;
}

Single plottableRadius(Single maxx) {
    // The test is negated so that NaN, which fails every comparison, also gives 0.
    if (!(maxx > 0.0f)) {
        return 0.0f;
    }
    return std::clamp(maxx, 1e-6f, 10000.0f);
}

} // namespace nodalux

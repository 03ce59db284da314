#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

#include <string>
#include <string_view>
#include <vector>

namespace nodalux {

// The r that the radial plot places at pixel x: the inverse of its own placement, negative
// left of the middle in the +/- mode. Not-a-number when there is no radial plot.
double pointerRadius(const PlotState& s, double x);

// Where the radial plot places r, in pixels across.
double radiusX(const PlotState& s, double r);

// The radius the readout shows for pixel x: pointerRadius rounded to a step of 1, 2 or 5
// times a power of ten no finer than a pixel, so that the box shows round numbers and every
// multiple of the step is under some pixel; the step is given too.
struct ReadoutRadius {
    double r;
    double step;
};
ReadoutRadius readoutRadius(const PlotState& s, double x);

// A rectangle of the plot surface; empty when width or height is 0.
struct OverlayRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// A line of the readout, from (x1, y1) to (x2, y2), one pixel wide.
struct ReadoutMark {
    double x1, y1, x2, y2;
    Color color;
};

struct ReadoutText {
    std::string text;
    Color color;
};

// What the readout draws over the plot: thin lines, then a box of text lines.
struct Readout {
    std::vector<ReadoutMark> marks;
    OverlayRect box;
    float fontSize = 0;
    std::vector<ReadoutText> lines;

    bool shown() const { return !marks.empty(); }
    // The pixels it covers, with a pixel's margin for antialiasing.
    OverlayRect bounds() const;
};

// The readout for the pointer at (x, y) over the plot of title just drawn from s; nothing
// where the pointer is outside the plot area or there is no plot. g only measures the text.
// On the radial plot: a vertical line at the pointer's r, a tick where each curve crosses
// it, and a box with r (|r| in the +/- mode), the names of what follows ("R²r² and
// P(r′ < r):") and, in each drawn curve's colour, its value and the probability inside r,
// beside the line where it covers the fewest curve points.
// On the angular plot: a line from the centre to the pointer and a box with the angle of
// that direction in the plane and the function's value there.
Readout readoutAt(const PlotState& s, Graphics& g, std::string_view title, double x, double y);

// Draws it on g over the plot.
void drawReadout(Graphics& g, const Readout& readout);

} // namespace nodalux

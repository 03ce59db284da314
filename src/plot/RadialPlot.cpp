#include "plot/RadialPlot.h"

#include "core/Conversions.h"
#include "core/CurveStyle.h"
#include "orbitals/radial.h"
#include "plot/Axes.h"
#include "plot/ChargedCurves.h"
#include "plot/Display.h"
#include "plot/DrawnCurves.h"
#include "plot/Geometry.h"
#include "plot/LandmarkMarks.h"
#include "plot/RealCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace nodalux {
namespace {

// The plotted value at sample m: R at r = m / res, or R^2 r^2.
Single sampleValue(bool rfsquare, double res, const RadialFunction& R, double m) {
    const Single v = R(static_cast<Single>(m / res));
    if (!rfsquare) {
        return v;
    }
    return static_cast<Single>(static_cast<double>(v * v) * m * m / res / res);
}

// The first sample from which on orbital (n, l) at charge Z plots as 0, or lastSample + 1.
// The radial function rounds the factor Z^1.5 (Z r / n)^l e^(-Z r / n) to a single before
// it multiplies the polynomial; from where that factor is below e^-110 (the smallest
// single is e^-103.3) and falling, which it does once Z r / n > l, it rounds to 0 and so
// does the value. Out there the samples need no evaluating: at a radius of 10000 that is
// nearly all of them. Where Z r could overflow a single, every sample is evaluated.
Integer firstZeroSample(Integer n, Integer l, Single Z, double res, Integer lastSample) {
    const double reach = static_cast<double>(lastSample) / res;
    if (static_cast<double>(Z) * reach > 1e36) {
        return lastSample + 1;
    }
    const auto ld = static_cast<double>(l);
    const double logCharge = 1.5 * std::log(static_cast<double>(Z));
    double t = ld + 1;
    while (logCharge + ld * std::log(t) - t > -110.0) {
        t *= 1.25;
    }
    // One sample further for the rounding of r and Z r to singles.
    const double m = std::ceil(t * static_cast<double>(n) / static_cast<double>(Z) * res) + 1;
    return m > static_cast<double>(lastSample) ? lastSample + 1 : static_cast<Integer>(m);
}

// Every curve's samples at m = 0 .. lastSample, worked out once for both passes. The +/-
// mode reads the same samples mirrored, since it evaluates at |r|.
struct Samples {
    std::size_t count = 0;      // samples per curve
    std::vector<Single> values; // [curve][m]
    std::vector<Integer> zeros; // [curve]: the first sample known to be 0

    const Single* curve(std::size_t c) const { return &values[c * count]; }
};

// The scaling pass: evaluates every sample of every curve, and returns the smallest and
// largest finite value (0 included).
std::pair<double, double> evaluate(const PlotState& s, const std::vector<PlannedCurve>& curves,
                                   Samples& samples, double res) {
    const auto lastSample = static_cast<Integer>(samples.count) - 1;
    samples.values.assign(curves.size() * samples.count, 0.0f);
    samples.zeros.assign(curves.size(), 0);
    double maxy = 0;
    double miny = 0;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const std::size_t k = curves[c].orbital;
        const Single Z = curves[c].Z;
        Single* values = &samples.values[c * samples.count];
        const RadialFunction R(s.n[k], s.L[k], Z);
        const Integer zero = firstZeroSample(s.n[k], s.L[k], Z, res, lastSample);
        samples.zeros[c] = zero;
        for (Integer m = 0; m < zero; ++m) {
            const Single v = sampleValue(s.rfsquare, res, R, static_cast<double>(m));
            values[m] = v;
            // A value that overflowed takes no part in the scale.
            if (std::isfinite(v)) {
                maxy = std::max(maxy, static_cast<double>(v));
                miny = std::min(miny, static_cast<double>(v));
            }
        }
    }
    return {miny, maxy};
}

// Where each line of a curve starts and ends across, the same for every curve: the start
// from the previous r rounded to a single, the end from r itself.
struct Columns {
    std::vector<double> from;
    std::vector<double> to;
};

Columns columnsOf(const PlotState& s, Single maxx, double res, Integer lastSample) {
    const double range = maxx;
    const auto place = [&](double r) {
        const double fraction = s.plusminus ? r / range / 2 + 0.5 : r / range;
        return static_cast<double>(xw(s, static_cast<Single>(fraction)));
    };
    Columns columns;
    const Integer first = s.plusminus ? toInteger(-static_cast<double>(maxx) * res) : 0;
    Single px = s.plusminus ? -maxx : 0.0f;
    for (Integer m = first; m <= lastSample; ++m) {
        const double r = static_cast<double>(m) / res;
        columns.from.push_back(place(px));
        columns.to.push_back(place(r));
        px = static_cast<Single>(r);
    }
    return columns;
}

// What drawing a curve takes: the mapping of values to heights, the columns, and room
// for the curve's heights and lines that one curve after another reuses.
struct CurvePlacing {
    const PlotState& s;
    const Columns& columns;
    Integer lastSample;
    std::vector<double> heights;    // of each sample of the curve being drawn
    std::vector<LineSegment> lines; // of the curve being drawn

    double Y(Single u) const {
        const Single span = s.maxy - s.miny;
        const double fraction = static_cast<double>(u - s.miny) / static_cast<double>(span);
        return yh(s, static_cast<Single>(1 - fraction));
    }
};

// Draws one curve as a chain of lines from sample to sample; lines with an end that
// overflowed are left out.
void drawCurve(CurvePlacing& p, Graphics& g, const Single* values, Integer zero, Single start) {
    const auto count = static_cast<std::size_t>(p.lastSample) + 1;
    const auto evaluated = static_cast<std::size_t>(std::min<Integer>(zero, p.lastSample + 1));
    p.heights.resize(count);
    for (std::size_t m = 0; m < evaluated; ++m) {
        p.heights[m] = p.Y(values[m]);
    }
    std::fill(p.heights.begin() + static_cast<std::ptrdiff_t>(evaluated), p.heights.end(), p.Y(0));

    const std::size_t lines = p.columns.to.size();
    p.lines.resize(lines);
    std::size_t kept = 0;
    double previous = p.Y(start);
    const auto first = static_cast<Integer>(count) - static_cast<Integer>(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        const Integer m = first + static_cast<Integer>(i);
        const double y = p.heights[static_cast<std::size_t>(m < 0 ? -m : m)];
        if (std::isfinite(previous) && std::isfinite(y)) {
            p.lines[kept++] = {p.columns.from[i], previous, p.columns.to[i], y};
        }
        previous = y;
    }
    g.DrawLines(std::span<const LineSegment>(p.lines.data(), kept));
}

// The drawing pass: the curves piece by piece of the Z* text, each piece a pixel wider
// than the one before, the real atom's curves dashed, and the landmarks over them when
// they are on. Returns the hydrogen-like curves drawn.
std::vector<DrawnCurve> drawCurves(const PlotState& s, Graphics& g,
                                   const std::vector<PlannedCurve>& curves, const Samples& samples,
                                   const std::vector<std::vector<Single>>& real, Single maxx,
                                   double res) {
    const auto lastSample = static_cast<Integer>(samples.count) - 1;
    const Columns columns = columnsOf(s, maxx, res, lastSample);
    CurvePlacing placing{s, columns, lastSample, {}, {}};
    std::vector<DrawnCurve> drawn;
    const double basePen = static_cast<double>(s.linethickness) * static_cast<double>(s.pf);
    const std::size_t entries = std::min(s.z.size(), maxDrawnCharges);
    std::size_t c = 0;
    for (std::size_t j = 0; j < entries; ++j) {
        // Every piece widens the pen, whether it is drawn or skipped.
        const double pen = basePen + static_cast<double>(j);
        g.SetPenSize(pen);
        for (; c < curves.size() && curves[c].piece == j; ++c) {
            const std::size_t k = curves[c].orbital;
            const Single Z = curves[c].Z;
            drawn.push_back({k, Z, curves[c].charge});
            g.SetDrawingColor(curveColour(s, k));
            if (s.linestyles) {
                g.SetLineDashes(curveDashes(s, k, pen));
            }
            // The +/- mode starts from the value at -maxx, squared in single precision.
            Single start = 0;
            if (s.plusminus) {
                start = radial(s.n[k], s.L[k], Z, maxx);
                if (s.rfsquare) {
                    start = start * start * maxx * maxx;
                }
            }
            drawCurve(placing, g, samples.curve(c), samples.zeros[c], start);
        }
    }
    if (s.linestyles) {
        g.SetLineDashes({});
    }
    const double range = maxx;
    const auto sampleX = [&](Integer m) {
        const double r = static_cast<double>(m) / res;
        const double fraction = s.plusminus ? r / range / 2 + 0.5 : r / range;
        return static_cast<double>(xw(s, static_cast<Single>(fraction)));
    };
    drawRealCurves(s, g, real, s.plusminus ? -lastSample : 0, sampleX,
                   [&](Single u) { return placing.Y(u); });
    if (s.landmarks) {
        const RadialMapping map{
            [&](double r) {
                const double fraction = s.plusminus ? r / range / 2 + 0.5 : r / range;
                return static_cast<double>(xw(s, static_cast<Single>(fraction)));
            },
            [&](Single u) { return placing.Y(u); }, range};
        drawLandmarkMarks(s, g, drawn, map);
        drawRealLandmarkMarks(s, g, map.x, map.y, range);
    }
    return drawn;
}

} // namespace

void radialPlot(PlotState& s, Graphics& g, Single maxx) {
    s.res = radialResolution(maxx);
    if (s.norbit <= 0 && s.realorbitals.empty()) {
        return;
    }
    const auto res = static_cast<double>(s.res);
    const Integer lastSample = toInteger(std::floor(static_cast<double>(maxx) * res));

    const std::vector<PlannedCurve> curves = plannedCurves(s);
    Samples samples;
    samples.count = static_cast<std::size_t>(lastSample) + 1;
    auto [miny, maxy] = evaluate(s, curves, samples, res);
    const std::vector<std::vector<Single>> real = sampleRealCurves(s, lastSample);
    for (const auto& values : real) {
        for (const Single v : values) {
            if (std::isfinite(v)) {
                maxy = std::max(maxy, static_cast<double>(v));
                miny = std::min(miny, static_cast<double>(v));
            }
        }
    }
    s.maxy = static_cast<Single>(maxy);
    s.miny = static_cast<Single>(miny);

    // With no value range there is no curve to place.
    std::vector<DrawnCurve> drawn;
    const Single span = s.maxy - s.miny;
    if (std::isfinite(span) && span > 0) {
        drawn = drawCurves(s, g, curves, samples, real, maxx, res);
    }

    axes(s, g, "r/a", s.rfsquare ? s.captions.radialDistribution : s.captions.radialFunction);
    if (s.landmarks) {
        drawLandmarkList(s, g, drawn);
    }
}

} // namespace nodalux

#include "plot/Display.h"

#include "core/Conversions.h"
#include "orbitals/radial.h"
#include "plot/Axes.h"
#include "plot/Captions.h"
#include "plot/ChargedCurves.h"
#include "plot/DrawnCurves.h"
#include "plot/Geometry.h"
#include "plot/LandmarkMarks.h"
#include "plot/Polar.h"
#include "plot/RealCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace nodalux {
namespace {

// The plotted value at sample m: R at r = m / res, or R^2 r^2.
Single sampleValue(const PlotState& s, const RadialFunction& R, double m) {
    const auto res = static_cast<double>(s.res);
    const Single v = R(static_cast<Single>(m / res));
    if (!s.rfsquare) {
        return v;
    }
    return static_cast<Single>(static_cast<double>(v * v) * m * m / res / res);
}

// Every curve's samples at m = 0 .. last, worked out once for both passes. The +/- mode
// reads the same samples mirrored, since it evaluates at |r|.
struct Samples {
    std::size_t count = 0;      // samples per curve
    std::vector<Single> values; // [curve][m]

    Single at(std::size_t curve, Integer m) const {
        const auto index = static_cast<std::size_t>(m < 0 ? -m : m);
        return values[curve * count + index];
    }
};

void line(Graphics& g, double x1, double y1, double x2, double y2) {
    if (std::isfinite(y1) && std::isfinite(y2)) {
        g.DrawLine(x1, y1, x2, y2);
    }
}

void radialPlot(PlotState& s, Graphics& g, Single maxx) {
    s.res = radialResolution(maxx);
    if (s.norbit <= 0 && s.realorbitals.empty()) {
        return;
    }
    const auto res = static_cast<double>(s.res);
    const double last = static_cast<double>(maxx) * res;
    const Integer lastSample = toInteger(std::floor(last));

    // Scaling pass.
    const std::vector<PlannedCurve> curves = plannedCurves(s);
    Samples samples;
    samples.count = static_cast<std::size_t>(lastSample) + 1;
    samples.values.resize(curves.size() * samples.count);
    double maxy = 0;
    double miny = 0;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const std::size_t k = curves[c].orbital;
        Single* values = &samples.values[c * samples.count];
        const RadialFunction R(s.n[k], s.L[k], curves[c].Z);
        for (Integer m = 0; m <= lastSample; ++m) {
            const Single v = sampleValue(s, R, static_cast<double>(m));
            values[m] = v;
            // A value that overflowed takes no part in the scale.
            if (std::isfinite(v)) {
                maxy = std::max(maxy, static_cast<double>(v));
                miny = std::min(miny, static_cast<double>(v));
            }
        }
    }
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

    // Drawing pass; with no value range there is no curve to place.
    std::vector<DrawnCurve> drawn;
    const Single span = s.maxy - s.miny;
    const double range = maxx;
    if (std::isfinite(span) && span > 0) {
        const auto Y = [&](Single u) {
            const double fraction = static_cast<double>(u - s.miny) / static_cast<double>(span);
            return yh(s, static_cast<Single>(1 - fraction));
        };
        const double basePen = static_cast<double>(s.linethickness) * static_cast<double>(s.pf);
        const std::size_t entries = std::min(s.z.size(), maxDrawnCharges);
        std::size_t c = 0;
        for (std::size_t j = 0; j < entries; ++j) {
            // Every piece widens the pen, whether it is drawn or skipped.
            g.SetPenSize(basePen + static_cast<double>(j));
            for (; c < curves.size() && curves[c].piece == j; ++c) {
                const std::size_t k = curves[c].orbital;
                const Single Z = curves[c].Z;
                drawn.push_back({k, Z, curves[c].charge});
                g.SetDrawingColor(s.kolor[k % 10]);
                if (!s.plusminus) {
                    Single px = 0;
                    Single pv = 0;
                    for (Integer m = 0; m <= lastSample; ++m) {
                        const Single v = samples.at(c, m);
                        const double r = static_cast<double>(m) / res;
                        line(g, xw(s, static_cast<Single>(px / range)), Y(pv),
                             xw(s, static_cast<Single>(r / range)), Y(v));
                        pv = v;
                        px = static_cast<Single>(r);
                    }
                } else {
                    Single px = -maxx;
                    Single pv = radial(s.n[k], s.L[k], Z, maxx);
                    if (s.rfsquare) {
                        pv = pv * pv * maxx * maxx;
                    }
                    const auto place = [&](double r) {
                        return xw(s, static_cast<Single>(r / range / 2 + 0.5));
                    };
                    for (Integer m = toInteger(-last); m <= lastSample; ++m) {
                        const Single v = samples.at(c, m);
                        const double r = static_cast<double>(m) / res;
                        line(g, place(px), Y(pv), place(r), Y(v));
                        pv = v;
                        px = static_cast<Single>(r);
                    }
                }
            }
        }

        const auto sampleX = [&](Integer m) {
            const double r = static_cast<double>(m) / res;
            const double fraction = s.plusminus ? r / range / 2 + 0.5 : r / range;
            return static_cast<double>(xw(s, static_cast<Single>(fraction)));
        };
        drawRealCurves(s, g, real, s.plusminus ? -lastSample : 0, sampleX,
                       [&](Single u) { return static_cast<double>(Y(u)); });

        if (s.landmarks) {
            const RadialMapping map{
                [&](double r) {
                    const double fraction = s.plusminus ? r / range / 2 + 0.5 : r / range;
                    return static_cast<double>(xw(s, static_cast<Single>(fraction)));
                },
                [&](Single u) { return static_cast<double>(Y(u)); }, range};
            drawLandmarkMarks(s, g, drawn, map);
            drawRealLandmarkMarks(s, g, map.x, map.y, range);
        }
    }

    axes(s, g, "r/a", s.rfsquare ? "Probability per radial distance" : "Radial function");
    if (s.landmarks) {
        drawLandmarkList(s, g, drawn);
    }
}

struct View {
    const char* caption; // after the plane, before the angle
    bool captionIsTheta; // the angle named in the caption
    const char* angle;
    const char* topAxis;
    const char* rightAxis;
    bool sweepsPhi;
    Single fixedAngle;
};

constexpr Single halfPi = 1.5707964f;
constexpr Single quarterPi = 0.7853982f;

constexpr std::array<View, 5> views{{
    {"z=0, ", true, "=90°", "y", "x", true, halfPi},
    {"y=0, ", false, "=0°", "z", "x", false, 0.0f},
    {"x=0, ", false, "=90°", "z", "y", false, halfPi},
    {"z>0, ", true, "=45°", "y", "x", true, quarterPi},
    {"x=y, ", false, "=45°", "z", "xy", false, quarterPi},
}};

void angularPlot(PlotState& s, Graphics& g) {
    s.res2 = 20;
    const Single height = yh(s, 1) - yh(s, 0);
    const Single width = xw(s, 1) - xw(s, 0);
    s.aspect = static_cast<Single>(static_cast<double>(height) / static_cast<double>(width));
    s.node = 0;
    if (s.angview < 0 || s.angview >= static_cast<Integer>(views.size())) {
        return;
    }
    const View& view = views[static_cast<std::size_t>(s.angview)];
    const std::string caption = std::string(view.caption) +
                                (view.captionIsTheta ? s.symbol_theta : s.symbol_phi) + view.angle;
    label(s, g, caption, view.topAxis, view.rightAxis);
    if (view.sweepsPhi) {
        phi(s, g, view.fixedAngle);
    } else {
        theta(s, g, view.fixedAngle);
    }
}

} // namespace

void display(PlotState& s, Graphics& g, std::string_view title) {
    g.SetPenSize(static_cast<double>(s.linethickness) * static_cast<double>(s.pf));
    g.SetFontSize(static_cast<float>(s.textfontsize));
    s.ibord = 3;
    s.maxy = 0;
    s.miny = 0;
    g.ClearRectangle(0, 0, static_cast<double>(s.canvaswidth), static_cast<double>(s.canvasheight));
    s.w0 = s.canvaswidth;
    if (title == radialTitle) {
        // A radius that is not a positive number leaves the plot empty.
        const Single maxx = plottableRadius(s.maxx);
        if (maxx > 0) {
            radialPlot(s, g, maxx);
        }
    } else if (title == angularTitle) {
        angularPlot(s, g);
    }
}

} // namespace nodalux

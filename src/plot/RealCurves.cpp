/*
 * Samples, draws and marks the self-consistent radial curves beside the hydrogen-like ones.
 * sampleRealCurves evaluates each real orbital's plotted value once per sample, and drawRealCurves
 * passes those values through the caller's x and y placements into one DashedLine per curve,
 * coloured by realCurveColour. sampledLandmarks scans R on a logarithmic grid for sign changes and
 * for the peak of R²r², then refines them with bisect and goldenMax. realLandmarkText and
 * drawRealLandmarkMarks each rerun that scan for every orbital.
 */
#include "plot/RealCurves.h"

#include "core/CurveStyle.h"
#include "plot/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nodalux {
namespace {

// Indexed by l from 0 to 7; realCurveName checks that range.
constexpr char letters[] = "spdfghik";

// Whatever the locale: the plot reads the same on a German desktop.
std::string threeDecimals(double value) {
    // to_chars ignores the locale; "?" stands in whenever the conversion fails.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

double plotted(const PlotState& s, const RealOrbital& orbital, double r) {
    // An orbital without a function plots as zero.
    const double R = orbital.R ? orbital.R(r) : 0.0;
    return s.rfsquare ? R * R * r * r : R;
}

// Radii at which the landmark search looks: evenly in ln r from 1e-4 to 200 Bohr radii,
// fine enough that two nodes never share an interval (the closest, in radon's 6s, are
// 0.03 apart at r = 0.1).
constexpr double firstRadius = 1e-4;
// ln(200 / 1e-4) / 0.002 gives about 7254 grid points.
constexpr double lastRadius = 200;
constexpr double searchStep = 0.002; // in ln r

// Expects f(a) and f(b) of opposite sign and keeps the half whose ends still differ. It stops
// after 60 halvings or once the interval is below 1e-12 of b.
double bisect(const std::function<double(double)>& f, double a, double b) {
    double fa = f(a);
    for (int i = 0; i < 60 && b - a > 1e-12 * b; ++i) {
        const double mid = (a + b) / 2;
        const double fm = f(mid);
        if ((fm < 0) == (fa < 0)) {
            a = mid;
            fa = fm;
        } else {
            b = mid;
        }
    }
    return (a + b) / 2;
}

// The maximum of f between a and b, by golden sections.
double goldenMax(const std::function<double(double)>& f, double a, double b) {
    // The golden ratio's fraction, about 0.618. Each round drops the part beyond the lower of the
    // two interior points.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a);
    double d = a + g * (b - a);
    for (int i = 0; i < 80 && b - a > 1e-10 * b; ++i) {
        if (f(c) > f(d)) {
            b = d;
        } else {
            a = c;
        }
        c = b - g * (b - a);
        d = a + g * (b - a);
    }
    return (a + b) / 2;
}

} // namespace

std::size_t realCurveColour(const PlotState& s, std::size_t i) {
    // s.n and s.L are read from index 1 up to norbit, which is clamped to 21.
    const Integer norbit = std::clamp<Integer>(s.norbit, 0, 21);
    const RealOrbital& orbital = s.realorbitals[i];
    // The first ticked orbital with the same n and l gives its colour.
    for (Integer k = 1; k <= norbit; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        if (s.n[kk] == orbital.n && s.L[kk] == orbital.L) {
            return kk;
        }
    }
    // Counts the earlier real orbitals that have no match. Example: with norbit 3 and real
    // orbitals [matched, unmatched, unmatched], the second gets 4 and the third 5.
    std::size_t unmatched = 0;
    for (std::size_t j = 0; j < i; ++j) {
        const RealOrbital& earlier = s.realorbitals[j];
        bool matched = false;
        for (Integer k = 1; k <= norbit; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            matched = matched || (s.n[kk] == earlier.n && s.L[kk] == earlier.L);
        }
        unmatched += matched ? 0 : 1;
    }
    return static_cast<std::size_t>(norbit) + 1 + unmatched;
}

std::string realCurveName(const RealOrbital& orbital) {
    const bool known = orbital.L >= 0 && orbital.L < 8;
    return orbital.element + " " + std::to_string(orbital.n) +
           (known ? std::string(1, letters[orbital.L]) : std::string("?")) + " (SCF)";
}

std::vector<std::vector<Single>> sampleRealCurves(const PlotState& s, Integer lastSample) {
    std::vector<std::vector<Single>> samples;
    // Sample m lies at r = m / res, so res is the number of samples per unit of r.
    const auto res = static_cast<double>(s.res);
    for (const RealOrbital& orbital : s.realorbitals) {
        std::vector<Single>& values = samples.emplace_back();
        // A negative lastSample reserves nothing and samples nothing.
        values.reserve(static_cast<std::size_t>(std::max<Integer>(0, lastSample + 1)));
        for (Integer m = 0; m <= lastSample; ++m) {
            // Plotted in single precision, like the hydrogen-like curves beside them.
            values.push_back(
                static_cast<Single>(plotted(s, orbital, static_cast<double>(m) / res)));
        }
    }
    return samples;
}

void DashedLine::to(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        m_started = false;
        return;
    }
    // The first finite point after a break only moves the pen.
    if (!m_started) {
        m_started = true;
        m_x = x;
        m_y = y;
        return;
    }
    // The phase carries over from earlier segments. Example: with dash 6 and gap 4, a segment of 8
    // from phase 0 draws 0 to 6, skips 6 to 8 and ends at phase 8, so the next segment starts with
    // 2 more of gap.
    const double length = std::hypot(x - m_x, y - m_y);
    const double period = m_dash + m_gap;
    double done = 0;
    // A zero period would never advance, and a zero length has nothing to draw.
    while (length > 0 && done < length && period > 0) {
        const bool drawing = m_phase < m_dash;
        const double left = drawing ? m_dash - m_phase : period - m_phase;
        const double step = std::min(left, length - done);
        if (drawing) {
            const double a = done / length;
            const double b = (done + step) / length;
            m_g.DrawLine(m_x + a * (x - m_x), m_y + a * (y - m_y), m_x + b * (x - m_x),
                         m_y + b * (y - m_y));
        }
        done += step;
        // fmod keeps the phase within [0, period).
        m_phase = std::fmod(m_phase + step, period);
    }
    m_x = x;
    m_y = y;
}

void drawRealCurves(const PlotState& s, Graphics& g,
                    const std::vector<std::vector<Single>>& samples, Integer firstSample,
                    const std::function<double(Integer m)>& x,
                    const std::function<double(Single value)>& y) {
    if (samples.empty()) {
        return;
    }
    const double pf = static_cast<double>(s.pf);
    g.SetPenSize(static_cast<double>(s.linethickness) * pf);
    // Stops at whichever is shorter, the samples or the real orbitals.
    for (std::size_t i = 0; i < samples.size() && i < s.realorbitals.size(); ++i) {
        g.SetDrawingColor(curveColour(s, realCurveColour(s, i)));
        const std::vector<double> dashes = realCurveDashes(pf);
        DashedLine line(g, dashes[0], dashes[1]);
        const auto last = static_cast<Integer>(samples[i].size()) - 1;
        for (Integer m = firstSample; m <= last; ++m) {
            // A negative firstSample, used in the +/- mode, reads the sample at |m|, mirroring the
            // curve.
            line.to(x(m), y(samples[i][static_cast<std::size_t>(m < 0 ? -m : m)]));
        }
    }
}

RadialLandmarks sampledLandmarks(const std::function<double(double)>& R, Integer n, Integer l,
                                 double meanRadius) {
    RadialLandmarks marks;
    // An invalid (n, l) or a missing function gives no landmarks at all.
    if (!R || l < 0 || l >= n) {
        return marks;
    }
    // Sign changes beyond the n - l - 1 expected nodes are ignored.
    const auto wantedNodes = static_cast<std::size_t>(n - l - 1);
    const auto density = [&](double r) {
        const double v = R(r);
        return v * v * r * r;
    };
    double previousR = firstRadius;
    double previousValue = R(firstRadius);
    double best = 0;
    double bestR = 0;
    const auto steps = static_cast<int>(std::log(lastRadius / firstRadius) / searchStep);
    for (int i = 1; i <= steps; ++i) {
        const double r = firstRadius * std::exp(searchStep * i);
        const double value = R(r);
        // A sample that is exactly zero on either side of an interval is not counted as a sign
        // change.
        if (marks.nodes.size() < wantedNodes && value != 0 && previousValue != 0 &&
            (value < 0) != (previousValue < 0)) {
            marks.nodes.push_back(bisect(R, previousR, r));
        }
        // The grid's largest R²r², refined after the scan.
        if (value * value * r * r > best) {
            best = value * value * r * r;
            bestR = r;
        }
        previousR = r;
        previousValue = value;
    }
    // A function that is zero at every grid point yields empty landmarks, including its mean.
    if (best <= 0) {
        return {};
    }
    // Refined within one grid step on either side of the coarse peak.
    marks.mostProbable =
        goldenMax(density, bestR * std::exp(-searchStep), bestR * std::exp(searchStep));
    marks.mean = meanRadius;
    return marks;
}

std::string realLandmarkText(const RealOrbital& orbital, const PlotCaptions& words) {
    const RadialLandmarks marks =
        sampledLandmarks(orbital.R, orbital.n, orbital.L, orbital.meanRadius);
    std::string nodes;
    for (const double node : marks.nodes) {
        nodes += (nodes.empty() ? "" : ", ") + threeDecimals(node);
    }
    // The nodes, or words.none when there are none, then the most probable radius and the mean,
    // all with three decimals.
    return realCurveName(orbital) + ": " + words.nodes + " " +
           (nodes.empty() ? words.none : nodes) + "; r max " + threeDecimals(marks.mostProbable) +
           "; <r> " + threeDecimals(marks.mean);
}

void drawRealLandmarkMarks(const PlotState& s, Graphics& g,
                           const std::function<double(double r)>& x,
                           const std::function<double(Single value)>& y, double maxx) {
    const double pf = static_cast<double>(s.pf);
    // Four pixels, scaled by pf.
    const double arm = 4.0 * pf;
    // The +/- mode draws every mark at both r and -r.
    const std::vector<double> sides =
        s.plusminus ? std::vector<double>{1, -1} : std::vector<double>{1};
    for (std::size_t i = 0; i < s.realorbitals.size(); ++i) {
        const RealOrbital& orbital = s.realorbitals[i];
        const RadialLandmarks marks =
            sampledLandmarks(orbital.R, orbital.n, orbital.L, orbital.meanRadius);
        g.SetDrawingColor(curveColour(s, realCurveColour(s, i)));
        g.SetPenSize(std::max(1.0, pf));
        for (const double node : marks.nodes) {
            for (const double side : sides) {
                // Nodes beyond the drawn radius get no dotted line.
                if (node > maxx) {
                    continue;
                }
                // Dots rather than the dashes of the hydrogen-like nodes.
                const double top = yh(s, 0);
                const double bottom = yh(s, 1);
                // Dots 2·pf long every 6·pf from the area's top down, the last one cut at the
                // bottom.
                for (double v = top; v < bottom; v += 6 * pf) {
                    g.DrawLine(x(side * node), v, x(side * node), std::min(v + 2 * pf, bottom));
                }
            }
        }
        const double r = marks.mostProbable;
        // With no peak, or a peak beyond the drawn radius, only the nodes are drawn for this
        // orbital.
        if (r <= 0 || r > maxx) {
            continue;
        }
        g.SetPenSize(static_cast<double>(s.linethickness) * pf);
        // As for the hydrogen-like curves: a cross on the curve of R² r², a tall tick on
        // the r axis under the curve of R.
        const double v = y(static_cast<Single>(plotted(s, orbital, r)));
        const double axis = yh(s, 1);
        for (const double side : sides) {
            const double cx = x(side * r);
            if (s.rfsquare) {
                g.DrawLine(cx - arm, v - arm, cx + arm, v + arm);
                g.DrawLine(cx - arm, v + arm, cx + arm, v - arm);
            } else {
                // A tick 4·arm, or 16·pf, tall, rising from the bottom edge of the area.
                g.DrawLine(cx, axis, cx, axis - 4 * arm);
            }
        }
    }
}

} // namespace nodalux

#include "plot/Polar.h"

#include "core/CurveStyle.h"
#include "orbitals/angular.h"
#include "plot/Geometry.h"

#include <cmath>
#include <numbers>

namespace nodalux {
namespace {

enum class Sweep { Phi, Theta };

// The function in the direction that the sweep reaches at angle a.
Single valueAt(const PlotState& s, Sweep kind, Single fixed, Single a) {
    return kind == Sweep::Phi ? angular(s.angorbital, s.angview, fixed, a)
                              : angular(s.angorbital, s.angview, a, fixed);
}

// One sample of the function itself, coloured by its sign where it is drawn. The diameter
// P to Q stands for the direction alpha and the opposite one, alpha + pi, where the
// function has the same size and either the same sign or the other: P lies where the
// function is positive when e is, else in the opposite direction, and Q opposite P.
void drawSigned(Graphics& g, Single e, Single opposite, const Color& positive,
                const Color& negative, Single px, Single py, Single cx, Single cy, Single qx,
                Single qy) {
    // In a nodal direction the function is zero up to single-precision noise (some 1e-8):
    // such a value counts as zero, and zero as positive, so that the noise picks no colour.
    constexpr Single zero = -1e-6f;
    const bool positiveAtP = e >= zero || opposite >= zero;
    const bool positiveAtQ = e >= zero && opposite >= zero;
    if (positiveAtP == positiveAtQ) {
        g.SetDrawingColor(positiveAtP ? positive : negative);
        g.DrawLine(px, py, qx, qy);
        return;
    }
    g.SetDrawingColor(positiveAtP ? positive : negative);
    g.DrawLine(px, py, cx, cy);
    g.SetDrawingColor(positiveAtQ ? positive : negative);
    g.DrawLine(cx, cy, qx, qy);
}

void sweep(PlotState& s, Graphics& g, Sweep kind, Single fixed) {
    // Squared, every sample is one red diameter; unsquared, each is coloured by the sign of
    // the function (an orbital the program does not know draws nothing).
    const bool known = s.angorbital >= 0 && s.angorbital < 16;
    const bool draw = s.afsquare || known;
    const Color positive = lobeColour(s, true);
    const Color negative = lobeColour(s, false);
    const double samples = std::numbers::pi * static_cast<double>(s.res2);

    g.SetDrawingColor(positive);
    const Single cx = xw(s, 0.5);
    const Single cy = yh(s, 0.5);
    for (Integer k = 0; static_cast<double>(k) <= samples; ++k) {
        const double alpha = static_cast<double>(k) / static_cast<double>(s.res2);
        const auto a = static_cast<Single>(alpha);
        Single e = valueAt(s, kind, fixed, a);
        if (s.angorbital > 3) {
            e = static_cast<Single>(0.8 * static_cast<double>(e));
        }
        if (s.afsquare) {
            e = static_cast<Single>(2.0 * static_cast<double>(e) * static_cast<double>(e));
        }
        const double across = s.aspect * e; // a single-precision product
        const double along = e;
        const double cosAlpha = std::cos(alpha);
        const double sinAlpha = std::sin(alpha);
        const auto X = static_cast<Single>(across * (kind == Sweep::Phi ? cosAlpha : sinAlpha));
        const auto Y = static_cast<Single>(along * (kind == Sweep::Phi ? sinAlpha : cosAlpha));
        const Single px = xw(s, static_cast<Single>(0.5 + static_cast<double>(X)));
        const Single py = yh(s, static_cast<Single>(0.5 - static_cast<double>(Y)));
        const Single qx = xw(s, static_cast<Single>(0.5 - static_cast<double>(X)));
        const Single qy = yh(s, static_cast<Single>(0.5 + static_cast<double>(Y)));

        if (s.afsquare) {
            g.DrawLine(px, py, qx, qy);
        } else if (draw) {
            const Single opposite =
                valueAt(s, kind, fixed, static_cast<Single>(alpha + std::numbers::pi));
            drawSigned(g, e, opposite, positive, negative, px, py, cx, cy, qx, qy);
        }
        s.node = s.node + e * e;
    }

    g.SetDrawingColor(plotInk);
    if (static_cast<double>(s.node) < 0.01) {
        const std::string& message = s.captions.nodalPlane;
        g.SetFontSize(static_cast<float>(2 * s.textfontsize));
        g.DrawText(message, static_cast<double>(xw(s, 0.5)) - g.TextWidth(message) / 2,
                   yh(s, 0.25));
        g.SetFontSize(static_cast<float>(s.textfontsize));
    }
}

} // namespace

void phi(PlotState& s, Graphics& g, Single theta0) {
    sweep(s, g, Sweep::Phi, theta0);
}

void theta(PlotState& s, Graphics& g, Single phi0) {
    sweep(s, g, Sweep::Theta, phi0);
}

} // namespace nodalux

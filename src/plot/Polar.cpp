#include "plot/Polar.h"

#include "orbitals/angular.h"
#include "plot/Geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nodalux {
namespace {

// How one unsquared sample is drawn, by orbital index. The colour follows the index, the
// sweep and the sample number, never the sign of the value.
enum class Stroke {
    None,   // nothing is drawn
    Whole,  // one line P to Q in the current colour
    Halves, // P to the centre in kolor(2), the centre to Q in kolor(1)
    Bands,  // kolor(1) past the low threshold, kolor(2) again past the high one
    Half,   // kolor(1) from half the sweep on
};

struct Colouring {
    std::array<Stroke, 16> stroke;
    double low; // thresholds for Bands, as fractions of the sweep
    double high;
};

constexpr Stroke W = Stroke::Whole;
constexpr Stroke H = Stroke::Halves;
constexpr Stroke B = Stroke::Bands;
constexpr Stroke F = Stroke::Half;

constexpr Colouring phiColouring{{W, W, H, H, W, H, H, B, F, W, H, H, F, B, H, H}, 0.25, 0.75};
constexpr Colouring thetaColouring{{W, H, H, H, B, F, F, H, H, H, H, H, H, H, H, H}, 0.33, 0.67};

enum class Sweep { Phi, Theta };

void sweep(PlotState& s, Graphics& g, Sweep kind, Single fixed) {
    const Colouring& colouring = kind == Sweep::Phi ? phiColouring : thetaColouring;
    Stroke stroke = Stroke::Whole;
    if (!s.afsquare) {
        const bool known = s.angorbital >= 0 && s.angorbital < 16;
        stroke = known ? colouring.stroke[static_cast<std::size_t>(s.angorbital)] : Stroke::None;
    }
    const Color positive = s.kolor[2];
    const Color negative = s.kolor[1];
    const double samples = std::numbers::pi * static_cast<double>(s.res2);

    g.SetDrawingColor(positive);
    const Single cx = xw(s, 0.5);
    const Single cy = yh(s, 0.5);
    for (Integer k = 0; static_cast<double>(k) <= samples; ++k) {
        const double alpha = static_cast<double>(k) / static_cast<double>(s.res2);
        const auto a = static_cast<Single>(alpha);
        Single e = kind == Sweep::Phi ? angular(s.angorbital, s.angview, fixed, a)
                                      : angular(s.angorbital, s.angview, a, fixed);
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

        const auto kd = static_cast<double>(k);
        switch (stroke) {
        case Stroke::None:
            break;
        case Stroke::Whole:
            g.DrawLine(px, py, qx, qy);
            break;
        case Stroke::Halves:
            g.SetDrawingColor(positive);
            g.DrawLine(px, py, cx, cy);
            g.SetDrawingColor(negative);
            g.DrawLine(cx, cy, qx, qy);
            break;
        case Stroke::Bands:
            if (kd > samples * colouring.low) {
                g.SetDrawingColor(negative);
            }
            if (kd > samples * colouring.high) {
                g.SetDrawingColor(positive);
            }
            g.DrawLine(px, py, qx, qy);
            break;
        case Stroke::Half:
            if (kd >= samples / 2) {
                g.SetDrawingColor(negative);
            }
            g.DrawLine(px, py, qx, qy);
            break;
        }
        s.node = s.node + e * e;
    }

    g.SetDrawingColor(plotInk);
    if (static_cast<double>(s.node) < 0.01) {
        const std::string message = "Nodal plane!";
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

#include "plot/OrbitalCut.h"

#include "orbitals/EnclosedProbability.h"
#include "orbitals/Landmarks.h"
#include "orbitals/angular.h"
#include "plot/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nodalux {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double halfRoot2 = 0.70710678118654752;

// The angular function in the direction (x, y, z), not necessarily of length 1.
double angularAt(Integer ang, double x, double y, double z) {
    const double r = std::sqrt(x * x + y * y + z * z);
    const double theta = r > 0 ? std::acos(std::clamp(z / r, -1.0, 1.0)) : 0.0;
    const double phi = std::atan2(y, x);
    return angular(ang, 0, static_cast<float>(theta), static_cast<float>(phi));
}

// The angular function along the plane's circle, at angle alpha from its horizontal axis.
double angularInPlane(const Orbital3D& o, const CutPlane& p, double alpha) {
    const double c = std::cos(alpha);
    const double s = std::sin(alpha);
    return angularAt(o.angorbital, c * p.uAxis[0] + s * p.vAxis[0], c * p.uAxis[1] + s * p.vAxis[1],
                     c * p.uAxis[2] + s * p.vAxis[2]);
}

// Samples of the angular function around the circle: enough that two zeros never share an
// interval (an f function has at most six per great circle).
constexpr int circleSamples = 3600;

double bisect(const Orbital3D& o, const CutPlane& p, double a, double b) {
    double fa = angularInPlane(o, p, a);
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        const double fm = angularInPlane(o, p, m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

// The least of |f| between a and b, where it touches zero without changing sign.
double touchingZero(const Orbital3D& o, const CutPlane& p, double a, double b) {
    for (int i = 0; i < 80; ++i) {
        const double m1 = a + (b - a) / 3;
        const double m2 = b - (b - a) / 3;
        if (std::abs(angularInPlane(o, p, m1)) < std::abs(angularInPlane(o, p, m2))) {
            b = m2;
        } else {
            a = m1;
        }
    }
    return (a + b) / 2;
}

} // namespace

const std::array<CutPlane, 4> cutPlanes{{
    {"xy plane, z=0", "x", "y", {1, 0, 0}, {0, 1, 0}},
    {"xz plane, y=0", "x", "z", {1, 0, 0}, {0, 0, 1}},
    {"yz plane, x=0", "y", "z", {0, 1, 0}, {0, 0, 1}},
    {"plane x=y", "xy", "z", {halfRoot2, halfRoot2, 0}, {0, 0, 1}},
}};

Orbital3D orbitalOf(const PlotState& s) {
    return {s.orbitaln, s.orbitalang, static_cast<double>(s.orbitalz)};
}

double cutPsi(const Orbital3D& o, const CutPlane& p, double u, double v) {
    const double x = u * p.uAxis[0] + v * p.vAxis[0];
    const double y = u * p.uAxis[1] + v * p.vAxis[1];
    const double z = u * p.uAxis[2] + v * p.vAxis[2];
    return psi(o, x, y, z);
}

CutNodes cutNodes(const Orbital3D& o, const CutPlane& p) {
    CutNodes nodes;
    if (!isPlotted(o)) {
        return nodes;
    }
    nodes.circles = radialLandmarks(o.n, angularL(o.angorbital), o.Z).nodes;

    std::array<double, circleSamples + 2> f{};
    double largest = 0;
    for (int i = 0; i < circleSamples + 2; ++i) {
        f[static_cast<std::size_t>(i)] = angularInPlane(o, p, 2 * pi * i / circleSamples);
        largest = std::max(largest, std::abs(f[static_cast<std::size_t>(i)]));
    }
    // The angular functions are near 1 in size; what stays under this is rounding.
    constexpr double vanishing = 1e-6;
    if (largest < vanishing) {
        nodes.wholePlane = true;
        return nodes;
    }
    const double step = 2 * pi / circleSamples;
    for (std::size_t i = 0; i < circleSamples; ++i) {
        const double a = static_cast<double>(i) * step;
        if ((f[i] < 0) != (f[i + 1] < 0) && f[i] != 0 && f[i + 1] != 0) {
            nodes.rays.push_back(bisect(o, p, a, a + step));
        } else if (f[i] == 0) {
            nodes.rays.push_back(a);
        } else if (std::abs(f[i + 1]) < std::abs(f[i]) &&
                   std::abs(f[i + 1]) <= std::abs(f[i + 2]) && (f[i] < 0) == (f[i + 1] < 0) &&
                   (f[i + 1] < 0) == (f[i + 2] < 0) && std::abs(f[i + 1]) < 1e-3 * largest &&
                   f[i + 1] != 0) {
            // A zero that the function only touches: its sign stays, yet it vanishes there.
            nodes.rays.push_back(touchingZero(o, p, a, a + 2 * step));
        }
    }
    for (double& ray : nodes.rays) {
        ray = std::fmod(ray, 2 * pi);
    }
    std::sort(nodes.rays.begin(), nodes.rays.end());
    nodes.rays.erase(std::unique(nodes.rays.begin(), nodes.rays.end(),
                                 [](double a, double b) { return b - a < 1e-6; }),
                     nodes.rays.end());
    return nodes;
}

CutFrame cutFrame(const PlotState& s, const Orbital3D& o) {
    CutFrame frame;
    const double left = xw(s, 0);
    const double right = xw(s, 1);
    const double top = yh(s, 0);
    const double bottom = yh(s, 1);
    frame.side = std::max(0.0, std::min(right - left, bottom - top));
    frame.cx = (left + right) / 2;
    frame.cy = (top + bottom) / 2;
    if (isPlotted(o)) {
        // As far out as 99.5 % of the electron, and a little room beyond: the outermost
        // 0.5 % would leave the map white but for a thin rim.
        const double reach = enclosingRadius(o.n, angularL(o.angorbital), o.Z, 0.995);
        frame.halfWidth = std::isfinite(reach) && reach > 0 ? 1.1 * reach : 1.0;
    }
    return frame;
}

RgbImage densityMap(const PlotState& s, const Orbital3D& o, const CutPlane& p, double halfWidth,
                    int samples) {
    RgbImage image;
    if (!isPlotted(o) || samples < 1) {
        return image;
    }
    image.width = samples;
    image.height = samples;
    std::vector<double> psi(static_cast<std::size_t>(samples) * static_cast<std::size_t>(samples));
    double largest = 0;
    for (int row = 0; row < samples; ++row) {
        const double v = halfWidth * (1 - 2 * (row + 0.5) / samples);
        for (int column = 0; column < samples; ++column) {
            const double u = halfWidth * (2 * (column + 0.5) / samples - 1);
            const double value = cutPsi(o, p, u, v);
            psi[static_cast<std::size_t>(row) * static_cast<std::size_t>(samples) +
                static_cast<std::size_t>(column)] = value;
            largest = std::max(largest, value * value);
        }
    }
    image.rgb.resize(psi.size() * 3);
    const Color plus = s.kolor[2];
    const Color minus = s.kolor[1];
    for (std::size_t i = 0; i < psi.size(); ++i) {
        const double density = largest > 0 ? psi[i] * psi[i] / largest : 0.0;
        // The square root of the density's share: the faint outer shells show beside the
        // bright inner lobes, as they would not on a linear scale.
        const double w = std::sqrt(density);
        const Color lobe = psi[i] < 0 ? minus : plus;
        const auto mix = [w](std::uint8_t full) {
            return static_cast<std::uint8_t>(std::lround(255.0 + w * (full - 255.0)));
        };
        image.rgb[3 * i] = mix(lobe.red);
        image.rgb[3 * i + 1] = mix(lobe.green);
        image.rgb[3 * i + 2] = mix(lobe.blue);
    }
    return image;
}

} // namespace nodalux

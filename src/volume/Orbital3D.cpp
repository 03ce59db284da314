#include "volume/Orbital3D.h"

#include "orbitals/EnclosedProbability.h"
#include "orbitals/angular.h"
#include "orbitals/radial.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nodalux {
namespace {

// l of each angular function, in angorbital order.
constexpr std::array<std::int64_t, 16> angularDegree{0, 1, 1, 1, 2, 2, 2, 2,
                                                     2, 3, 3, 3, 3, 3, 3, 3};

// The cube holds the sphere that encloses all but this much of the probability, with a
// margin so that surfaces near it still have room to close.
constexpr double outsideProbability = 1e-4;
constexpr double extentMargin = 1.1;

} // namespace

std::int64_t angularL(std::int64_t angorbital) {
    if (angorbital < 0 || angorbital >= static_cast<std::int64_t>(angularDegree.size())) {
        return -1;
    }
    return angularDegree[static_cast<std::size_t>(angorbital)];
}

bool isPlotted(const Orbital3D& o) {
    const std::int64_t l = angularL(o.angorbital);
    return o.n >= 1 && o.n <= 6 && l >= 0 && l < o.n && std::isfinite(o.Z) && o.Z > 0;
}

double psi(const Orbital3D& o, double x, double y, double z) {
    if (!isPlotted(o)) {
        return 0.0;
    }
    const double r = std::sqrt(x * x + y * y + z * z);
    // At the nucleus every direction gives the same value for s and 0 for the others.
    const double theta = r > 0 ? std::acos(std::clamp(z / r, -1.0, 1.0)) : 0.0;
    const double phi = std::atan2(y, x);
    const float R =
        radial(o.n, angularL(o.angorbital), static_cast<float>(o.Z), static_cast<float>(r));
    const float Y = angular(o.angorbital, 0, static_cast<float>(theta), static_cast<float>(phi));
    return static_cast<double>(R) * static_cast<double>(Y);
}

double orbitalExtent(const Orbital3D& o) {
    if (!isPlotted(o)) {
        return 0.0;
    }
    const double r = enclosingRadius(o.n, angularL(o.angorbital), o.Z, 1.0 - outsideProbability);
    return std::isfinite(r) ? r * extentMargin : 0.0;
}

} // namespace nodalux

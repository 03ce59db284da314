#include "orbitals/Landmarks.h"

#include "orbitals/RadialOrbitals.h"
#include "orbitals/radial.h"

#include <array>
#include <cmath>
#include <mutex>

namespace nodalux {
namespace {

// R² r² up to a constant, in the scaled distance d = Z r: the same curve for every charge.
double distribution(std::int64_t n, std::int64_t l, double d) {
    const double nd = static_cast<double>(n);
    const double value = radialPolynomial(n, l, d) * std::pow(d / nd, static_cast<double>(l)) *
                         std::exp(-d / nd) * d;
    return value * value;
}

// The landmarks at charge 1, found once per orbital: every charge scales them by 1/Z.
RadialLandmarks scaledLandmarks(std::int64_t n, std::int64_t l) {
    RadialLandmarks landmarks;
    // All nodes and the outermost maximum lie well inside 6 n² Bohr radii; a step of 1/200
    // cannot jump over two nodes (they are at least about 0.2 apart even for 6s).
    const double end = 6.0 * static_cast<double>(n * n) + 20;
    const double step = 0.005;
    double previous = radialPolynomial(n, l, 0);
    double best = 0;
    double bestAt = 0;
    for (double d = step; d <= end; d += step) {
        const double value = radialPolynomial(n, l, d);
        if ((previous < 0) != (value < 0) && value != 0) {
            // A sign change: halve the bracket down to the last bit of a double.
            double low = d - step;
            double high = d;
            const bool lowNegative = previous < 0;
            for (int i = 0; i < 200 && low < high; ++i) {
                const double middle = 0.5 * (low + high);
                if (middle <= low || middle >= high) {
                    break;
                }
                ((radialPolynomial(n, l, middle) < 0) == lowNegative ? low : high) = middle;
            }
            landmarks.nodes.push_back(0.5 * (low + high));
        }
        previous = value;
        const double density = distribution(n, l, d);
        if (density > best) {
            best = density;
            bestAt = d;
        }
    }
    // The largest sample lies within a step of the maximum: narrow it down by golden section.
    double a = std::max(0.0, bestAt - step);
    double b = bestAt + step;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 100; ++i) {
        const double c = b - ratio * (b - a);
        const double e = a + ratio * (b - a);
        if (distribution(n, l, c) > distribution(n, l, e)) {
            b = e;
        } else {
            a = c;
        }
    }
    landmarks.mostProbable = 0.5 * (a + b);
    const double nd = static_cast<double>(n);
    const double ld = static_cast<double>(l);
    landmarks.mean = (3 * nd * nd - ld * (ld + 1)) / 2;
    return landmarks;
}

} // namespace

RadialLandmarks radialLandmarks(std::int64_t n, std::int64_t l, double Z) {
    const auto index = radialOrbitalIndex(n, l);
    if (!index || !(Z > 0) || !std::isfinite(Z)) {
        return {};
    }
    static std::array<RadialLandmarks, 21> table;
    static std::array<std::once_flag, 21> done;
    const auto i = static_cast<std::size_t>(*index);
    std::call_once(done[i], [&] { table[i] = scaledLandmarks(n, l); });
    RadialLandmarks landmarks = table[i];
    for (double& node : landmarks.nodes) {
        node /= Z;
    }
    landmarks.mostProbable /= Z;
    landmarks.mean /= Z;
    return landmarks;
}

} // namespace nodalux

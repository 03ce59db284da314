/*
 * Turns an electron density into the local-density exchange-correlation energy per electron and
 * its potential. Exchange comes from the Fermi wavevector of the uniform gas, and correlation,
 * when asked for, is the fitted VWN form evaluated in x = sqrt(rs).
 */
#include "atoms/ExchangeCorrelation.h"

#include <cmath>
#include <numbers>

namespace nodalux {
namespace {

// Vosko, Wilk and Nusair's paramagnetic fit (their "VWN5"), with A in Hartree.
constexpr double A = 0.0310907;
constexpr double x0 = -0.10498;
constexpr double b = 3.72744;
constexpr double c = 12.9352;

ExchangeCorrelation correlation(double density) {
    // rs is the radius of a sphere holding one electron at this density.
    const double rs = std::cbrt(3.0 / (4.0 * std::numbers::pi * density));
    const double x = std::sqrt(rs);
    const double X = x * x + b * x + c;
    const double X0 = x0 * x0 + b * x0 + c;
    // Q is real because 4c = 51.74 exceeds b^2 = 13.89.
    const double Q = std::sqrt(4 * c - b * b);
    const double angle = std::atan(Q / (2 * x + b));
    const double shift = b * x0 / X0;
    const double energy =
        A * (std::log(x * x / X) + 2 * b / Q * angle -
             shift * (std::log((x - x0) * (x - x0) / X) + 2 * (b + 2 * x0) / Q * angle));
    const double denominator = (2 * x + b) * (2 * x + b) + Q * Q;
    const double slope =
        A * (2 / x - (2 * x + b) / X - 4 * b / denominator -
             shift * (2 / (x - x0) - (2 * x + b) / X - 4 * (b + 2 * x0) / denominator));
    // v = e - (rs / 3) de/drs, and de/drs = (de/dx) / (2x).
    return {energy, energy - x * slope / 6};
}

} // namespace

ExchangeCorrelation localDensity(double density, bool withCorrelation) {
    // Densities at or below 1e-300, and NaN, give zero energy and potential, which keeps rs finite
    // and the logarithms defined.
    if (!(density > 1e-300)) {
        return {};
    }
    const double kf = std::cbrt(3.0 * density / std::numbers::pi);
    // Exchange per electron is -3kf/4 and grows as n^(1/3), so the potential d(n e)/dn is 4/3 of
    // it, which is -kf.
    ExchangeCorrelation result{-0.75 * kf, -kf};
    if (withCorrelation) {
        const ExchangeCorrelation c = correlation(density);
        result.energy += c.energy;
        result.potential += c.potential;
    }
    return result;
}

} // namespace nodalux

#include "atoms/RadialEquation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace nodalux {
namespace {

// The energy is settled when a correction falls below this fraction of it (or 1e-12 Ha):
// far under the 1e-6 Ha the tables are given to, and just above the rounding noise of the
// slope mismatch.
constexpr double relativeTolerance = 1e-11;
constexpr int maxSteps = 400;
// The inward integration starts where the tail has decayed by about e^-50 from the
// turning point, so what lies beyond is below double precision.
constexpr double tailDecay = 50;

struct Equation {
    const RadialGrid& grid;
    std::span<const double> potential;
    double Z;
    int l;
    std::vector<double> base; // (l + 1/2)^2 + 2 r^2 V
    std::vector<double> w;    // 1 - h^2 F / 12 at the trial energy
    std::vector<double> phi;
};

void setEnergy(Equation& eq, double energy) {
    const double h2 = eq.grid.step() * eq.grid.step() / 12.0;
    for (std::size_t i = 0; i < eq.w.size(); ++i) {
        const double r = eq.grid[i];
        eq.w[i] = 1.0 - h2 * (eq.base[i] - 2.0 * r * r * energy);
    }
}

// The outermost point inside the classically allowed region, or 0 when there is none.
std::size_t turningPoint(const Equation& eq) {
    for (std::size_t i = eq.w.size() - 3; i >= 2; --i) {
        if (eq.w[i] > 1.0) {
            return i;
        }
    }
    return 0;
}

// Integrates outward up to and including index last + 1; returns the number of nodes
// below last.
int outward(Equation& eq, std::size_t last) {
    const double lp = eq.l + 0.5;
    const double a = eq.Z / (eq.l + 1.0);
    for (std::size_t i = 0; i < 2; ++i) {
        const double r = eq.grid[i];
        eq.phi[i] = std::pow(r, lp) * (1.0 - a * r);
    }
    int nodes = 0;
    double previousY = eq.w[0] * eq.phi[0];
    double y = eq.w[1] * eq.phi[1];
    for (std::size_t i = 1; i <= last; ++i) {
        const double next = (12.0 - 10.0 * eq.w[i]) * eq.phi[i] - previousY;
        previousY = y;
        y = next;
        eq.phi[i + 1] = y / eq.w[i + 1];
        if (i + 1 <= last && eq.phi[i + 1] * eq.phi[i] < 0) {
            ++nodes;
        }
    }
    return nodes;
}

// Integrates inward from the practical infinity down to index first, and scales that part
// to meet the outward value there.
void inward(Equation& eq, std::size_t first) {
    const std::size_t size = eq.w.size();
    const double h = eq.grid.step();
    const double scale = 12.0 / (h * h);
    double decay = 0;
    std::size_t end = first + 1;
    while (end + 1 < size && decay < tailDecay) {
        ++end;
        decay += h * std::sqrt(std::max(0.0, (1.0 - eq.w[end]) * scale));
    }
    const double meet = eq.phi[first];
    const double k = std::sqrt(std::max(0.0, (1.0 - eq.w[end]) * scale));
    eq.phi[end] = 1e-100;
    eq.phi[end - 1] = eq.phi[end] * std::exp(h * k);
    double previousY = eq.w[end] * eq.phi[end];
    double y = eq.w[end - 1] * eq.phi[end - 1];
    for (std::size_t i = end - 1; i > first; --i) {
        const double next = (12.0 - 10.0 * eq.w[i]) * eq.phi[i] - previousY;
        previousY = y;
        y = next;
        eq.phi[i - 1] = y / eq.w[i - 1];
    }
    const double ratio = meet / eq.phi[first];
    for (std::size_t i = first; i <= end; ++i) {
        eq.phi[i] *= ratio;
    }
    eq.phi[first] = meet;
    std::fill(eq.phi.begin() + static_cast<std::ptrdiff_t>(end) + 1, eq.phi.end(), 0.0);
}

// The integral of r^2 phi^2 dx, which is the integral of (rR)^2 dr.
double norm(const Equation& eq) {
    double sum = 0;
    for (std::size_t i = 0; i < eq.phi.size(); ++i) {
        const double r = eq.grid[i];
        sum += r * r * eq.phi[i] * eq.phi[i];
    }
    return sum * eq.grid.step();
}

// The energy correction from the kink at the matching point m of the joined solution:
// the Numerov residual there is h times the jump of the slope, and the jump times phi(m)
// over twice the norm is the first-order shift of the energy.
double correction(const Equation& eq, std::size_t m) {
    const double residual = (12.0 - 10.0 * eq.w[m]) * eq.phi[m] - eq.w[m - 1] * eq.phi[m - 1] -
                            eq.w[m + 1] * eq.phi[m + 1];
    return eq.phi[m] * residual / (2.0 * eq.grid.step() * norm(eq));
}

// The lowest energy at which the equation has a classically allowed region.
double bottom(const Equation& eq) {
    double lowest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < eq.base.size(); ++i) {
        const double r = eq.grid[i];
        lowest = std::min(lowest, eq.base[i] / (2.0 * r * r));
    }
    return lowest;
}

BoundState normalised(const Equation& eq, double energy) {
    BoundState state{true, energy, std::vector<double>(eq.phi.size())};
    const double factor = 1.0 / std::sqrt(norm(eq));
    for (std::size_t i = 0; i < eq.phi.size(); ++i) {
        state.values[i] = factor * eq.phi[i] / std::sqrt(eq.grid[i]);
    }
    return state;
}

} // namespace

BoundState boundState(const RadialGrid& grid, std::span<const double> potential, double Z, int n,
                      int l, double guess) {
    const std::size_t size = grid.size();
    if (n <= l || l < 0 || size < 8 || potential.size() != size) {
        return {};
    }
    Equation eq{grid, potential, Z, l, std::vector<double>(size), std::vector<double>(size),
                std::vector<double>(size)};
    const double lp = l + 0.5;
    for (std::size_t i = 0; i < size; ++i) {
        eq.base[i] = lp * lp + 2.0 * grid[i] * grid[i] * potential[i];
    }
    double low = bottom(eq);
    double high = 0;
    double energy = guess < 0 && guess > low ? guess : 0.5 * (low + high);
    const int wanted = n - l - 1;
    for (int step = 0; step < maxSteps; ++step) {
        setEnergy(eq, energy);
        const std::size_t m = turningPoint(eq);
        const int nodes = m == 0 ? -1 : outward(eq, m);
        if (nodes != wanted) {
            (nodes < wanted ? low : high) = energy;
            energy = 0.5 * (low + high);
            continue;
        }
        inward(eq, m);
        const double delta = correction(eq, m);
        if (std::fabs(delta) < relativeTolerance * std::fabs(energy) + 1e-12 ||
            high - low < relativeTolerance * std::fabs(energy)) {
            return normalised(eq, energy);
        }
        (delta > 0 ? low : high) = energy;
        energy += delta;
        if (!(energy > low && energy < high)) {
            energy = 0.5 * (low + high);
        }
    }
    return {};
}

} // namespace nodalux

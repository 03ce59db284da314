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

// Numerov's recurrence for phi'' = F phi, written for y = w phi with w = 1 - h^2 F / 12,
// is y(i+1) = c(i) y(i) - y(i-1) with c = (12 - 10 w) / w: one multiply and one subtract per
// step, which keeps the division out of the loop-carried chain (all 86 atoms: 3.1 s -> 2.7 s).
struct Equation {
    const RadialGrid& grid;
    double Z;
    int l;
    std::vector<double> base; // (l + 1/2)^2 + 2 r^2 V
    std::vector<double> w;    // 1 - h^2 F / 12 at the trial energy
    std::vector<double> c;    // (12 - 10 w) / w
    std::vector<double> y;    // w phi
    std::size_t end = 0;      // phi is zero beyond this index
};

void setEnergy(Equation& eq, double energy) {
    const double h2 = eq.grid.step() * eq.grid.step() / 12.0;
    const std::vector<double>& r = eq.grid.radii();
    for (std::size_t i = 0; i < eq.w.size(); ++i) {
        const double w = 1.0 - h2 * (eq.base[i] - 2.0 * r[i] * r[i] * energy);
        eq.w[i] = w;
        eq.c[i] = (12.0 - 10.0 * w) / w;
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

// Integrates outward up to and including index last + 1, starting from the regular
// behaviour r^(l+1) (1 - Z r / (l+1)) of rR; returns the number of nodes below last.
int outward(Equation& eq, std::size_t last) {
    const double lp = eq.l + 0.5;
    const double a = eq.Z / (eq.l + 1.0);
    for (std::size_t i = 0; i < 2; ++i) {
        const double r = eq.grid[i];
        eq.y[i] = eq.w[i] * std::pow(r, lp) * (1.0 - a * r);
    }
    int nodes = 0;
    for (std::size_t i = 1; i <= last; ++i) {
        eq.y[i + 1] = eq.c[i] * eq.y[i] - eq.y[i - 1];
        nodes += (i + 1 <= last && (eq.y[i + 1] < 0) != (eq.y[i] < 0)) ? 1 : 0;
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
    const double meet = eq.y[first];
    const double k = std::sqrt(std::max(0.0, (1.0 - eq.w[end]) * scale));
    eq.y[end] = 1e-100 * eq.w[end];
    eq.y[end - 1] = 1e-100 * std::exp(h * k) * eq.w[end - 1];
    for (std::size_t i = end - 1; i > first; --i) {
        eq.y[i - 1] = eq.c[i] * eq.y[i] - eq.y[i + 1];
    }
    const double ratio = meet / eq.y[first];
    for (std::size_t i = first; i <= end; ++i) {
        eq.y[i] *= ratio;
    }
    eq.y[first] = meet;
    std::fill(eq.y.begin() + static_cast<std::ptrdiff_t>(end) + 1, eq.y.end(), 0.0);
    eq.end = end;
}

// The integral of r^2 phi^2 dx, which is the integral of (rR)^2 dr.
double norm(const Equation& eq) {
    double sum = 0;
    for (std::size_t i = 0; i <= eq.end; ++i) {
        const double r = eq.grid[i];
        const double phi = eq.y[i] / eq.w[i];
        sum += r * r * phi * phi;
    }
    return sum * eq.grid.step();
}

// The energy correction from the kink at the matching point m of the joined solution:
// the Numerov residual there is h times the jump of the slope, and the jump times phi(m)
// over twice the norm is the first-order shift of the energy.
double correction(const Equation& eq, std::size_t m) {
    const double residual = eq.c[m] * eq.y[m] - eq.y[m - 1] - eq.y[m + 1];
    return eq.y[m] / eq.w[m] * residual / (2.0 * eq.grid.step() * norm(eq));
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
    BoundState state{true, energy, std::vector<double>(eq.y.size())};
    const double factor = 1.0 / std::sqrt(norm(eq));
    for (std::size_t i = 0; i < eq.y.size(); ++i) {
        state.values[i] = i <= eq.end ? factor * eq.y[i] / (eq.w[i] * std::sqrt(eq.grid[i])) : 0.0;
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
    Equation eq{grid,
                Z,
                l,
                std::vector<double>(size),
                std::vector<double>(size),
                std::vector<double>(size),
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

#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace nodalux {

// Radii r_i = first * exp(i * step): evenly spaced in x = ln r, dense at the nucleus where
// the inner orbitals live and sparse far out. Functions of r that vanish at both ends are
// integrated in x, where the trapezoidal sum converges faster than any power of the step.
class RadialGrid {
public:
    RadialGrid() = default;
    RadialGrid(double first, double last, double step);

    std::size_t size() const { return m_r.size(); }
    double step() const { return m_step; }
    double first() const { return m_r.front(); }
    double last() const { return m_r.back(); }
    double operator[](std::size_t i) const { return m_r[i]; }
    const std::vector<double>& radii() const { return m_r; }

    // The integral of f(r) dr over the whole grid.
    double integral(std::span<const double> f) const;
    // The integral of f(r) dr from the first radius to each r_i, to sixth order in the step.
    std::vector<double> runningIntegral(std::span<const double> f) const;
    // The integral of f(r) dr from each r_i to the last radius.
    std::vector<double> remainingIntegral(std::span<const double> f) const;

    // The value at r of a function given on the grid, interpolated in x with a cubic
    // through the four nearest points; 0 beyond the last radius.
    double interpolate(std::span<const double> values, double r) const;

private:
    double m_step = 0;
    std::vector<double> m_r;
};

} // namespace nodalux

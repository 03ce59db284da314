/*
 * Builds radii evenly spaced in x = ln r and integrates or interpolates functions sampled on them.
 * Each integral substitutes dr = r dx, so f r is summed or pieced together on the even x spacing.
 * The running and remaining integrals accumulate the same per-step pieces forwards and backwards,
 * and interpolation fits a cubic in the fractional index.
 */
#include "atoms/RadialGrid.h"

#include <algorithm>
#include <cmath>

namespace nodalux {

RadialGrid::RadialGrid(double first, double last, double step) : m_step(step) {
    // With first 1e-5, last 120 and step 0.004, ln(1.2e7)/0.004 = 4075.1 rounds up to 4076, giving
    // 4077 points. The last radius lands just past 120.
    const auto count = static_cast<std::size_t>(std::ceil(std::log(last / first) / step)) + 1;
    m_r.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each radius is computed from its own index, so rounding does not build up along the
        // grid.
        m_r[i] = first * std::exp(static_cast<double>(i) * step);
    }
}

double RadialGrid::integral(std::span<const double> f) const {
    // dr = r dx; both ends are negligible, so the trapezoidal sum is the plain sum.
    double sum = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        sum += f[i] * m_r[i];
    }
    return sum * m_step;
}

namespace {

// The integral over one step [x_i, x_i+1] from the six values at x_i-2 ... x_i+3: exact for
// polynomials of degree five.
constexpr double weights[6] = {11.0 / 1440,  -93.0 / 1440, 802.0 / 1440,
                               802.0 / 1440, -93.0 / 1440, 11.0 / 1440};

std::vector<double> stepIntegrals(std::span<const double> g, double step) {
    const std::size_t n = g.size();
    std::vector<double> pieces(n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The six-point rule needs two points before the step and three after it. Its weights sum
        // to (11 - 93 + 802) * 2 / 1440 = 1.
        if (i >= 2 && i + 3 < n) {
            double sum = 0;
            for (std::size_t k = 0; k < 6; ++k) {
                sum += weights[k] * g[i - 2 + k];
            }
            pieces[i] = sum * step;
        } else {
            pieces[i] = 0.5 * (g[i] + g[i + 1]) * step; // at the ends, where g is negligible
        }
    }
    return pieces;
}

} // namespace

std::vector<double> RadialGrid::runningIntegral(std::span<const double> f) const {
    std::vector<double> g(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        g[i] = f[i] * m_r[i];
    }
    const std::vector<double> pieces = stepIntegrals(g, m_step);
    std::vector<double> result(f.size(), 0.0);
    // result[0] stays 0, and each entry adds the piece of the step just below it.
    for (std::size_t i = 1; i < f.size(); ++i) {
        result[i] = result[i - 1] + pieces[i - 1];
    }
    return result;
}

std::vector<double> RadialGrid::remainingIntegral(std::span<const double> f) const {
    std::vector<double> g(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        g[i] = f[i] * m_r[i];
    }
    const std::vector<double> pieces = stepIntegrals(g, m_step);
    std::vector<double> result(f.size(), 0.0);
    // The last entry stays 0, and the loop runs from size - 2 down to 0.
    for (std::size_t i = f.size() - 1; i-- > 0;) {
        result[i] = result[i + 1] + pieces[i];
    }
    return result;
}

double RadialGrid::interpolate(std::span<const double> values, double r) const {
    const std::size_t n = std::min(values.size(), m_r.size());
    // Fewer than four points, a negative or NaN r, or r past the last radius all give 0.
    if (n < 4 || !(r >= 0) || r > m_r[n - 1]) {
        return 0;
    }
    // x is the fractional grid index, and radii below the first point clamp to index 0.
    const double x = std::log(std::max(r, m_r[0]) / m_r[0]) / m_step;
    const auto below = static_cast<std::size_t>(std::floor(x));
    // below is kept in [1, n-3], so the four points start to start+3 stay on the grid. For
    // example, below = n-2 gives points n-4 to n-1.
    const std::size_t start = std::clamp<std::size_t>(below, 1, n - 3) - 1;
    double sum = 0;
    // Lagrange weights of the cubic through the four points, evaluated at x.
    for (std::size_t j = 0; j < 4; ++j) {
        double weight = 1;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k != j) {
                weight *= (x - static_cast<double>(start + k)) /
                          (static_cast<double>(start + j) - static_cast<double>(start + k));
            }
        }
        sum += weight * values[start + j];
    }
    return sum;
}

} // namespace nodalux

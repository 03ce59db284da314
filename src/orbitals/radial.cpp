#include "orbitals/radial.h"

#include "orbitals/RadialOrbitals.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace nodalux {
namespace {

// c = numerator / sqrt(root) (root 0: c = numerator), and P(d) = sum of coefficient[k] d^k.
struct RadialTerms {
    double numerator;
    int root;
    std::size_t degree;
    std::array<double, 6> coefficient;
};

// In radial orbital index order. For 6d, 6f, 6g and 6h the roots are the rounded values
// the program has always used (4900000 rather than the exact 4898880, and so on).
constexpr std::array<RadialTerms, 21> terms{{
    {2.0, 0, 0, {1}},                                                                   // 1s
    {0.5, 2, 1, {2, -1}},                                                               // 2s
    {2.0 / 81.0, 3, 2, {27, -18, 2}},                                                   // 3s
    {0.25, 0, 3, {1, -0.75, 0.125, -1.0 / 192.0}},                                      // 4s
    {2.0 / 75.0, 5, 4, {15, -12, 2.4, -0.16, 0.0032}},                                  // 5s
    {1.0 / 216.0, 6, 5, {72, -60, 40.0 / 3.0, -10.0 / 9.0, 1.0 / 27.0, -1.0 / 2430.0}}, // 6s
    {1.0, 6, 0, {1}},                                                                   // 2p
    {4.0 / 27.0, 6, 1, {6, -1}},                                                        // 3p
    {1.25, 15, 2, {1, -0.25, 0.0125}},                                                  // 4p
    {1.0 / 75.0, 30, 3, {120, -36, 2.88, -0.064}},                                      // 5p
    {1.0 / 216.0, 210, 4, {840, -280, 28, -28.0 / 27.0, 1.0 / 81.0}},                   // 6p
    {4.0 / 9.0, 30, 0, {1}},                                                            // 3d
    {0.25, 5, 1, {1, -1.0 / 12.0}},                                                     // 4d
    {4.0 / 75.0, 70, 2, {21, -2.8, 0.08}},                                              // 5d
    {1.0, 4900000, 3, {336, -56, 8.0 / 3.0, -1.0 / 27.0}},                              // 6d
    {1.0 / 12.0, 35, 0, {1}},                                                           // 4f
    {2.0 / 75.0, 70, 1, {8, -0.4}},                                                     // 5f
    {1.0, 3674000, 2, {72, -6, 1.0 / 9.0}},                                             // 6f
    {4.0 / 225.0, 70, 0, {1}},                                                          // 5g
    {1.0, 4593000, 1, {10, -1.0 / 3.0}},                                                // 6g
    {1.0, 12630000, 0, {1}},                                                            // 6h
}};

// The normalising constants, divided out once at start rather than on every call.
const std::array<double, 21> constants = [] {
    std::array<double, 21> c{};
    for (std::size_t i = 0; i < terms.size(); ++i) {
        c[i] = terms[i].root == 0
                   ? terms[i].numerator
                   : terms[i].numerator / std::sqrt(static_cast<double>(terms[i].root));
    }
    return c;
}();

double polynomial(const RadialTerms& t, double d) {
    // Summed left to right; d^k for k >= 2 through pow, as the constants were fitted.
    double sum = t.coefficient[0];
    if (t.degree >= 1) {
        sum += t.coefficient[1] * d;
    }
    for (std::size_t k = 2; k <= t.degree; ++k) {
        sum += t.coefficient[k] * std::pow(d, static_cast<double>(k));
    }
    return sum;
}

} // namespace

RadialFunction::RadialFunction(std::int64_t n, std::int64_t l, float Z)
    : m_Z(Z), m_n(static_cast<double>(n)), m_l(l),
      m_chargeFactor(std::pow(static_cast<double>(Z), 1.5)) {
    if (const auto index = radialOrbitalIndex(n, l)) {
        m_index = static_cast<int>(*index);
    }
}

float RadialFunction::operator()(float r) const {
    if (m_index < 0) {
        return 0.0f;
    }
    const auto i = static_cast<std::size_t>(m_index);
    const float d = m_Z * r; // rounded to single on purpose: the scaled distance is a Single
    const double dd = d;
    const double scaled = dd / m_n;
    // pow(x, 0) is exactly 1 and pow(x, 1) exactly x, so those two need no call.
    const double power = m_l == 0   ? 1.0
                         : m_l == 1 ? scaled
                                    : std::pow(scaled, static_cast<double>(m_l));
    const auto F = static_cast<float>(m_chargeFactor * power * std::exp(-scaled));
    return static_cast<float>(constants[i] * polynomial(terms[i], dd) * static_cast<double>(F));
}

double radialPolynomial(std::int64_t n, std::int64_t l, double d) {
    const auto index = radialOrbitalIndex(n, l);
    return index ? polynomial(terms[static_cast<std::size_t>(*index)], d) : 0.0;
}

float radial(std::int64_t n, std::int64_t l, float Z, float r) {
    return RadialFunction(n, l, Z)(r);
}

} // namespace nodalux

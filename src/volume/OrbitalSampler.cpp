#include "volume/OrbitalSampler.h"

#include "orbitals/radial.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace nodalux {
namespace {

// The angular function times r^l, a polynomial in x, y and z, without its normalisation.
template <int Index> float cartesian(float x, float y, float z) {
    if constexpr (Index == 0) {
        return 1.0f;
    } else if constexpr (Index == 1) {
        return z;
    } else if constexpr (Index == 2) {
        return x;
    } else if constexpr (Index == 3) {
        return y;
    } else if constexpr (Index == 4) {
        return 2 * z * z - x * x - y * y;
    } else if constexpr (Index == 5) {
        return x * z;
    } else if constexpr (Index == 6) {
        return y * z;
    } else if constexpr (Index == 7) {
        return x * x - y * y;
    } else if constexpr (Index == 8) {
        return 2 * x * y;
    } else if constexpr (Index == 9) {
        return z * (2 * z * z - 3 * x * x - 3 * y * y);
    } else if constexpr (Index == 10) {
        return x * (4 * z * z - x * x - y * y);
    } else if constexpr (Index == 11) {
        return y * (4 * z * z - x * x - y * y);
    } else if constexpr (Index == 12) {
        return 2 * x * y * z;
    } else if constexpr (Index == 13) {
        return z * (x * x - y * y);
    } else if constexpr (Index == 14) {
        return x * (x * x - 3 * y * y);
    } else {
        // The sign angular() gives this function: y(y^2 - 3x^2), not y(3x^2 - y^2).
        return y * (y * y - 3 * x * x);
    }
}

// The normalisation sqrt(k) / c / sqrt(pi) of each angular function, as angular() has it.
struct Normalisation {
    double k;
    double c;
};
constexpr std::array<Normalisation, 16> normalisation{{{1, 2},
                                                       {3, 2},
                                                       {3, 2},
                                                       {3, 2},
                                                       {5, 4},
                                                       {15, 2},
                                                       {15, 2},
                                                       {15, 4},
                                                       {15, 4},
                                                       {7, 4},
                                                       {42, 8},
                                                       {42, 8},
                                                       {105, 4},
                                                       {105, 4},
                                                       {70, 8},
                                                       {70, 8}}};

// The coefficients of radialPolynomial(n, l, d), a polynomial of degree n - l - 1, from its
// values at d = 0, 1, ..., degree (Gaussian elimination on the small Vandermonde matrix).
std::array<double, 6> polynomialCoefficients(std::int64_t n, std::int64_t l, int degree) {
    const auto size = static_cast<std::size_t>(degree) + 1;
    std::array<std::array<double, 7>, 6> m{};
    for (std::size_t row = 0; row < size; ++row) {
        const auto d = static_cast<double>(row);
        for (std::size_t col = 0; col < size; ++col) {
            m[row][col] = std::pow(d, static_cast<double>(col));
        }
        m[row][size] = radialPolynomial(n, l, d);
    }
    for (std::size_t p = 0; p < size; ++p) {
        for (std::size_t row = p + 1; row < size; ++row) {
            const double f = m[row][p] / m[p][p];
            for (std::size_t col = p; col <= size; ++col) {
                m[row][col] -= f * m[p][col];
            }
        }
    }
    std::array<double, 6> c{};
    for (std::size_t p = size; p-- > 0;) {
        double sum = m[p][size];
        for (std::size_t col = p + 1; col < size; ++col) {
            sum -= m[p][col] * c[col];
        }
        c[p] = sum / m[p][p];
    }
    return c;
}

// e^x for -87 <= x <= 0 in single precision, to a few parts in 10^7 (and |x| 6e-8 more from
// rounding x log2 e), in plain arithmetic the compiler can do for several points at once,
// which it cannot with std::exp.
inline float negativeExp(float x) {
    const float t = x * 1.44269504f; // x log2(e), from -125.5 to 0
    // t - 0.5 rounded towards zero: t - k lies from -0.5 to 0.5.
    const auto k = static_cast<std::int32_t>(t - 0.5f);
    const float f = (t - static_cast<float>(k)) * 0.693147181f;
    const float p =
        1.0f +
        f * (1.0f +
             f * (0.5f + f * (1.0f / 6 + f * (1.0f / 24 + f * (1.0f / 120 + f * (1.0f / 720))))));
    return p * std::bit_cast<float>(static_cast<std::uint32_t>(k + 127) << 23);
}

template <int Index>
void fillRow(const OrbitalSampler::Terms& t, float x0, float dx, float y, float z, float* out,
             int count) {
    const float yz2 = y * y + z * z;
    // Copied out of t, which the compiler cannot tell apart from out.
    const std::array<float, 6> c = t.coefficient;
    const float Z = t.Z;
    const float decay = t.decay;
    const float factor = t.factor;
#pragma omp simd
    for (int i = 0; i < count; ++i) {
        const float x = x0 + static_cast<float>(i) * dx;
        const float r = std::sqrt(x * x + yz2);
        const float d = Z * r;
        // Horner's rule written out: a loop inside would keep the outer one from vectorising.
        const float p = ((((c[5] * d + c[4]) * d + c[3]) * d + c[2]) * d + c[1]) * d + c[0];
        out[i] = factor * p * negativeExp(-decay * r) * cartesian<Index>(x, y, z);
    }
}

template <int... Index> constexpr auto rowFunctions(std::integer_sequence<int, Index...>) {
    return std::array{&fillRow<Index>...};
}

constexpr auto rows = rowFunctions(std::make_integer_sequence<int, 16>());

} // namespace

OrbitalSampler::OrbitalSampler(const Orbital3D& o) {
    if (!isPlotted(o)) {
        return;
    }
    const std::int64_t l = angularL(o.angorbital);
    const auto degree = static_cast<int>(o.n - l - 1);
    const std::array<double, 6> c = polynomialCoefficients(o.n, l, degree);
    const auto n = static_cast<double>(o.n);
    // radial()'s own constant and charge factor, read off where R is far from its nodes.
    const auto Z = static_cast<float>(o.Z);
    double best = 0;
    double scale = 0;
    for (const double a : {0.25, 0.5, 1.0, 1.5, 2.0}) {
        const auto r = static_cast<float>(a * n * n / o.Z);
        const double d = Z * r; // the scaled distance as radial() rounds it
        const double rest = radialPolynomial(o.n, l, d) * std::pow(d / n, static_cast<double>(l)) *
                            std::exp(-d / n);
        const double R = radial(o.n, l, Z, r);
        if (std::abs(R) > best && rest != 0) {
            best = std::abs(R);
            scale = R / rest;
        }
    }
    const Normalisation& norm = normalisation[static_cast<std::size_t>(o.angorbital)];
    const double sqrtPi = static_cast<float>(std::sqrt(std::numbers::pi));
    const double angularFactor = std::sqrt(norm.k) / norm.c / sqrtPi;
    m_angorbital = o.angorbital;
    m_terms.Z = Z;
    m_terms.decay = static_cast<float>(static_cast<double>(Z) / n);
    m_terms.factor = static_cast<float>(
        scale * std::pow(static_cast<double>(Z) / n, static_cast<double>(l)) * angularFactor);
    for (std::size_t k = 0; k < c.size(); ++k) {
        m_terms.coefficient[k] = static_cast<float>(c[k]);
    }
}

float OrbitalSampler::operator()(float x, float y, float z) const {
    float value = 0;
    row(x, 0, y, z, &value, 1);
    return value;
}

void OrbitalSampler::row(float x0, float dx, float y, float z, float* out, int count) const {
    std::fill(out, out + count, 0.0f);
    if (m_angorbital < 0 || count <= 0) {
        return;
    }
    // Only where e^(-decay r) is at least e^-85 (about 1e-37); psi is 0 beyond, and the
    // exponential needs no test inside the loop.
    const double reach = 85.0 / m_terms.decay;
    const double across = reach * reach - (static_cast<double>(y) * y + static_cast<double>(z) * z);
    if (!(across > 0)) {
        return;
    }
    const double half = std::sqrt(across);
    int first = 0;
    int last = count - 1;
    if (dx != 0) {
        const double a = (-half - x0) / dx;
        const double b = (half - x0) / dx;
        first = static_cast<int>(std::max(0.0, std::ceil(std::min(a, b))));
        last =
            static_cast<int>(std::min(static_cast<double>(count - 1), std::floor(std::max(a, b))));
    } else if (std::abs(static_cast<double>(x0)) > half) {
        return;
    }
    if (first > last) {
        return;
    }
    rows[static_cast<std::size_t>(m_angorbital)](m_terms, x0 + static_cast<float>(first) * dx, dx,
                                                 y, z, out + first, last - first + 1);
}

} // namespace nodalux

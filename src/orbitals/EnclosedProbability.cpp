#include "orbitals/EnclosedProbability.h"

#include "orbitals/RadialOrbitals.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace nodalux {
namespace {

// In rho = 2 Z r / n the radial density R² r² dr is
//   rho^(2l+2) e^(-rho) [L(n-l-1, 2l+1)(rho)]² drho / N,   N = 2n (n+l)! / (n-l-1)!,
// a polynomial times e^(-rho) with coefficients c_k. With the lower incomplete gamma function
//   ∫0^x rho^k e^(-rho) = k! (1 - e^(-x) sum_{j<=k} x^j / j!)
// and N equal to the sum of the polynomial's k! c_k, the enclosed probability is
//   P(x) = 1 - e^(-x) sum_j x^j / j! * D_j / N,   D_j = sum_{k>=j} k! c_k.
// The D_j / N are worked out once per orbital, in long double so that the alternating
// signs of the Laguerre terms leave the double result exact.
constexpr std::size_t maxDegree = 2 * 5 + 2 + 2 * 5; // 6s: rho² L(5,1)²; 6h: rho^12

struct Tail {
    std::array<long double, maxDegree + 1> weight{}; // D_j / N
    std::array<long double, maxDegree + 1> below{};  // 1 - D_j / N, summed from below
    std::size_t degree = 0;
};

long double factorial(int k) {
    long double f = 1;
    for (int i = 2; i <= k; ++i) {
        f *= i;
    }
    return f;
}

Tail tailOf(int n, int l) {
    const int m = n - l - 1;
    const int alpha = 2 * l + 1;
    // Laguerre coefficients: (-1)^i binomial(m + alpha, m - i) / i!.
    std::array<long double, 6> laguerre{};
    for (int i = 0; i <= m; ++i) {
        const long double binomial =
            factorial(m + alpha) / (factorial(m - i) * factorial(alpha + i));
        laguerre[static_cast<std::size_t>(i)] = (i % 2 == 0 ? binomial : -binomial) / factorial(i);
    }
    const auto lowest = 2 * static_cast<std::size_t>(l) + 2;
    const auto terms = static_cast<std::size_t>(n) - static_cast<std::size_t>(l);
    std::array<long double, maxDegree + 1> c{}; // rho^(2l+2) L², coefficient of rho^k
    for (std::size_t i = 0; i < terms; ++i) {
        for (std::size_t j = 0; j < terms; ++j) {
            c[lowest + i + j] += laguerre[i] * laguerre[j];
        }
    }
    Tail tail;
    tail.degree = lowest + 2 * (terms - 1);
    std::array<long double, maxDegree + 1> D{};
    long double sum = 0;
    for (std::size_t k = tail.degree + 1; k-- > 0;) {
        sum += factorial(static_cast<int>(k)) * c[k];
        D[k] = sum;
    }
    // N is D_0 (2n (n+l)! / (n-l-1)! in theory); dividing by the sum as rounded makes the
    // first 2l + 3 weights exactly 1, so P near the nucleus is not lost to cancellation.
    long double lower = 0;
    for (std::size_t j = 0; j <= tail.degree; ++j) {
        tail.weight[j] = D[j] / D[0];
        tail.below[j] = lower / D[0];
        lower += factorial(static_cast<int>(j)) * c[j];
    }
    return tail;
}

const std::array<Tail, 21> tails = [] {
    std::array<Tail, 21> t{};
    for (const auto& orbital : radialOrbitals) {
        t[static_cast<std::size_t>(orbital.index)] =
            tailOf(static_cast<int>(orbital.n), static_cast<int>(orbital.l));
    }
    return t;
}();

bool validCharge(double Z) {
    return Z > 0 && std::isfinite(Z);
}

// Near the nucleus P is tiny and 1 - e^(-x) sum(...) would keep only rounding noise. There
// the same sum is regrouped, with e^x = sum of all x^j / j!, into terms that are all small:
//   P = e^(-x) (sum_{j<=deg} (1 - D_j/N) x^j / j!  +  sum_{j>deg} x^j / j!).
long double nearNucleus(const Tail& tail, long double x) {
    long double power = 1; // x^j / j!
    long double sum = 0;
    std::size_t j = 0;
    for (; j <= tail.degree; ++j) {
        sum += power * tail.below[j];
        power *= x / static_cast<long double>(j + 1);
    }
    for (; power > sum * 1e-21L && j < 200; ++j) {
        sum += power;
        power *= x / static_cast<long double>(j + 1);
    }
    return std::exp(-x) * sum;
}

} // namespace

double enclosedProbability(std::int64_t n, std::int64_t l, double Z, double a) {
    const auto index = radialOrbitalIndex(n, l);
    if (!index || !validCharge(Z) || std::isnan(a) || a <= 0) {
        return 0;
    }
    const long double x = 2.0L * Z * a / static_cast<long double>(n);
    if (!std::isfinite(x) || x > 1e4L) {
        return 1; // e^(-x) x^22 is far below the last digit here
    }
    const Tail& tail = tails[static_cast<std::size_t>(*index)];
    long double power = 1; // x^j / j!
    long double sum = 0;
    for (std::size_t j = 0; j <= tail.degree; ++j) {
        sum += power * tail.weight[j];
        power *= x / static_cast<long double>(j + 1);
    }
    long double p = 1.0L - std::exp(-x) * sum;
    if (p < 0.01L) {
        p = nearNucleus(tail, x);
    }
    return static_cast<double>(p < 0 ? 0 : (p > 1 ? 1 : p));
}

double enclosingRadius(std::int64_t n, std::int64_t l, double Z, double p) {
    if (!radialOrbitalIndex(n, l) || !validCharge(Z) || std::isnan(p)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (p <= 0) {
        return 0;
    }
    if (p >= 1) {
        return std::numeric_limits<double>::infinity();
    }
    // P rises from 0 to 1; the bracket doubles until it holds p, then bisection halves it
    // to the last bits (at most about 110 steps for any charge).
    double low = 0;
    double high = static_cast<double>(n * n) / Z;
    while (enclosedProbability(n, l, Z, high) < p && std::isfinite(high)) {
        low = high;
        high *= 2;
    }
    while (high - low > 1e-13 * high) {
        const double mid = low + (high - low) / 2;
        if (mid <= low || mid >= high) {
            break;
        }
        (enclosedProbability(n, l, Z, mid) < p ? low : high) = mid;
    }
    return low + (high - low) / 2;
}

} // namespace nodalux

#pragma once

#include <cmath>

// The textbook hydrogen-like functions, written apart from the program's own tables so
// that the tests compare two independent workings.
namespace exact {

// The normalised hydrogen-like radial function from the textbook formula,
//   R = sqrt((2Z/n)^3 (n-l-1)! / (2n (n+l)!)) e^(-rho/2) rho^l L(n-l-1, 2l+1)(rho),
//   rho = 2 Z r / n,
// with the generalised Laguerre polynomial summed term by term in long double.
inline long double factorial(int k) {
    long double f = 1;
    for (int i = 2; i <= k; ++i) {
        f *= i;
    }
    return f;
}

inline long double binomial(int top, int bottom) {
    return factorial(top) / (factorial(bottom) * factorial(top - bottom));
}

inline long double laguerre(int k, int alpha, long double x) {
    long double sum = 0;
    for (int i = 0; i <= k; ++i) {
        const long double term = binomial(k + alpha, k - i) * std::pow(x, i) / factorial(i);
        sum += (i % 2 == 0) ? term : -term;
    }
    return sum;
}

inline long double exactRadial(int n, int l, long double Z, long double r) {
    const long double rho = 2 * Z * r / n;
    const long double norm =
        std::sqrt(std::pow(2 * Z / n, 3) * factorial(n - l - 1) / (2 * n * factorial(n + l)));
    return norm * std::exp(-rho / 2) * std::pow(rho, l) * laguerre(n - l - 1, 2 * l + 1, rho);
}

} // namespace exact

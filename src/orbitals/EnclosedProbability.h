#pragma once

#include <cstdint>

namespace nodalux {

// The probability that the electron of the hydrogen-like orbital (n, l) with the charge Z
// is closer to the nucleus than a Bohr radii: the integral of R² r² from 0 to a, for the
// exactly normalised function. 0 for a ≤ 0, 1 for a = +∞; 0 for an (n, l) that is not one
// of 1s to 6h or a charge that is not positive. Good to about 1e-15, and to 1e-12 of
// itself where it is small.
double enclosedProbability(std::int64_t n, std::int64_t l, double Z, double a);

// The radius that encloses the probability p (0 < p < 1) of the same orbital: the inverse
// of enclosedProbability, to a relative 1e-12. 0 for p ≤ 0, +∞ for p ≥ 1, and not-a-number
// where enclosedProbability gives 0 for every radius.
double enclosingRadius(std::int64_t n, std::int64_t l, double Z, double p);

} // namespace nodalux

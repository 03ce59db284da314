#pragma once

#include "atoms/RadialGrid.h"

#include <span>
#include <vector>

namespace nodalux {

// A bound solution of the radial Schroedinger equation in a central potential.
struct BoundState {
    bool found = false;
    double energy = 0;
    std::vector<double> values; // R(r_i), with the integral of R^2 r^2 dr equal to 1
};

// The bound state (n, l) of an electron in the potential V(r_i) (Hartree), whose singular
// part near the nucleus is -Z/r. The equation is solved in x = ln r with the substitution
// R = phi / sqrt(r), which leaves no first derivative, by Numerov's method: outward from
// the nucleus and inward from the far tail, matched at the outer turning point. The energy
// is bracketed by the node count and refined by the mismatch of the slopes. The guess (any
// value; 0 for none) only speeds the search.
BoundState boundState(const RadialGrid& grid, std::span<const double> potential, double Z, int n,
                      int l, double guess);

} // namespace nodalux

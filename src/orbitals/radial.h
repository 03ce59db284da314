#pragma once

#include <cstdint>

namespace nodalux {

// R(r) of the hydrogen-like orbital (n, l) for the effective nuclear charge Z at the
// distance r in Bohr radii, normalised so that the integral of R^2 r^2 is 1 and positive
// near the nucleus. Returns 0 for an (n, l) that is not one of 1s to 6h.
float radial(std::int64_t n, std::int64_t l, float Z, float r);

// The polynomial P(d) of orbital (n, l), in the scaled distance d = Z r, whose zeros are
// the orbital's radial nodes; 0 for an (n, l) that is not one of 1s to 6h.
double radialPolynomial(std::int64_t n, std::int64_t l, double d);

// radial for one orbital and charge at many distances: the same values, with what depends
// on the charge alone worked out once.
class RadialFunction {
public:
    RadialFunction(std::int64_t n, std::int64_t l, float Z);
    float operator()(float r) const;

private:
    float m_Z;
    double m_n;
    std::int64_t m_l;
    double m_chargeFactor; // Z^1.5
    int m_index = -1;      // in the radial orbital table; -1 for no such orbital
};

} // namespace nodalux

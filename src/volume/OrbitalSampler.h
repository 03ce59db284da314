#pragma once

#include "volume/Orbital3D.h"

#include <array>
#include <cstdint>

namespace nodalux {

// psi of one orbital at many points, in single precision: the same values as psi(), with
// the radial polynomial, the exponential and the angular function as a polynomial in x, y
// and z (no trigonometry), and what depends on the orbital alone worked out once.
class OrbitalSampler {
public:
    explicit OrbitalSampler(const Orbital3D& o);

    float operator()(float x, float y, float z) const;

    // out[i] = psi(x0 + i * dx, y, z) for i = 0 to count - 1.
    void row(float x0, float dx, float y, float z, float* out, int count) const;

    // What a row needs: psi = factor P(Z r) exp(-decay r) times the angular polynomial.
    struct Terms {
        float Z = 0;
        float decay = 0;                    // Z / n
        float factor = 0;                   // the radial and angular normalisations together
        std::array<float, 6> coefficient{}; // of the radial polynomial P in d = Z r
    };

private:
    std::int64_t m_angorbital = -1; // -1: the orbital is not plotted and psi is 0
    Terms m_terms;
};

} // namespace nodalux

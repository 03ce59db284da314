#pragma once

#include <cstdint>
#include <vector>

namespace nodalux {

// The landmarks of an orbital's radial function, in Bohr radii for the charge Z: where it
// changes sign (its radial nodes), where R² r² is largest (the most probable radius), and
// the mean radius <r> = (3n² - l(l + 1)) / (2Z).
struct RadialLandmarks {
    std::vector<double> nodes;
    double mostProbable = 0;
    double mean = 0;
};

// Empty for an (n, l) that is not one of 1s to 6h or a charge that is not positive.
RadialLandmarks radialLandmarks(std::int64_t n, std::int64_t l, double Z);

} // namespace nodalux

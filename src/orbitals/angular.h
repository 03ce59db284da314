#pragma once

#include <cstdint>

namespace nodalux {

// The real angular function of angular orbital `angorbital` (0 s; 1-3 p z, x, y; 4-8 the
// five d; 9-15 the seven f) in the direction (theta, phi), in radians. The s function is
// halved in orientation `angview` 3, the 45-degree cone. Any other index gives 0.
float angular(std::int64_t angorbital, std::int64_t angview, float theta, float phi);

} // namespace nodalux

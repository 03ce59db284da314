#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nodalux {

// A real orbital: n 1 to 6, angorbital 0 to 15 as in angular() (0 s; 1-3 p z, x, y; 4-8 the
// five d; 9-15 the seven f), and the effective charge Z* > 0.
struct Orbital3D {
    std::int64_t n = 2;
    std::int64_t angorbital = 1;
    double Z = 1.0;
};

// l of the angular function angorbital, -1 for an index that has none.
std::int64_t angularL(std::int64_t angorbital);

// True when the orbital can be drawn: 1 <= n <= 6, 0 <= angorbital <= 15, l < n, and Z
// finite and positive.
bool isPlotted(const Orbital3D& o);

// psi = R(r) Y(theta, phi) at (x, y, z) in Bohr radii, from radial() and angular() in the
// orientation 0; 0 for an orbital that is not plotted.
double psi(const Orbital3D& o, double x, double y, double z);

// The half-width of a cube, centred on the nucleus, that holds essentially all of the
// orbital; 0 for an orbital that is not plotted.
double orbitalExtent(const Orbital3D& o);

// psi sampled on a cube of size^3 points from -extent to +extent on every axis.
struct VolumeGrid {
    int size = 0;
    double extent = 0;
    // values[(k * size + j) * size + i] is psi at x = -extent + i * step(), y (j), z (k).
    std::vector<float> values;

    double step() const { return size >= 2 ? 2 * extent / (size - 1) : 0.0; }
    float at(int i, int j, int k) const {
        return values[(static_cast<std::size_t>(k) * static_cast<std::size_t>(size) +
                       static_cast<std::size_t>(j)) *
                          static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(i)];
    }
};

// The largest grid sampleOrbital makes: 512^3 points take 512 MiB.
inline constexpr int maxGridSize = 512;

// Samples psi on size^3 points (size 2 to maxGridSize; any other size gives an empty grid)
// over the cube of orbitalExtent, on `threads` threads (0: one per core).
VolumeGrid sampleOrbital(const Orbital3D& o, int size, unsigned threads = 0);

// The level c at which the points with |psi| > c hold `probability` (0 to 1) of the sum of
// psi^2 over the grid: the largest |psi| for a probability of 0 or less (or an empty grid), 0
// for 1 or more.
double isoLevelFor(const VolumeGrid& g, double probability);

struct Mesh {
    std::vector<std::array<float, 3>> positions;
    // Unit length, outward: towards lower |psi|.
    std::vector<std::array<float, 3>> normals;
    // Counter-clockwise seen from outside.
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // Per vertex, +1 or -1: the sign of psi in the lobe the vertex bounds.
    std::vector<std::int8_t> sign;
};

// The closed surfaces |psi| = level (level > 0) of both signs: every edge is shared by
// exactly two triangles, also where a lobe reaches the grid's boundary.
Mesh extractSurface(const VolumeGrid& g, double level, unsigned threads = 0);

} // namespace nodalux

/*
 * Builds, during static initialisation, the marching-tetrahedra triangles for every inside pattern
 * of each of the six tetrahedra, and from those, for every cube pattern. Each triangle names the
 * cube edges it cuts, so its vertices are later placed on those edges and shared with neighbouring
 * cubes. cases is defined before cubeCases, which reads it, and both are initialised in that order
 * within this file.
 */
#include "volume/TetraCases.h"

#include <cstddef>
#include <utility>

namespace nodalux {
namespace {

// The six paths from corner 0 to corner 7 along one axis at a time, one per order of axes.
constexpr std::array<std::array<std::uint8_t, 4>, 6> tetrahedra{{
    {0, 1, 3, 7},
    {0, 1, 5, 7},
    {0, 2, 3, 7},
    {0, 2, 6, 7},
    {0, 4, 5, 7},
    {0, 4, 6, 7},
}};

using Point = std::array<double, 3>;

Point cornerPoint(std::uint8_t c) {
    return {static_cast<double>(c & 1), static_cast<double>((c >> 1) & 1),
            static_cast<double>((c >> 2) & 1)};
}

// Corners on one tetrahedron's path differ only by added axes, so the lower corner's bits are a
// subset of the higher's and XOR gives the axes stepped; corners 7 and 1 give corner 1, axes 6.
CubeEdge edgeBetween(std::uint8_t a, std::uint8_t b) {
    const std::uint8_t low = a < b ? a : b;
    const std::uint8_t high = a < b ? b : a;
    return {low, static_cast<std::uint8_t>(high ^ low)};
}

Point midpoint(const CubeEdge& e) {
    const Point a = cornerPoint(e.corner);
    const Point b = cornerPoint(static_cast<std::uint8_t>(e.corner | e.axes));
    return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
}

// Turns the triangle so that its normal (right hand, counter-clockwise) points along
// `outward`. The edge midpoints never coincide, so the test is never undecided.
std::array<CubeEdge, 3> oriented(std::array<CubeEdge, 3> t, const Point& outward) {
    const Point a = midpoint(t[0]);
    const Point b = midpoint(t[1]);
    const Point c = midpoint(t[2]);
    const Point u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const Point v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const Point n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // A negative dot product means the cross product of b - a and c - a points inward; swapping
    // the last two corners reverses the winding.
    if (n[0] * outward[0] + n[1] * outward[1] + n[2] * outward[2] < 0) {
        std::swap(t[1], t[2]);
    }
    return t;
}

TetraCase buildCase(const std::array<std::uint8_t, 4>& corner, unsigned inside) {
    std::array<std::uint8_t, 4> in{};
    std::array<std::uint8_t, 4> out{};
    std::size_t nIn = 0;
    std::size_t nOut = 0;
    for (std::size_t v = 0; v < 4; ++v) {
        const bool isIn = (inside >> v) & 1;
        (isIn ? in[nIn++] : out[nOut++]) = corner[v];
    }
    // From the centre of the inside corners to the centre of the outside ones.
    Point outward{0, 0, 0};
    for (std::size_t v = 0; v < 4; ++v) {
        const Point p = cornerPoint(corner[v]);
        const bool isIn = (inside >> v) & 1;
        // This gives the mean of the outside corners minus the mean of the inside ones; each
        // weight is only computed for a corner on its side, so nothing divides by 0.
        const double weight =
            isIn ? -1.0 / static_cast<double>(nIn) : 1.0 / static_cast<double>(nOut);
        for (std::size_t a = 0; a < 3; ++a) {
            outward[a] += weight * p[a];
        }
    }
    TetraCase result;
    // All in or all out falls through both branches and leaves count 0. With corner 0 alone inside
    // tetrahedron {0, 1, 3, 7}, the triangle cuts edges 0-1, 0-3 and 0-7, and outward is (1, 2/3,
    // 1/3).
    if (nIn == 1 || nOut == 1) {
        const std::uint8_t apex = nIn == 1 ? in[0] : out[0];
        const auto& others = nIn == 1 ? out : in;
        result.count = 1;
        result.triangles[0] = oriented({edgeBetween(apex, others[0]), edgeBetween(apex, others[1]),
                                        edgeBetween(apex, others[2])},
                                       outward);
    } else if (nIn == 2) {
        // The quadrilateral a-c, a-d, b-d, b-c, cut along its diagonal a-c to b-d.
        const CubeEdge ac = edgeBetween(in[0], out[0]);
        const CubeEdge ad = edgeBetween(in[0], out[1]);
        const CubeEdge bd = edgeBetween(in[1], out[1]);
        const CubeEdge bc = edgeBetween(in[1], out[0]);
        result.count = 2;
        result.triangles[0] = oriented({ac, ad, bd}, outward);
        result.triangles[1] = oriented({ac, bd, bc}, outward);
    }
    return result;
}

const std::array<std::array<TetraCase, 16>, 6> cases = [] {
    std::array<std::array<TetraCase, 16>, 6> all{};
    for (std::size_t t = 0; t < all.size(); ++t) {
        for (unsigned inside = 0; inside < 16; ++inside) {
            all[t][inside] = buildCase(tetrahedra[t], inside);
        }
    }
    return all;
}();

const std::array<CubeCase, 256> cubeCases = [] {
    std::array<CubeCase, 256> all{};
    for (unsigned inside = 0; inside < 256; ++inside) {
        CubeCase& cube = all[inside];
        for (std::size_t t = 0; t < tetrahedra.size(); ++t) {
            unsigned mask = 0;
            for (std::size_t v = 0; v < 4; ++v) {
                // Bit v of mask is the inside bit of the cube corner tetrahedra[t][v], this
                // tetrahedron's corner v.
                mask |= ((inside >> tetrahedra[t][v]) & 1u) << v;
            }
            const TetraCase& tc = cases[t][mask];
            // Each of the six tetrahedra adds at most two triangles, so count never passes the 12
            // slots.
            for (int n = 0; n < tc.count; ++n) {
                cube.triangles[static_cast<std::size_t>(cube.count++)] =
                    tc.triangles[static_cast<std::size_t>(n)];
            }
        }
    }
    return all;
}();

} // namespace

const CubeCase& cubeCase(unsigned inside) {
    // The mask keeps any argument within the 256 entries; tetraCorners takes t as given and needs
    // it from 0 to 5.
    return cubeCases[inside & 255u];
}

const std::array<std::uint8_t, 4>& tetraCorners(int t) {
    return tetrahedra[static_cast<std::size_t>(t)];
}

const TetraCase& tetraCase(int t, unsigned inside) {
    return cases[static_cast<std::size_t>(t)][inside & 15u];
}

} // namespace nodalux

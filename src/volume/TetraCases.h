#pragma once

#include <array>
#include <cstdint>

namespace nodalux {

// Marching tetrahedra on a cube cut into six tetrahedra around its diagonal from corner 0 to
// corner 7. Corners are numbered x + 2y + 4z. Every cube is cut the same way, so each face's
// diagonal runs from its lowest to its highest corner in both cubes that share it: the
// pieces fit, and surfaces from neighbouring cubes meet edge to edge.
//
// An edge of a tetrahedron runs from a corner to a corner further along some axes; it is
// named by that lower corner and the axes it steps along (bits x 1, y 2, z 4).
struct CubeEdge {
    std::uint8_t corner;
    std::uint8_t axes;
};

struct TetraCase {
    int count = 0; // 0 to 2 triangles
    std::array<std::array<CubeEdge, 3>, 2> triangles{};
};

// The corners of tetrahedron t (0 to 5), from corner 0 to corner 7.
const std::array<std::uint8_t, 4>& tetraCorners(int t);

// The triangles of tetrahedron t when the corners in `inside` (bit v for its corner v) are
// inside the surface, turned counter-clockwise seen from outside.
const TetraCase& tetraCase(int t, unsigned inside);

// The triangles of all six tetrahedra of a cube whose corners in `inside` (bit c for corner
// c) are inside the surface: 0 to 12 triangles.
struct CubeCase {
    int count = 0;
    std::array<std::array<CubeEdge, 3>, 12> triangles{};
};
const CubeCase& cubeCase(unsigned inside);

} // namespace nodalux

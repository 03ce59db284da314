#pragma once

#include "volume/Orbital3D.h"

#include <cstddef>
#include <vector>

namespace nodalux {

// Whether a mesh is the closed, consistently turned surface of solids: every edge is used by
// exactly two triangles, once in each direction.
struct MeshClosure {
    std::size_t edges = 0;        // distinct edges, in either direction
    std::size_t badEdges = 0;     // used by one triangle, by more than two, or twice one way
    std::size_t badTriangles = 0; // with a vertex index out of range or two equal vertices
    bool closed() const { return edges > 0 && badEdges == 0 && badTriangles == 0; }
};
MeshClosure meshClosure(const Mesh& mesh);

// One connected piece of a mesh: the sign of psi in it, its size and the volume it encloses
// (positive when its triangles face outwards).
struct MeshComponent {
    int sign = 0;
    std::size_t triangles = 0;
    double volume = 0;
};

// The connected pieces (triangles that share vertices), largest volume first.
std::vector<MeshComponent> meshComponents(const Mesh& mesh);

// The integral of psi^2 over the region the mesh encloses, and over the whole cube from
// -extent to +extent, by the midpoint rule on samples^3 points. A point is inside when a ray
// from it along -z crosses the mesh an odd number of times: this reads the mesh alone, not
// the grid it came from.
struct RegionProbability {
    double inside = 0;
    double total = 0;
};
RegionProbability probabilityInside(const Mesh& mesh, const Orbital3D& o, double extent,
                                    int samples);

} // namespace nodalux

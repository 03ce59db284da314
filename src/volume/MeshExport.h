#pragma once

#include "volume/Orbital3D.h"

#include <string>

namespace nodalux {

// The factor that turns the mesh's Bohr radii into millimetres so that the largest side of
// its bounding box is `millimetres` long; 0 for an empty or flat mesh.
double millimetreScale(const Mesh& mesh, double millimetres);

// The mesh as a binary STL file, every coordinate multiplied by `scale` (1: Bohr radii).
std::string meshToStl(const Mesh& mesh, double scale = 1.0);

// The mesh as a Wavefront OBJ file with vertex normals, the positive and the negative lobes
// in groups of their own, every coordinate multiplied by `scale`.
std::string meshToObj(const Mesh& mesh, double scale = 1.0);

} // namespace nodalux

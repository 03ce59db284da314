#pragma once

#include "platform/Desktop.h"
#include "volume/Orbital3D.h"

#include <QByteArray>
#include <QString>

namespace nodalux {

// The two files a mesh is written as: STL for 3-D printers and slicers, OBJ for modelling
// programs.
enum class MeshFormat { stl, obj };

// OBJ for a name ending in ".obj" (in any case), STL for any other.
MeshFormat meshFormatOf(const QString& path);

// The mesh as the file's bytes, in Bohr radii where millimetres is 0, else scaled so that
// its largest side is that many millimetres.
QByteArray meshFileBytes(const Mesh& mesh, MeshFormat format, double millimetres);

// Asks for a file, suggesting suggestedName, and writes the mesh to it as its name says;
// the file appears only whole. An empty mesh, or a file that cannot be written, is
// reported to the user and leaves nothing behind.
void exportMesh(const Mesh& mesh, double millimetres, Desktop& desktop,
                const QString& suggestedName);

} // namespace nodalux

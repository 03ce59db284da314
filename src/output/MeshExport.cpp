/*
 * Turns a mesh into STL or OBJ bytes and writes them to a file the user picks, through
 * writeWholeFile. exportMesh refuses an empty mesh before any dialog opens. It takes the format
 * from the chosen name via meshFormatOf and builds the bytes with meshFileBytes, where empty bytes
 * mean the mesh had no size to scale. Every failure is reported through the desktop.
 */
#include "output/MeshExport.h"

#include "platform/WholeFile.h"
#include "volume/MeshExport.h"

#include <QCoreApplication>

namespace nodalux {

// Only the suffix decides: "cup.OBJ" gives OBJ, while "cup.stl" and "cup" give STL.
MeshFormat meshFormatOf(const QString& path) {
    return path.endsWith(QStringLiteral(".obj"), Qt::CaseInsensitive) ? MeshFormat::obj
                                                                      : MeshFormat::stl;
}

QByteArray meshFileBytes(const Mesh& mesh, MeshFormat format, double millimetres) {
    const double scale = millimetres > 0 ? millimetreScale(mesh, millimetres) : 1.0;
    // The negated test also catches a NaN scale; empty bytes tell the caller there was nothing to
    // scale.
    if (!(scale > 0)) {
        return {};
    }
    const std::string bytes =
        format == MeshFormat::obj ? meshToObj(mesh, scale) : meshToStl(mesh, scale);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void exportMesh(const Mesh& mesh, double millimetres, Desktop& desktop,
                const QString& suggestedName) {
    const QString title = QCoreApplication::translate("MeshExport", "Export Mesh");
    if (mesh.triangles.empty()) {
        desktop.showProblem(title, QCoreApplication::translate(
                                       "MeshExport", "There is no surface to export: choose an "
                                                     "orbital in Tools > Orbital first."));
        return;
    }
    // The dialog offers STL, yet a name the user ends in .obj is still written as OBJ.
    const auto file =
        desktop.chooseSaveFile(QStringLiteral("model/stl"), suggestedName, QStringLiteral("stl"));
    if (!file) {
        return;
    }
    QString error;
    bool written = false;
    {
        BusyCursor busy(desktop);
        const QByteArray data = meshFileBytes(mesh, meshFormatOf(*file), millimetres);
        // With empty bytes the write is skipped by the short-circuit, so no file is created.
        written = !data.isEmpty() && writeWholeFile(*file, data, error);
        if (data.isEmpty()) {
            error = QCoreApplication::translate("MeshExport", "The surface has no size to scale.");
        }
    }
    if (!written) {
        desktop.showProblem(
            title,
            QCoreApplication::translate("MeshExport", "The mesh was not exported.\n%1").arg(error));
    }
}

} // namespace nodalux

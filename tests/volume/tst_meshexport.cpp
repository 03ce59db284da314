/*
 * Samples hydrogen-like orbitals on grids, extracts an isosurface mesh, and checks the STL and OBJ
 * text the exporters make from it. The binary STL is read back byte by byte with little-endian
 * helpers. Its corners are welded by exact position, as a slicer would do, and the welded mesh
 * must again be closed. The STL and OBJ output are checked against the mesh's own vertices,
 * normals, triangle order and lobe signs. Other tests cover millimetre scaling and the empty mesh.
 */
#include "volume/MeshCheck.h"
#include "volume/MeshExport.h"
#include "volume/Orbital3D.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <tuple>

using nodalux::Mesh;

namespace {

Mesh surfaceOf(nodalux::Orbital3D orbital, int size) {
    // The surface is drawn at the level `isoLevelFor` derives from the sampled grid with 0.9.
    const nodalux::VolumeGrid g = nodalux::sampleOrbital(orbital, size);
    return nodalux::extractSurface(g, nodalux::isoLevelFor(g, 0.9));
}

Mesh surfaceOf2p() {
    return surfaceOf(nodalux::Orbital3D{2, 1, 1.0}, 40);
}

// Little-endian: the bytes are read from `at + 3` down to `at`, each shifted in below the last, so
// bytes 01 00 00 00 give 1.
std::uint32_t readUint32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b) {
        v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(b)]);
    }
    return v;
}

// `memcpy` puts the 32 bits into a float without breaking aliasing rules; this relies on the host
// using the IEEE single-precision layout that STL stores.
float readFloat(const std::string& s, std::size_t at) {
    const std::uint32_t bits = readUint32(s, at);
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

} // namespace

class TestMeshExport : public QObject {
    Q_OBJECT

private slots:
    void stlReadsBackWatertight_data();
    void stlReadsBackWatertight();
    void stlInMillimetres();
    void objReadsBack();
    void emptyMesh();
};

void TestMeshExport::stlReadsBackWatertight_data() {
    QTest::addColumn<int>("principal");
    QTest::addColumn<int>("angorbital");
    QTest::addColumn<int>("size");
    // Columns are principal number, angular orbital and grid size; 1 and 2 pick the z and x
    // orbitals, as the row names say.
    QTest::newRow("2p z, 40") << 2 << 1 << 40;
    // The window's grid: 3p's level there falls on grid values, where corners of different
    // edges once met at one grid point and welded into a knot.
    QTest::newRow("3p z, 128") << 3 << 1 << 128;
    QTest::newRow("3p x, 128") << 3 << 2 << 128;
}

void TestMeshExport::stlReadsBackWatertight() {
    QFETCH(int, principal);
    QFETCH(int, angorbital);
    QFETCH(int, size);
    const Mesh mesh = surfaceOf(nodalux::Orbital3D{principal, angorbital, 1.0}, size);
    const std::string stl = nodalux::meshToStl(mesh);
    // An 80-byte header and a 4-byte triangle count, then 50 bytes per triangle (12 for the
    // normal, 36 for the corners, 2 for the attribute). For 1000 triangles that is 50084 bytes.
    QCOMPARE(stl.size(), 84 + 50 * mesh.triangles.size());
    QVERIFY(stl.compare(0, 5, "solid") != 0); // else readers take it for the text form
    QCOMPARE(readUint32(stl, 80), static_cast<std::uint32_t>(mesh.triangles.size()));

    // A slicer welds the corners by position: the welded triangles must again be closed.
    Mesh read;
    // Keys are exact float triples, so only corners with the very same bits are welded into one.
    std::map<std::tuple<float, float, float>, std::uint32_t> index;
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
        const std::size_t at = 84 + 50 * t;
        std::array<std::uint32_t, 3> triangle{};
        std::array<std::array<float, 3>, 3> corner{};
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t a = 0; a < 3; ++a) {
                corner[c][a] = readFloat(stl, at + 12 + 12 * c + 4 * a);
            }
            const auto key = std::make_tuple(corner[c][0], corner[c][1], corner[c][2]);
            const auto [it, added] =
                index.emplace(key, static_cast<std::uint32_t>(read.positions.size()));
            if (added) {
                read.positions.push_back(corner[c]);
            }
            triangle[c] = it->second;
            // The corners are the mesh's own, in its order.
            QCOMPARE(corner[c], mesh.positions[mesh.triangles[t][c]]);
        }
        read.triangles.push_back(triangle);
        // The facet normal is of unit length and agrees with the counter-clockwise turn.
        const std::array<float, 3> n{readFloat(stl, at), readFloat(stl, at + 4),
                                     readFloat(stl, at + 8)};
        QVERIFY(std::abs(std::hypot(n[0], n[1], n[2]) - 1) < 1e-5);
        const std::array<double, 3> u{corner[1][0] - corner[0][0], corner[1][1] - corner[0][1],
                                      corner[1][2] - corner[0][2]};
        const std::array<double, 3> v{corner[2][0] - corner[0][0], corner[2][1] - corner[0][1],
                                      corner[2][2] - corner[0][2]};
        // The dot product of the normal with the cross product u × v is not negative, so the
        // normal points to the side from which the corners turn counter-clockwise.
        const double dot = n[0] * (u[1] * v[2] - u[2] * v[1]) + n[1] * (u[2] * v[0] - u[0] * v[2]) +
                           n[2] * (u[0] * v[1] - u[1] * v[0]);
        QVERIFY(dot >= 0);
        // The two attribute bytes are zero.
        QCOMPARE(stl[at + 48], '\0');
        QCOMPARE(stl[at + 49], '\0');
    }
    QVERIFY(nodalux::meshClosure(read).closed());
    // Equal counts mean that welding merged no distinct vertices, so no two vertices share a
    // position.
    QCOMPARE(read.positions.size(), mesh.positions.size()); // no two vertices at one place
}

void TestMeshExport::stlInMillimetres() {
    const Mesh mesh = surfaceOf2p();
    // The scale makes the longest extent 80 mm; a positive value shows that the mesh has some
    // extent.
    const double scale = nodalux::millimetreScale(mesh, 80.0);
    QVERIFY(scale > 0);
    const std::string stl = nodalux::meshToStl(mesh, scale);
    // The ±1e30 starting values are outside any coordinate, so the first corner read sets both
    // bounds.
    std::array<float, 3> low{1e30f, 1e30f, 1e30f};
    std::array<float, 3> high{-1e30f, -1e30f, -1e30f};
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t a = 0; a < 3; ++a) {
                const float x = readFloat(stl, 84 + 50 * t + 12 + 12 * c + 4 * a);
                low[a] = std::min(low[a], x);
                high[a] = std::max(high[a], x);
            }
        }
    }
    // 2p z is longest along z: 80 mm there, in single precision.
    QVERIFY(std::abs(high[2] - low[2] - 80.0f) < 1e-3f);
    QVERIFY(high[0] - low[0] < 80.0f);
    QVERIFY(high[1] - low[1] < 80.0f);
}

void TestMeshExport::objReadsBack() {
    const Mesh mesh = surfaceOf2p();
    // A scale of 2.0 doubles every position written to the OBJ output.
    const std::string obj = nodalux::meshToObj(mesh, 2.0);
    std::istringstream in(obj);
    std::string line;
    std::size_t vertices = 0;
    std::size_t normals = 0;
    std::size_t faces = 0;
    std::string group;
    std::map<std::string, std::size_t> facesIn;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v") {
            std::array<float, 3> p{};
            words >> p[0] >> p[1] >> p[2];
            QVERIFY(!words.fail());
            for (std::size_t a = 0; a < 3; ++a) {
                // The value read back must equal the doubled float exactly, which needs the
                // exporter to print enough digits.
                QCOMPARE(p[a], mesh.positions[vertices][a] * 2.0f); // shortest round trip
            }
            ++vertices;
        } else if (kind == "vn") {
            ++normals;
        } else if (kind == "g") {
            // A `g` line sets the group for all faces that follow it.
            words >> group;
        } else if (kind == "f") {
            std::string corner;
            for (int c = 0; c < 3; ++c) {
                words >> corner;
                const std::size_t v = std::stoul(corner.substr(0, corner.find('/')));
                QVERIFY(v >= 1 && v <= mesh.positions.size());
                // OBJ indices start at 1, and each corner is written as `v//v`: the same index for
                // vertex and normal, with no texture index.
                QCOMPARE(corner, std::to_string(v) + "//" + std::to_string(v));
                // Each face is in the group of its lobe's sign.
                QCOMPARE(group, std::string(mesh.sign[v - 1] > 0 ? "positive" : "negative"));
            }
            ++faces;
            ++facesIn[group];
        }
    }
    QCOMPARE(vertices, mesh.positions.size());
    QCOMPARE(normals, mesh.normals.size());
    QCOMPARE(faces, mesh.triangles.size());
    // Both lobes of the 2p orbital must get faces.
    QVERIFY(facesIn["positive"] > 0 && facesIn["negative"] > 0);
}

void TestMeshExport::emptyMesh() {
    const Mesh empty;
    // An empty mesh still has the 84-byte header with a count of zero.
    QCOMPARE(nodalux::meshToStl(empty).size(), std::size_t{84});
    QCOMPARE(readUint32(nodalux::meshToStl(empty), 80), 0u);
    // With no extent to scale, the scale is 0.
    QCOMPARE(nodalux::millimetreScale(empty, 50), 0.0);
    // The empty OBJ output has no face lines.
    QVERIFY(nodalux::meshToObj(empty).find("\nf ") == std::string::npos);
}

QTEST_GUILESS_MAIN(TestMeshExport)
#include "tst_meshexport.moc"

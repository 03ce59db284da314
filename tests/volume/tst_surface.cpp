#include "volume/MeshCheck.h"
#include "volume/Orbital3D.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using nodalux::Mesh;
using nodalux::Orbital3D;
using nodalux::VolumeGrid;

Q_DECLARE_METATYPE(Orbital3D)

namespace {

// The signs of the components, largest first, as a string such as "+-+".
QString componentSigns(const std::vector<nodalux::MeshComponent>& components) {
    QString signs;
    for (const auto& c : components) {
        signs += c.sign > 0 ? '+' : '-';
    }
    return signs;
}

} // namespace

class TestSurface : public QObject {
    Q_OBJECT

private slots:
    void lobes_data();
    void lobes();
    void closedWhereTheGridEnds();
    void threadsGiveTheSameSurface();
    void noSurface();
};

void TestSurface::lobes_data() {
    QTest::addColumn<Orbital3D>("orbital");
    QTest::addColumn<double>("probability");
    QTest::addColumn<int>("size");
    // Components largest first; equal lobes may come in either order, so those are counted.
    QTest::addColumn<int>("positive");
    QTest::addColumn<int>("negative");
    QTest::addColumn<QString>("largestFirst"); // the signs, largest volume first, where fixed
    QTest::newRow("1s 50%") << Orbital3D{1, 0, 1.0} << 0.5 << 48 << 1 << 0 << "+";
    QTest::newRow("2p z 90%") << Orbital3D{2, 1, 1.0} << 0.9 << 64 << 1 << 1 << "";
    QTest::newRow("2p x Z 2 70%") << Orbital3D{2, 2, 2.0} << 0.7 << 64 << 1 << 1 << "";
    // Two lobes along z and the ring of the other sign around them.
    QTest::newRow("3d z2 90%") << Orbital3D{3, 4, 1.0} << 0.9 << 64 << 2 << 1 << "-";
    // Past the radial node: the inner lobes and the outer shells, each pair of opposite sign.
    QTest::newRow("3p z 95%") << Orbital3D{3, 1, 1.0} << 0.95 << 64 << 2 << 2 << "";
    QTest::newRow("4f xyz 90%") << Orbital3D{4, 12, 1.0} << 0.9 << 64 << 4 << 4 << "";
    QTest::newRow("3d xy 80%") << Orbital3D{3, 8, 1.0} << 0.8 << 64 << 2 << 2 << "";
}

void TestSurface::lobes() {
    QFETCH(Orbital3D, orbital);
    QFETCH(double, probability);
    QFETCH(int, size);
    QFETCH(int, positive);
    QFETCH(int, negative);
    QFETCH(QString, largestFirst);
    const VolumeGrid g = nodalux::sampleOrbital(orbital, size);
    const double c = nodalux::isoLevelFor(g, probability);
    const Mesh mesh = nodalux::extractSurface(g, c);

    const nodalux::MeshClosure closure = nodalux::meshClosure(mesh);
    QVERIFY2(closure.closed(), qPrintable(QString("%1 of %2 edges not shared by two triangles")
                                              .arg(closure.badEdges)
                                              .arg(closure.edges)));
    QCOMPARE(mesh.normals.size(), mesh.positions.size());
    QCOMPARE(mesh.sign.size(), mesh.positions.size());

    const auto components = nodalux::meshComponents(mesh);
    const QString signs = componentSigns(components);
    QCOMPARE(static_cast<int>(signs.count('+')), positive);
    QCOMPARE(static_cast<int>(signs.count('-')), negative);
    QVERIFY(signs.startsWith(largestFirst));
    for (const auto& component : components) {
        // Turned outwards, so each encloses a positive volume.
        QVERIFY(component.volume > 0);
    }

    // Just inside each vertex psi has the vertex's sign; the normal points to lower |psi|.
    // Normals come from the grid's differences, rough where a lobe spans a few cells (the
    // small inner lobes of 3p): a few may point a little astray.
    const double step = g.step();
    std::size_t checked = 0;
    std::size_t astray = 0;
    for (std::size_t v = 0; v < mesh.positions.size(); v += 7) {
        const auto& p = mesh.positions[v];
        const auto& n = mesh.normals[v];
        QVERIFY(std::abs(std::hypot(n[0], n[1], n[2]) - 1) < 1e-5);
        const double in = nodalux::psi(orbital, p[0] - 0.3 * step * n[0], p[1] - 0.3 * step * n[1],
                                       p[2] - 0.3 * step * n[2]);
        const double out = nodalux::psi(orbital, p[0] + 0.3 * step * n[0], p[1] + 0.3 * step * n[1],
                                        p[2] + 0.3 * step * n[2]);
        QVERIFY(in * mesh.sign[v] > 0);
        ++checked;
        astray += std::abs(in) > std::abs(out) ? 0 : 1;
    }
    QVERIFY2(astray * 100 <= checked, qPrintable(QString("%1 of %2").arg(astray).arg(checked)));

    // The region the mesh encloses holds the probability asked for, integrated anew on a
    // grid of another size: within one percentage point at these grid sizes.
    const nodalux::RegionProbability region =
        nodalux::probabilityInside(mesh, orbital, g.extent, 120);
    QVERIFY2(std::abs(region.inside / region.total - probability) < 0.01,
             qPrintable(QString::number(region.inside / region.total)));
}

void TestSurface::closedWhereTheGridEnds() {
    // A cube too small for the lobes cuts them off; the surface still closes along the cut.
    const Orbital3D o{2, 1, 1.0};
    VolumeGrid g;
    g.size = 24;
    g.extent = 3.0;
    for (int k = 0; k < g.size; ++k) {
        for (int j = 0; j < g.size; ++j) {
            for (int i = 0; i < g.size; ++i) {
                g.values.push_back(static_cast<float>(nodalux::psi(o, -g.extent + i * g.step(),
                                                                   -g.extent + j * g.step(),
                                                                   -g.extent + k * g.step())));
            }
        }
    }
    const Mesh mesh = nodalux::extractSurface(g, 0.02);
    QVERIFY(nodalux::meshClosure(mesh).closed());
    const bool reachesEdge = std::any_of(mesh.positions.begin(), mesh.positions.end(),
                                         [&](const auto& p) { return std::abs(p[2]) > g.extent; });
    QVERIFY(reachesEdge);
    const auto components = nodalux::meshComponents(mesh);
    QCOMPARE(components.size(), std::size_t{2});
    QVERIFY(components[0].volume > 0 && components[1].volume > 0);
}

void TestSurface::threadsGiveTheSameSurface() {
    const VolumeGrid g = nodalux::sampleOrbital(Orbital3D{4, 12, 1.0}, 48);
    const double c = nodalux::isoLevelFor(g, 0.9);
    const Mesh one = nodalux::extractSurface(g, c, 1);
    for (const unsigned threads : {2u, 3u, 0u}) {
        const Mesh many = nodalux::extractSurface(g, c, threads);
        QVERIFY(nodalux::meshClosure(many).closed());
        QCOMPARE(many.triangles.size(), one.triangles.size());
        QCOMPARE(many.positions.size(), one.positions.size());
        auto a = one.positions;
        auto b = many.positions;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QCOMPARE(a, b);
    }
}

void TestSurface::noSurface() {
    const VolumeGrid g = nodalux::sampleOrbital(Orbital3D{3, 4, 1.0}, 16);
    double largest = 0;
    for (const float v : g.values) {
        largest = std::max(largest, static_cast<double>(std::abs(v)));
    }
    for (const double level : {0.0, -0.01, std::nan(""), 2 * largest, largest}) {
        QVERIFY(nodalux::extractSurface(g, level).triangles.empty());
    }
    VolumeGrid wrong = g;
    wrong.values.pop_back(); // fewer values than the size says
    QVERIFY(nodalux::extractSurface(wrong, largest / 2).triangles.empty());
}

QTEST_GUILESS_MAIN(TestSurface)
#include "tst_surface.moc"

/*
 * Checks how orbitals are sampled into a cube of values and how an iso level is chosen from them.
 * sampleOrbital must store psi at -extent + index * step on each axis, with i the fastest-changing
 * index. Its values must be the same bit for bit whatever thread count is asked for, and a size it
 * refuses must give an empty grid. isoLevelFor must give the |psi| level above which the points
 * hold the asked share of the summed psi^2, and the share asked for is clamped at both ends.
 */
#include "volume/Orbital3D.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using nodalux::Orbital3D;
using nodalux::VolumeGrid;

Q_DECLARE_METATYPE(Orbital3D)

namespace {

// The share of the sum of psi^2 held by the points with |psi| above c.
double shareAbove(const VolumeGrid& g, double c) {
    // Squares are summed in double. For example, values {2, -1} with c = 1.5 give above 4 and
    // total 5, a share of 0.8. A point exactly at c counts as below.
    double above = 0;
    double total = 0;
    for (const float v : g.values) {
        const double p = static_cast<double>(v) * v;
        total += p;
        above += std::abs(v) > c ? p : 0.0;
    }
    return above / total;
}

} // namespace

class TestVolumeGrid : public QObject {
    Q_OBJECT

private slots:
    void layoutMatchesPsi();
    void threadsGiveTheSameGrid();
    void sizeOutOfRange();
    void isoLevel_data();
    void isoLevel();
    void isoLevelEnds();
};

void TestVolumeGrid::layoutMatchesPsi() {
    const Orbital3D o{4, 13, 1.4}; // f z(x2-y2): a different sign on every axis
    const VolumeGrid g = nodalux::sampleOrbital(o, 21, 1);
    QCOMPARE(g.size, 21);
    QCOMPARE(g.values.size(), std::size_t{21 * 21 * 21});
    QCOMPARE(g.extent, nodalux::orbitalExtent(o));
    // The 21 points run from -extent to +extent with 20 gaps between them, so the step is 2 *
    // extent / 20.
    QVERIFY(std::abs(g.step() - 2 * g.extent / 20) < 1e-12);
    double largest = 0;
    for (const float v : g.values) {
        largest = std::max(largest, static_cast<double>(std::abs(v)));
    }
    // Every third plane and every second row, with every column, keeps the loop short while still
    // covering each axis.
    for (int k = 0; k < 21; k += 3) {
        for (int j = 0; j < 21; j += 2) {
            for (int i = 0; i < 21; ++i) {
                const double x = -g.extent + i * g.step();
                const double y = -g.extent + j * g.step();
                const double z = -g.extent + k * g.step();
                // Single precision against radial() and angular(): 2e-5 of the largest value.
                QVERIFY(std::abs(g.at(i, j, k) - nodalux::psi(o, x, y, z)) <= 2e-5 * largest);
            }
        }
    }
}

void TestVolumeGrid::threadsGiveTheSameGrid() {
    const Orbital3D o{3, 4, 1.0};
    const VolumeGrid one = nodalux::sampleOrbital(o, 33, 1);
    // These compare for exact equality, not within a tolerance, so splitting the work among
    // threads must not change a single float.
    QCOMPARE(nodalux::sampleOrbital(o, 33, 2).values, one.values);
    QCOMPARE(nodalux::sampleOrbital(o, 33, 0).values, one.values);
    QCOMPARE(nodalux::sampleOrbital(o, 33, 64).values, one.values);
}

void TestVolumeGrid::sizeOutOfRange() {
    // Each of these sizes, from a single point to far past maxGridSize, gives size 0 and no
    // values. Extracting a surface from such a grid gives no triangles.
    for (const int size : {1, 0, -5, nodalux::maxGridSize + 1, 1 << 30}) {
        const VolumeGrid g = nodalux::sampleOrbital(Orbital3D{}, size);
        QCOMPARE(g.size, 0);
        QVERIFY(g.values.empty());
        QVERIFY(nodalux::extractSurface(g, 0.01).triangles.empty());
    }
    // A grid of an orbital that is not plotted holds zeros, and no surface.
    const VolumeGrid zero = nodalux::sampleOrbital(Orbital3D{2, 4, 1.0}, 8);
    QVERIFY(std::all_of(zero.values.begin(), zero.values.end(), [](float v) { return v == 0; }));
    // A grid of zeros has no share to reach, so the level is 0.
    QCOMPARE(nodalux::isoLevelFor(zero, 0.9), 0.0);
    QVERIFY(nodalux::extractSurface(zero, nodalux::isoLevelFor(zero, 0.9)).triangles.empty());
}

void TestVolumeGrid::isoLevel_data() {
    QTest::addColumn<Orbital3D>("orbital");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("probability");
    QTest::newRow("1s 90%") << Orbital3D{1, 0, 1.0} << 48 << 0.9;
    QTest::newRow("2p z 50%") << Orbital3D{2, 1, 1.0} << 48 << 0.5;
    QTest::newRow("3d z2 90%") << Orbital3D{3, 4, 1.0} << 64 << 0.9;
    QTest::newRow("3p x 95%") << Orbital3D{3, 2, 2.0} << 64 << 0.95;
    QTest::newRow("6 f xyz 99%") << Orbital3D{6, 12, 1.0} << 64 << 0.99;
    QTest::newRow("4f xyz 10%") << Orbital3D{4, 12, 1.0} << 80 << 0.1;
}

void TestVolumeGrid::isoLevel() {
    QFETCH(Orbital3D, orbital);
    QFETCH(int, size);
    QFETCH(double, probability);
    const VolumeGrid g = nodalux::sampleOrbital(orbital, size);
    const double c = nodalux::isoLevelFor(g, probability);
    QVERIFY(c > 0);
    // Within half a percentage point: the points come in groups of equal |psi| (the orbital's
    // symmetry), which are taken or left whole.
    QVERIFY2(std::abs(shareAbove(g, c) - probability) <= 0.005,
             qPrintable(QString::number(shareAbove(g, c))));
    // The share grows as the level falls.
    QVERIFY(shareAbove(g, c * 0.9) > shareAbove(g, c));
    // Asking for 5 points more, capped at 1, must give a strictly lower level.
    QVERIFY(nodalux::isoLevelFor(g, std::min(1.0, probability + 0.05)) < c);
}

void TestVolumeGrid::isoLevelEnds() {
    const VolumeGrid g = nodalux::sampleOrbital(Orbital3D{2, 1, 1.0}, 24);
    double largest = 0;
    for (const float v : g.values) {
        largest = std::max(largest, static_cast<double>(std::abs(v)));
    }
    // At or below 0, or NaN, the level is the largest |value|, since no point lies strictly above
    // it. At or above 1 the level is 0, so every nonzero point counts.
    QCOMPARE(nodalux::isoLevelFor(g, 0.0), largest);
    QCOMPARE(nodalux::isoLevelFor(g, -1.0), largest);
    QCOMPARE(nodalux::isoLevelFor(g, std::nan("")), largest);
    QCOMPARE(nodalux::isoLevelFor(g, 1.0), 0.0);
    QCOMPARE(nodalux::isoLevelFor(g, 7.0), 0.0);
    QCOMPARE(nodalux::isoLevelFor(VolumeGrid{}, 0.5), 0.0);
}

QTEST_GUILESS_MAIN(TestVolumeGrid)
#include "tst_volumegrid.moc"

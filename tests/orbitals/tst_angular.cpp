/*
 * Checks nodalux::angular(index, view, theta, phi) against real spherical harmonics of degree 0 to
 * 3, written independently in Cartesian form on the unit sphere. Each of the 16 indices is
 * compared over a grid of directions. Spot values are then checked where single-precision rounding
 * shows. The s function must be the same in every view except view 3, where it is halved. Indices
 * outside 0 to 15 must give exactly 0. The harmonic switch fixes the index order the program is
 * held to: s, then p z, x, y, then five d and seven f.
 */
#include "orbitals/angular.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using nodalux::angular;

namespace {

// The real spherical harmonics of degree 0 to 3, written in Cartesian form on the unit
// sphere with the usual prefactors, independently of the program's polar formulas.
double harmonic(int index, double x, double y, double z) {
    const double pi = std::numbers::pi;
    switch (index) {
    case 0:
        // 1/(2 sqrt(pi)) ≈ 0.2820948, the s value that sIsHalvedOnlyOnTheCone expects.
        return 0.5 * std::sqrt(1 / pi);
    case 1:
        return std::sqrt(3 / (4 * pi)) * z;
    case 2:
        return std::sqrt(3 / (4 * pi)) * x;
    case 3:
        return std::sqrt(3 / (4 * pi)) * y;
    case 4:
        return 0.25 * std::sqrt(5 / pi) * (2 * z * z - x * x - y * y);
    case 5:
        return 0.5 * std::sqrt(15 / pi) * x * z;
    case 6:
        return 0.5 * std::sqrt(15 / pi) * y * z;
    case 7:
        return 0.25 * std::sqrt(15 / pi) * (x * x - y * y);
    case 8:
        return 0.5 * std::sqrt(15 / pi) * x * y;
    case 9:
        return 0.25 * std::sqrt(7 / pi) * z * (2 * z * z - 3 * x * x - 3 * y * y);
    case 10:
        return 0.125 * std::sqrt(42 / pi) * x * (4 * z * z - x * x - y * y);
    case 11:
        return 0.125 * std::sqrt(42 / pi) * y * (4 * z * z - x * x - y * y);
    case 12:
        return 0.5 * std::sqrt(105 / pi) * x * y * z;
    case 13:
        return 0.25 * std::sqrt(105 / pi) * z * (x * x - y * y);
    case 14:
        return 0.125 * std::sqrt(70 / pi) * x * (x * x - 3 * y * y);
    // The program's index 15 is the negative of the usual f y(3x^2-y^2).
    case 15:
        return -0.125 * std::sqrt(70 / pi) * y * (3 * x * x - y * y);
    default:
        return 0;
    }
}

} // namespace

class TestAngular : public QObject {
    Q_OBJECT

private slots:
    void matchesRealHarmonics_data();
    void matchesRealHarmonics();
    void sIsHalvedOnlyOnTheCone();
    void edgeValues_data();
    void edgeValues();
    void indexOutOfRangeGivesZero();
};

void TestAngular::matchesRealHarmonics_data() {
    QTest::addColumn<int>("index");
    // One data row for each index from 0 to 15, the whole range that angular answers with a
    // non-zero function.
    for (int index = 0; index < 16; ++index) {
        QTest::addRow("index %d", index) << index;
    }
}

void TestAngular::matchesRealHarmonics() {
    QFETCH(int, index);
    // A spread of directions over the whole sphere, poles and the equator included.
    for (int i = 0; i <= 24; ++i) {
        for (int j = 0; j < 48; ++j) {
            const float theta = static_cast<float>(std::numbers::pi * i / 24);
            const float phi = static_cast<float>(2 * std::numbers::pi * j / 48 - 0.3);
            // The angles are widened from the floats that angular is given. The reference is
            // therefore worked at the very same rounded directions, and only the function's own
            // error is measured.
            const double t = theta;
            const double p = phi;
            const double want =
                harmonic(index, std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t));
            const float got = angular(index, 0, theta, phi);
            // sqrt(pi) rounded to single and the final rounding: a few parts in 1e7.
            QVERIFY2(std::fabs(got - want) <= 3e-7 * std::max(1.0, std::fabs(want)),
                     qPrintable(QStringLiteral("theta %1 phi %2: got %3, want %4")
                                    .arg(t)
                                    .arg(p)
                                    .arg(double(got), 0, 'g', 9)
                                    .arg(want, 0, 'g', 9)));
        }
    }
}

void TestAngular::sIsHalvedOnlyOnTheCone() {
    for (const float theta : {0.0f, 0.7853982f, 2.0f}) {
        for (const float phi : {0.0f, 1.0f, -3.0f}) {
            for (int view = 0; view <= 4; ++view) {
                // 0.1410474 is half of 0.2820948. Only view 3 halves s, and views 0, 1, 2 and 4
                // leave it whole, at every angle tried.
                const float want = view == 3 ? 0.1410474f : 0.2820948f;
                QVERIFY(std::fabs(angular(0, view, theta, phi) - want) <= 1e-7f);
            }
        }
    }
}

void TestAngular::edgeValues_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("theta");
    QTest::addColumn<float>("phi");
    QTest::addColumn<float>("expected");
    QTest::addColumn<float>("tolerance");

    const auto halfPi = static_cast<float>(std::numbers::pi / 2);
    const auto quarterPi = static_cast<float>(std::numbers::pi / 4);
    // cos of pi/2 rounded to single is not 0.
    QTest::newRow("p z in the xy plane") << 1 << halfPi << 0.0f << -2.1e-8f << 0.1e-8f;
    // On the equator at phi pi/6, x = 0.866 and y = 0.5, so y(3x²-y²) = 0.5 × 2 = 1. Times
    // -sqrt(70/pi)/8 ≈ -0.59004, with the program's sign.
    QTest::newRow("f 15 at phi pi/6")
        << 15 << halfPi << static_cast<float>(std::numbers::pi / 6) << -0.5900436f << 1e-7f;
    QTest::newRow("f 14 at phi 0") << 14 << halfPi << 0.0f << 0.5900436f << 1e-7f;
    QTest::newRow("d z2 at the equator") << 4 << halfPi << 0.0f << -0.3153916f << 1e-7f;
    QTest::newRow("d z2 at the equator, phi 2") << 4 << halfPi << 2.0f << -0.3153916f << 1e-7f;
    // At theta pi/4, z² = 0.5 and x²+y² = 0.5, so 2z²-x²-y² = 0.5. Times sqrt(5/pi)/4 ≈ 0.31539,
    // that gives 0.15770, half the equator's size.
    QTest::newRow("d z2 at 45 degrees") << 4 << quarterPi << 1.0f << 0.1576958f << 1e-7f;
    QTest::newRow("d xy at phi pi/4") << 8 << halfPi << quarterPi << 0.5462742f << 1e-7f;
    // At the pole, sin 0 is exactly 0, so x and y vanish and f xyz must be exactly 0, with no
    // tolerance.
    QTest::newRow("f xyz at the pole") << 12 << 0.0f << 0.5f << 0.0f << 0.0f;
}

void TestAngular::edgeValues() {
    QFETCH(int, index);
    QFETCH(float, theta);
    QFETCH(float, phi);
    QFETCH(float, expected);
    QFETCH(float, tolerance);
    const float got = angular(index, 0, theta, phi);
    QVERIFY2(std::fabs(got - expected) <= tolerance,
             qPrintable(QStringLiteral("got %1").arg(double(got), 0, 'g', 9)));
}

// Indices from 16 up, and negative ones down to the lowest qint64, must give exactly 0 in every
// view.
void TestAngular::indexOutOfRangeGivesZero() {
    for (const qint64 index :
         {qint64(16), qint64(-1), qint64(100), std::numeric_limits<qint64>::min()}) {
        for (int view = 0; view <= 4; ++view) {
            QCOMPARE(angular(index, view, 0.7f, 1.3f), 0.0f);
        }
    }
}

QTEST_APPLESS_MAIN(TestAngular)
#include "tst_angular.moc"

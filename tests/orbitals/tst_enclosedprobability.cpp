/*
 * Tests enclosedProbability(n, l, Z, a), the share of R²r² lying inside radius a. It is checked
 * against closed forms worked by hand and against an independent integration of the textbook
 * function in ExactRadial.h. It must start from 0 and never fall as a grows, must reach 1, and
 * must scale as Z times a. Bad input must give 0. enclosingRadius must invert it. Loops that range
 * over orbitals take every entry of radialOrbitals, so entries added to that table are covered
 * without changes here.
 */
#include "orbitals/EnclosedProbability.h"
#include "orbitals/RadialOrbitals.h"

#include "ExactRadial.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using nodalux::enclosedProbability;
using nodalux::enclosingRadius;
using nodalux::radialOrbitals;

namespace {

// The integral of R² r² from 0 to a, by Gauss–Legendre on many short pieces of the textbook
// function: an independent working, good to about 1e-16 on these smooth integrands.
long double integratedProbability(int n, int l, long double Z, long double a) {
    // Five-point Gauss–Legendre nodes and weights on [-1, 1]. The weights sum to 2.
    constexpr long double node[] = {-0.9061798459386639928L, -0.5384693101056830910L, 0.0L,
                                    0.5384693101056830910L, 0.9061798459386639928L};
    constexpr long double weight[] = {0.2369268850561890875L, 0.4786286704993664680L,
                                      0.5688888888888888889L, 0.4786286704993664680L,
                                      0.2369268850561890875L};
    constexpr int pieces = 2000;
    // Each of the 2000 pieces has width h and is mapped by mid + node·h/2, with Jacobian h/2. At a
    // = 80, h = 0.04. At a = 0, h = 0 and the sum stays 0.
    const long double h = a / pieces;
    long double sum = 0;
    for (int i = 0; i < pieces; ++i) {
        const long double mid = (i + 0.5L) * h;
        for (int k = 0; k < 5; ++k) {
            const long double r = mid + node[k] * h / 2;
            const long double R = exact::exactRadial(n, l, Z, r);
            sum += weight[k] * R * R * r * r * h / 2;
        }
    }
    return sum;
}

} // namespace

class TestEnclosedProbability : public QObject {
    Q_OBJECT

private slots:
    void closedForms_data();
    void closedForms();
    void agreesWithIntegration();
    void normalisedForEveryOrbital();
    void scalesWithCharge();
    void badInput_data();
    void badInput();
    void enclosingRadiusInverts();
};

void TestEnclosedProbability::closedForms_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("expected");
    // Worked by hand from the incomplete gamma function.
    const double e2 = std::exp(-2.0);
    const double e4 = std::exp(-4.0);
    // For 1s, P = 1 - e^(-2x)(1 + 2x + 2x²) with x = Za. At x = 1 that is 1 - 5/e² ≈ 0.3233,
    // whatever Z is, so long as Za = 1.
    QTest::newRow("1s inside 1/Z, Z 1") << 1 << 0 << 1.0 << 1.0 << 1 - 5 * e2;
    QTest::newRow("1s inside 1/Z, Z 3.7") << 1 << 0 << 3.7 << 1 / 3.7 << 1 - 5 * e2;
    // The 2s node lies at r = 2/Z. Inside it, P = 1 - 7/e² ≈ 0.0527.
    QTest::newRow("2s inside its node") << 2 << 0 << 1.0 << 2.0 << 1 - 7 * e2;
    QTest::newRow("2s inside its node, Z 2") << 2 << 0 << 2.0 << 1.0 << 1 - 7 * e2;
    // The 2p density peaks at r = 4/Z. Inside that, P = 1 - (103/3)e^-4 ≈ 0.371.
    QTest::newRow("2p inside r max") << 2 << 1 << 1.0 << 4.0 << 1 - e4 * 103.0 / 3.0;
    QTest::newRow("at the nucleus") << 3 << 2 << 1.0 << 0.0 << 0.0;
}

void TestEnclosedProbability::closedForms() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(double, Z);
    QFETCH(double, a);
    QFETCH(double, expected);
    // An absolute bound of 1e-15, near the rounding of a double on values up to 1.
    QVERIFY2(std::fabs(enclosedProbability(n, l, Z, a) - expected) < 1e-15,
             qPrintable(QString::number(enclosedProbability(n, l, Z, a) - expected)));
}

void TestEnclosedProbability::agreesWithIntegration() {
    for (const auto& orbital : radialOrbitals) {
        const int n = static_cast<int>(orbital.n);
        const int l = static_cast<int>(orbital.l);
        for (const double Z : {1.0, 2.6}) {
            // Radii from deep inside every orbital's first lobe out to where almost all of the
            // probability is enclosed, at two charges.
            for (const double a : {0.01, 0.3, 1.0, 4.0, 11.0, 30.0, 80.0}) {
                const double got = enclosedProbability(n, l, Z, a);
                const double want = static_cast<double>(integratedProbability(n, l, Z, a));
                // Absolute 1e-13, and relative 1e-12 where P itself is small.
                QVERIFY2(std::fabs(got - want) < std::min(1e-13, 1e-12 * want + 1e-300),
                         qPrintable(QStringLiteral("%1 Z %2 a %3: %4 against %5")
                                        .arg(orbital.name.data())
                                        .arg(Z)
                                        .arg(a)
                                        .arg(got, 0, 'g', 17)
                                        .arg(want, 0, 'g', 17)));
            }
        }
    }
}

void TestEnclosedProbability::normalisedForEveryOrbital() {
    // Near the nucleus nothing is enclosed only if the weights sum to exactly 1; far out
    // everything is, and P never falls on the way.
    for (const auto& orbital : radialOrbitals) {
        QVERIFY2(enclosedProbability(orbital.n, orbital.l, 1, 1e-9) < 1e-16, orbital.name.data());
        // Close in, P ≈ x^(2l+3) / (2l+3)! * (2l+2)! c_(2l+2) / N: positive, never noise.
        QVERIFY2(enclosedProbability(orbital.n, orbital.l, 1, 1e-3) > 0, orbital.name.data());
        QCOMPARE(enclosedProbability(orbital.n, orbital.l, 1, 400), 1.0);
        QCOMPARE(
            enclosedProbability(orbital.n, orbital.l, 1, std::numeric_limits<double>::infinity()),
            1.0);
        double previous = 0;
        // a grows by 7 % a step from 0.05 to below 300, about 128 steps. Each step's P must be at
        // least the last one.
        for (double a = 0.05; a < 300; a *= 1.07) {
            const double p = enclosedProbability(orbital.n, orbital.l, 1, a);
            QVERIFY2(p >= previous, orbital.name.data());
            previous = p;
        }
        QVERIFY(previous > 1 - 1e-9);
    }
}

// P depends on Z and a only through Za. So Z 3 at a/3 must match Z 1 at a, to within 1e-15.
void TestEnclosedProbability::scalesWithCharge() {
    for (const auto& orbital : radialOrbitals) {
        for (const double a : {0.7, 5.0, 23.0}) {
            QVERIFY(std::fabs(enclosedProbability(orbital.n, orbital.l, 3.0, a / 3.0) -
                              enclosedProbability(orbital.n, orbital.l, 1.0, a)) < 1e-15);
        }
    }
}

// n past the table and l not below n, as in 7s and 2d. A charge that is not a finite positive
// number. A radius below zero or NaN. Each of these must give exactly 0. An infinite radius is not
// bad input and gives 1.
void TestEnclosedProbability::badInput_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("a");
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("7s") << 7 << 0 << 1.0 << 5.0;
    QTest::newRow("2d") << 2 << 2 << 1.0 << 5.0;
    QTest::newRow("zero charge") << 1 << 0 << 0.0 << 5.0;
    QTest::newRow("negative charge") << 1 << 0 << -1.0 << 5.0;
    QTest::newRow("charge nan") << 1 << 0 << nan << 5.0;
    QTest::newRow("charge infinite") << 1 << 0 << inf << 5.0;
    QTest::newRow("radius negative") << 1 << 0 << 1.0 << -5.0;
    QTest::newRow("radius nan") << 1 << 0 << 1.0 << nan;
}

void TestEnclosedProbability::badInput() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(double, Z);
    QFETCH(double, a);
    QCOMPARE(enclosedProbability(n, l, Z, a), 0.0);
}

void TestEnclosedProbability::enclosingRadiusInverts() {
    for (const auto& orbital : radialOrbitals) {
        // From 1e-6 to 0.999999, the radius found must be finite and positive, and must give back
        // p to within 1e-11.
        for (const double p : {1e-6, 0.5, 0.9, 0.999999}) {
            const double r = enclosingRadius(orbital.n, orbital.l, 1.7, p);
            QVERIFY(std::isfinite(r) && r > 0);
            QVERIFY2(std::fabs(enclosedProbability(orbital.n, orbital.l, 1.7, r) - p) < 1e-11,
                     orbital.name.data());
        }
    }
    // 1s encloses 1 - 5/e² inside 1/Z.
    QVERIFY(std::fabs(enclosingRadius(1, 0, 2, 1 - 5 * std::exp(-2.0)) - 0.5) < 1e-12);
    // The ends map to 0 and to infinity. A bad charge or n gives NaN here, where
    // enclosedProbability gives 0.
    QCOMPARE(enclosingRadius(2, 1, 1, 0), 0.0);
    QCOMPARE(enclosingRadius(2, 1, 1, 1), std::numeric_limits<double>::infinity());
    QVERIFY(std::isnan(enclosingRadius(2, 1, 0, 0.5)));
    QVERIFY(std::isnan(enclosingRadius(7, 1, 1, 0.5)));
}

QTEST_APPLESS_MAIN(TestEnclosedProbability)
#include "tst_enclosedprobability.moc"

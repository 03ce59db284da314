#include "volume/Orbital3D.h"
#include "volume/OrbitalSampler.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

using nodalux::Orbital3D;

Q_DECLARE_METATYPE(Orbital3D)

namespace {

constexpr double pi = std::numbers::pi;

// Textbook hydrogen-like orbitals in closed form, with r = sqrt(x^2 + y^2 + z^2).
double textbook(int which, double Z, double x, double y, double z) {
    const double r = std::sqrt(x * x + y * y + z * z);
    switch (which) {
    case 0: // 1s
        return std::pow(Z, 1.5) * std::exp(-Z * r) / std::sqrt(pi);
    case 1: // 2s
        return std::pow(Z, 1.5) * (2 - Z * r) * std::exp(-Z * r / 2) / (4 * std::sqrt(2 * pi));
    case 2: // 2p z
        return std::pow(Z, 2.5) * z * std::exp(-Z * r / 2) / (4 * std::sqrt(2 * pi));
    case 3: // 3p x
        return std::sqrt(2.0) / (81 * std::sqrt(pi)) * std::pow(Z, 2.5) * (6 - Z * r) * x *
               std::exp(-Z * r / 3);
    case 4: // 3d z^2
        return std::pow(Z, 3.5) * (3 * z * z - r * r) * std::exp(-Z * r / 3) /
               (81 * std::sqrt(6 * pi));
    default: // 3d xy
        return std::sqrt(2.0) / (81 * std::sqrt(pi)) * std::pow(Z, 3.5) * x * y *
               std::exp(-Z * r / 3);
    }
}

} // namespace

class TestOrbital3D : public QObject {
    Q_OBJECT

private slots:
    void plotted_data();
    void plotted();
    void textbookValues_data();
    void textbookValues();
    void parity();
    void symmetryBetweenAxes();
    void samplerAgreesWithPsi();
    void samplerFarAway();
    void extentHoldsTheOrbital();
};

void TestOrbital3D::plotted_data() {
    QTest::addColumn<Orbital3D>("orbital");
    QTest::addColumn<bool>("plotted");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("1s") << Orbital3D{1, 0, 1.0} << true;
    QTest::newRow("2p z") << Orbital3D{2, 1, 1.0} << true;
    QTest::newRow("6 f y(3x2-y2)") << Orbital3D{6, 15, 3.5} << true;
    QTest::newRow("4f xyz") << Orbital3D{4, 12, 1.0} << true;
    QTest::newRow("1p: l not below n") << Orbital3D{1, 1, 1.0} << false;
    QTest::newRow("2d") << Orbital3D{2, 4, 1.0} << false;
    QTest::newRow("3f") << Orbital3D{3, 9, 1.0} << false;
    QTest::newRow("n 0") << Orbital3D{0, 0, 1.0} << false;
    QTest::newRow("n 7") << Orbital3D{7, 0, 1.0} << false;
    QTest::newRow("angorbital -1") << Orbital3D{3, -1, 1.0} << false;
    QTest::newRow("angorbital 16") << Orbital3D{6, 16, 1.0} << false;
    QTest::newRow("Z 0") << Orbital3D{2, 1, 0.0} << false;
    QTest::newRow("Z negative") << Orbital3D{2, 1, -1.0} << false;
    QTest::newRow("Z infinite") << Orbital3D{2, 1, inf} << false;
    QTest::newRow("Z not a number") << Orbital3D{2, 1, nan} << false;
}

void TestOrbital3D::plotted() {
    QFETCH(Orbital3D, orbital);
    QFETCH(bool, plotted);
    QCOMPARE(nodalux::isPlotted(orbital), plotted);
    if (!plotted) {
        // Nothing to draw: psi is 0 everywhere, and no cube is needed.
        QCOMPARE(nodalux::psi(orbital, 0.5, -1.0, 2.0), 0.0);
        QCOMPARE(nodalux::orbitalExtent(orbital), 0.0);
        QCOMPARE(nodalux::OrbitalSampler(orbital)(0.5f, -1.0f, 2.0f), 0.0f);
    }
}

void TestOrbital3D::textbookValues_data() {
    QTest::addColumn<Orbital3D>("orbital");
    QTest::addColumn<int>("which");
    QTest::newRow("1s") << Orbital3D{1, 0, 1.0} << 0;
    QTest::newRow("2s Z 1.7") << Orbital3D{2, 0, 1.7} << 1;
    QTest::newRow("2p z") << Orbital3D{2, 1, 1.0} << 2;
    QTest::newRow("3p x Z 2.2") << Orbital3D{3, 2, 2.2} << 3;
    QTest::newRow("3d z2") << Orbital3D{3, 4, 1.0} << 4;
    QTest::newRow("3d xy Z 3") << Orbital3D{3, 8, 3.0} << 5;
}

void TestOrbital3D::textbookValues() {
    QFETCH(Orbital3D, orbital);
    QFETCH(int, which);
    const double points[][3] = {{0.3, 0.4, 1.2}, {-2.0, 1.5, 0.7}, {4.0, -3.0, -5.0},
                                {0.0, 0.0, 2.5}, {1.1, 1.1, 0.0},  {-6.0, 2.0, 3.0}};
    double largest = 0;
    for (const auto& p : points) {
        largest = std::max(largest, std::abs(textbook(which, orbital.Z, p[0], p[1], p[2])));
    }
    for (const auto& p : points) {
        const double expected = textbook(which, orbital.Z, p[0], p[1], p[2]);
        // radial() and angular() work in single precision: a few parts in 10^7 of the largest
        // value, and of the value itself.
        QVERIFY2(std::abs(nodalux::psi(orbital, p[0], p[1], p[2]) - expected) <=
                     1e-6 * largest + 1e-6 * std::abs(expected),
                 qPrintable(QString("at (%1, %2, %3): %4, expected %5")
                                .arg(p[0])
                                .arg(p[1])
                                .arg(p[2])
                                .arg(nodalux::psi(orbital, p[0], p[1], p[2]))
                                .arg(expected)));
    }
}

void TestOrbital3D::parity() {
    // psi(-r) = (-1)^l psi(r) for every angular function.
    for (std::int64_t a = 0; a < 16; ++a) {
        const Orbital3D o{4, a, 1.3};
        const double sign = nodalux::angularL(a) % 2 == 0 ? 1.0 : -1.0;
        for (const double t : {0.7, 2.9, 6.1}) {
            const double x = 0.8 * t;
            const double y = -0.35 * t;
            const double z = 0.5 * t;
            const double plus = nodalux::psi(o, x, y, z);
            QVERIFY(std::abs(plus) > 1e-6);
            const double minus = nodalux::psi(o, -x, -y, -z);
            // The angles reach angular() rounded to single precision: a few parts in 10^6
            // where the function changes fast with them.
            QVERIFY2(
                std::abs(minus - sign * plus) <= 2e-5 * std::abs(plus),
                qPrintable(
                    QString("angular %1 at %2: %3 and %4").arg(a).arg(t).arg(plus).arg(minus)));
        }
    }
}

void TestOrbital3D::symmetryBetweenAxes() {
    // Functions that are one another with the axes swapped or turned, at a point off every axis.
    const double x = 1.3;
    const double y = -0.6;
    const double z = 2.1;
    const auto at = [](std::int64_t a, double px, double py, double pz) {
        return nodalux::psi(Orbital3D{5, a, 1.0}, px, py, pz);
    };
    const double tolerance = 1e-6 * std::abs(at(2, x, y, z));
    QVERIFY(std::abs(at(2, x, y, z) - at(1, z, y, x)) <= tolerance); // p x from p z
    QVERIFY(std::abs(at(3, x, y, z) - at(2, y, x, z)) <= tolerance); // p y from p x
    QVERIFY(std::abs(at(6, x, y, z) - at(5, y, x, z)) <= 1e-6 * std::abs(at(6, x, y, z)));
    // d x2-y2 turned by 45 degrees about z is d xy.
    const double c = std::sqrt(0.5);
    QVERIFY(std::abs(at(8, x, y, z) - at(7, c * (x + y), c * (y - x), z)) <=
            1e-5 * std::abs(at(8, x, y, z)));
    // The functions with m = 0 do not change when turned about z.
    for (const std::int64_t a : {0, 1, 4, 9}) {
        const double turned =
            at(a, x * std::cos(1.0) - y * std::sin(1.0), x * std::sin(1.0) + y * std::cos(1.0), z);
        QVERIFY(std::abs(turned - at(a, x, y, z)) <= 1e-5 * std::abs(at(a, x, y, z)));
    }
    // f y(3x2-y2) as angular() gives it: y(y^2 - 3x^2), negative at (cos 30, sin 30, 0).
    QVERIFY(at(15, std::cos(pi / 6) * 3, std::sin(pi / 6) * 3, 0) < 0);
    QVERIFY(at(14, 3, 0, 0) > 0);
}

void TestOrbital3D::samplerAgreesWithPsi() {
    // Every plotted orbital, at Z 1 and 2.6, at points spread over its cube.
    for (std::int64_t n = 1; n <= 6; ++n) {
        for (std::int64_t a = 0; a < 16; ++a) {
            for (const double Z : {1.0, 2.6}) {
                const Orbital3D o{n, a, Z};
                if (!nodalux::isPlotted(o)) {
                    continue;
                }
                const nodalux::OrbitalSampler sampler(o);
                const double e = nodalux::orbitalExtent(o);
                double largest = 0;
                double worst = 0;
                for (int i = 0; i < 1000; ++i) {
                    // A fixed scatter of points: the fractional parts of multiples of irrationals.
                    const double x = e * (2 * std::fmod(i * 0.7548776662, 1.0) - 1);
                    const double y = e * (2 * std::fmod(i * 0.5698402910, 1.0) - 1);
                    const double z = e * (2 * std::fmod(i * 0.3141592653 + 0.1, 1.0) - 1) / 2;
                    const double exact = nodalux::psi(o, x, y, z);
                    const float fast = sampler(static_cast<float>(x), static_cast<float>(y),
                                               static_cast<float>(z));
                    largest = std::max(largest, std::abs(exact));
                    worst = std::max(worst, std::abs(static_cast<double>(fast) - exact));
                }
                // Single precision, with the terms in another order than radial() sums them.
                QVERIFY2(worst <= 2e-5 * largest,
                         qPrintable(QString("n %1, angular %2, Z %3: off by %4 of %5")
                                        .arg(n)
                                        .arg(a)
                                        .arg(Z)
                                        .arg(worst)
                                        .arg(largest)));
            }
        }
    }
}

void TestOrbital3D::samplerFarAway() {
    // Far out the exponential is below what single precision holds: psi is 0 there, also
    // where the polynomials in front of it are huge, and a row that runs into that region
    // stays right where it is not.
    const Orbital3D o{6, 14, 1.0}; // 6 f x(x2-3y2): polynomials of degree 2 and 3
    const nodalux::OrbitalSampler sampler(o);
    for (const float r : {600.0f, 1e4f, 1e7f, 3e38f}) {
        QCOMPARE(sampler(r, 0.5f, 0.25f), 0.0f);
        QCOMPARE(sampler(-r, r, 0), 0.0f);
    }
    std::array<float, 64> row{};
    sampler.row(-2000.0f, 62.5f, 3.0f, 1.0f, row.data(), static_cast<int>(row.size()));
    double largest = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        largest = std::max(
            largest, std::abs(nodalux::psi(o, -2000.0 + 62.5 * static_cast<double>(i), 3.0, 1.0)));
    }
    QVERIFY(largest > 0);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const double x = -2000.0 + 62.5 * static_cast<double>(i);
        const double exact = nodalux::psi(o, x, 3.0, 1.0);
        QVERIFY(std::isfinite(row[i]));
        // As in samplerAgreesWithPsi: against the largest value along the row.
        QVERIFY2(std::abs(row[i] - exact) <= 2e-5 * largest,
                 qPrintable(QString("%1: %2 %3").arg(x).arg(row[i]).arg(exact)));
    }
}

void TestOrbital3D::extentHoldsTheOrbital() {
    // At the cube's edge psi is small against its largest value inside it: a density 10^-4
    // of the peak at most.
    for (const Orbital3D o : {Orbital3D{1, 0, 1.0}, Orbital3D{3, 4, 1.0}, Orbital3D{6, 12, 2.0}}) {
        const double e = nodalux::orbitalExtent(o);
        QVERIFY(e > 0);
        double inside = 0;
        for (double t = 0.01; t < 1; t += 0.01) {
            inside =
                std::max(inside, std::abs(nodalux::psi(o, 0.6 * e * t, 0.5 * e * t, 0.62 * e * t)));
        }
        const double corner = std::abs(nodalux::psi(o, 0.6 * e, 0.5 * e, 0.62 * e));
        QVERIFY2(corner < 1e-2 * inside, qPrintable(QString("%1 %2").arg(corner).arg(inside)));
    }
    // A larger charge draws the orbital in: the extent goes as 1 / Z.
    const double one = nodalux::orbitalExtent(Orbital3D{3, 4, 1.0});
    const double two = nodalux::orbitalExtent(Orbital3D{3, 4, 2.0});
    QVERIFY(std::abs(one / two - 2) < 1e-9);
}

QTEST_GUILESS_MAIN(TestOrbital3D)
#include "tst_orbital3d.moc"

/*
 * Qt Test cases for the radial function radial(n, l, Z, r) and the table radialOrbitals. They
 * check worked values at chosen radii, sign changes across known nodes, agreement with
 * exact::exactRadial over a grid of radii, normalisation by Simpson's rule, the rule for scaling
 * with Z, zero for impossible quantum numbers, and that each table name matches its n and l. Each
 * _data slot fills rows that QTest feeds one at a time to the slot of the same name, which reads
 * them with QFETCH. The two helpers set tolerances: normalisationRatio allows for the rounded 6d
 * to 6h constants, and ulp gives the float rounding step.
 */
#include "orbitals/RadialOrbitals.h"
#include "orbitals/radial.h"

#include "ExactRadial.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using nodalux::radial;
using nodalux::radialOrbitals;

namespace {

// The constants of 6d, 6f, 6g and 6h are the program's rounded ones: R differs from the
// exact function by the square root of (exact root / rounded root), at most 1.2e-4.
double normalisationRatio(int n, int l) {
    // Only n 6 with l 2 to 5 uses rounded constants; every other orbital returns 1. Index l - 2
    // maps l 2..5 onto the four array entries, so l must not exceed 5 here.
    if (n != 6 || l < 2) {
        return 1.0;
    }
    constexpr double exact[] = {4898880, 3674160, 4592700, 12629925};
    constexpr double rounded[] = {4900000, 3674000, 4593000, 12630000};
    // The ratio is what the integral of R² r² comes to instead of 1. For 6d it is 4898880 /
    // 4900000 ≈ 0.99977.
    return exact[l - 2] / rounded[l - 2];
}

// Gap between |x| and the next float above it. For x = 1 it is 2⁻²³ ≈ 1.19e-7; for x = 0 it is the
// smallest denormal, so a zero expectation demands an almost exact zero.
float ulp(float x) {
    const float a = std::fabs(x);
    return std::nextafter(a, std::numeric_limits<float>::infinity()) - a;
}

} // namespace

class TestRadial : public QObject {
    Q_OBJECT

private slots:
    void workedValues_data();
    void workedValues();
    void nodesLieWherePolynomialVanishes_data();
    void nodesLieWherePolynomialVanishes();
    void agreesWithTextbookFormula_data();
    void agreesWithTextbookFormula();
    void isNormalised_data();
    void isNormalised();
    void doublingTheChargeCompressesTheCurve();
    void invalidQuantumNumbersGiveZero_data();
    void invalidQuantumNumbersGiveZero();
    void orbitalTableNamesMatchQuantumNumbers();
};

void TestRadial::workedValues_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<float>("Z");
    QTest::addColumn<float>("r");
    QTest::addColumn<double>("expected");

    // At r = 0 a 1s value is 2 Z^1.5, so Z 2 gives 2 · 2^1.5 ≈ 5.657. The 3s row works out to 2 /
    // (3√3) ≈ 0.385.
    QTest::newRow("1s at 0") << 1 << 0 << 1.0f << 0.0f << 2.0;
    QTest::newRow("1s at 0, Z 2") << 1 << 0 << 2.0f << 0.0f << 2.0 * std::pow(2.0, 1.5);
    QTest::newRow("2s at 0") << 2 << 0 << 1.0f << 0.0f << 1.0 / std::sqrt(2.0);
    QTest::newRow("3s at 0") << 3 << 0 << 1.0f << 0.0f << 2.0 / 81.0 / std::sqrt(3.0) * 27;
    QTest::newRow("2s node") << 2 << 0 << 1.0f << 2.0f << 0.0;
    // Any l above 0 carries a factor of r, so it vanishes at the origin whatever the charge.
    QTest::newRow("2p at 0") << 2 << 1 << 1.0f << 0.0f << 0.0;
    QTest::newRow("6h at 0") << 6 << 5 << 3.0f << 0.0f << 0.0;
    // 2e⁻²⁵ ≈ 2.78e-11 is far above the smallest normal float, so it must come out as a normal
    // number and not be flushed.
    QTest::newRow("1s at 25") << 1 << 0 << 1.0f << 25.0f << 2.0 * std::exp(-25.0);
}

void TestRadial::workedValues() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(float, Z);
    QFETCH(float, r);
    QFETCH(double, expected);

    const float value = radial(n, l, Z, r);
    // The expected value is first rounded to float, and a result one rounding step away from it is
    // accepted.
    const auto want = static_cast<float>(expected);
    QVERIFY2(
        std::fabs(value - want) <= ulp(want),
        qPrintable(QStringLiteral("got %1, want %2").arg(value, 0, 'g', 9).arg(want, 0, 'g', 9)));
    // Zero rows skip this check, since std::isnormal is false for 0.
    if (expected != 0.0) {
        // Far out the value is small but still an ordinary float, not a denormal.
        QVERIFY(std::isnormal(value));
    }
}

void TestRadial::nodesLieWherePolynomialVanishes_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<float>("Z");
    QTest::addColumn<double>("node");

    const double root3 = std::sqrt(3.0);
    // Nodes scale as 1/Z: the 2s node at 2 moves to 1 for Z 2. For l = n - 2 the single node sits
    // at n(n - 1), giving 6, 12, 20 and 30.
    QTest::newRow("2s") << 2 << 0 << 1.0f << 2.0;
    QTest::newRow("2s, Z 2") << 2 << 0 << 2.0f << 1.0;
    // (9 ∓ 3√3) / 2 ≈ 1.902 and 7.098; dividing the outer node by 1.5 gives ≈ 4.732.
    QTest::newRow("3s inner") << 3 << 0 << 1.0f << (9 - 3 * root3) / 2;
    QTest::newRow("3s outer") << 3 << 0 << 1.0f << (9 + 3 * root3) / 2;
    QTest::newRow("3s outer, Z 1.5") << 3 << 0 << 1.5f << (9 + 3 * root3) / 2 / 1.5;
    QTest::newRow("3p") << 3 << 1 << 1.0f << 6.0;
    QTest::newRow("4d") << 4 << 2 << 1.0f << 12.0;
    QTest::newRow("5f") << 5 << 3 << 1.0f << 20.0;
    QTest::newRow("6g") << 6 << 4 << 1.0f << 30.0;
}

void TestRadial::nodesLieWherePolynomialVanishes() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(float, Z);
    QFETCH(double, node);

    // Samples 0.1 % either side of the node; a negative product proves the sign flips between
    // them, while a zero sample fails.
    const float before = radial(n, l, Z, static_cast<float>(node * 0.999));
    const float after = radial(n, l, Z, static_cast<float>(node * 1.001));
    QVERIFY2(before * after < 0, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(after)));
}

void TestRadial::agreesWithTextbookFormula_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<float>("Z");

    for (const auto& orbital : radialOrbitals) {
        // Fractional charges, including one below 1, as well as whole ones.
        for (const float Z : {1.0f, 0.5f, 2.0f, 3.25f}) {
            QTest::addRow("%s Z %g", orbital.name.data(), double(Z))
                << int(orbital.n) << int(orbital.l) << Z;
        }
    }
}

void TestRadial::agreesWithTextbookFormula() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(float, Z);

    const double ratio = normalisationRatio(n, l);
    // Dividing the exact value by √ratio turns it into the function with the program's rounded
    // constants.
    const double scale = std::sqrt(ratio);
    // Radii on a 1/64 grid, so that Z * r is exact in single precision and the only
    // differences left are roundings of the results.
    for (int k = 0; k <= 64 * 60; k += 7) {
        const float r = static_cast<float>(k) / 64.0f;
        const float value = radial(n, l, Z, r);
        const long double exact = exact::exactRadial(n, l, Z, r);
        const auto want = static_cast<float>(exact / scale);
        // The tight check runs only where no rounded constant is involved; 6d to 6h get only the
        // looser check below.
        if (ratio == 1.0) {
            // Two roundings to single (F and the result) and double cancellation near nodes.
            const float tolerance = 4 * ulp(want) + 1e-12f;
            QVERIFY2(std::fabs(value - want) <= tolerance,
                     qPrintable(QStringLiteral("r %1: got %2, want %3")
                                    .arg(double(r))
                                    .arg(double(value), 0, 'g', 9)
                                    .arg(double(want), 0, 'g', 9)));
        }
        // Against the exact function, the rounded constants make up the whole difference.
        const double tolerance = 1.2e-4 * std::fabs(double(exact)) + 4 * ulp(want) + 1e-12;
        QVERIFY2(std::fabs(double(value) - double(exact)) <= tolerance,
                 qPrintable(QStringLiteral("r %1: got %2, exact %3")
                                .arg(double(r))
                                .arg(double(value), 0, 'g', 9)
                                .arg(double(exact), 0, 'g', 9)));
    }
}

void TestRadial::isNormalised_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<float>("Z");
    for (const auto& orbital : radialOrbitals) {
        QTest::addRow("%s", orbital.name.data()) << int(orbital.n) << int(orbital.l) << 1.0f;
        QTest::addRow("%s Z 2.5", orbital.name.data()) << int(orbital.n) << int(orbital.l) << 2.5f;
    }
}

void TestRadial::isNormalised() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(float, Z);

    // Simpson's rule over 0 to 150 / Z: far beyond the last node of any 6x orbital.
    const int steps = 30000;
    // steps is even, as Simpson's rule needs. h is 0.005 for Z 1 and 0.002 for Z 2.5.
    const double h = 150.0 / Z / steps;
    double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double r = i * h;
        const double R = radial(n, l, Z, static_cast<float>(r));
        // Simpson weights 1, 4, 2, 4, …, 2, 4, 1, with the odd samples taking 4.
        const double weight = (i == 0 || i == steps) ? 1 : (i % 2 == 1 ? 4 : 2);
        sum += weight * R * R * r * r;
    }
    const double integral = sum * h / 3;
    // Single-precision samples limit the sum to about 1e-6.
    QVERIFY2(std::fabs(integral - normalisationRatio(n, l)) < 1e-5,
             qPrintable(QStringLiteral("integral %1").arg(integral, 0, 'g', 10)));
}

void TestRadial::doublingTheChargeCompressesTheCurve() {
    // R for charge Z at r equals Z^1.5 times R for charge 1 at Z r, so doubling Z gives the factor
    // 2^1.5 ≈ 2.828.
    const double factor = std::pow(2.0, 1.5);
    for (const auto& orbital : radialOrbitals) {
        for (const float r : {0.0f, 0.25f, 0.75f, 1.5f, 3.0f, 6.5f, 12.0f}) {
            const float twice = radial(orbital.n, orbital.l, 2.0f, r);
            const auto scaled =
                static_cast<float>(factor * radial(orbital.n, orbital.l, 1.0f, 2 * r));
            // Two float roundings plus a small absolute floor for values that sit near nodes.
            QVERIFY2(std::fabs(twice - scaled) <= 2 * ulp(scaled) + 1e-12f,
                     qPrintable(QStringLiteral("%1 at %2: %3 vs %4")
                                    .arg(orbital.name.data())
                                    .arg(double(r))
                                    .arg(double(twice))
                                    .arg(double(scaled))));
        }
    }
}

void TestRadial::invalidQuantumNumbersGiveZero_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("l");
    // Rows cover n outside 1 to 6, l not below n, negative l and the extremes of qint64.
    QTest::newRow("n 0") << qint64(0) << qint64(0);
    QTest::newRow("n 7") << qint64(7) << qint64(0);
    QTest::newRow("n -1") << qint64(-1) << qint64(0);
    QTest::newRow("1p") << qint64(1) << qint64(1);
    QTest::newRow("2d") << qint64(2) << qint64(2);
    QTest::newRow("6 l 6") << qint64(6) << qint64(6);
    QTest::newRow("3 l -1") << qint64(3) << qint64(-1);
    QTest::newRow("huge n") << std::numeric_limits<qint64>::max() << qint64(0);
    QTest::newRow("huge l") << qint64(6) << std::numeric_limits<qint64>::min();
}

void TestRadial::invalidQuantumNumbersGiveZero() {
    QFETCH(qint64, n);
    QFETCH(qint64, l);
    for (const float r : {0.0f, 0.5f, 2.0f, 10.0f}) {
        // Every radius must give exactly 0, not merely a small value.
        QCOMPARE(radial(n, l, 1.0f, r), 0.0f);
    }
}

void TestRadial::orbitalTableNamesMatchQuantumNumbers() {
    // Position l in this string is the subshell letter, from s at 0 to h at 5.
    constexpr std::string_view letters = "spdfgh";
    for (std::size_t i = 0; i < radialOrbitals.size(); ++i) {
        const auto& orbital = radialOrbitals[i];
        // Each entry's index must equal its position in the table.
        QCOMPARE(orbital.index, qint64(i));
        // For example, n 4 and l 2 build "4d".
        const std::string name = std::to_string(orbital.n) + letters[std::size_t(orbital.l)];
        QCOMPARE(std::string(orbital.name), name);
    }
}

// Runs the tests without creating a QApplication; the moc include supplies the meta-object for the
// Q_OBJECT class defined in this file.
QTEST_APPLESS_MAIN(TestRadial)
#include "tst_radial.moc"

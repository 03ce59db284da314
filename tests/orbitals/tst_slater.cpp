/*
 * Qt Test cases for Slater's rules and the radial landmarks. They check effective charges from
 * slater(Z, n, l) against textbook values, ground-state configurations including the exceptions to
 * the filling order, and the texts from groupingText, shieldingText, chargeText and
 * shortConfigurationText. Further cases cover the excited configuration used when the subshell
 * asked for is empty, where the outermost electron is moved into it. radialLandmarks is checked
 * for nodes, most probable radius and mean, and radialPolynomial for sign changes at those nodes.
 * Each _data slot feeds rows to its test slot through QFETCH.
 */
#include "orbitals/Landmarks.h"
#include "orbitals/Slater.h"
#include "orbitals/radial.h"

#include <QTest>

#include <cmath>

using namespace nodalux;

class TestSlater : public QObject {
    Q_OBJECT

private slots:
    void textbookCharges_data();
    void textbookCharges();
    void exceptionsToTheFillingOrder_data();
    void exceptionsToTheFillingOrder();
    void everyElementHoldsItsElectrons();
    void groupingAndSum();
    void emptySubshellsTakeTheOutermostElectron_data();
    void emptySubshellsTakeTheOutermostElectron();
    void chargeForTheField_data();
    void chargeForTheField();
    void landmarks_data();
    void landmarks();
    void outermostOrbitalsPeakAtNSquaredOverZ();
    void nodesAreZerosOfTheFunction();
};

void TestSlater::textbookCharges_data() {
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<double>("charge");
    // The effective charge is Z minus the shielding. For He that is 2 − 0.30 = 1.70, K 4s gives 19
    // − 16.80 and Fe 3d gives 26 − 19.75.
    QTest::newRow("He 1s") << 2 << 1 << 0 << 1.70;
    QTest::newRow("C 2p") << 6 << 2 << 1 << 3.25;
    QTest::newRow("O 2p") << 8 << 2 << 1 << 4.55;
    QTest::newRow("Na 3s") << 11 << 3 << 0 << 2.20;
    QTest::newRow("Cl 3p") << 17 << 3 << 1 << 6.10;
    QTest::newRow("K 4s") << 19 << 4 << 0 << 2.20;
    QTest::newRow("Fe 3d") << 26 << 3 << 2 << 6.25;
    QTest::newRow("Zn 4s") << 30 << 4 << 0 << 4.35;
    QTest::newRow("Br 4p") << 35 << 4 << 1 << 7.60;
    QTest::newRow("H 1s") << 1 << 1 << 0 << 1.00;
    // No 3d electron exists in K, so the 4s electron moves to 3d. The 18 electrons below it each
    // shield 1.00, giving 19 − 18 = 1.00.
    QTest::newRow("K 3d, empty: no electrons of its own") << 19 << 3 << 2 << 1.00;
    // With 4s¹ 3d¹⁰, the 18 electrons of shell 3 shield 0.85 each and the 10 deeper ones 1.00
    // each: 29 − 25.30 = 3.70. The rule's order, 4s² 3d⁹, would give 4.20 instead.
    QTest::newRow("Cu 4s, after the exception") << 29 << 4 << 0 << 3.70;
}

void TestSlater::textbookCharges() {
    QFETCH(int, Z);
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(double, charge);
    QVERIFY2(std::abs(slater(Z, n, l).effectiveCharge - charge) < 1e-9,
             qPrintable(QString::number(slater(Z, n, l).effectiveCharge, 'f', 6)));
}

void TestSlater::exceptionsToTheFillingOrder_data() {
    QTest::addColumn<int>("Z");
    QTest::addColumn<QString>("configuration");
    // The core is written as the noble gas in brackets. Fe, Rn, Ne and He follow the ordinary
    // filling order and serve as controls, and He has no core.
    QTest::newRow("Cr") << 24 << "[Ar] 4s¹ 3d⁵";
    QTest::newRow("Cu") << 29 << "[Ar] 4s¹ 3d¹⁰";
    QTest::newRow("Nb") << 41 << "[Kr] 5s¹ 4d⁴";
    QTest::newRow("Mo") << 42 << "[Kr] 5s¹ 4d⁵";
    QTest::newRow("Ru") << 44 << "[Kr] 5s¹ 4d⁷";
    QTest::newRow("Rh") << 45 << "[Kr] 5s¹ 4d⁸";
    // Pd has no 5s electrons at all.
    QTest::newRow("Pd") << 46 << "[Kr] 4d¹⁰";
    QTest::newRow("Ag") << 47 << "[Kr] 5s¹ 4d¹⁰";
    QTest::newRow("La") << 57 << "[Xe] 6s² 5d¹";
    QTest::newRow("Ce") << 58 << "[Xe] 6s² 4f¹ 5d¹";
    QTest::newRow("Gd") << 64 << "[Xe] 6s² 4f⁷ 5d¹";
    QTest::newRow("Pt") << 78 << "[Xe] 6s¹ 4f¹⁴ 5d⁹";
    QTest::newRow("Au") << 79 << "[Xe] 6s¹ 4f¹⁴ 5d¹⁰";
    QTest::newRow("Fe, by the rule") << 26 << "[Ar] 4s² 3d⁶";
    QTest::newRow("Rn") << 86 << "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p⁶";
    QTest::newRow("Ne") << 10 << "[He] 2s² 2p⁶";
    QTest::newRow("He") << 2 << "1s²";
}

void TestSlater::exceptionsToTheFillingOrder() {
    QFETCH(int, Z);
    QFETCH(QString, configuration);
    QCOMPARE(QString::fromStdString(shortConfigurationText(Z)), configuration);
}

void TestSlater::everyElementHoldsItsElectrons() {
    for (const Element& element : elements) {
        int total = 0;
        for (const Subshell& s : groundState(element.Z)) {
            // Each listed subshell is occupied and holds no more than 2(2l + 1) electrons: 2, 6,
            // 10 and 14 for s, p, d and f.
            QVERIFY(s.electrons > 0 && s.electrons <= 2 * (2 * s.l + 1));
            total += s.electrons;
        }
        QCOMPARE(total, element.Z);
    }
    // Z outside 1 to 86 yields an empty configuration.
    QVERIFY(groundState(0).empty());
    QVERIFY(groundState(87).empty());
    // elements is indexed by Z − 1, so entry 18 is potassium (Z 19) and entry 85 is radon (Z 86).
    QCOMPARE(elements[18].symbol, std::string_view("K"));
    QCOMPARE(elements[85].name, std::string_view("Radon"));
}

void TestSlater::groupingAndSum() {
    const SlaterResult k = slater(19, 4, 0);
    // Slater groups shown with occupied subshells only; s and p share a group, while d stands
    // alone.
    QCOMPARE(QString::fromStdString(groupingText(k.groups)),
             QStringLiteral("(1s²) (2s² 2p⁶) (3s² 3p⁶) (4s¹)"));
    QCOMPARE(QString::fromStdString(shieldingText(k)),
             QStringLiteral("8 × 0.85 + 10 × 1.00 = 16.80"));
    const SlaterResult fe = slater(26, 3, 2);
    QCOMPARE(QString::fromStdString(groupingText(fe.groups)),
             QStringLiteral("(1s²) (2s² 2p⁶) (3s² 3p⁶) (3d⁶) (4s²)"));
    QCOMPARE(QString::fromStdString(shieldingText(fe)),
             QStringLiteral("5 × 0.35 + 18 × 1.00 = 19.75"));
    QCOMPARE(QString::fromStdString(shieldingText(slater(2, 1, 0))),
             QStringLiteral("1 × 0.30 = 0.30"));
}

void TestSlater::emptySubshellsTakeTheOutermostElectron_data() {
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("movedFrom"); // empty for the ground state
    QTest::addColumn<double>("charge");
    // Two 1s electrons shield 0.85 each: 3 − 1.70 = 1.30.
    QTest::newRow("Li 2s, the ground state") << 3 << 2 << 0 << "[He] 2s¹"
                                             << "" << 1.30;
    // 2p shares a group with 2s, so moving the electron leaves the charge at 1.30.
    QTest::newRow("Li 2p, in one group with 2s") << 3 << 2 << 1 << "[He] 2p¹"
                                                 << "2s" << 1.30;
    QTest::newRow("Na 3p") << 11 << 3 << 1 << "[Ne] 3p¹"
                           << "3s" << 2.20;
    QTest::newRow("Na 3d") << 11 << 3 << 2 << "[Ne] 3d¹"
                           << "3s" << 1.00;
    QTest::newRow("K 3d") << 19 << 3 << 2 << "[Ar] 3d¹"
                          << "4s" << 1.00;
    QTest::newRow("K 4p") << 19 << 4 << 1 << "[Ar] 4p¹"
                          << "4s" << 2.20;
    // The remaining 4s¹ lies to the right of 3d, so only the 18 core electrons shield: 20 − 18 =
    // 2.00.
    QTest::newRow("Ca 3d: 4s no longer shields") << 20 << 3 << 2 << "[Ar] 4s¹ 3d¹"
                                                 << "4s" << 2.00;
    // 4s¹ shields 0.35, the 8 electrons of shell 3 shield 6.80 and the 10 deeper ones 10: 20 −
    // 17.15 = 2.85.
    QTest::newRow("Ca 4p") << 20 << 4 << 1 << "[Ar] 4s¹ 4p¹"
                           << "4s" << 2.85;
    // The 9 electrons of 3s 3p 3d¹ shield 0.85 each: 0.35 + 7.65 + 10 = 18, leaving 3.00.
    QTest::newRow("Sc 4p: 4s is outermost, not 3d") << 21 << 4 << 1 << "[Ar] 4s¹ 3d¹ 4p¹"
                                                    << "4s" << 3.00;
    // 4d is a group of its own, so all 30 other electrons shield 1.00 each.
    QTest::newRow("Ga 4d") << 31 << 4 << 2 << "[Ar] 4s² 3d¹⁰ 4d¹"
                           << "4p" << 1.00;
    // Only the two 4s electrons are in shell 4 and shield 0.85 each; the other 28 shield 1.00: 31
    // − 29.70 = 1.30.
    QTest::newRow("Ga 5s") << 31 << 5 << 0 << "[Ar] 4s² 3d¹⁰ 5s¹"
                           << "4p" << 1.30;
    // The 17 electrons of 4s 4p 4d⁹ shield 0.85 each and the 28 below shield 1.00 each: 46 − 42.45
    // = 3.55.
    QTest::newRow("Pd 5s, empty by an exception") << 46 << 5 << 0 << "[Kr] 5s¹ 4d⁹"
                                                  << "4d" << 3.55;
    QTest::newRow("H 2p") << 1 << 2 << 1 << "2p¹"
                          << "1s" << 1.00;
}

void TestSlater::emptySubshellsTakeTheOutermostElectron() {
    QFETCH(int, Z);
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(QString, configuration);
    QFETCH(QString, movedFrom);
    QFETCH(double, charge);
    const SlaterResult result = slater(Z, n, l);
    QCOMPARE(QString::fromStdString(shortConfigurationText(Z, result.configuration)),
             configuration);
    // excited is true exactly for the rows that name a source subshell.
    QCOMPARE(result.excited, !movedFrom.isEmpty());
    if (result.excited) {
        const QString from =
            QString::number(result.movedFrom.n) + QChar("spdfgh"[result.movedFrom.l]);
        QCOMPARE(from, movedFrom);
    }
    int electrons = 0;
    for (const Subshell& s : result.configuration) {
        electrons += s.electrons;
    }
    // Moving an electron must keep the total at Z.
    QCOMPARE(electrons, Z);
    QVERIFY2(std::abs(result.effectiveCharge - charge) < 1e-9,
             qPrintable(QString::number(result.effectiveCharge, 'f', 6)));
}

void TestSlater::chargeForTheField_data() {
    QTest::addColumn<double>("charge");
    QTest::addColumn<QString>("text");
    // The rows show trailing zeros dropped, a whole number printed without a point, and a fourth
    // decimal cut to three.
    QTest::newRow("two decimals") << 6.25 << "6.25";
    QTest::newRow("trailing zero") << 2.2 << "2.2";
    QTest::newRow("whole") << 1.0 << "1";
    QTest::newRow("three decimals") << 1.2345 << "1.234";
}

void TestSlater::chargeForTheField() {
    QFETCH(double, charge);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(chargeText(charge)), text);
}

void TestSlater::landmarks_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<double>("Z");
    QTest::addColumn<QList<double>>("nodes");
    QTest::addColumn<double>("mostProbable");
    QTest::addColumn<double>("mean");
    const double root3 = std::sqrt(3.0);
    // Radii are given in units where charge 1 puts the 1s peak at 1. The 2s peak is 3 + √5 ≈
    // 5.236, and Z 2 halves every radius. A value of −1 marks rows whose peak is not checked.
    QTest::newRow("1s") << 1 << 0 << 1.0 << QList<double>{} << 1.0 << 1.5;
    QTest::newRow("2s") << 2 << 0 << 1.0 << QList<double>{2.0} << 3 + std::sqrt(5.0) << 6.0;
    QTest::newRow("2s, Z 2") << 2 << 0 << 2.0 << QList<double>{1.0} << (3 + std::sqrt(5.0)) / 2
                             << 3.0;
    QTest::newRow("3s") << 3 << 0 << 1.0 << QList<double>{(9 - 3 * root3) / 2, (9 + 3 * root3) / 2}
                        << -1.0 << 13.5;
    QTest::newRow("2p") << 2 << 1 << 1.0 << QList<double>{} << 4.0 << 5.0;
    QTest::newRow("3p") << 3 << 1 << 1.0 << QList<double>{6.0} << -1.0 << 12.5;
}

void TestSlater::landmarks() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(double, Z);
    QFETCH(QList<double>, nodes);
    QFETCH(double, mostProbable);
    QFETCH(double, mean);
    const RadialLandmarks found = radialLandmarks(n, l, Z);
    QCOMPARE(int(found.nodes.size()), nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        // As exact as a float can hold it.
        QVERIFY2(std::abs(found.nodes[std::size_t(i)] - nodes[i]) <= 1e-7 * nodes[i],
                 qPrintable(QString::number(found.nodes[std::size_t(i)], 'g', 17)));
    }
    if (mostProbable > 0) {
        QVERIFY2(std::abs(found.mostProbable - mostProbable) < 1e-6,
                 qPrintable(QString::number(found.mostProbable, 'g', 17)));
    }
    QCOMPARE(found.mean, mean);
}

void TestSlater::outermostOrbitalsPeakAtNSquaredOverZ() {
    for (int n = 1; n <= 6; ++n) {
        for (const double Z : {1.0, 2.2, 6.25}) {
            // With l = n − 1 there are no nodes and the peak lies at n²/Z; for n 3 and Z 2.2 that
            // is ≈ 4.091.
            const RadialLandmarks found = radialLandmarks(n, n - 1, Z);
            QVERIFY(found.nodes.empty());
            QVERIFY2(
                std::abs(found.mostProbable - n * n / Z) < 1e-6 * n * n,
                qPrintable(QStringLiteral("n %1 Z %2: %3").arg(n).arg(Z).arg(found.mostProbable)));
        }
    }
    // l equal to n, or a charge of 0, yields no nodes and a mean of 0.
    QVERIFY(radialLandmarks(2, 2, 1).nodes.empty());
    QCOMPARE(radialLandmarks(2, 2, 1).mean, 0.0);
    QCOMPARE(radialLandmarks(1, 0, 0).mean, 0.0);
}

void TestSlater::nodesAreZerosOfTheFunction() {
    // Every orbital has n - l - 1 nodes, where the polynomial changes sign.
    for (int n = 1; n <= 6; ++n) {
        for (int l = 0; l < n; ++l) {
            const RadialLandmarks found = radialLandmarks(n, l, 1.0);
            // For example, 6s has 5 nodes and 3d has none.
            QCOMPARE(int(found.nodes.size()), n - l - 1);
            for (const double node : found.nodes) {
                // Samples a relative 1e-9 either side of each node; the test accepts ≤ 0 so that a
                // sample landing exactly on zero still passes.
                QVERIFY(radialPolynomial(n, l, node * (1 - 1e-9)) *
                            radialPolynomial(n, l, node * (1 + 1e-9)) <=
                        0);
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestSlater)
#include "tst_slater.moc"

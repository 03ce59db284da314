/*
 * Checks the probability table against the plot. probabilityRows gives one row per curve that
 * drawnCurves lists and display draws, carrying the nodes, the most probable radius, the mean, the
 * enclosed probabilities and the 50 % and 90 % radii. probabilityCells and probabilityText format
 * those rows. tableState builds the window state as the radial chooser leaves it, and
 * simpsonInside and oneSRadius compute reference values by their own routes for the program's
 * numbers to match.
 */
#include "PlotTestSupport.h"
#include "orbitals/radial.h"
#include "plot/Display.h"
#include "plot/DrawnCurves.h"
#include "plot/ProbabilityTable.h"

#include <QTest>

#include <cmath>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Sets both the split entries and the typed text, so a blank entry such as the middle one in
// "1,,2.5" reaches the code under test as the chooser would pass it.
PlotState tableState(std::initializer_list<std::string_view> orbitals, const std::string& z) {
    PlotState s = windowState();
    tickOrbitals(s, orbitals);
    s.z = charges(z);
    s.zstore = z;
    return s;
}

// P(r' < a) by Simpson's rule over the plot's R, independent of the program's closed form.
double simpsonInside(Integer n, Integer l, double Z, double a) {
    // Simpson's rule needs an even number of intervals; 4000 over the range 0 to a gives the step
    // h = a / 4000.
    const int intervals = 4000;
    const double h = a / intervals;
    double sum = 0;
    for (int i = 0; i <= intervals; ++i) {
        const double r = i * h;
        // radial works in floats, so each sample carries single-precision error whatever the step.
        const double R = radial(n, l, static_cast<float>(Z), static_cast<float>(r));
        // Weights run 1, 4, 2, 4, …, 4, 1 over the radial density R² r².
        sum += (i == 0 || i == intervals ? 1 : (i % 2 ? 4 : 2)) * R * R * r * r;
    }
    return sum * h / 3;
}

// The 1s radius enclosing p at charge 1, by bisection on 1 - e^(-2a) (1 + 2a + 2a²).
double oneSRadius(double p) {
    double low = 0;
    double high = 50;
    // The enclosed probability rises with a, so bisection works; 200 halvings of [0, 50] shrink
    // the bracket far below double precision.
    for (int i = 0; i < 200; ++i) {
        const double a = (low + high) / 2;
        const double inside = 1 - std::exp(-2 * a) * (1 + 2 * a + 2 * a * a);
        (inside < p ? low : high) = a;
    }
    return low;
}

} // namespace

class TestProbabilityTable : public QObject {
    Q_OBJECT

private slots:
    void rowsAreTheDrawnCurves();
    void drawnCurvesAreWhatDisplayDraws_data();
    void drawnCurvesAreWhatDisplayDraws();
    void oneSEnclosingRadii();
    void insideNodeRadiusAndMean_data();
    void insideNodeRadiusAndMean();
    void cellsAsShown();
    void textToPaste();
};

void TestProbabilityTable::rowsAreTheDrawnCurves() {
    // Rows come charge by charge, each charge taking every ticked orbital in turn, so index 3 is
    // 3s at 2.5.
    const auto rows = probabilityRows(tableState({"1s", "3s"}, "1,,2.5"));
    QStringList names;
    for (const auto& row : rows) {
        names << QString::fromStdString(row.name);
    }
    // The blank Z* draws nothing and has no row.
    QCOMPARE(names, QStringList({"1s, Z* = 1", "3s, Z* = 1", "1s, Z* = 2.5", "3s, Z* = 2.5"}));
    QCOMPARE(rows[3].curve.Z, 2.5f);
    // The orbital index counts the ticked orbitals from 1, so 3s, the second ticked, is 2.
    QCOMPARE(rows[3].curve.orbital, std::size_t(2));
    QVERIFY(probabilityRows(tableState({}, "1")).empty());
}

void TestProbabilityTable::drawnCurvesAreWhatDisplayDraws_data() {
    QTest::addColumn<QString>("charges");
    QTest::addColumn<int>("curves");
    // Five entries, with abc and 0 giving no curve, leave three charges; over three orbitals that
    // makes 9 curves.
    QTest::newRow("plain, two that draw nothing") << "1,abc,3,0,2" << 9;
    // A charge bound to one orbital: the others take the plain ones.
    QTest::newRow("bound to 3p") << "3p=1.5,2" << 3;
}

void TestProbabilityTable::drawnCurvesAreWhatDisplayDraws() {
    QFETCH(QString, charges);
    QFETCH(int, curves);
    // The landmark list under the legend writes a line per curve display drew.
    PlotState s = tableState({"2s", "3p", "4d"}, charges.toStdString());
    s.landmarks = true;
    RecordingGraphics g;
    display(s, g, radialTitle);
    QStringList drawn;
    for (const auto& call : g.calls(Op::DrawText)) {
        // Only landmark lines contain ": nodes "; the curve name is the text before the first
        // colon.
        if (call.text.find(": nodes ") != std::string::npos) {
            drawn << QString::fromStdString(call.text.substr(0, call.text.find(':')));
        }
    }
    QStringList listed;
    for (const DrawnCurve& curve : drawnCurves(s)) {
        listed << QString::fromStdString(curveName(s, curve));
    }
    // Compares order as well as names.
    QCOMPARE(listed, drawn);
    QCOMPARE(listed.size(), curves);
}

void TestProbabilityTable::oneSEnclosingRadii() {
    const auto rows = probabilityRows(tableState({"1s"}, "1,2"));
    QVERIFY(std::abs(rows[0].radius50 - oneSRadius(0.5)) < 1e-9);
    QVERIFY(std::abs(rows[0].radius90 - oneSRadius(0.9)) < 1e-9);
    // Radii scale as 1 / Z.
    QVERIFY(std::abs(rows[1].radius90 - oneSRadius(0.9) / 2) < 1e-9);
    QVERIFY(rows[0].nodes.empty());
    // With no node, the probability inside the first node is NaN, and the cell shows "–".
    QVERIFY(std::isnan(rows[0].insideFirstNode));
}

void TestProbabilityTable::insideNodeRadiusAndMean_data() {
    QTest::addColumn<QString>("orbital");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<double>("Z");
    QTest::newRow("2s") << "2s" << 2 << 0 << 1.0;
    QTest::newRow("3s at 1.7") << "3s" << 3 << 0 << 1.7;
    QTest::newRow("4p") << "4p" << 4 << 1 << 1.0;
}

void TestProbabilityTable::insideNodeRadiusAndMean() {
    QFETCH(QString, orbital);
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(double, Z);
    const auto rows =
        probabilityRows(tableState({orbital.toStdString()}, QString::number(Z).toStdString()));
    const ProbabilityRow& row = rows.at(0);
    // An orbital has n − l − 1 radial nodes; for 4p that is 4 − 1 − 1 = 2.
    QCOMPARE(static_cast<int>(row.nodes.size()), n - l - 1);
    // Simpson's rule over single-precision R: good to about 1e-6.
    QVERIFY(std::abs(row.insideFirstNode - simpsonInside(n, l, Z, row.nodes[0])) < 1e-5);
    QVERIFY(std::abs(row.insideMostProbable - simpsonInside(n, l, Z, row.mostProbable)) < 1e-5);
    // The mean is (3n² − l(l+1)) / 2Z; for 2s at Z 1 that is 12 / 2 = 6.
    QVERIFY(std::abs(row.insideMean - simpsonInside(n, l, Z, row.mean)) < 1e-5);
    // The enclosing radii are checked in reverse: the probability inside radius50 must come out as
    // 0.5.
    QVERIFY(std::abs(simpsonInside(n, l, Z, row.radius50) - 0.5) < 1e-5);
    QVERIFY(std::abs(simpsonInside(n, l, Z, row.radius90) - 0.9) < 1e-5);
    // The charge is drawn in single precision.
    QCOMPARE(row.mean,
             (3.0 * n * n - l * (l + 1)) / (2 * static_cast<double>(static_cast<float>(Z))));
}

void TestProbabilityTable::cellsAsShown() {
    const auto rows = probabilityRows(tableState({"1s", "3s"}, "1"));
    const auto oneS = probabilityCells(rows[0]);
    QCOMPARE(oneS[0], std::string("1s, Z* = 1"));
    QCOMPARE(oneS[1], std::string("none"));
    QCOMPARE(oneS[2], std::string("1.000")); // r max of 1s is 1/Z
    // The mean of 1s is 3 / 2Z, which is 1.5 at Z 1.
    QCOMPARE(oneS[3], std::string("1.500"));
    QCOMPARE(oneS[4], std::string("–"));
    const auto threeS = probabilityCells(rows[1]);
    // 3s at Z* 1 has nodes at (9 ∓ 3√3) / 2.
    QCOMPARE(threeS[1], std::string("1.902, 7.098"));
    // For 3s, the mean is 3·9 / 2 = 13.5.
    QCOMPARE(threeS[3], std::string("13.500"));
    // Cell 8 is r for 90 %, printed to three decimals, so it is compared with the radius rounded
    // the same way.
    QCOMPARE(QString::fromStdString(threeS[8]).toDouble(),
             std::round(rows[1].radius90 * 1000) / 1000);
}

void TestProbabilityTable::textToPaste() {
    const auto rows = probabilityRows(tableState({"1s", "2p"}, "1"));
    const QStringList lines = QString::fromStdString(probabilityText(rows)).split('\n');
    QCOMPARE(lines.size(), 4); // names, two rows, and the end of the last line
    QCOMPARE(lines[0],
             QStringLiteral("Curve\tNodes\tr max\t<r>\tP inside first node\tP inside r max"
                            "\tP inside <r>\tr for 50 %\tr for 90 %"));
    // lines[2] is the second row, the 2p row.
    const QStringList cells = lines[2].split('\t');
    QCOMPARE(cells.size(), 9);
    QCOMPARE(cells[0], QStringLiteral("2p, Z* = 1"));
    // The 2p density r⁴ e^(−r) peaks at r = 4.
    QCOMPARE(cells[2], QStringLiteral("4.000"));
    QVERIFY(lines[3].isEmpty());
}

// No QApplication is created; the tests draw only to a recording surface.
QTEST_APPLESS_MAIN(TestProbabilityTable)
#include "tst_probabilitytable.moc"

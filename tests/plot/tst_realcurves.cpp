// The self-consistent curves on the radial plot: dashed, in the orbital's colour, in the
// legend and the scale, with landmarks found from the function's values alone. The curves
// here are exact hydrogen-like functions handed in as evaluators, so that what the plot
// makes of them can be checked against the closed forms.

#include "../orbitals/ExactRadial.h"
#include "PlotTestSupport.h"
#include "orbitals/Landmarks.h"
#include "plot/ChargedCurves.h"
#include "plot/Display.h"
#include "plot/RealCurves.h"

#include <QTest>

#include <cmath>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

RealOrbital hydrogenLike(const std::string& element, int n, int l, double Z, double scale = 1) {
    RealOrbital orbital;
    orbital.element = element;
    orbital.n = n;
    orbital.L = l;
    orbital.meanRadius = (3.0 * n * n - l * (l + 1)) / (2 * Z);
    orbital.R = [=](double r) {
        return scale * static_cast<double>(exact::exactRadial(n, l, Z, r));
    };
    return orbital;
}

PlotState potassium(bool square, bool plusMinus) {
    PlotState s = windowState();
    tickOrbitals(s, {"4s"});
    s.z = charges("2.2");
    s.zstore = "2.2";
    s.maxx = 20;
    s.rfsquare = square;
    s.plusminus = plusMinus;
    return s;
}

// Lines of the colour that lie on no solid curve: the recorder cannot tell dashes apart,
// so the test draws once without and once with the real curve and takes the difference.
std::size_t extraLines(PlotState s, const RealOrbital& real, Color colour) {
    RecordingGraphics without;
    display(s, without, radialTitle);
    s.realorbitals = {real};
    RecordingGraphics with;
    display(s, with, radialTitle);
    return linesIn(with, colour).size() - linesIn(without, colour).size();
}

} // namespace

class TestRealCurves : public QObject {
    Q_OBJECT

private slots:
    void dashesFollowThePattern_data();
    void dashesFollowThePattern();
    void brokenByNonFinitePoints();
    void drawnDashedInTheOrbitalsColour_data();
    void drawnDashedInTheOrbitalsColour();
    void legendNamesTheAtom();
    void colourOfAnUntickedOrbital();
    void scaleIncludesTheRealCurve();
    void drawnWithNoHydrogenLikeOrbital();
    void landmarksFoundNumerically_data();
    void landmarksFoundNumerically();
    void landmarkListAndMarks();
};

void TestRealCurves::dashesFollowThePattern_data() {
    QTest::addColumn<QList<double>>("points"); // x of points along y = 0
    QTest::addColumn<QList<double>>("drawn");  // x1, x2 of each dash
    QTest::newRow("one segment") << QList<double>{0, 30} << QList<double>{0, 9, 14, 23, 28, 30};
    // The pattern runs on across points: a dash begun in one segment ends in the next.
    QTest::newRow("across points")
        << QList<double>{0, 4, 12, 30} << QList<double>{0, 4, 4, 9, 14, 23, 28, 30};
    QTest::newRow("a point in a gap")
        << QList<double>{0, 11, 30} << QList<double>{0, 9, 14, 23, 28, 30};
}

void TestRealCurves::dashesFollowThePattern() {
    QFETCH(QList<double>, points);
    QFETCH(QList<double>, drawn);
    RecordingGraphics g;
    DashedLine line(g, 9, 5);
    for (const double x : points) {
        line.to(x, 100);
    }
    const auto lines = g.calls(Op::DrawLine);
    QCOMPARE(static_cast<qsizetype>(lines.size()) * 2, drawn.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Sums of a few small numbers: exact to rounding.
        QVERIFY(std::abs(lines[i].args[0] - drawn[static_cast<qsizetype>(2 * i)]) < 1e-9);
        QVERIFY(std::abs(lines[i].args[2] - drawn[static_cast<qsizetype>(2 * i + 1)]) < 1e-9);
        QCOMPARE(lines[i].args[1], 100.0);
    }
}

void TestRealCurves::brokenByNonFinitePoints() {
    RecordingGraphics g;
    DashedLine line(g, 9, 5);
    line.to(0, 0);
    line.to(5, 0);
    line.to(10, std::nan(""));
    line.to(20, 0);
    line.to(25, 0);
    QVERIFY(allFinite(g));
    const auto lines = g.calls(Op::DrawLine);
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(lines[1].args[0], 20.0);
}

void TestRealCurves::drawnDashedInTheOrbitalsColour_data() {
    QTest::addColumn<bool>("square");
    QTest::addColumn<bool>("plusMinus");
    QTest::newRow("R") << false << false;
    QTest::newRow("R2r2") << true << false;
    QTest::newRow("+/-") << false << true;
}

void TestRealCurves::drawnDashedInTheOrbitalsColour() {
    QFETCH(bool, square);
    QFETCH(bool, plusMinus);
    PlotState s = potassium(square, plusMinus);
    const RealOrbital real = hydrogenLike("K", 4, 0, 2.9);
    const Color colour = s.kolor[1];
    QVERIFY(extraLines(s, real, colour) > 50);

    // Alone on the plot, the real curve's lines leave gaps between them (dashes) and, in
    // the +/- mode, stand mirrored on both sides of the centre.
    tickOrbitals(s, {});
    s.realorbitals = {real};
    RecordingGraphics g;
    display(s, g, radialTitle);
    QVERIFY(allFinite(g));
    const auto lines = linesIn(g, colour);
    int gaps = 0;
    double left = 0; // drawn length on each side of the centre
    double right = 0;
    double leftmost = lines.front().args[0];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            const double jump = std::hypot(lines[i].args[0] - lines[i - 1].args[2],
                                           lines[i].args[1] - lines[i - 1].args[3]);
            gaps += jump > 3 ? 1 : 0;
        }
        leftmost = std::min(leftmost, lines[i].args[0]);
        (lines[i].args[0] < centreX ? left : right) +=
            std::hypot(lines[i].args[2] - lines[i].args[0], lines[i].args[3] - lines[i].args[1]);
    }
    QVERIFY(gaps > 20);
    if (plusMinus) {
        // The dashes fall differently on the two sides; the lengths drawn agree closely.
        QVERIFY2(std::abs(left - right) < 0.05 * right,
                 qPrintable(QString::number(left) + " vs " + QString::number(right)));
    } else {
        QCOMPARE(leftmost, areaLeft);
    }
}

void TestRealCurves::legendNamesTheAtom() {
    PlotState s = potassium(false, false);
    s.realorbitals = {hydrogenLike("K", 4, 0, 2.9)};
    const std::vector<LegendEntry> legend = legendEntries(s);
    QCOMPARE(legend.size(), std::size_t(2));
    QCOMPARE(legend[1].text, std::string("K 4s (SCF)"));
    QCOMPARE(legend[1].orbital, std::size_t(1));
    RecordingGraphics g;
    display(s, g, radialTitle);
    const auto texts = textsOf(g, "K 4s (SCF)");
    QCOMPARE(texts.size(), std::size_t(1));
    QCOMPARE(texts[0].color, s.kolor[1]);
}

void TestRealCurves::colourOfAnUntickedOrbital() {
    PlotState s = potassium(false, false);
    tickOrbitals(s, {"1s", "4s"});
    s.realorbitals = {hydrogenLike("K", 3, 2, 1.3), hydrogenLike("K", 4, 0, 2.9),
                      hydrogenLike("K", 3, 1, 8.7)};
    // 4s is ticked second; 3d and 3p take the colours after the two ticked ones.
    QCOMPARE(realCurveColour(s, 0), std::size_t(3));
    QCOMPARE(realCurveColour(s, 1), std::size_t(2));
    QCOMPARE(realCurveColour(s, 2), std::size_t(4));
    QCOMPARE(realCurveName(s.realorbitals[0]), std::string("K 3d (SCF)"));
}

void TestRealCurves::scaleIncludesTheRealCurve() {
    PlotState s = potassium(false, false);
    RecordingGraphics plain;
    display(s, plain, radialTitle);
    const Single hydrogenMax = s.maxy;
    // Ten times the hydrogen-like 4s at a larger charge: its top sets the scale.
    s.realorbitals = {hydrogenLike("K", 4, 0, 2.9, 10)};
    RecordingGraphics g;
    display(s, g, radialTitle);
    double top = 0;
    double bottom = 0;
    for (int m = 0; m <= 20 * s.res; ++m) {
        const auto value = static_cast<double>(static_cast<Single>(
            s.realorbitals[0].R(static_cast<double>(m) / static_cast<double>(s.res))));
        top = std::max(top, value);
        bottom = std::min(bottom, value);
    }
    QVERIFY(s.maxy > 5 * hydrogenMax);
    QCOMPARE(static_cast<double>(s.maxy), top);
    QCOMPARE(static_cast<double>(s.miny), bottom);
}

void TestRealCurves::drawnWithNoHydrogenLikeOrbital() {
    PlotState s = windowState();
    s.maxx = 20;
    s.z = charges("1");
    s.zstore = "1";
    s.realorbitals = {hydrogenLike("H", 1, 0, 1)};
    RecordingGraphics g;
    display(s, g, radialTitle);
    QCOMPARE(textsOf(g, "H 1s (SCF)").size(), std::size_t(1));
    QVERIFY(linesIn(g, s.kolor[1]).size() > 50);
}

void TestRealCurves::landmarksFoundNumerically_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<double>("Z");
    QTest::newRow("1s") << 1 << 0 << 1.0;
    QTest::newRow("4s K") << 4 << 0 << 2.2;
    QTest::newRow("3d K") << 3 << 2 << 1.0;
    QTest::newRow("6s heavy") << 6 << 0 << 40.0;
    QTest::newRow("5f") << 5 << 3 << 3.0;
}

void TestRealCurves::landmarksFoundNumerically() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(double, Z);
    const RealOrbital real = hydrogenLike("X", n, l, Z);
    const RadialLandmarks found = sampledLandmarks(real.R, n, l, real.meanRadius);
    const RadialLandmarks exact = radialLandmarks(n, l, Z);
    QCOMPARE(found.nodes.size(), exact.nodes.size());
    // Bisection and golden sections on an exact function: far below the 3 decimals shown.
    for (std::size_t i = 0; i < exact.nodes.size(); ++i) {
        QVERIFY2(
            std::abs(found.nodes[i] - exact.nodes[i]) < 1e-6 * exact.nodes[i],
            qPrintable(QString::number(found.nodes[i]) + " vs " + QString::number(exact.nodes[i])));
    }
    QVERIFY(std::abs(found.mostProbable - exact.mostProbable) < 1e-5 * exact.mostProbable);
    QCOMPARE(found.mean, real.meanRadius);
}

void TestRealCurves::landmarkListAndMarks() {
    PlotState s = potassium(false, false);
    s.landmarks = true;
    s.realorbitals = {hydrogenLike("K", 4, 0, 2.9)};
    RecordingGraphics g;
    display(s, g, radialTitle);
    const std::string line = realLandmarkText(s.realorbitals[0]);
    QVERIFY(line.starts_with("K 4s (SCF): nodes "));
    const auto texts = textsOf(g, line);
    QCOMPARE(texts.size(), std::size_t(1));
    QCOMPARE(texts[0].color, s.kolor[1]);
    // In the landmark panel, after the hydrogen-like curve's line.
    const auto hydrogenLine = std::find_if(g.calls().begin(), g.calls().end(), [](const auto& c) {
        return c.op == Op::DrawText && c.text.starts_with("4s, Z* = ");
    });
    QVERIFY(hydrogenLine != g.calls().end());
    QVERIFY(texts[0].args[1] > hydrogenLine->args[1]);
    // Its three nodes as dotted verticals: short pieces, all of one x each.
    std::map<double, int> dots;
    for (const auto& call : linesIn(g, s.kolor[1])) {
        if (call.args[0] == call.args[2] && call.args[3] - call.args[1] <= 2 * s.pf + 1e-9) {
            ++dots[std::round(call.args[0] * 1000) / 1000];
        }
    }
    std::erase_if(dots, [](const auto& x) { return x.second < 10; });
    QCOMPARE(dots.size(), std::size_t(3));
}

QTEST_APPLESS_MAIN(TestRealCurves)
#include "tst_realcurves.moc"

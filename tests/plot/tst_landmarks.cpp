#include "PlotTestSupport.h"
#include "plot/Display.h"

#include <QTest>

#include <cmath>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// The vertical lines of one colour, by the x they stand at.
std::map<double, int> verticalsOf(const RecordingGraphics& g, Color colour) {
    std::map<double, int> xs;
    for (const auto& call : g.calls(Op::DrawLine)) {
        if (call.color == colour && call.args[0] == call.args[2] && call.args[1] != call.args[3]) {
            ++xs[std::round(call.args[0] * 1000) / 1000];
        }
    }
    return xs;
}

PlotState plotOf(std::initializer_list<std::string_view> orbitals, const std::string& z,
                 bool plusMinus) {
    PlotState s = windowState();
    tickOrbitals(s, orbitals);
    s.z = charges(z);
    s.zstore = z;
    s.plusminus = plusMinus;
    s.landmarks = true;
    return s;
}

} // namespace

class TestLandmarks : public QObject {
    Q_OBJECT

private slots:
    void nodesAreDashedLinesInTheCurvesColour_data();
    void nodesAreDashedLinesInTheCurvesColour();
    void listUnderTheLegend();
    void offLeavesThePlotAsItWas();
    void marksStayInsideTheFrame();
    void longListKeepsAbovePlotBottom();
};

void TestLandmarks::nodesAreDashedLinesInTheCurvesColour_data() {
    QTest::addColumn<bool>("plusMinus");
    QTest::addColumn<QList<double>>("nodeFractions");
    // 2s at Z* 1 has its node at r = 2 of 25.
    QTest::newRow("0 to maxx") << false << QList<double>{2.0 / 25};
    QTest::newRow("+/- mirrored") << true << QList<double>{-2.0 / 25 / 2 + 0.5, 2.0 / 25 / 2 + 0.5};
}

void TestLandmarks::nodesAreDashedLinesInTheCurvesColour() {
    QFETCH(bool, plusMinus);
    QFETCH(QList<double>, nodeFractions);
    PlotState s = plotOf({"1s", "2s"}, "1", plusMinus);
    RecordingGraphics g;
    display(s, g, radialTitle);
    // 2s is the second ticked orbital: kolor(2), red.
    const auto lines = verticalsOf(g, red);
    for (const double fraction : nodeFractions) {
        const double x =
            std::round(static_cast<double>(xw(s, static_cast<Single>(fraction))) * 1000) / 1000;
        QVERIFY2(lines.count(x) && lines.at(x) > 20, qPrintable(QString::number(x)));
    }
    // 1s has no node: no dashed line in its colour beyond its own curve's first stroke.
    for (const auto& [x, count] : verticalsOf(g, blue)) {
        QVERIFY2(count < 3, qPrintable(QString::number(x)));
    }
}

void TestLandmarks::listUnderTheLegend() {
    PlotState s = plotOf({"2s", "2p"}, "1,2", false);
    RecordingGraphics g;
    display(s, g, radialTitle);
    QStringList lines;
    std::vector<double> ys;
    for (const auto& call : g.calls(Op::DrawText)) {
        if (QString::fromStdString(call.text).contains("r max")) {
            lines << QString::fromStdString(call.text);
            ys.push_back(call.args[1]);
            // Right-aligned to the window's edge, one space in.
            QCOMPARE(call.args[0] + 0.5 * call.fontSize * (codePoints(call.text) + 1), 800.0);
        }
    }
    QCOMPARE(lines, (QStringList{"2s, Z* 1: nodes 2.000; r max 5.236; <r> 6.000",
                                 "2p, Z* 1: nodes none; r max 4.000; <r> 5.000",
                                 "2s, Z* 2: nodes 1.000; r max 2.618; <r> 3.000",
                                 "2p, Z* 2: nodes none; r max 2.000; <r> 2.500"}));
    // Below the four legend lines: each orbital at each of the two charges.
    QCOMPARE(ys, (std::vector<double>{75, 90, 105, 120}));
}

void TestLandmarks::offLeavesThePlotAsItWas() {
    PlotState on = plotOf({"3s", "3d"}, "1,2", true);
    PlotState off = on;
    off.landmarks = false;
    RecordingGraphics withMarks;
    RecordingGraphics without;
    display(on, withMarks, radialTitle);
    display(off, without, radialTitle);
    QVERIFY(withMarks.calls().size() > without.calls().size());
    // Everything drawn without the marks is drawn with them too, in the same order.
    std::size_t i = 0;
    for (const auto& call : withMarks.calls()) {
        if (i < without.calls().size() && call.op == without.calls()[i].op &&
            call.args == without.calls()[i].args && call.text == without.calls()[i].text) {
            ++i;
        }
    }
    QCOMPARE(i, without.calls().size());
}

void TestLandmarks::marksStayInsideTheFrame() {
    // 3s at Z* 1: nodes at 1.9 and 7.1, r max 13.07 beyond a radius of 12.
    PlotState s = plotOf({"3s"}, "1", true);
    s.maxx = 12;
    RecordingGraphics g;
    display(s, g, radialTitle);
    int marks = 0;
    for (const auto& call : g.calls(Op::DrawLine)) {
        if (call.color == blue && call.penSize == 1.0) { // the thin dashes
            ++marks;
            QVERIFY(call.args[0] >= areaLeft && call.args[0] <= areaRight);
        }
        if (call.color == blue && call.penSize > 1.0) { // curve and crosses, give or take a pen
            QVERIFY2(call.args[0] >= areaLeft - 6 && call.args[2] <= areaRight + 6,
                     qPrintable(QString::number(call.args[0])));
        }
    }
    QVERIFY(marks > 0);
}

void TestLandmarks::longListKeepsAbovePlotBottom() {
    PlotState s = plotOf({}, "1", false);
    tickOrbitals(s, {"1s", "2s", "3s", "4s", "5s", "6s", "2p", "3p", "4p", "5p", "6p",
                     "3d", "4d", "5d", "6d", "4f", "5f", "6f", "5g", "6g", "6h"});
    RecordingGraphics g;
    display(s, g, radialTitle);
    int lines = 0;
    for (const auto& call : g.calls(Op::DrawText)) {
        if (QString::fromStdString(call.text).contains("r max")) {
            ++lines;
            QVERIFY2(call.args[1] <= areaBottom, qPrintable(QString::number(call.args[1])));
        }
    }
    QCOMPARE(lines, 21);
    QCOMPARE(g.FontSize(), 15.0f); // the plot's size again afterwards
}

QTEST_APPLESS_MAIN(TestLandmarks)
#include "tst_landmarks.moc"

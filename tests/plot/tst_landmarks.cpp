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
    void listInAPanelOfItsOwn_data();
    void listInAPanelOfItsOwn();
    void rMaxStandsOnTheAxisForR_data();
    void rMaxStandsOnTheAxisForR();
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

void TestLandmarks::listInAPanelOfItsOwn_data() {
    QTest::addColumn<bool>("squared");
    QTest::addColumn<bool>("plusMinus");
    QTest::newRow("R2 r2") << true << false;
    QTest::newRow("R") << false << false;
    QTest::newRow("R2 r2, +/-") << true << true;
    QTest::newRow("R, +/-") << false << true;
}

void TestLandmarks::listInAPanelOfItsOwn() {
    QFETCH(bool, squared);
    QFETCH(bool, plusMinus);
    PlotState s = plotOf({"2s", "2p"}, "1,2", plusMinus);
    s.rfsquare = squared;
    RecordingGraphics g;
    display(s, g, radialTitle);
    QStringList lines;
    std::vector<double> ys;
    for (const auto& call : g.calls(Op::DrawText)) {
        if (QString::fromStdString(call.text).contains("r max")) {
            lines << QString::fromStdString(call.text);
            ys.push_back(call.args[1]);
        }
    }
    QCOMPARE(lines, (QStringList{"2s, Z* = 1: nodes 2.000; r max 5.236; <r> 6.000",
                                 "2p, Z* = 1: nodes none; r max 4.000; <r> 5.000",
                                 "2s, Z* = 2: nodes 1.000; r max 2.618; <r> 3.000",
                                 "2p, Z* = 2: nodes none; r max 2.000; <r> 2.500"}));
    QCOMPARE(ys.size(), std::size_t(4));
    // A line apart, in the plot's font or, where no place is free for it, down to 70% of it.
    const auto texts = g.calls(Op::DrawText);
    const double size = std::find_if(texts.begin(), texts.end(), [](const RecordedCall& call) {
                            return call.text.find("r max") != std::string::npos;
                        })->fontSize;
    QVERIFY(size >= 0.7 * 15 && size <= 15);
    for (std::size_t i = 1; i < ys.size(); ++i) {
        QCOMPARE(ys[i] - ys[i - 1], size);
    }
    // The panel: cleared, inside the frame and clear of its ticks, below the legend's four
    // lines (each orbital at each of the two charges), holding the list.
    const auto cleared = g.calls(Op::ClearRectangle).back().args;
    const double left = cleared[0];
    const double top = cleared[1];
    const double right = left + cleared[2];
    const double bottom = top + cleared[3];
    QVERIFY(left > areaLeft + 5 && right < areaRight - 5);
    QVERIFY(top > std::max(areaTop, 4.25 * 15) && bottom < areaBottom - 5);
    QVERIFY(ys.front() - size >= top && ys.back() <= bottom);
    // No curve passes through it: every curve line drawn before it stays outside.
    int curves = 0;
    for (const auto& call : g.calls()) {
        if (call.op == Op::ClearRectangle && call.args == cleared) {
            break;
        }
        if (call.op != Op::DrawLine || call.color == ink) {
            continue;
        }
        ++curves;
        // Points every tenth of the way along each line.
        const auto& a = call.args;
        for (int i = 0; i <= 10; ++i) {
            const double x = a[0] + (a[2] - a[0]) * i / 10;
            const double y = a[1] + (a[3] - a[1]) * i / 10;
            QVERIFY2(x < left || x > right || y < top || y > bottom, qPrintable(describe(call)));
        }
    }
    QVERIFY(curves > 500);
}

void TestLandmarks::rMaxStandsOnTheAxisForR_data() {
    QTest::addColumn<bool>("squared");
    QTest::newRow("R2 r2: a cross on the curve") << true;
    QTest::newRow("R: a tick on the axis") << false;
}

void TestLandmarks::rMaxStandsOnTheAxisForR() {
    QFETCH(bool, squared);
    // 2p at Z* 1: r max at 4 of 25; 2p is kolor(1), blue.
    PlotState s = plotOf({"2p"}, "1", false);
    s.rfsquare = squared;
    RecordingGraphics g;
    display(s, g, radialTitle);
    const double x = xw(s, 4.0f / 25);
    int crossArms = 0;
    int axisTicks = 0;
    for (const auto& call : g.calls(Op::DrawLine)) {
        if (call.color != blue) {
            continue;
        }
        const auto& a = call.args;
        // The cross: two diagonals of 8 pixels centred at x.
        if (std::fabs(std::fabs(a[2] - a[0]) - 8) < 1e-6 &&
            std::fabs(std::fabs(a[3] - a[1]) - 8) < 1e-6 &&
            std::fabs((a[0] + a[2]) / 2 - x) < 1e-3) {
            ++crossArms;
        }
        // The tick: up from the bottom of the frame at x.
        if (a[0] == a[2] && std::fabs(a[0] - x) < 1e-3 && a[1] == areaBottom &&
            a[3] < areaBottom - 10) {
            ++axisTicks;
        }
    }
    QCOMPARE(crossArms, squared ? 2 : 0);
    QCOMPARE(axisTicks, squared ? 0 : 1);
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

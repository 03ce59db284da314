// The angular plot: the polar sweeps phi and theta as display calls them for the five
// orientations, drawn on a recording surface. Lengths are checked in pixels of the 800 x
// 600 window, where one unit of the function is the frame height, 510 pixels, both
// across and down.

#include "PlotTestSupport.h"
#include "orbitals/angular.h"
#include "plot/Display.h"
#include "plot/Polar.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

constexpr const char* angularPlot = "Angular Function";
constexpr double frameHeight = areaBottom - areaTop; // 510
constexpr double pi = std::numbers::pi;
const double rootPi = std::sqrt(pi);

// Positions are single-precision values near 400 pixels (about 3e-5 of rounding each),
// and the function is evaluated in single precision (a few parts in 1e7 of 250 pixels):
// 1e-3 of a pixel for points that must coincide, 0.01 for lengths from a formula.
constexpr double pointTolerance = 1e-3;
constexpr double lengthTolerance = 0.01;

PlotState angularState(Integer index, Integer view, bool squared) {
    PlotState s = windowState();
    s.angorbital = index;
    s.angview = view;
    s.afsquare = squared;
    return s;
}

bool sweepsPhi(Integer view) {
    // The xy plane and the 45-degree cone sweep the azimuth; the three vertical planes
    // sweep the polar angle.
    return view == 0 || view == 3;
}

// The offset of P from the centre, in pixels, for a plotted value e at sample k.
struct Offset {
    double dx;
    double dy;
};

Offset offsetOf(bool phi, double e, int k) {
    const double alpha = k / 20.0;
    const double r = frameHeight * e;
    return phi ? Offset{r * std::cos(alpha), -r * std::sin(alpha)}
               : Offset{r * std::sin(alpha), -r * std::cos(alpha)};
}

// The angular shape of a plotted function along the sweep, and where its red half lies.
enum Shape { Cos, Sin, SinSquared, Sin3 };
enum Side { Right, Above, Anywhere };

bool near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

std::vector<RecordedCall> messages(const RecordingGraphics& g) {
    return textsOf(g, "Nodal plane!");
}

// The function where a drawn point lies, found from its offset from the centre: one unit
// of the function is the frame height across and down.
double valueWhere(Integer index, Integer view, double x, double y) {
    const double dx = x - centreX;
    const double dy = centreY - y;
    static constexpr float fixedAngle[] = {float(pi / 2), 0.0f, float(pi / 2), float(pi / 4),
                                           float(pi / 4)};
    const auto fixed = fixedAngle[view];
    if (sweepsPhi(view)) {
        return angular(index, view, fixed, static_cast<float>(std::atan2(dy, dx)));
    }
    return angular(index, view, static_cast<float>(std::atan2(dx, dy)), fixed);
}

} // namespace

class TestAngularPlot : public QObject {
    Q_OBJECT

private slots:
    void discRadius_data();
    void discRadius();
    void colourBySample_data();
    void colourBySample();
    void wholeLobesTakeTheirSign_data();
    void wholeLobesTakeTheirSign();
    void lobesLieOnTheirSides_data();
    void lobesLieOnTheirSides();
    void nodalPlaneMessage_data();
    void nodalPlaneMessage();
    void sweepLeavesSurfaceAndSum_data();
    void sweepLeavesSurfaceAndSum();
    void unknownViewDrawsNothing_data();
    void unknownViewDrawsNothing();
};

void TestAngularPlot::discRadius_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("view");
    QTest::addColumn<bool>("squared");
    QTest::addColumn<double>("radius"); // signed, in frame heights

    const double s = 0.5 / rootPi;
    for (qint64 view = 0; view <= 4; ++view) {
        // The s function is halved in the 45-degree cone only.
        const double value = view == 3 ? s / 2 : s;
        QTest::addRow("s view %lld", view) << qint64(0) << view << false << value;
        QTest::addRow("s squared view %lld", view)
            << qint64(0) << view << true << 2 * value * value;
    }
    // d z^2 in the xy plane: 0.8 N (3 cos^2 90 - 1) = -0.2523, a full disc, blue as the
    // function is negative there.
    const double dz2 = -0.8 * std::sqrt(5.0) / 4 / rootPi;
    QTest::newRow("d z2 in xy") << qint64(4) << qint64(0) << false << dz2;
    QTest::newRow("d z2 squared in xy") << qint64(4) << qint64(0) << true << 2 * dz2 * dz2;
}

void TestAngularPlot::discRadius() {
    QFETCH(qint64, index);
    QFETCH(qint64, view);
    QFETCH(bool, squared);
    QFETCH(double, radius);

    PlotState s = angularState(index, view, squared);
    RecordingGraphics g;
    display(s, g, angularPlot);

    const auto lines = g.calls(Op::DrawLine);
    QCOMPARE(lines.size(), std::size_t(63));
    for (int k = 0; k < 63; ++k) {
        const auto& a = lines[static_cast<std::size_t>(k)].args;
        // Red where the function is positive (and all of a squared plot), blue where not.
        QCOMPARE(lines[static_cast<std::size_t>(k)].color, radius > 0 ? red : blue);
        // A diameter: P in direction k / 20 (or opposite when the value is negative),
        // Q its mirror image through the centre.
        const Offset p = offsetOf(sweepsPhi(view), radius, k);
        QVERIFY2(near(a[0], centreX + p.dx, lengthTolerance) &&
                     near(a[1], centreY + p.dy, lengthTolerance),
                 qPrintable(describe(lines[static_cast<std::size_t>(k)])));
        QVERIFY(near(a[0] + a[2], 2 * centreX, pointTolerance));
        QVERIFY(near(a[1] + a[3], 2 * centreY, pointTolerance));
    }
    QVERIFY(messages(g).empty());
}

void TestAngularPlot::colourBySample_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("view");
    QTest::addColumn<bool>("squared");
    for (qint64 view = 0; view <= 4; ++view) {
        for (qint64 index = -1; index <= 16; ++index) {
            QTest::addRow("view %lld index %lld", view, index) << index << view << false;
            QTest::addRow("view %lld index %lld squared", view, index) << index << view << true;
        }
    }
}

void TestAngularPlot::colourBySample() {
    QFETCH(qint64, index);
    QFETCH(qint64, view);
    QFETCH(bool, squared);

    PlotState s = angularState(index, view, squared);
    RecordingGraphics g;
    display(s, g, angularPlot);
    const auto lines = g.calls(Op::DrawLine);

    if (squared) {
        // Squared, every index is drawn in whole red diameters, even one out of range.
        QCOMPARE(lines.size(), std::size_t(63));
        for (const auto& line : lines) {
            QCOMPARE(line.color, red);
            QVERIFY(near(line.args[0] + line.args[2], 2 * centreX, pointTolerance));
            QVERIFY(near(line.args[1] + line.args[3], 2 * centreY, pointTolerance));
        }
        return;
    }
    if (index < 0 || index > 15) {
        QVERIFY(lines.empty());
        return;
    }
    // Every sample is drawn, as one diameter or as its two halves through the centre.
    QVERIFY(lines.size() >= 63 && lines.size() <= 126);
    for (const auto& line : lines) {
        const bool toCentre = line.args[2] == centreX && line.args[3] == centreY;
        const bool fromCentre = line.args[0] == centreX && line.args[1] == centreY;
        if (!toCentre && !fromCentre) {
            QVERIFY(near(line.args[0] + line.args[2], 2 * centreX, pointTolerance));
            QVERIFY(near(line.args[1] + line.args[3], 2 * centreY, pointTolerance));
        }
        // Red where the function is positive, blue where it is negative, at both ends;
        // within a pixel of the centre, or where the function is as good as zero, the
        // sign says nothing.
        for (const int end : {0, 2}) {
            const double x = line.args[static_cast<std::size_t>(end)];
            const double y = line.args[static_cast<std::size_t>(end) + 1];
            const double value = valueWhere(index, view, x, y);
            if (std::hypot(x - centreX, y - centreY) < 1 || std::fabs(value) < 1e-4) {
                continue;
            }
            QVERIFY2(line.color == (value > 0 ? red : blue),
                     qPrintable(describe(line) + QStringLiteral(" value %1").arg(value)));
        }
    }
    // Halves come in pairs of the two colours, P to the centre and on to Q.
    std::size_t samples = 0;
    for (std::size_t i = 0; i < lines.size(); ++samples) {
        const bool pair = i + 1 < lines.size() && lines[i].color != lines[i + 1].color &&
                          lines[i].args[2] == centreX && lines[i].args[3] == centreY &&
                          lines[i + 1].args[0] == centreX && lines[i + 1].args[1] == centreY;
        i += pair ? 2 : 1;
    }
    QCOMPARE(samples, std::size_t(63));
}

void TestAngularPlot::wholeLobesTakeTheirSign_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("view");
    QTest::addColumn<bool>("positive");
    // Lobes the fixed colour tables painted half red and half blue, or red although the
    // function is negative there.
    QTest::newRow("d x2-y2 in xz") << qint64(7) << qint64(1) << true;
    QTest::newRow("d x2-y2 in yz") << qint64(7) << qint64(2) << false;
    QTest::newRow("d xy in x=y") << qint64(8) << qint64(4) << true;
    QTest::newRow("d z2 in xy") << qint64(4) << qint64(0) << false;
    QTest::newRow("f z3 in the 45 degree cone") << qint64(9) << qint64(3) << false;
}

void TestAngularPlot::wholeLobesTakeTheirSign() {
    QFETCH(qint64, index);
    QFETCH(qint64, view);
    QFETCH(bool, positive);
    PlotState s = angularState(index, view, false);
    RecordingGraphics g;
    display(s, g, angularPlot);
    const auto lines = g.calls(Op::DrawLine);
    QCOMPARE(lines.size(), std::size_t(63));
    for (const auto& line : lines) {
        // A line of no length, at the centre where the function is zero, has no side.
        if (line.args[0] != line.args[2] || line.args[1] != line.args[3]) {
            QCOMPARE(line.color, positive ? red : blue);
        }
    }
}

void TestAngularPlot::lobesLieOnTheirSides_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("view");
    QTest::addColumn<double>("norm"); // the plotted value is norm x shape(k / 20)
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("side"); // where the red half lies

    // p x in the xy plane: N(3, 2) cos(phi), a circle through the centre on each side.
    QTest::newRow("p x in xy") << qint64(2) << qint64(0) << std::sqrt(3.0) / 2 / rootPi << int(Cos)
                               << int(Right);
    // p y: the same circles above and below; a p orbital is not scaled by 0.8.
    QTest::newRow("p y in xy") << qint64(3) << qint64(0) << std::sqrt(3.0) / 2 / rootPi << int(Sin)
                               << int(Above);
    // d x^2-y^2 in the xz plane: 0.8 N(15, 4) sin^2(theta), positive on both sides: whole
    // red diameters.
    QTest::newRow("d x2-y2 in xz") << qint64(7) << qint64(1) << 0.8 * std::sqrt(15.0) / 4 / rootPi
                                   << int(SinSquared) << int(Right);
    // f y(3x^2-y^2) in the xy plane: 0.8 N(70, 8) (sin^3 - 3 cos^2 sin) = -0.8 N sin 3phi,
    // six lobes, each drawn half red and half blue.
    QTest::newRow("f y(3x2-y2) in xy")
        << qint64(15) << qint64(0) << -0.8 * std::sqrt(70.0) / 8 / rootPi << int(Sin3)
        << int(Anywhere);
}

void TestAngularPlot::lobesLieOnTheirSides() {
    QFETCH(qint64, index);
    QFETCH(qint64, view);
    QFETCH(double, norm);
    QFETCH(int, shape);
    QFETCH(int, side);

    PlotState s = angularState(index, view, false);
    RecordingGraphics g;
    display(s, g, angularPlot);

    QCOMPARE(s.res2, Integer(20));
    // Height over width of the plot area, so that circles stay round.
    QCOMPARE(s.aspect, static_cast<Single>(510.0 / 710.0));

    const auto lines = g.calls(Op::DrawLine);
    // A function of one sign on both sides is drawn in whole diameters, P to Q; one that
    // changes sign through the centre in two halves, P to the centre and on to Q.
    // The sine shapes are zero at the first sample: one line of no length there.
    const bool whole = static_cast<Shape>(shape) == SinSquared;
    const bool zeroFirst = static_cast<Shape>(shape) != Cos;
    QCOMPARE(lines.size(), std::size_t(whole ? 63 : zeroFirst ? 125 : 126));
    double reach = 0;
    std::size_t at = 0;
    for (int k = 0; k < 63; ++k) {
        const bool single = whole || (zeroFirst && k == 0);
        const RecordedCall& toCentre = lines[at];
        RecordedCall fromCentre = single ? lines[at] : lines[at + 1];
        at += single ? 1 : 2;
        if (single) {
            fromCentre.args = {centreX, centreY, toCentre.args[2], toCentre.args[3]};
            fromCentre.color = whole ? red : blue;
        }
        const double alpha = k / 20.0;
        double factor = 0;
        switch (static_cast<Shape>(shape)) {
        case Cos:
            factor = std::cos(alpha);
            break;
        case Sin:
            factor = std::sin(alpha);
            break;
        case SinSquared:
            factor = std::sin(alpha) * std::sin(alpha);
            break;
        case Sin3:
            factor = std::sin(3 * alpha);
            break;
        }
        const Offset p = offsetOf(sweepsPhi(view), norm * factor, k);
        QVERIFY2(near(toCentre.args[0], centreX + p.dx, lengthTolerance) &&
                     near(toCentre.args[1], centreY + p.dy, lengthTolerance),
                 qPrintable(describe(toCentre)));
        QCOMPARE(toCentre.color, red);
        QCOMPARE(fromCentre.color, whole ? red : blue);
        if (side == Right) {
            QVERIFY(toCentre.args[0] >= centreX - pointTolerance);
            QVERIFY(fromCentre.args[2] <= centreX + pointTolerance);
            reach = std::max(reach, toCentre.args[0] - centreX);
        } else if (side == Above) {
            QVERIFY(toCentre.args[1] <= centreY + pointTolerance);
            QVERIFY(fromCentre.args[3] >= centreY - pointTolerance);
            reach = std::max(reach, centreY - toCentre.args[1]);
        }
    }
    // Each lobe reaches out about as far as the function is large: a real lobe, not a dot.
    if (side != Anywhere) {
        QVERIFY2(reach > 0.99 * std::fabs(norm) * frameHeight, qPrintable(QString::number(reach)));
    }
    QVERIFY(messages(g).empty());
}

void TestAngularPlot::nodalPlaneMessage_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("view");
    QTest::addColumn<bool>("squared");
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("atCentre"); // every line a point at the centre

    QTest::newRow("p z in xy") << qint64(1) << qint64(0) << false << true << 63 << false;
    QTest::newRow("p z squared in xy") << qint64(1) << qint64(0) << true << true << 63 << false;
    // In a nodal plane the values are zero up to rounding: whole diameters, as for zero.
    QTest::newRow("p x in yz") << qint64(2) << qint64(2) << false << true << 63 << false;
    QTest::newRow("p y in xz") << qint64(3) << qint64(1) << false << true << 63 << false;
    QTest::newRow("d xz in xy") << qint64(5) << qint64(0) << false << true << 63 << false;
    QTest::newRow("f z3 in xy") << qint64(9) << qint64(0) << false << true << 63 << false;
    QTest::newRow("index 16") << qint64(16) << qint64(0) << false << true << 0 << false;
    QTest::newRow("index -1 in xz") << qint64(-1) << qint64(1) << false << true << 0 << false;
    QTest::newRow("index 16 squared") << qint64(16) << qint64(0) << true << true << 63 << true;
    QTest::newRow("index 99 squared in x=y")
        << qint64(99) << qint64(4) << true << true << 63 << true;
    QTest::newRow("p x in xy") << qint64(2) << qint64(0) << false << false << 126 << false;
    // 63 x 0.0398^2 = 0.0998: small, but not a nodal surface.
    QTest::newRow("s squared in the cone")
        << qint64(0) << qint64(3) << true << false << 63 << false;
}

void TestAngularPlot::nodalPlaneMessage() {
    QFETCH(qint64, index);
    QFETCH(qint64, view);
    QFETCH(bool, squared);
    QFETCH(bool, message);
    QFETCH(int, lines);
    QFETCH(bool, atCentre);

    PlotState s = angularState(index, view, squared);
    RecordingGraphics g;
    display(s, g, angularPlot);

    const auto drawn = g.calls(Op::DrawLine);
    QCOMPARE(drawn.size(), static_cast<std::size_t>(lines));
    if (atCentre) {
        for (const auto& line : drawn) {
            QCOMPARE(line.args, (std::vector<double>{centreX, centreY, centreX, centreY}));
        }
    }

    const auto found = messages(g);
    QCOMPARE(found.size(), message ? std::size_t(1) : std::size_t(0));
    if (message) {
        // Twice the caption size, centred on the frame, a quarter of its height down.
        const auto& text = found.front();
        QCOMPARE(text.fontSize, 30.0f);
        QCOMPARE(text.args[0], centreX - 0.5 * 30 * 12 / 2);
        QCOMPARE(text.args[1], areaTop + frameHeight / 4);
        QCOMPARE(text.color, ink);
    }
    // Either way the surface is left in the near-black and the caption size.
    QCOMPARE(g.DrawingColor(), ink);
    QCOMPARE(g.FontSize(), 15.0f);
}

void TestAngularPlot::sweepLeavesSurfaceAndSum_data() {
    QTest::addColumn<qint64>("view");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<bool>("squared");
    QTest::addColumn<qint64>("res2");
    QTest::addColumn<float>("node"); // the sum before the sweep
    QTest::addColumn<double>("nodeAfter");
    QTest::addColumn<bool>("message");

    // 63 samples of the s value squared: 63 / (4 pi).
    QTest::newRow("s in xy") << qint64(0) << qint64(0) << false << qint64(20) << 0.0f
                             << 63 / (4 * pi) << false;
    QTest::newRow("p z in xy") << qint64(0) << qint64(1) << false << qint64(20) << 0.0f << 0.0
                               << true;
    QTest::newRow("p y in xz") << qint64(1) << qint64(3) << false << qint64(20) << 0.0f << 0.0
                               << true;
    QTest::newRow("index 16 squared in xy")
        << qint64(0) << qint64(16) << true << qint64(20) << 0.0f << 0.0 << true;
    // Without a reset the sum of an earlier plot carries over and hides the message.
    QTest::newRow("p z after an earlier sum")
        << qint64(0) << qint64(1) << false << qint64(20) << 1.0f << 1.0 << false;
    // The squared s value in the cone is 1 / (8 pi). With one sample per radian there are
    // 4 samples (k = 0 to 3), a sum of 0.0063: under 0.01, so the cone counts as nodal;
    // with two per radian 7 samples give 0.0111 and it does not.
    const double s2 = 1 / (8 * pi);
    QTest::newRow("sum just under 0.01")
        << qint64(3) << qint64(0) << true << qint64(1) << 0.0f << 4 * s2 * s2 << true;
    QTest::newRow("sum just over 0.01")
        << qint64(3) << qint64(0) << true << qint64(2) << 0.0f << 7 * s2 * s2 << false;
}

void TestAngularPlot::sweepLeavesSurfaceAndSum() {
    QFETCH(qint64, view);
    QFETCH(qint64, index);
    QFETCH(bool, squared);
    QFETCH(qint64, res2);
    QFETCH(float, node);
    QFETCH(double, nodeAfter);
    QFETCH(bool, message);

    PlotState s = angularState(index, view, squared);
    s.res2 = res2;
    s.aspect = static_cast<Single>(510.0 / 710.0);
    s.node = node;
    RecordingGraphics g;
    g.SetFontSize(9);
    g.SetDrawingColor(Color::RGB(0, 175, 0));
    g.clear();
    // The sweeps as the plot calls them for the xy plane, the xz plane and the cone.
    switch (view) {
    case 0:
        phi(s, g, 1.5707964f);
        break;
    case 1:
        theta(s, g, 0.0f);
        break;
    default:
        phi(s, g, 0.7853982f);
        break;
    }

    // A single-precision sum of up to 63 terms: a few parts in 1e6; a vanishing sum stays
    // tiny.
    QVERIFY2(std::fabs(s.node - nodeAfter) <= 1e-5 * nodeAfter + 1e-10,
             qPrintable(QString::number(s.node, 'g', 9)));
    QCOMPARE(messages(g).size(), message ? std::size_t(1) : std::size_t(0));
    QCOMPARE(g.DrawingColor(), ink);
    QCOMPARE(g.calls(Op::SetDrawingColor).back().args[0], 65793.0);
    if (message) {
        QCOMPARE(g.FontSize(), 15.0f);
    } else {
        // The font is touched only for the message.
        QVERIFY(g.calls(Op::SetFontSize).empty());
        QCOMPARE(g.FontSize(), 9.0f);
    }
}

void TestAngularPlot::unknownViewDrawsNothing_data() {
    QTest::addColumn<qint64>("view");
    QTest::newRow("5") << qint64(5);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("1000") << qint64(1000);
}

void TestAngularPlot::unknownViewDrawsNothing() {
    QFETCH(qint64, view);

    PlotState s = angularState(2, view, false);
    RecordingGraphics g;
    display(s, g, angularPlot);

    const auto& calls = g.calls();
    QCOMPARE(calls.size(), std::size_t(3));
    QCOMPARE(calls[2].op, Op::ClearRectangle);
    QCOMPARE(calls[2].args, (std::vector<double>{0, 0, 800, 600}));
    QCOMPARE(s.ibord, Integer(3));
    QCOMPARE(s.w0, Integer(800));
}

QTEST_APPLESS_MAIN(TestAngularPlot)
#include "tst_angularplot.moc"

/*
 * Tests for the pointer readout on the radial and angular plots. Each test builds a PlotState and
 * runs display once before asking readoutAt what to show at a pixel. It then checks the readout's
 * text lines, colours, box placement, marks and drawing calls against values worked out
 * independently here. Simpson's rule gives the enclosed probability, numberAfter parses printed
 * numbers, and curvePointsUnder counts curve points hidden by the box. pointerRadius,
 * readoutRadius and radiusX are checked as inverses of the plot's own placement of r along the
 * axis.
 */
#include "PlotTestSupport.h"
#include "orbitals/angular.h"
#include "orbitals/radial.h"
#include "plot/Display.h"
#include "plot/DrawnCurves.h"
#include "plot/Readout.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <set>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Sets up a radial plot: the listed orbitals are ticked, and Z* is parsed from z while the raw
// text is kept too. square picks R²r² over R, and plusMinus draws from -maxx to maxx. Drawing goes
// into a recorder that is thrown away.
PlotState radialState(std::initializer_list<std::string_view> orbitals, const std::string& z,
                      bool square = true, bool plusMinus = false) {
    PlotState s = windowState();
    tickOrbitals(s, orbitals);
    s.z = charges(z);
    s.zstore = z;
    s.rfsquare = square;
    s.plusminus = plusMinus;
    RecordingGraphics g;
    display(s, g, radialTitle); // sets the scale the readout reads
    return s;
}

// The number after `label` in text.
double numberAfter(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    // A missing label gives NaN, so every tolerance check on the result fails rather than passing
    // by accident. std::stod skips leading spaces and stops at the first character that cannot be
    // part of a number.
    return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + label.size()));
}

// P(r' < a) by Simpson's rule over the plot's own R, worked here independently of the
// program's closed form; 4000 intervals are good to far better than the 4 decimals shown.
double simpsonInside(Integer n, Integer l, double Z, double a) {
    // Simpson's rule needs an even number of intervals; 4000 keeps the last interior point odd, so
    // the weights run 1, 4, 2, …, 2, 4, 1.
    const int intervals = 4000;
    const double h = a / intervals;
    double sum = 0;
    for (int i = 0; i <= intervals; ++i) {
        const double r = i * h;
        // radial takes floats, so Z and r are narrowed here just as the plot narrows them.
        const double R = radial(n, l, static_cast<float>(Z), static_cast<float>(r));
        const double weight = (i == 0 || i == intervals) ? 1 : (i % 2 ? 4 : 2);
        // The integrand R²r² is the radial probability density; it is zero at r = 0, so the first
        // sample adds nothing.
        sum += weight * R * R * r * r;
    }
    return sum * h / 3;
}

// All four edges are inclusive, so a point lying exactly on the border counts as covered.
bool covers(const OverlayRect& box, double x, double y) {
    return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
}

// How many points of the curves, one a pixel across the box, lie under it.
int curvePointsUnder(const PlotState& s, const OverlayRect& box) {
    // Samples every drawn curve once per pixel across the box. Each x becomes a radius (its
    // absolute value, since the left half of the ± plot has negative r) and then a plotted value.
    // That value is mapped to y with the plot's own vertical fraction: miny at the bottom
    // (fraction 1) and maxy at the top (fraction 0).
    int count = 0;
    for (const DrawnCurve& curve : drawnCurves(s)) {
        for (double x = box.x; x <= box.x + box.width; x += 1) {
            const double v = plottedValue(s, curve, std::abs(pointerRadius(s, x)));
            const double y = yh(s, static_cast<Single>(1 - (v - s.miny) / (s.maxy - s.miny)));
            count += covers(box, x, y);
        }
    }
    return count;
}

} // namespace

// QTest runs these private slots in declaration order; each slot with a _data partner runs once
// per row that the partner adds.
class TestReadout : public QObject {
    Q_OBJECT

private slots:
    void pointerRadiusInvertsThePlotsPlacement_data();
    void pointerRadiusInvertsThePlotsPlacement();
    void everyStepOfTheReadoutIsUnderSomePixel_data();
    void everyStepOfTheReadoutIsUnderSomePixel();
    void boxGivesValueAndEnclosedProbabilityPerCurve();
    void curvesInDrawingOrderAndColours();
    void plusMinusReadsTheDistance();
    void boxAvoidsTheCurves_data();
    void boxAvoidsTheCurves();
    void boxStaysInTheWindowAtTheRightEdge();
    void nothingOutsideThePlotArea();
    void drawnAsWorkedOut();
    void angularGivesDirectionAndValue_data();
    void angularGivesDirectionAndValue();
};

// Five radii from the centre to the right edge, each tried in the 0-to-maxx mode and, negated, in
// the ± mode, so the left half is covered too.
void TestReadout::pointerRadiusInvertsThePlotsPlacement_data() {
    QTest::addColumn<bool>("plusMinus");
    QTest::addColumn<double>("r");
    for (const double r : {0.0, 1.0, 3.7, 12.5, 25.0}) {
        QTest::addRow("0 to maxx, r %g", r) << false << r;
        QTest::addRow("+/-, r %g", -r) << true << -r;
    }
}

void TestReadout::pointerRadiusInvertsThePlotsPlacement() {
    QFETCH(bool, plusMinus);
    QFETCH(double, r);
    const PlotState s = radialState({"1s"}, "1", true, plusMinus);
    // The plot's own placement of r, as display works it out.
    const double fraction = plusMinus ? r / 25 / 2 + 0.5 : r / 25;
    // With maxx 25, the plain mode maps 0…25 to fractions 0…1, and the ± mode maps -25…25 so that
    // r = 0 sits at 0.5; for example r = -12.5 gives -0.25 + 0.5 = 0.25.
    const double x = xw(s, static_cast<Single>(fraction));
    // xw rounds to a single; a pixel is 25 / 710 of a Bohr radius.
    QVERIFY2(std::abs(pointerRadius(s, x) - r) < 1e-5,
             qPrintable(QString::number(pointerRadius(s, x))));
    // radiusX is compared exactly, so it must give the very pixel xw gives. The 1e-5 tolerance
    // above is far below one pixel, so pointerRadius may not snap to whole pixels.
    QCOMPARE(radiusX(s, r), x);
}

void TestReadout::everyStepOfTheReadoutIsUnderSomePixel_data() {
    QTest::addColumn<float>("maxx");
    QTest::addColumn<bool>("plusMinus");
    QTest::newRow("25") << 25.0f << false;
    QTest::newRow("25 +/-") << 25.0f << true;
    QTest::newRow("3") << 3.0f << false;
    QTest::newRow("700") << 700.0f << false;
}

void TestReadout::everyStepOfTheReadoutIsUnderSomePixel() {
    QFETCH(float, maxx);
    QFETCH(bool, plusMinus);
    PlotState s = radialState({"1s"}, "1", true, plusMinus);
    s.maxx = maxx;
    // The width of one pixel in Bohr radii is the span (doubled in ± mode) over the plot's width
    // in pixels. For example, 700 across the same width gives about 0.99 a₀ per pixel.
    const double pixel = maxx * (plusMinus ? 2 : 1) / (areaRight - areaLeft);
    // Collects step indices r/step; the set ignores repeats when several pixels round to the same
    // step.
    std::set<long long> reached;
    double step = 0;
    for (double x = areaLeft; x <= areaRight; x += 1) {
        const ReadoutRadius at = readoutRadius(s, x);
        // Only the last pixel's step is used after the loop, so the checks below assume the step
        // is the same for every x.
        step = at.step;
        // A step finer than a pixel would give readout values that no pointer position could land
        // on.
        QVERIFY(at.step >= pixel);
        // The readout radius is the pointer radius rounded to the nearest step, so it is never
        // more than half a step away.
        QVERIFY(std::abs(at.r - pointerRadius(s, x)) <= at.step / 2 + 1e-9);
        reached.insert(std::llround(at.r / at.step));
    }
    // The mantissa is the step divided by its power of ten; for example, 0.05 has log10 ≈ -1.30,
    // floor -2, and mantissa 5. The 1e-9 keeps exact powers such as 0.1 from falling into the
    // decade below.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                 std::abs(mantissa - 5) < 1e-9,
             qPrintable(QString::number(step)));
    // The highest whole step within maxx; for example, maxx 25 with step 0.05 gives 500, and the ±
    // mode also checks -500 through -1.
    const long long last = std::llround(std::floor(maxx / step + 1e-9));
    for (long long k = plusMinus ? -last : 0; k <= last; ++k) {
        // Every multiple of the step from the left end to maxx must be hit by at least one pixel.
        QVERIFY2(reached.count(k) == 1, qPrintable(QString::number(k * step)));
    }
}

void TestReadout::boxGivesValueAndEnclosedProbabilityPerCurve() {
    // The exercise: the 3s electron at Z* 1 inside r = 1.
    const PlotState s = radialState({"3s"}, "1");
    RecordingGraphics g;
    // radiusX places the pointer at exactly r = 1, and centreY is mid-height, inside the plot
    // area.
    const Readout readout = readoutAt(s, g, radialTitle, radiusX(s, 1.0), centreY);
    QVERIFY(readout.shown());
    // The three lines are the radius, a heading naming the quantity, and one line for the single
    // curve.
    QCOMPARE(readout.lines.size(), std::size_t(3));
    QCOMPARE(readout.lines[0].text, std::string("r = 1.00 a₀"));
    QCOMPARE(readout.lines[1].text, std::string("R²r² and P(r′ < r):"));
    const std::string& line = readout.lines[2].text;
    QVERIFY2(line.rfind("3s, Z* = 1: ", 0) == 0, line.c_str());
    const double R = radial(3, 0, 1.0f, 1.0f);
    // At r = 1, R²r² equals R², so the closed-form R squared is the expected value; the tolerance
    // is relative, 0.05 % of it.
    QVERIFY(std::abs(numberAfter(line, ": ") - R * R) < 5e-4 * R * R);
    // 5e-5 is half of the last of the four shown decimals, so the printed P must be the correctly
    // rounded integral.
    QVERIFY(std::abs(numberAfter(line, "P = ") - simpsonInside(3, 0, 1, 1)) < 5e-5);
}

void TestReadout::curvesInDrawingOrderAndColours() {
    // The charge "x" cannot be read, so only Z* 1 and 2 make curves; square is false, so R is
    // plotted rather than R²r².
    const PlotState s = radialState({"1s", "2p"}, "1,x,2", false);
    RecordingGraphics g;
    const Readout readout = readoutAt(s, g, radialTitle, radiusX(s, 2.0), centreY);
    QCOMPARE(readout.lines[1].text, std::string("R and P(r′ < r):"));
    QStringList names;
    for (std::size_t i = 2; i < readout.lines.size(); ++i) {
        const std::string& text = readout.lines[i].text;
        names << QString::fromStdString(text.substr(0, text.find(':')));
        // Readout lines from index 2 onwards follow drawnCurves one for one, in drawing order.
        const DrawnCurve curve = drawnCurves(s)[i - 2];
        QVERIFY(std::abs(numberAfter(text, ": ") - plottedValue(s, curve, 2.0)) < 1e-4);
        QCOMPARE(readout.lines[i].color, s.kolor[i % 2 == 0 ? 1 : 2]);
    }
    // The unreadable "x" draws nothing and is not read out.
    QCOMPARE(names, QStringList({"1s, Z* = 1", "2p, Z* = 1", "1s, Z* = 2", "2p, Z* = 2"}));
}

void TestReadout::plusMinusReadsTheDistance() {
    const PlotState s = radialState({"2s"}, "1", true, true);
    RecordingGraphics g;
    const Readout left = readoutAt(s, g, radialTitle, radiusX(s, -2.0), centreY);
    const Readout right = readoutAt(s, g, radialTitle, radiusX(s, 2.0), centreY);
    // In the ± mode the radius line reads the distance |r|, printed here to one decimal.
    QCOMPARE(left.lines[0].text, std::string("|r| = 2.0 a₀"));
    // Mirrored pointers at ±2 must read the same value for the curve.
    QCOMPARE(left.lines[2].text, right.lines[2].text);
    // The line stands where the pointer is, left of the middle.
    QCOMPARE(left.marks[0].x1, radiusX(s, -2.0));
    // The vertical mark stays at the pointer's own x, left of the centre, rather than at the
    // mirrored +2.
    QVERIFY(left.marks[0].x1 < centreX);
}

void TestReadout::boxAvoidsTheCurves_data() {
    QTest::addColumn<QString>("orbital");
    QTest::addColumn<bool>("square");
    QTest::addColumn<double>("r");
    // Each row is a pointer radius where the box's first place would cover part of that curve.
    QTest::newRow("1s R, the curve low on the right") << "1s" << false << 8.0;
    // The first place, top right, would hide the largest lobe's peak.
    QTest::newRow("3s R²r², its largest lobe right of the line") << "3s" << true << 9.0;
}

void TestReadout::boxAvoidsTheCurves() {
    QFETCH(QString, orbital);
    QFETCH(bool, square);
    QFETCH(double, r);
    const std::string name = orbital.toStdString();
    const PlotState s = radialState({name}, "1", square);
    RecordingGraphics g;
    const Readout readout = readoutAt(s, g, radialTitle, radiusX(s, r), centreY);
    QVERIFY(readout.shown());
    // No pixel-sampled point of any curve may lie under the box, and the box must stay inside the
    // 800-pixel-wide window and between the plot area's top and bottom.
    QCOMPARE(curvePointsUnder(s, readout.box), 0);
    QVERIFY(readout.box.x >= 0 && readout.box.x + readout.box.width <= 800);
    QVERIFY(readout.box.y >= areaTop && readout.box.y + readout.box.height <= areaBottom);
}

void TestReadout::boxStaysInTheWindowAtTheRightEdge() {
    const PlotState s = radialState({"1s"}, "1");
    RecordingGraphics g;
    // One pixel inside the right edge leaves no room right of the line, so the box must go on its
    // left.
    const Readout readout = readoutAt(s, g, radialTitle, areaRight - 1, centreY);
    // The box ends strictly before the vertical line, so it never overlaps the mark.
    QVERIFY(readout.box.x + readout.box.width < readout.marks[0].x1);
    QVERIFY(readout.box.x >= 0);
}

void TestReadout::nothingOutsideThePlotArea() {
    PlotState s = radialState({"1s"}, "1");
    RecordingGraphics g;
    // No readout is shown for a pointer left of the plot area, for one below it, or for a title
    // other than the radial one, even at the centre.
    QVERIFY(!readoutAt(s, g, radialTitle, areaLeft - 2, centreY).shown());
    QVERIFY(!readoutAt(s, g, radialTitle, centreX, areaBottom + 5).shown());
    QVERIFY(!readoutAt(s, g, "Radial Distribution Function", centreX, centreY).shown());
    QVERIFY(readoutAt(s, g, radialTitle, centreX, centreY).shown());
    s.maxx = 0; // no radius to plot
    QVERIFY(!readoutAt(s, g, radialTitle, centreX, centreY).shown());
    // A hidden readout reports empty bounds.
    QCOMPARE(readoutAt(s, g, radialTitle, centreX, centreY).bounds().empty(), true);
}

void TestReadout::drawnAsWorkedOut() {
    const PlotState s = radialState({"1s", "2s"}, "1");
    RecordingGraphics g;
    const Readout readout = readoutAt(s, g, radialTitle, radiusX(s, 3.0), centreY);
    drawReadout(g, readout);
    // The line, one tick per curve, then the box.
    const auto lines = g.calls(Op::DrawLine);
    // The first line drawn is the full-height vertical at the pointer, drawn with a one-pixel pen.
    QCOMPARE(lines.front().args,
             (std::vector<double>{radiusX(s, 3.0), areaTop, radiusX(s, 3.0), areaBottom}));
    QCOMPARE(lines.front().penSize, 1.0);
    const auto texts = g.calls(Op::DrawText);
    // One DrawText per readout line, in the same order and colour.
    QCOMPARE(texts.size(), readout.lines.size());
    const OverlayRect bounds = readout.bounds();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QCOMPARE(texts[i].text, readout.lines[i].text);
        QCOMPARE(texts[i].color, readout.lines[i].color);
        QVERIFY(covers(readout.box, texts[i].args[0], texts[i].args[1]));
        // Text width is estimated as half the font size per code point, so "₀" counts as one; each
        // line must end inside the box's right edge.
        QVERIFY(texts[i].args[0] + codePoints(texts[i].text) * fontSize / 2 <=
                readout.box.x + readout.box.width);
    }
    // The vertical line and every tick must lie within the readout's bounds, so redrawing that
    // area covers them.
    for (const auto& line : lines) {
        QVERIFY(covers(bounds, line.args[0], line.args[1]) &&
                covers(bounds, line.args[2], line.args[3]));
    }
    // The box is cleared before its text is written.
    const auto clear = g.calls(Op::ClearRectangle);
    // Exactly one ClearRectangle is drawn, and it is the box itself.
    QCOMPARE(clear.size(), std::size_t(1));
    QCOMPARE(clear[0].args, (std::vector<double>{readout.box.x, readout.box.y, readout.box.width,
                                                 readout.box.height}));
}

void TestReadout::angularGivesDirectionAndValue_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("square");
    // The phi sweeps measure from the right axis upwards, the theta sweeps from the top.
    QTest::newRow("z=0, 30°") << 0 << 30.0 << "φ = 30.0°" << false;
    QTest::newRow("z=0, 30°, squared") << 0 << 30.0 << "φ = 30.0°" << true;
    QTest::newRow("z=0, 210°") << 0 << 210.0 << "φ = 210.0°" << false;
    QTest::newRow("y=0, 60°") << 1 << 60.0 << "θ = 60.0°" << false;
}

void TestReadout::angularGivesDirectionAndValue() {
    QFETCH(int, view);
    QFETCH(double, degrees);
    QFETCH(QString, angle);
    QFETCH(bool, square);
    PlotState s = windowState();
    s.afsquare = square;
    s.angorbital = 2; // p x
    s.angview = view;
    RecordingGraphics g;
    display(s, g, angularTitle);
    const double a = degrees * std::numbers::pi / 180;
    const double d = 100;
    const bool sweepsPhi = view == 0;
    const double x = centreX + d * (sweepsPhi ? std::cos(a) : std::sin(a));
    const double y = centreY - d * (sweepsPhi ? std::sin(a) : std::cos(a));
    const Readout readout = readoutAt(s, g, angularTitle, x, y);
    QCOMPARE(QString::fromStdString(readout.lines[0].text), angle);
    const float half = 1.5707964f;
    const double value = sweepsPhi ? angular(2, view, half, static_cast<float>(a))
                                   : angular(2, view, static_cast<float>(a), 0.0f);
    const double shown = numberAfter(readout.lines[1].text, square ? "Y² = " : "Y = ");
    QVERIFY2(std::abs(shown - (square ? value * value : value)) < 5e-5,
             qPrintable(QString::fromStdString(readout.lines[1].text)));
    // In the colour of the lobe the direction points into.
    QCOMPARE(readout.lines[1].color, value < 0 && !square ? blue : red);
    // The direction mark starts at the plot centre.
    QCOMPARE(readout.marks[0].x1, centreX);
    QCOMPARE(readout.marks[0].y1, centreY);
}

QTEST_APPLESS_MAIN(TestReadout)
#include "tst_readout.moc"

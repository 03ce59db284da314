// The plot geometry (window size to margins and text size, fractions of the plot area to
// pixels, tick steps, the drawable radius) and the radial plot's axes, drawn on a
// recording surface.

#include "PlotTestSupport.h"
#include "plot/Axes.h"

#include <QTest>

#include <algorithm>

#include <cmath>
#include <limits>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Pixel positions come from single-precision fractions and single-precision results of
// xw and yh: near 800 pixels each rounding is below 1e-4, so 1e-3 of a pixel is ample
// and still far below any spacing the tests tell apart.
constexpr double pixelTolerance = 1e-3;

// The recording surface measures each character as half the font size.
double widthOf(const std::string& text, double size = fontSize) {
    return 0.5 * size * static_cast<double>(codePoints(text));
}

bool near(double a, double b, double tolerance = pixelTolerance) {
    return std::fabs(a - b) <= tolerance;
}

// A state for drawing the axes of an 800 x 600 window directly: the r axis to maxx and
// the vertical scale from miny to maxy, no orbitals in the legend.
PlotState axesState(float maxx, bool plusminus, float maxy, float miny) {
    PlotState s = windowState();
    s.maxx = maxx;
    s.plusminus = plusminus;
    s.maxy = maxy;
    s.miny = miny;
    return s;
}

const std::string probability = "Probability per radial distance";

// The numbers under the frame, upright (DrawText) or turned (DrawObject), keyed by their
// text. Their baseline is one text height below the frame.
struct TickNumber {
    std::string text;
    double x;
    bool turned;
    RecordedCall call;
};

std::vector<TickNumber> horizontalNumbers(const RecordingGraphics& g) {
    const double baseline = areaBottom + fontSize;
    std::vector<TickNumber> numbers;
    for (const auto& call : g.calls()) {
        if (call.op == Op::DrawText && call.args[1] == baseline) {
            numbers.push_back({call.text, call.args[0], false, call});
        } else if (call.op == Op::DrawObject && call.shape.Y == baseline) {
            numbers.push_back({call.text, call.shape.X, true, call});
        }
    }
    return numbers;
}

// The numbers before the frame's left edge: right-aligned so that the text followed by a
// blank ends at the edge.
std::vector<RecordedCall> verticalNumbers(const RecordingGraphics& g) {
    std::vector<RecordedCall> numbers;
    for (const auto& call : g.calls(Op::DrawText)) {
        if (near(call.args[0] + widthOf(call.text + " "), areaLeft, 1e-9)) {
            numbers.push_back(call);
        }
    }
    return numbers;
}

// Short horizontal marks on the left or right edge of the frame.
std::vector<RecordedCall> verticalTickLines(const RecordingGraphics& g) {
    std::vector<RecordedCall> ticks;
    for (const auto& call : g.calls(Op::DrawLine)) {
        const auto& a = call.args;
        if (a[1] == a[3] && std::fabs(a[2] - a[0]) < 10 &&
            (a[0] == areaLeft || a[0] == areaRight)) {
            ticks.push_back(call);
        }
    }
    return ticks;
}

// Lines across the whole frame, other than its top and bottom edges.
std::vector<RecordedCall> zeroLines(const RecordingGraphics& g) {
    std::vector<RecordedCall> found;
    const auto lines = g.calls(Op::DrawLine);
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const auto& a = lines[i].args;
        if (a[0] == areaLeft && a[2] == areaRight && a[1] == a[3]) {
            found.push_back(lines[i]);
        }
    }
    return found;
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void screenTakesWindowSize_data();
    void screenTakesWindowSize();
    void textSizeFor_data();
    void textSizeFor();
    void plotAreaMapping_data();
    void plotAreaMapping();
    void tickStep_data();
    void tickStep();
    void tickStepKeepsLongAxesReadable();
    void plottableRadius_data();
    void plottableRadius();

    void frameAndPen_data();
    void frameAndPen();
    void horizontalTicks_data();
    void horizontalTicks();
    void verticalTicks_data();
    void verticalTicks();
    void verticalScaleWithoutRange_data();
    void verticalScaleWithoutRange();
    void verticalTicksStayFewForHugeScales_data();
    void verticalTicksStayFewForHugeScales();
    void zeroLine_data();
    void zeroLine();
    void titlesAndCaption_data();
    void titlesAndCaption();
    void legendIsRightAlignedAndColoured();
    void longLegendStandsInsideTheFrame();
};

void TestGeometry::screenTakesWindowSize_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<float>("pf");
    QTest::addColumn<qint64>("ifont");
    QTest::addColumn<qint64>("bord");
    QTest::addColumn<qint64>("textfontsize");

    QTest::newRow("design size") << qint64(800) << qint64(600) << 1.0f << qint64(0) << qint64(30)
                                 << qint64(15);
    // 619 / 20 = 30.95: the smaller side, truncated.
    QTest::newRow("portrait, truncated")
        << qint64(619) << qint64(1000) << 1.0f << qint64(0) << qint64(30) << qint64(15);
    QTest::newRow("larger") << qint64(1000) << qint64(800) << 1.0f << qint64(0) << qint64(40)
                            << qint64(20);
    QTest::newRow("font -4") << qint64(800) << qint64(600) << 1.0f << qint64(-4) << qint64(30)
                             << qint64(11);
    QTest::newRow("font +4") << qint64(800) << qint64(600) << 1.0f << qint64(4) << qint64(30)
                             << qint64(19);
    // A printed page: the preference counts pf times.
    QTest::newRow("page, pf 8, font +2")
        << qint64(4800) << qint64(6400) << 8.0f << qint64(2) << qint64(240) << qint64(136);
    QTest::newRow("tiny window") << qint64(19) << qint64(600) << 1.0f << qint64(0) << qint64(0)
                                 << qint64(0);
}

void TestGeometry::screenTakesWindowSize() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(float, pf);
    QFETCH(qint64, ifont);
    QFETCH(qint64, bord);
    QFETCH(qint64, textfontsize);

    PlotState s;
    setStartValues(s);
    s.pf = pf;
    s.ifont = ifont;
    screen(s, width, height);
    QCOMPARE(s.canvaswidth, width);
    QCOMPARE(s.canvasheight, height);
    QCOMPARE(s.bord, bord);
    QCOMPARE(s.textfontsize, textfontsize);
}

void TestGeometry::textSizeFor_data() {
    QTest::addColumn<qint64>("bord");
    QTest::addColumn<float>("pf");
    QTest::addColumn<qint64>("ifont");
    QTest::addColumn<qint64>("size");

    QTest::newRow("even bord") << qint64(30) << 1.0f << qint64(0) << qint64(15);
    // bord / 2 rounded, halves away from zero.
    QTest::newRow("odd bord") << qint64(31) << 1.0f << qint64(0) << qint64(16);
    QTest::newRow("bord 1") << qint64(1) << 1.0f << qint64(0) << qint64(1);
    QTest::newRow("preference counts pf times") << qint64(240) << 8.0f << qint64(2) << qint64(136);
    QTest::newRow("saved at half size") << qint64(15) << 0.5f << qint64(-4) << qint64(6);
    // The sum is truncated toward zero: 2.5 to 2, and -1.5 to -1.
    QTest::newRow("sum truncated") << qint64(4) << 0.25f << qint64(2) << qint64(2);
    QTest::newRow("negative sum truncated") << qint64(0) << 0.5f << qint64(-3) << qint64(-1);
}

void TestGeometry::textSizeFor() {
    QFETCH(qint64, bord);
    QFETCH(float, pf);
    QFETCH(qint64, ifont);
    QFETCH(qint64, size);
    QCOMPARE(nodalux::textSizeFor(bord, pf, ifont), size);
}

void TestGeometry::plotAreaMapping_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<qint64>("ibord");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");

    // All expected values are small multiples of 1/4 and exact in single precision.
    QTest::newRow("800x600 left top")
        << qint64(800) << qint64(600) << qint64(3) << 0.0f << 60.0f << 30.0f;
    QTest::newRow("800x600 middle")
        << qint64(800) << qint64(600) << qint64(3) << 0.5f << 415.0f << 285.0f;
    QTest::newRow("800x600 right bottom")
        << qint64(800) << qint64(600) << qint64(3) << 1.0f << 770.0f << 540.0f;
    QTest::newRow("800x600 quarter")
        << qint64(800) << qint64(600) << qint64(3) << 0.25f << 237.5f << 157.5f;
    // Beyond the area the mapping goes on linearly (the half tick after maxx uses that).
    QTest::newRow("800x600 beyond")
        << qint64(800) << qint64(600) << qint64(3) << 1.25f << 947.5f << 667.5f;
    QTest::newRow("1000x700") << qint64(1000) << qint64(700) << qint64(3) << 1.0f << 965.0f
                              << 630.0f;
    // Before the first plot ibord is 0 and only the vertical mapping is the plot's.
    QTest::newRow("ibord 0") << qint64(800) << qint64(600) << qint64(0) << 1.0f << 860.0f << 540.0f;
}

void TestGeometry::plotAreaMapping() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(qint64, ibord);
    QFETCH(float, fraction);
    QFETCH(float, x);
    QFETCH(float, y);

    PlotState s = windowState(width, height);
    s.ibord = ibord;
    QCOMPARE(xw(s, fraction), x);
    QCOMPARE(yh(s, fraction), y);
}

void TestGeometry::tickStep_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");

    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("25") << 25.0 << 1.0;
    QTest::newRow("25.5") << 25.5 << 5.0;
    QTest::newRow("50") << 50.0 << 5.0;
    QTest::newRow("50.5") << 50.5 << 10.0;
    QTest::newRow("100") << 100.0 << 10.0;
    QTest::newRow("101") << 101.0 << 25.0;
    QTest::newRow("200") << 200.0 << 25.0;
    QTest::newRow("201") << 201.0 << 50.0;
    QTest::newRow("500") << 500.0 << 50.0;
    QTest::newRow("501") << 501.0 << 100.0;
    QTest::newRow("1000") << 1000.0 << 100.0;
    QTest::newRow("1001") << 1001.0 << 250.0;
    QTest::newRow("25000, 100 ticks") << 25000.0 << 250.0;
    // Past 100 ticks of 250 the steps go on 500, 1000, 2500, 5000, ...
    QTest::newRow("25001") << 25001.0 << 500.0;
    QTest::newRow("50001") << 50001.0 << 1000.0;
    QTest::newRow("100001") << 100001.0 << 2500.0;
    QTest::newRow("250001") << 250001.0 << 5000.0;
    QTest::newRow("negative") << -3.0 << 1.0;
    QTest::newRow("nan") << notANumber << 1.0;
}

void TestGeometry::tickStep() {
    QFETCH(double, value);
    QFETCH(double, step);
    QCOMPARE(nodalux::tickStep(value), step);
}

void TestGeometry::tickStepKeepsLongAxesReadable() {
    double previous = 0;
    for (double value = 1; value < 1e300; value *= 1.37) {
        const double step = nodalux::tickStep(value);
        QVERIFY2(value / step <= 100, qPrintable(QString::number(value)));
        QVERIFY2(step >= previous, qPrintable(QString::number(value)));
        previous = step;
    }
    // An endless axis still gets a step, and asking for it returns.
    const double step = nodalux::tickStep(inf);
    QVERIFY(step >= 1);
}

void TestGeometry::plottableRadius_data() {
    QTest::addColumn<float>("maxx");
    QTest::addColumn<float>("radius");

    const auto finf = std::numeric_limits<float>::infinity();
    QTest::newRow("25") << 25.0f << 25.0f;
    QTest::newRow("500") << 500.0f << 500.0f;
    QTest::newRow("10000") << 10000.0f << 10000.0f;
    QTest::newRow("1e-6") << 1e-6f << 1e-6f;
    QTest::newRow("1e30 clamped") << 1e30f << 10000.0f;
    QTest::newRow("inf clamped") << finf << 10000.0f;
    QTest::newRow("1e-30 clamped") << 1e-30f << 1e-6f;
    QTest::newRow("0") << 0.0f << 0.0f;
    QTest::newRow("-1") << -1.0f << 0.0f;
    QTest::newRow("-inf") << -finf << 0.0f;
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
}

void TestGeometry::plottableRadius() {
    QFETCH(float, maxx);
    QFETCH(float, radius);
    QCOMPARE(nodalux::plottableRadius(maxx), radius);
}

void TestGeometry::frameAndPen_data() {
    QTest::addColumn<qint64>("linethickness");
    QTest::addColumn<float>("pf");
    QTest::addColumn<double>("pen");

    QTest::newRow("thickness 2") << qint64(2) << 1.0f << 1.0;
    QTest::newRow("thickness 3, half a pixel") << qint64(3) << 1.0f << 1.5;
    QTest::newRow("thickness 1") << qint64(1) << 1.0f << 0.5;
    QTest::newRow("printed, pf 8") << qint64(2) << 8.0f << 8.0;
}

void TestGeometry::frameAndPen() {
    QFETCH(qint64, linethickness);
    QFETCH(float, pf);
    QFETCH(double, pen);

    PlotState s = axesState(25, false, 0.5f, 0);
    s.linethickness = linethickness;
    s.pf = pf;
    RecordingGraphics g;
    g.SetDrawingColor(Color::RGB(0, 175, 0));
    axes(s, g, "r/a", probability);

    const auto lines = g.calls(Op::DrawLine);
    QVERIFY(lines.size() >= 4);
    const std::vector<std::vector<double>> frame{{areaLeft, areaTop, areaLeft, areaBottom},
                                                 {areaLeft, areaBottom, areaRight, areaBottom},
                                                 {areaRight, areaBottom, areaRight, areaTop},
                                                 {areaRight, areaTop, areaLeft, areaTop}};
    for (std::size_t i = 0; i < frame.size(); ++i) {
        QCOMPARE(lines[i].args, frame[i]);
    }
    for (const auto& line : lines) {
        QCOMPARE(line.color, ink);
        QCOMPARE(line.penSize, pen);
    }
    // The first tick pair, at r = 0: 5 x pf long, into the frame from its bottom and top.
    const double tick = 5.0 * static_cast<double>(pf);
    QCOMPARE(lines[4].args,
             (std::vector<double>{areaLeft, areaBottom, areaLeft, areaBottom - tick}));
    QCOMPARE(lines[5].args, (std::vector<double>{areaLeft, areaTop, areaLeft, areaTop + tick}));
}

void TestGeometry::horizontalTicks_data() {
    QTest::addColumn<float>("maxx");
    QTest::addColumn<bool>("plusminus");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<bool>("turned");

    const auto range = [](double from, double to, double step) {
        QList<double> values;
        for (double v = from; v <= to + 1e-9; v += step) {
            values << v;
        }
        return values;
    };

    QTest::newRow("25") << 25.0f << false << range(0, 25, 1) << false;
    QTest::newRow("25.5, step 5") << 25.5f << false << range(0, 25, 5) << false;
    QTest::newRow("7") << 7.0f << false << range(0, 7, 1) << false;
    QTest::newRow("5, no halves") << 5.0f << false << range(0, 5, 1) << false;
    QTest::newRow("100, step 10") << 100.0f << false << range(0, 100, 10) << false;
    QTest::newRow("1001, step 250") << 1001.0f << false << range(0, 1000, 250) << false;
    // 20 / 1 is not below 16: turned numbers.
    QTest::newRow("20 ±") << 20.0f << true << range(-20, 20, 1) << true;
    QTest::newRow("16 ±") << 16.0f << true << range(-16, 16, 1) << true;
    QTest::newRow("15 ±, 31 upright") << 15.0f << true << range(-15, 15, 1) << false;
    QTest::newRow("30 ±, step 5") << 30.0f << true << range(-30, 30, 5) << false;
    // The steps count from -maxx truncated, not from 0.
    QTest::newRow("27 ±, step 5 from -27") << 27.0f << true << range(-27, 23, 5) << false;
    // Below 5 every tick gets a half tick after it, the last one beyond the frame: at 3.5
    // for maxx 3, which is even past the window's right edge.
    QTest::newRow("3, halves") << 3.0f << false << range(0, 3.5, 0.5) << false;
    QTest::newRow("4.2, halves") << 4.2f << false << range(0, 4.5, 0.5) << false;
    QTest::newRow("4.2 ±, halves") << 4.2f << true << range(-4, 4.5, 0.5) << false;
}

void TestGeometry::horizontalTicks() {
    QFETCH(float, maxx);
    QFETCH(bool, plusminus);
    QFETCH(QList<double>, positions);
    QFETCH(bool, turned);

    PlotState s = axesState(maxx, plusminus, 0.5f, 0);
    RecordingGraphics g;
    axes(s, g, "r/a", probability);

    const auto pixel = [&](double p) {
        const double fraction = plusminus ? p / maxx / 2 + 0.5 : p / maxx;
        return areaLeft + (areaRight - areaLeft) * fraction;
    };

    auto numbers = horizontalNumbers(g);
    QCOMPARE(numbers.size(), static_cast<std::size_t>(positions.size()));
    std::sort(numbers.begin(), numbers.end(),
              [](const TickNumber& a, const TickNumber& b) { return a.x < b.x; });
    const double ascent = 0.75 * fontSize;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const double p = positions[i];
        const auto& number = numbers[static_cast<std::size_t>(i)];
        const std::string text = QString::number(p).toStdString();
        QCOMPARE(number.text, text);
        const bool half = p != std::trunc(p);
        // Half ticks are always written upright; whole ones turn only in the ± mode.
        QCOMPARE(number.turned, turned && !half);
        if (number.turned) {
            QVERIFY2(near(number.x, pixel(p) + ascent / 2), qPrintable(describe(number.call)));
            QCOMPARE(number.call.shape.Rotation, -1.570795);
            QCOMPARE(number.call.shape.FontSize, 15.0f);
            QCOMPARE(number.call.shape.FontName, g.FontName());
            QCOMPARE(number.call.args, (std::vector<double>{0, 0}));
        } else {
            QVERIFY2(near(number.x, pixel(p) - widthOf(text) / 2),
                     qPrintable(describe(number.call)));
        }
    }

    // Every number has its two ticks, one up from the bottom edge, one down from the top.
    std::vector<RecordedCall> ticks;
    for (const auto& line : g.calls(Op::DrawLine)) {
        const auto& a = line.args;
        if (a[0] == a[2] && std::fabs(a[3] - a[1]) == 5) {
            ticks.push_back(line);
        }
    }
    QCOMPARE(ticks.size(), 2 * static_cast<std::size_t>(positions.size()));
    for (const double p : positions) {
        const auto at = [&](double from, double to) {
            return std::count_if(ticks.begin(), ticks.end(), [&](const RecordedCall& t) {
                return near(t.args[0], pixel(p)) && t.args[1] == from && t.args[3] == to;
            });
        };
        QVERIFY2(at(areaBottom, areaBottom - 5) == 1, qPrintable(QString::number(p)));
        QVERIFY2(at(areaTop, areaTop + 5) == 1, qPrintable(QString::number(p)));
    }
}

void TestGeometry::verticalTicks_data() {
    QTest::addColumn<float>("maxy");
    QTest::addColumn<float>("miny");
    QTest::addColumn<QList<double>>("values");

    const auto range = [](int count, double unit) {
        QList<double> values;
        for (int i = 0; i <= count; ++i) {
            values << i * unit;
        }
        return values;
    };

    QTest::newRow("0.5, tenths") << 0.5f << 0.0f << range(5, 0.1);
    QTest::newRow("30, step 5") << 30.0f << 0.0f << range(6, 5);
    QTest::newRow("60, step 10") << 60.0f << 0.0f << range(6, 10);
    QTest::newRow("300, step 50") << 300.0f << 0.0f << range(6, 50);
    QTest::newRow("2, units") << 2.0f << 0.0f << range(2, 1);
    QTest::newRow("0.195, hundredths") << 0.195f << 0.0f << range(19, 0.01);
    // The loop runs while v <= maxy x q with maxy in single precision: 0.015 as a float
    // is 0.01499999966, so 15 thousandths lies just above the scale and is not written.
    QTest::newRow("0.015, thousandths") << 0.015f << 0.0f << range(14, 0.001);
    QTest::newRow("0.0151, thousandths") << 0.0151f << 0.0f << range(15, 0.001);
    // A scale reaching below zero still has ticks from 0 upwards only.
    QTest::newRow("0.5 down to -0.1") << 0.5f << -0.1f << range(5, 0.1);
}

void TestGeometry::verticalTicks() {
    QFETCH(float, maxy);
    QFETCH(float, miny);
    QFETCH(QList<double>, values);

    PlotState s = axesState(25, false, maxy, miny);
    RecordingGraphics g;
    axes(s, g, "r/a", probability);

    const auto numbers = verticalNumbers(g);
    QCOMPARE(numbers.size(), static_cast<std::size_t>(values.size()));
    const auto ticks = verticalTickLines(g);
    QCOMPARE(ticks.size(), 2 * numbers.size());
    const double span = static_cast<double>(maxy) - static_cast<double>(miny);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double value = values[i];
        const auto& number = numbers[static_cast<std::size_t>(i)];
        QCOMPARE(number.text, QString::number(value).toStdString());
        const double y = areaTop + (areaBottom - areaTop) * (1 - (value - miny) / span);
        QVERIFY2(near(number.args[1], y + fontSize / 4), qPrintable(describe(number)));
        const auto& left = ticks[2 * static_cast<std::size_t>(i)].args;
        const auto& right = ticks[2 * static_cast<std::size_t>(i) + 1].args;
        QVERIFY2(near(left[1], y) && left[0] == areaLeft && left[2] == areaLeft + 5,
                 qPrintable(describe(ticks[2 * static_cast<std::size_t>(i)])));
        QVERIFY2(near(right[1], y) && right[0] == areaRight && right[2] == areaRight - 5,
                 qPrintable(describe(ticks[2 * static_cast<std::size_t>(i) + 1])));
    }
}

void TestGeometry::verticalScaleWithoutRange_data() {
    QTest::addColumn<float>("maxy");
    QTest::addColumn<float>("miny");

    const auto finf = std::numeric_limits<float>::infinity();
    QTest::newRow("no curve, 0 to 0") << 0.0f << 0.0f;
    QTest::newRow("equal") << 0.3f << 0.3f;
    QTest::newRow("maxy inf") << finf << 0.0f;
    QTest::newRow("maxy nan") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    QTest::newRow("miny -inf") << 0.5f << -finf;
    QTest::newRow("span overflows") << 3e38f << -3e38f;
}

void TestGeometry::verticalScaleWithoutRange() {
    QFETCH(float, maxy);
    QFETCH(float, miny);

    // R rather than R^2 r^2, so that a zero line would be drawn if it had a place.
    PlotState s = axesState(25, false, maxy, miny);
    s.rfsquare = false;
    RecordingGraphics g;
    axes(s, g, "r/a", "Radial function");

    QVERIFY(allFinite(g));
    QVERIFY(verticalNumbers(g).empty());
    QVERIFY(verticalTickLines(g).empty());
    QVERIFY(zeroLines(g).empty());
    // The rest of the axes is still there.
    QCOMPARE(horizontalNumbers(g).size(), std::size_t(26));
    QCOMPARE(textsOf(g, "r/a").size(), std::size_t(1));
    QCOMPARE(g.calls(Op::DrawObject).size(), std::size_t(1));
}

void TestGeometry::verticalTicksStayFewForHugeScales_data() {
    QTest::addColumn<float>("maxy");
    QTest::newRow("1e6") << 1e6f;
    QTest::newRow("1e30") << 1e30f;
    QTest::newRow("largest float") << std::numeric_limits<float>::max();
}

void TestGeometry::verticalTicksStayFewForHugeScales() {
    QFETCH(float, maxy);

    PlotState s = axesState(25, false, maxy, 0);
    RecordingGraphics g;
    axes(s, g, "r/a", probability);

    QVERIFY(allFinite(g));
    const auto numbers = verticalNumbers(g);
    QVERIFY2(numbers.size() >= 2 && numbers.size() <= 101,
             qPrintable(QString::number(numbers.size())));
    QCOMPARE(numbers.front().text, std::string("0"));
    // The ticks stay inside the frame.
    for (const auto& tick : verticalTickLines(g)) {
        QVERIFY(tick.args[1] >= areaTop - pixelTolerance && tick.args[1] <= areaBottom);
    }
}

void TestGeometry::zeroLine_data() {
    QTest::addColumn<bool>("rfsquare");
    QTest::addColumn<float>("miny");
    QTest::addColumn<double>("y"); // NaN: no zero line

    // 1 - 0.1 / 0.6 of the way down: 30 + 510 x 5/6.
    QTest::newRow("R below zero") << false << -0.1f << 455.0;
    QTest::newRow("R not below zero, on the bottom edge") << false << 0.0f << areaBottom;
    QTest::newRow("R^2 r^2 never") << true << -0.1f << notANumber;
}

void TestGeometry::zeroLine() {
    QFETCH(bool, rfsquare);
    QFETCH(float, miny);
    QFETCH(double, y);

    PlotState s = axesState(25, false, 0.5f, miny);
    s.rfsquare = rfsquare;
    RecordingGraphics g;
    axes(s, g, "r/a", rfsquare ? probability : "Radial function");

    const auto found = zeroLines(g);
    if (std::isnan(y)) {
        QVERIFY(found.empty());
        return;
    }
    QCOMPARE(found.size(), std::size_t(1));
    // Straight after the frame, in the frame's pen and colour.
    QCOMPARE(g.calls(Op::DrawLine)[4].args, found.front().args);
    QVERIFY2(near(found.front().args[1], y), qPrintable(describe(found.front())));
    QCOMPARE(found.front().color, ink);
}

void TestGeometry::titlesAndCaption_data() {
    QTest::addColumn<QString>("zstore");
    QTest::addColumn<QString>("xtitle");
    QTest::addColumn<QString>("ytitle");

    QTest::newRow("start-up") << QStringLiteral("1") << QStringLiteral("r/a")
                              << QString::fromStdString(probability);
    QTest::newRow("three charges, R")
        << QStringLiteral("1,0,3") << QStringLiteral("r/a") << QStringLiteral("Radial function");
    QTest::newRow("empty Z*, other title")
        << QString() << QStringLiteral("x") << QStringLiteral("y");
}

void TestGeometry::titlesAndCaption() {
    QFETCH(QString, zstore);
    QFETCH(QString, xtitle);
    QFETCH(QString, ytitle);

    PlotState s = axesState(25, false, 0.5f, 0);
    s.zstore = zstore.toStdString();
    RecordingGraphics g;
    axes(s, g, xtitle.toStdString(), ytitle.toStdString());

    // The caption is centred by the width of the value alone, so "Z* = " hangs left of it.
    const auto caption = textsOf(g, "Z* = " + s.zstore);
    QCOMPARE(caption.size(), std::size_t(1));
    QCOMPARE(caption[0].args[0], centreX - widthOf(s.zstore) / 2);
    QCOMPARE(caption[0].args[1], fontSize);
    QCOMPARE(caption[0].fontSize, 15.0f);
    QCOMPARE(caption[0].color, ink);

    // The horizontal title centred under the frame, a margin and a line below it.
    const auto title = textsOf(g, xtitle.toStdString());
    QCOMPARE(title.size(), std::size_t(1));
    const double titleWidth = widthOf(xtitle.toStdString());
    QCOMPARE(title[0].args[0], centreX - titleWidth / 2);
    QCOMPARE(title[0].args[1], areaBottom + 30 + fontSize);

    // "r/a" gets a lowered "o" straight after it: 1.3 lines down instead of 1.
    const auto o = textsOf(g, "o");
    if (xtitle == QLatin1String("r/a")) {
        QCOMPARE(o.size(), std::size_t(1));
        QCOMPARE(o[0].args[0], centreX + titleWidth / 2);
        QVERIFY(near(o[0].args[1], areaBottom + 30 + 1.3 * fontSize, 1e-9));
    } else {
        QVERIFY(o.empty());
    }

    // The vertical title: a turned text at the left edge of the surface, level with the
    // middle of the frame.
    const auto objects = g.calls(Op::DrawObject);
    QCOMPARE(objects.size(), std::size_t(1));
    const auto& shape = objects[0].shape;
    QCOMPARE(shape.Value, ytitle.toStdString());
    QCOMPARE(shape.X, 0.75 * fontSize);
    QCOMPARE(shape.Y, centreY);
    QCOMPARE(shape.Rotation, -1.570795);
    QCOMPARE(shape.FontSize, 15.0f);
    QCOMPARE(objects[0].args, (std::vector<double>{0, 0}));
}

void TestGeometry::legendIsRightAlignedAndColoured() {
    PlotState s = axesState(25, false, 0.5f, 0);
    tickOrbitals(s, {"1s", "2p", "3d"});
    // A stale entry past norbit is never read.
    s.name[4] = "stale";
    // Printing and saving may leave w0 different from the surface: the legend follows w0.
    s.w0 = 640;
    RecordingGraphics g;
    axes(s, g, "r/a", probability);

    const std::vector<std::string> names{"1s", "2p", "3d"};
    const std::vector<Color> colours{blue, red, Color::RGB(0, 175, 0)};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto found = textsOf(g, names[i]);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found[0].args[0], 640 - widthOf(names[i] + " "));
        QCOMPARE(found[0].args[1], fontSize * static_cast<double>(i + 1));
        QCOMPARE(found[0].color, colours[i]);
    }
    QVERIFY(textsOf(g, "stale").empty());
}

void TestGeometry::longLegendStandsInsideTheFrame() {
    // "1s, Z* = 1" is wider than the 30 px right of the frame: the lines stand inside the
    // frame's top right corner, each on a cleared band, so no frame line or curve runs
    // through the text.
    PlotState s = axesState(25, false, 0.5f, 0);
    tickOrbitals(s, {"1s", "2p"});
    s.z = {"1", "2"};
    RecordingGraphics g;
    axes(s, g, "r/a", probability);

    const std::vector<std::string> lines{"1s, Z* = 1", "1s, Z* = 2", "2p, Z* = 1", "2p, Z* = 2"};
    const auto clears = g.calls(RecordedCall::Op::ClearRectangle);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto found = textsOf(g, lines[i]);
        QCOMPARE(found.size(), std::size_t(1));
        const double x = found[0].args[0];
        const double baseline = found[0].args[1];
        QCOMPARE(x, areaRight - widthOf(lines[i] + " "));
        QCOMPARE(baseline, areaTop + fontSize * static_cast<double>(i + 1));
        // The band behind the text reaches beyond it on both sides, and stops short of the
        // frame's edge.
        const bool cleared = std::any_of(clears.begin(), clears.end(), [&](const RecordedCall& c) {
            return c.args[0] <= x - 1 && c.args[0] > areaLeft &&
                   c.args[0] + c.args[2] >= x + widthOf(lines[i]) &&
                   c.args[0] + c.args[2] < areaRight - 1 && c.args[1] < baseline - fontSize / 2 &&
                   c.args[1] > areaTop - fontSize && c.args[1] + c.args[3] >= baseline;
        });
        QVERIFY2(cleared, lines[i].c_str());
    }
}

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"

// The whole radial plot as display draws it on a recording surface: sampling and scale,
// the curves with their pens and colours, the ± mode, and what happens to input the
// radial chooser does not check.

#include "PlotTestSupport.h"
#include "plot/Display.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

constexpr const char* radialPlot = "Radial Function";

// Pixel positions are single-precision results near 800, so each carries up to about
// 1e-4 of rounding; 1e-3 of a pixel keeps well clear of that.
constexpr double pixelTolerance = 1e-3;

bool near(double a, double b, double tolerance = pixelTolerance) {
    return std::fabs(a - b) <= tolerance;
}

// The 800 x 600 window after the radial chooser has been used: the orbitals ticked and
// the Z* text typed (and split into its entries).
PlotState radialState(std::initializer_list<std::string_view> orbitals, const std::string& zText) {
    PlotState s = windowState();
    tickOrbitals(s, orbitals);
    s.zstore = zText;
    s.z = charges(zText);
    return s;
}

// The curves: every line not in the near-black of the axes.
std::vector<RecordedCall> curveLines(const RecordingGraphics& g) {
    std::vector<RecordedCall> found;
    for (const auto& line : g.calls(Op::DrawLine)) {
        if (line.color != ink) {
            found.push_back(line);
        }
    }
    return found;
}

// The pen widths set while drawing the curves: everything between the pen set at the
// start of the plot and the axes' pen at the end.
std::vector<double> curvePens(const RecordingGraphics& g) {
    std::vector<double> pens;
    for (const auto& call : g.calls(Op::SetPenSize)) {
        pens.push_back(call.args[0]);
    }
    if (pens.size() < 2) {
        return {};
    }
    return {pens.begin() + 1, pens.end() - 1};
}

// The numbers written before the frame's left edge, in drawing order.
std::vector<std::string> verticalNumbers(const RecordingGraphics& g) {
    std::vector<std::string> numbers;
    for (const auto& call : g.calls(Op::DrawText)) {
        const double end =
            call.args[0] + 0.5 * fontSize * static_cast<double>(codePoints(call.text) + 1);
        if (near(end, areaLeft, 1e-9)) {
            numbers.push_back(call.text);
        }
    }
    return numbers;
}

// R^2 r^2 of 1s for the charge Z, from the closed form 4 Z^3 r^2 e^(-2 Z r).
double distribution1s(double Z, double r) {
    return 4 * Z * Z * Z * r * r * std::exp(-2 * Z * r);
}

} // namespace

class TestRadialPlot : public QObject {
    Q_OBJECT

private slots:
    void startUpPlotOf1s();
    void noCurveBeforeTheChargeIsEntered();
    void penWidthPerCharge_data();
    void penWidthPerCharge();
    void onlyTheFirstChargesAreUsed_data();
    void onlyTheFirstChargesAreUsed();
    void zeroLineOnlyWhenRIsPlotted_data();
    void zeroLineOnlyWhenRIsPlotted();
    void legendAndCurveColours();
    void plusMinusMirrorsTheCurve_data();
    void plusMinusMirrorsTheCurve();
    void rejectedInputLeavesPlotEmpty_data();
    void rejectedInputLeavesPlotEmpty();
    void overflowingSampleIsLeftOut();
    void badInputStaysFiniteAndQuick_data();
    void badInputStaysFiniteAndQuick();
};

void TestRadialPlot::startUpPlotOf1s() {
    PlotState s = radialState({"1s"}, "1");
    RecordingGraphics g;
    display(s, g, radialPlot);

    QCOMPARE(s.res, Integer(20));
    QCOMPARE(s.ibord, Integer(3));
    QCOMPARE(s.w0, Integer(800));
    // The peak of R^2 r^2 = 4 r^2 e^(-2r) is at r = 1, a sample. R is a float and is
    // squared in single precision: a few parts in 1e7.
    const double peak = 4 * std::exp(-2.0);
    QVERIFY2(std::fabs(s.maxy - peak) <= 1e-6 * peak, qPrintable(QString::number(s.maxy, 'g', 9)));
    QCOMPARE(s.miny, 0.0f);

    // 501 samples from r = 0 to 25 in steps of 0.05, one line to each, drawn before the
    // axes in the first orbital's colour and the base pen.
    const auto curve = curveLines(g);
    QCOMPARE(curve.size(), std::size_t(501));
    const auto lines = g.calls(Op::DrawLine);
    QCOMPARE(lines.front().args, curve.front().args);
    QCOMPARE(lines[500].args, curve.back().args);
    QCOMPARE(curve.front().args, (std::vector<double>{areaLeft, areaBottom, areaLeft, areaBottom}));
    const double span = areaBottom - areaTop;
    for (std::size_t m = 0; m < curve.size(); ++m) {
        const auto& a = curve[m].args;
        QCOMPARE(curve[m].color, blue);
        QCOMPARE(curve[m].penSize, 2.0);
        QVERIFY2(near(a[2], areaLeft + 710.0 * static_cast<double>(m) / 500),
                 qPrintable(describe(curve[m])));
        if (m > 0) {
            // Each line starts where the one before ended; the start comes from r stored
            // as a float, the end from r in double precision, hence the tolerance.
            QVERIFY(near(a[0], curve[m - 1].args[2]));
            QCOMPARE(a[1], curve[m - 1].args[3]);
        }
        QVERIFY(a[3] >= areaTop && a[3] <= areaBottom);
    }
    // The peak at r = 1 touches the top edge exactly; r = 0.5 sits at its share of it.
    QCOMPARE(curve[20].args[3], areaTop);
    const double half = distribution1s(1, 0.5) / peak;
    QVERIFY2(near(curve[10].args[3], areaTop + span * (1 - half), 0.01),
             qPrintable(describe(curve[10])));
    QCOMPARE(curve.back().args[2], areaRight);

    const std::vector<std::string> tenths{"0", "0.1", "0.2", "0.3", "0.4", "0.5"};
    QCOMPARE(verticalNumbers(g), tenths);
    QCOMPARE(textsOf(g, "1s").size(), std::size_t(1));
}

void TestRadialPlot::noCurveBeforeTheChargeIsEntered() {
    // Straight after start-up z(0) is "0" until the radial chooser puts "1" there.
    PlotState s = windowState();
    tickOrbitals(s, {"1s"});
    RecordingGraphics g;
    display(s, g, radialPlot);

    QVERIFY(curveLines(g).empty());
    QCOMPARE(s.maxy, 0.0f);
    QCOMPARE(s.miny, 0.0f);
    QVERIFY(verticalNumbers(g).empty());
    // The axes, their horizontal numbers and the legend are there.
    QVERIFY(g.calls(Op::DrawLine).size() >= 4);
    QCOMPARE(textsOf(g, "25").size(), std::size_t(1));
    QCOMPARE(textsOf(g, "1s").size(), std::size_t(1));
}

void TestRadialPlot::penWidthPerCharge_data() {
    QTest::addColumn<QString>("zText");
    QTest::addColumn<qint64>("linethickness");
    QTest::addColumn<float>("pf");
    QTest::addColumn<QList<double>>("pens");
    QTest::addColumn<QList<bool>>("drawn");

    QTest::newRow("1,2") << QStringLiteral("1,2") << qint64(2) << 1.0f << QList<double>{2, 3}
                         << QList<bool>{true, true};
    // The skipped 0 still widens the pen: the third entry is two pixels wider.
    QTest::newRow("1,0,3") << QStringLiteral("1,0,3") << qint64(2) << 1.0f << QList<double>{2, 3, 4}
                           << QList<bool>{true, false, true};
    QTest::newRow("1,0,3 thickness 3") << QStringLiteral("1,0,3") << qint64(3) << 1.0f
                                       << QList<double>{3, 4, 5} << QList<bool>{true, false, true};
    QTest::newRow("saved at twice the size") << QStringLiteral("1,2") << qint64(2) << 2.0f
                                             << QList<double>{4, 5} << QList<bool>{true, true};
    QTest::newRow("not numbers, empty, negative")
        << QStringLiteral("abc,,-1,2") << qint64(2) << 1.0f << QList<double>{2, 3, 4, 5}
        << QList<bool>{false, false, false, true};
}

void TestRadialPlot::penWidthPerCharge() {
    QFETCH(QString, zText);
    QFETCH(qint64, linethickness);
    QFETCH(float, pf);
    QFETCH(QList<double>, pens);
    QFETCH(QList<bool>, drawn);

    PlotState s = radialState({"1s"}, zText.toStdString());
    s.linethickness = linethickness;
    s.pf = pf;
    RecordingGraphics g;
    display(s, g, radialPlot);

    QCOMPARE(curvePens(g), std::vector<double>(pens.begin(), pens.end()));
    const auto curve = curveLines(g);
    std::vector<double> values;
    for (qsizetype j = 0; j < pens.size(); ++j) {
        const auto count = std::count_if(curve.begin(), curve.end(), [&](const RecordedCall& c) {
            return c.penSize == pens[j];
        });
        QCOMPARE(count, drawn[j] ? 501 : 0);
        if (drawn[j]) {
            values.push_back(zText.split(QLatin1Char(',')).at(j).toDouble());
        }
    }
    QCOMPARE(curve.size(), 501 * values.size());

    // All charges share one scale: the largest sampled R^2 r^2 of any of them. Single
    // precision evaluation keeps it within a few parts in a million.
    double peak = 0;
    for (const double Z : values) {
        for (int m = 0; m <= 500; ++m) {
            peak = std::max(peak, distribution1s(Z, m / 20.0));
        }
    }
    QVERIFY2(std::fabs(s.maxy - peak) <= 1e-5 * peak,
             qPrintable(QStringLiteral("%1 vs %2").arg(s.maxy).arg(peak)));
}

void TestRadialPlot::onlyTheFirstChargesAreUsed_data() {
    QTest::addColumn<QStringList>("z");
    QTest::addColumn<int>("curves");

    QStringList late(21, QStringLiteral("0"));
    late << QStringLiteral("1");
    QTest::newRow("a 22nd charge alone") << late << 0;
    QTest::newRow("30 charges") << QStringList(30, QStringLiteral("1")) << 21;
}

void TestRadialPlot::onlyTheFirstChargesAreUsed() {
    QFETCH(QStringList, z);
    QFETCH(int, curves);

    PlotState s = radialState({"1s"}, "1");
    s.z.clear();
    for (const auto& entry : z) {
        s.z.push_back(entry.toStdString());
    }
    RecordingGraphics g;
    display(s, g, radialPlot);

    QCOMPARE(curveLines(g).size(), 501 * static_cast<std::size_t>(curves));
    if (curves == 0) {
        // Past the drawn charges nothing enters the scale either.
        QCOMPARE(s.maxy, 0.0f);
        return;
    }
    std::vector<double> pens;
    for (int j = 0; j < 21; ++j) {
        pens.push_back(2 + j);
    }
    QCOMPARE(curvePens(g), pens);
}

void TestRadialPlot::zeroLineOnlyWhenRIsPlotted_data() {
    QTest::addColumn<QString>("orbital");
    QTest::addColumn<bool>("rfsquare");
    QTest::addColumn<double>("maxy");
    QTest::addColumn<double>("miny");
    QTest::addColumn<bool>("zeroLine");

    // 2s: R = (2 - r) e^(-r/2) / (2 sqrt 2), largest at r = 0, most negative at r = 4.
    const double root2 = std::sqrt(2.0);
    const double nan = std::numeric_limits<double>::quiet_NaN(); // not checked
    QTest::newRow("2s, R") << QStringLiteral("2s") << false << 1 / root2 << -std::exp(-2.0) / root2
                           << true;
    // The distribution is never negative.
    QTest::newRow("2s, R^2 r^2") << QStringLiteral("2s") << true << nan << 0.0 << false;
    // 1s R runs from 2 down towards 0: the zero line lies on the frame's bottom edge.
    QTest::newRow("1s, R") << QStringLiteral("1s") << false << 2.0 << 0.0 << true;
}

void TestRadialPlot::zeroLineOnlyWhenRIsPlotted() {
    QFETCH(QString, orbital);
    QFETCH(bool, rfsquare);
    QFETCH(double, maxy);
    QFETCH(double, miny);
    QFETCH(bool, zeroLine);

    const std::string name = orbital.toStdString();
    PlotState s = radialState({name}, "1");
    s.rfsquare = rfsquare;
    RecordingGraphics g;
    display(s, g, radialPlot);

    // Single-precision R: a few parts in 1e7 of the extremes.
    if (!std::isnan(maxy)) {
        QVERIFY2(std::fabs(s.maxy - maxy) <= 1e-6 * maxy, qPrintable(QString::number(s.maxy)));
    }
    QVERIFY2(std::fabs(s.miny - miny) <= 1e-6 * std::fabs(miny),
             qPrintable(QString::number(s.miny)));

    const double span = areaBottom - areaTop;
    const auto place = [&](double v) {
        return areaTop + span * (1 - (v - s.miny) / (s.maxy - s.miny));
    };
    std::vector<RecordedCall> across;
    const auto lines = linesIn(g, ink);
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const auto& a = lines[i].args;
        if (a[0] == areaLeft && a[2] == areaRight && a[1] == a[3]) {
            across.push_back(lines[i]);
        }
    }
    if (!zeroLine) {
        QVERIFY(across.empty());
        return;
    }
    QCOMPARE(across.size(), std::size_t(1));
    QVERIFY2(near(across[0].args[1], place(0)), qPrintable(describe(across[0])));
    // An s orbital's R starts with a vertical stroke at the left edge from 0 up to R(0).
    const auto first = curveLines(g).front().args;
    QCOMPARE(first[0], areaLeft);
    QCOMPARE(first[2], areaLeft);
    QVERIFY(near(first[1], place(0)));
    QCOMPARE(first[3], areaTop);
}

void TestRadialPlot::legendAndCurveColours() {
    PlotState s = radialState({}, "1");
    std::initializer_list<std::string_view> all{"1s", "2s", "3s", "4s", "5s", "6s", "2p",
                                                "3p", "4p", "5p", "6p", "3d", "4d", "5d",
                                                "6d", "4f", "5f", "6f", "5g", "6g", "6h"};
    tickOrbitals(s, all);
    QCOMPARE(s.norbit, Integer(21));
    RecordingGraphics g;
    display(s, g, radialPlot);

    const auto colourOf = [&](std::size_t k) {
        // The 10th and 20th fall on entry 0, the grey.
        return k % 10 == 0 ? grey : s.kolor[k % 10];
    };
    const auto curve = curveLines(g);
    QCOMPARE(curve.size(), 21 * std::size_t(501));
    for (std::size_t k = 1; k <= 21; ++k) {
        for (std::size_t m = 0; m < 501; ++m) {
            QCOMPARE(curve[(k - 1) * 501 + m].color, colourOf(k));
        }
        const std::string name = s.name[k];
        const auto entry = textsOf(g, name);
        QCOMPARE(entry.size(), std::size_t(1));
        QCOMPARE(entry[0].color, colourOf(k));
        QCOMPARE(entry[0].args[0], 800 - 0.5 * fontSize * static_cast<double>(name.size() + 1));
        QCOMPARE(entry[0].args[1], fontSize * static_cast<double>(k));
    }
    QCOMPARE(s.kolor[0], grey);
}

void TestRadialPlot::plusMinusMirrorsTheCurve_data() {
    QTest::addColumn<QString>("orbital");
    QTest::addColumn<float>("maxx");
    QTest::addColumn<bool>("rfsquare");

    QTest::newRow("2p R^2 r^2 to 25") << QStringLiteral("2p") << 25.0f << true;
    // Cut off at 5 the curves are still well above zero at the ends.
    QTest::newRow("2p R^2 r^2 to 5") << QStringLiteral("2p") << 5.0f << true;
    QTest::newRow("2s R to 5") << QStringLiteral("2s") << 5.0f << false;
}

void TestRadialPlot::plusMinusMirrorsTheCurve() {
    QFETCH(QString, orbital);
    QFETCH(float, maxx);
    QFETCH(bool, rfsquare);

    const std::string name = orbital.toStdString();
    PlotState one = radialState({name}, "1");
    one.maxx = maxx;
    one.rfsquare = rfsquare;
    RecordingGraphics oneSided;
    display(one, oneSided, radialPlot);

    PlotState s = radialState({name}, "1");
    s.maxx = maxx;
    s.rfsquare = rfsquare;
    s.plusminus = true;
    RecordingGraphics g;
    display(s, g, radialPlot);

    // The same samples, so the same scale.
    QCOMPARE(s.maxy, one.maxy);
    QCOMPARE(s.miny, one.miny);
    const auto half = curveLines(oneSided);
    QCOMPARE(half.size(), std::size_t(501));
    const auto curve = curveLines(g);
    QCOMPARE(curve.size(), std::size_t(1001));
    // The curve starts from the value at -maxx itself: its first line is a point at the
    // left edge.
    const auto& first = curve.front().args;
    QCOMPARE(first[0], areaLeft);
    QVERIFY(near(first[2], areaLeft));
    QVERIFY2(near(first[1], first[3]), qPrintable(describe(curve.front())));
    QCOMPARE(curve.back().args[2], areaRight);
    // The line ending at sample m and the one ending at -m mirror each other about the
    // middle of the frame.
    for (std::size_t m = 0; m <= 500; ++m) {
        const auto& right = curve[500 + m].args;
        const auto& left = curve[500 - m].args;
        QVERIFY2(near(right[2] + left[2], 2 * centreX), qPrintable(QString::number(m)));
        QCOMPARE(right[3], left[3]);
    }
    // The right half is the one-sided curve squeezed into the right half of the frame.
    for (std::size_t m = 0; m <= 500; ++m) {
        QCOMPARE(curve[500 + m].args[3], half[m].args[3]);
        QVERIFY(near(curve[500 + m].args[2], centreX + (half[m].args[2] - areaLeft) / 2));
    }
}

void TestRadialPlot::rejectedInputLeavesPlotEmpty_data() {
    QTest::addColumn<float>("maxx");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qint64>("res");

    const QString radial = QString::fromLatin1(radialPlot);
    const auto finf = std::numeric_limits<float>::infinity();
    // res is worked out before the plot stops for want of orbitals.
    QTest::newRow("no orbital") << 25.0f << false << radial << qint64(20);
    QTest::newRow("maxx 0") << 0.0f << true << radial << qint64(-7);
    QTest::newRow("maxx -1") << -1.0f << true << radial << qint64(-7);
    QTest::newRow("maxx -inf") << -finf << true << radial << qint64(-7);
    QTest::newRow("maxx nan") << std::numeric_limits<float>::quiet_NaN() << true << radial
                              << qint64(-7);
    QTest::newRow("other title") << 25.0f << true << QStringLiteral("Untitled") << qint64(-7);
    QTest::newRow("lower-case title")
        << 25.0f << true << QStringLiteral("radial function") << qint64(-7);
}

void TestRadialPlot::rejectedInputLeavesPlotEmpty() {
    QFETCH(float, maxx);
    QFETCH(bool, ticked);
    QFETCH(QString, title);
    QFETCH(qint64, res);

    PlotState s = radialState({}, "1");
    if (ticked) {
        tickOrbitals(s, {"1s"});
    }
    s.maxx = maxx;
    // Left-overs of an earlier plot of another window.
    s.maxy = 7;
    s.miny = -7;
    s.ibord = 0;
    s.w0 = 123;
    s.res = -7;
    RecordingGraphics g;
    display(s, g, title.toStdString());

    // The pen and the font, the cleared window, and nothing else.
    const auto& calls = g.calls();
    QCOMPARE(calls.size(), std::size_t(3));
    QCOMPARE(calls[0].op, Op::SetPenSize);
    QCOMPARE(calls[0].args[0], 2.0);
    QCOMPARE(calls[1].op, Op::SetFontSize);
    QCOMPARE(calls[1].args[0], 15.0);
    QCOMPARE(calls[2].op, Op::ClearRectangle);
    QCOMPARE(calls[2].args, (std::vector<double>{0, 0, 800, 600}));
    QCOMPARE(s.maxy, 0.0f);
    QCOMPARE(s.miny, 0.0f);
    QCOMPARE(s.ibord, Integer(3));
    QCOMPARE(s.w0, Integer(800));
    QCOMPARE(s.res, res);
}

void TestRadialPlot::overflowingSampleIsLeftOut() {
    // Z* = 3e38 is a float, but 2 Z^1.5, the 1s value at r = 0, is not: R^2 r^2 there is
    // infinity times 0. Further out e^(-Z r) is 0, so every other sample is 0.
    PlotState s = radialState({"1s"}, "1,3e38");
    RecordingGraphics g;
    display(s, g, radialPlot);

    QVERIFY(allFinite(g));
    // The scale is the first charge's alone.
    const double peak = 4 * std::exp(-2.0);
    QVERIFY(std::fabs(s.maxy - peak) <= 1e-6 * peak);
    std::size_t first = 0;
    std::size_t second = 0;
    for (const auto& line : curveLines(g)) {
        if (line.penSize == 2) {
            ++first;
        } else {
            // The two lines to and from r = 0 are left out; the rest lie on zero.
            QCOMPARE(line.penSize, 3.0);
            QCOMPARE(line.args[1], areaBottom);
            QCOMPARE(line.args[3], areaBottom);
            ++second;
        }
    }
    QCOMPARE(first, std::size_t(501));
    QCOMPARE(second, std::size_t(499));
}

void TestRadialPlot::badInputStaysFiniteAndQuick_data() {
    QTest::addColumn<float>("maxx");
    QTest::addColumn<QString>("zText");
    QTest::addColumn<int>("lines");          // curve lines; -1: some; -2: not checked
    QTest::addColumn<QString>("lastNumber"); // the number at the right end of the r axis

    std::string repeated;
    while (repeated.size() < 10000) {
        repeated += "1,2,3,";
    }
    const QString one = QStringLiteral("1");

    // A tiny radius is drawn as 1e-6 Bohr radii; its half tick lies far off to the right.
    QTest::newRow("maxx 1e-30") << 1e-30f << one << -1 << QStringLiteral("0.5");
    // A huge or endless radius is drawn to 10000 Bohr radii, one sample per radius.
    QTest::newRow("maxx 1e30") << 1e30f << one << 10001 << QStringLiteral("10000");
    QTest::newRow("maxx inf") << std::numeric_limits<float>::infinity() << one << 10001
                              << QStringLiteral("10000");
    QTest::newRow("Z* 1e39, beyond a float")
        << 25.0f << QStringLiteral("1e39") << 0 << QStringLiteral("25");
    QTest::newRow("Z* 1e-30") << 25.0f << QStringLiteral("1e-30") << -2 << QStringLiteral("25");
    QTest::newRow("Z* abc") << 25.0f << QStringLiteral("abc") << 0 << QStringLiteral("25");
    // Only the first 21 of the 3334 charges are drawn.
    QTest::newRow("Z* 10000 characters of 1,2,3,")
        << 25.0f << QString::fromStdString(repeated) << 21 * 501 << QStringLiteral("25");
    QTest::newRow("Z* one 10000-digit number")
        << 25.0f << QString(10000, QLatin1Char('9')) << 0 << QStringLiteral("25");
}

void TestRadialPlot::badInputStaysFiniteAndQuick() {
    QFETCH(float, maxx);
    QFETCH(QString, zText);
    QFETCH(int, lines);
    QFETCH(QString, lastNumber);

    PlotState s = radialState({"1s"}, zText.toStdString());
    s.maxx = maxx;
    RecordingGraphics g;
    QElapsedTimer timer;
    timer.start();
    display(s, g, radialPlot);
    // A few thousand samples take milliseconds; a loop over 1e30 samples or an endless
    // tick loop would not end within seconds.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));

    QVERIFY(allFinite(g));
    QVERIFY(std::isfinite(s.maxy) && std::isfinite(s.miny));
    // The axes are drawn whatever the input: the frame and the Z* caption as typed.
    QVERIFY(linesIn(g, ink).size() >= 4);
    QCOMPARE(textsOf(g, "Z* = " + s.zstore).size(), std::size_t(1));

    const auto curve = curveLines(g);
    for (const auto& line : curve) {
        QVERIFY2(line.args[1] >= areaTop && line.args[1] <= areaBottom, qPrintable(describe(line)));
        QVERIFY2(line.args[3] >= areaTop && line.args[3] <= areaBottom, qPrintable(describe(line)));
    }
    if (lines == -1) {
        QVERIFY(!curve.empty());
    } else if (lines >= 0) {
        QCOMPARE(curve.size(), static_cast<std::size_t>(lines));
    }

    // The rightmost number under the frame.
    const auto texts = g.calls(Op::DrawText);
    const RecordedCall* last = nullptr;
    for (const auto& call : texts) {
        if (call.args[1] == areaBottom + fontSize && (!last || call.args[0] > last->args[0])) {
            last = &call;
        }
    }
    QVERIFY(last);
    QCOMPARE(QString::fromStdString(last->text), lastNumber);
}

QTEST_APPLESS_MAIN(TestRadialPlot)
#include "tst_radialplot.moc"

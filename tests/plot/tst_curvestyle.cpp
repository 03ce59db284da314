// The curves' colours and dash patterns by preference, as the plot hands them to the
// surface: the colour and pattern of curve k, the lobes' colours by sign, the legend's
// samples, and the classic, solid default.
#include "PlotTestSupport.h"
#include "core/CurveStyle.h"
#include "plot/Display.h"

#include <QTest>

#include <cmath>

using namespace nodalux;
using namespace nodalux::testing;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

constexpr std::size_t eight = 8;

// Eight orbitals, enough to show every style and colour come round again.
void tickEight(PlotState& s) {
    tickOrbitals(s, {"1s", "2s", "3s", "4s", "5s", "6s", "2p", "3p"});
}

// The lines of each curve, in drawing order: the coloured lines drawn before the first
// text, split where colour, pattern or pen change.
std::vector<std::vector<RecordedCall>> curvesOf(const RecordingGraphics& g) {
    std::vector<std::vector<RecordedCall>> curves;
    for (const RecordedCall& call : g.calls()) {
        if (call.op == Op::DrawText) {
            break;
        }
        if (call.op != Op::DrawLine || call.color == ink) {
            continue;
        }
        const bool sameCurve = !curves.empty() && curves.back().back().color == call.color &&
                               curves.back().back().dashes == call.dashes &&
                               curves.back().back().penSize == call.penSize;
        if (!sameCurve) {
            curves.emplace_back();
        }
        curves.back().push_back(call);
    }
    return curves;
}

PlotState radialState(Integer colours, bool linestyles, const std::string& z = "1") {
    PlotState s = windowState();
    s.colours = colours;
    s.linestyles = linestyles;
    tickEight(s);
    s.z = charges(z);
    return s;
}

// The line drawn just before the legend's text, if any.
const RecordedCall* sampleBefore(const RecordingGraphics& g, const std::string& text) {
    const RecordedCall* line = nullptr;
    for (const RecordedCall& call : g.calls()) {
        if (call.op == Op::DrawText && call.text == text) {
            return line;
        }
        line = call.op == Op::DrawLine ? &call : (call.op == Op::DrawText ? nullptr : line);
    }
    return nullptr;
}

} // namespace

class TestCurveStyle : public QObject {
    Q_OBJECT

private slots:
    void eachCurveHasItsColourAndPattern_data();
    void eachCurveHasItsColourAndPattern();
    void patternsGrowWithThePen();
    void classicSolidIsTheDefault();
    void lobesAreColouredBySign_data();
    void lobesAreColouredBySign();
    void legendShowsThePattern();
};

void TestCurveStyle::eachCurveHasItsColourAndPattern_data() {
    QTest::addColumn<Integer>("colours");
    QTest::addColumn<bool>("linestyles");
    QTest::addColumn<int>("k");
    QTest::addColumn<Color>("colour");
    QTest::addColumn<std::vector<double>>("dashes"); // in pen widths (the pen is 2)
    using D = std::vector<double>;
    const Color green = Color::RGB(0, 175, 0);
    QTest::newRow("classic 1") << classicColours << false << 1 << blue << D{};
    QTest::newRow("classic 3") << classicColours << false << 3 << green << D{};
    QTest::newRow("classic dotted 2") << classicColours << true << 2 << red << D{0, 2.5};
    QTest::newRow("classic dash-dot 3")
        << classicColours << true << 3 << green << D{5, 2.5, 0, 2.5};
    QTest::newRow("safe 1") << colourBlindSafe << false << 1 << Color::fromValue(0x0072B2) << D{};
    QTest::newRow("safe 2") << colourBlindSafe << false << 2 << Color::fromValue(0xD55E00) << D{};
    QTest::newRow("safe 3") << colourBlindSafe << false << 3 << Color::fromValue(0x009E73) << D{};
    QTest::newRow("safe 7 grey") << colourBlindSafe << false << 7 << Color::fromValue(0x999999)
                                 << D{};
    QTest::newRow("safe 8 round again")
        << colourBlindSafe << false << 8 << Color::fromValue(0x0072B2) << D{};
    QTest::newRow("safe dash-dot-dot 4")
        << colourBlindSafe << true << 4 << Color::fromValue(0xCC79A7) << D{5, 2.5, 0, 2.5, 0, 2.5};
    QTest::newRow("safe long-short 5")
        << colourBlindSafe << true << 5 << Color::fromValue(0xE69F00) << D{10, 2.5, 3, 2.5};
    QTest::newRow("safe solid again 6")
        << colourBlindSafe << true << 6 << Color::fromValue(0x56B4E9) << D{};
    QTest::newRow("safe dotted 7")
        << colourBlindSafe << true << 7 << Color::fromValue(0x999999) << D{0, 2.5};
}

void TestCurveStyle::eachCurveHasItsColourAndPattern() {
    QFETCH(Integer, colours);
    QFETCH(bool, linestyles);
    QFETCH(int, k);
    QFETCH(Color, colour);
    QFETCH(std::vector<double>, dashes);
    PlotState s = radialState(colours, linestyles);
    RecordingGraphics g;
    display(s, g, radialTitle);
    const auto curves = curvesOf(g);
    QCOMPARE(curves.size(), eight);
    const RecordedCall& line = curves[static_cast<std::size_t>(k - 1)].front();
    QCOMPARE(line.color, colour);
    for (double& length : dashes) {
        length *= 2;
    }
    QCOMPARE(line.dashes, dashes);
}

void TestCurveStyle::patternsGrowWithThePen() {
    // Z* 1,2: the second charge's curves are a pixel wider, and so are their dots' gaps.
    PlotState s = radialState(classicColours, true, "1,2");
    RecordingGraphics g;
    display(s, g, radialTitle);
    const auto curves = curvesOf(g);
    QCOMPARE(curves.size(), 2 * eight);
    QCOMPARE(curves[1].front().dashes, (std::vector<double>{0, 5}));
    QCOMPARE(curves[1 + eight].front().dashes, (std::vector<double>{0, 7.5}));
    // Axes, ticks and the legend's text are solid again.
    for (const RecordedCall& call : g.calls()) {
        if (call.op == Op::DrawLine && call.color == ink) {
            QVERIFY(call.dashes.empty());
        }
    }
}

void TestCurveStyle::classicSolidIsTheDefault() {
    PlotState s = windowState();
    QCOMPARE(s.colours, classicColours);
    QVERIFY(!s.linestyles);
    tickEight(s);
    s.z = charges("1,2");
    for (const std::string_view title : {radialTitle, angularTitle}) {
        RecordingGraphics g;
        display(s, g, title);
        QVERIFY(g.calls(Op::SetLineDashes).empty());
        for (const RecordedCall& call : g.calls(Op::SetDrawingColor)) {
            const Color c = Color::fromValue(static_cast<std::uint32_t>(call.args[0]));
            QVERIFY2(c == ink || std::find(s.kolor.begin(), s.kolor.end(), c) != s.kolor.end(),
                     qPrintable(QString::number(c.value(), 16)));
        }
    }
}

void TestCurveStyle::lobesAreColouredBySign_data() {
    QTest::addColumn<Integer>("colours");
    QTest::addColumn<bool>("squared");
    QTest::addColumn<Color>("positive");
    QTest::addColumn<Color>("negative"); // ink where no negative lobe is drawn
    QTest::newRow("classic") << classicColours << false << red << blue;
    QTest::newRow("classic squared") << classicColours << true << red << ink;
    QTest::newRow("safe") << colourBlindSafe << false << safePositiveLobe << safeNegativeLobe;
    QTest::newRow("safe squared") << colourBlindSafe << true << safePositiveLobe << ink;
}

void TestCurveStyle::lobesAreColouredBySign() {
    QFETCH(Integer, colours);
    QFETCH(bool, squared);
    QFETCH(Color, positive);
    QFETCH(Color, negative);
    PlotState s = windowState();
    s.colours = colours;
    s.afsquare = squared;
    s.angorbital = 2; // p x in the xy plane: a lobe right, positive, and one left, negative
    s.angview = 0;
    RecordingGraphics g;
    display(s, g, angularTitle);
    const auto positives = linesIn(g, positive);
    QVERIFY(!positives.empty());
    // The positive lobe lies right of the centre.
    for (const RecordedCall& line : positives) {
        QVERIFY(line.args[0] >= centreX - 1e-3 || line.args[2] >= centreX - 1e-3);
    }
    int coloured = 0;
    for (const RecordedCall& line : g.calls(Op::DrawLine)) {
        coloured += line.color != ink && line.color != positive ? 1 : 0;
        if (line.color != ink && line.color != positive) {
            QCOMPARE(line.color, negative);
        }
    }
    QCOMPARE(coloured > 0, negative != ink);
}

void TestCurveStyle::legendShowsThePattern() {
    PlotState s = radialState(colourBlindSafe, true);
    tickOrbitals(s, {"1s", "2s"});
    s.realorbitals.push_back({"K", 4, 0, 5.0, [](double r) { return std::exp(-r); }});
    RecordingGraphics g;
    display(s, g, radialTitle);
    const RecordedCall* first = sampleBefore(g, "1s");
    const RecordedCall* second = sampleBefore(g, "2s");
    const RecordedCall* real = sampleBefore(g, "K 4s (SCF)");
    QVERIFY(first && second && real);
    QCOMPARE(first->color, Color::fromValue(0x0072B2));
    QVERIFY(first->dashes.empty());
    QCOMPARE(second->dashes, (std::vector<double>{0, 5}));
    QCOMPARE(real->dashes, realCurveDashes(1));
    // The sample ends a space before its text: a level line left of it.
    QCOMPARE(first->args[1], first->args[3]);
    QVERIFY(first->args[0] < first->args[2]);
    QVERIFY(g.LineDashes().empty());

    // Without line styles the legend is text alone.
    s.linestyles = false;
    RecordingGraphics plain;
    display(s, plain, radialTitle);
    QVERIFY(!sampleBefore(plain, "1s") || sampleBefore(plain, "1s")->color == ink);
}

QTEST_MAIN(TestCurveStyle)
#include "tst_curvestyle.moc"

// The vertical axis title and the tick numbers before the frame: long numbers or a larger
// font must not print over the title where the margin leaves room for both.
#include "PlotTestSupport.h"
#include "plot/Axes.h"

#include <QTest>

using namespace nodalux;
using namespace nodalux::testing;

class TestAxesTitle : public QObject {
    Q_OBJECT

private slots:
    void titleClearsTheNumbers_data();
    void titleClearsTheNumbers();
};

void TestAxesTitle::titleClearsTheNumbers_data() {
    QTest::addColumn<float>("maxy");
    QTest::addColumn<int>("fontChoice"); // ifont, 2 points per step
    QTest::addColumn<bool>("moved");
    // With the recorder's text, a character is half the font size wide; the title stands
    // left of its baseline by the ascent (three quarters) and right of it by a quarter.
    QTest::newRow("0.5: short numbers") << 0.5f << 0 << false;
    QTest::newRow("30") << 30.0f << 0 << false;
    QTest::newRow("0.015: five characters") << 0.015f << 0 << false;
    QTest::newRow("0.015 at +2: no room, the smallest") << 0.015f << 4 << true;
    QTest::newRow("0.15 at +2: smaller") << 0.15f << 4 << true;
    QTest::newRow("0.5 at +2") << 0.5f << 4 << false;
}

void TestAxesTitle::titleClearsTheNumbers() {
    QFETCH(float, maxy);
    QFETCH(int, fontChoice);
    QFETCH(bool, moved);
    PlotState s = windowState();
    s.ifont = fontChoice;
    screen(s, 800, 600);
    s.maxy = maxy;
    s.miny = 0;
    RecordingGraphics g;
    axes(s, g, "r/a", "Probability per radial distance");

    const auto objects = g.calls(Op::DrawObject);
    QCOMPARE(objects.size(), std::size_t(1));
    const TextShape& title = objects.front().shape;
    QCOMPARE(title.Value, std::string("Probability per radial distance"));
    const double size = static_cast<double>(s.textfontsize);
    const double ascent = 0.75 * size;
    const double descent = 0.25 * size;

    double numbersLeft = areaLeft;
    int numbers = 0;
    for (const auto& text : g.calls(Op::DrawText)) {
        // The numbers before the frame, right-aligned on it.
        if (text.args[0] < areaLeft && text.args[1] > areaTop / 2) {
            numbersLeft = std::min(numbersLeft, text.args[0]);
            ++numbers;
        }
    }
    QVERIFY(numbers > 1);
    // The title stands against the left edge. Where the numbers leave it room, it keeps
    // the plot's size; else it alone is set smaller, just clear of the widest number, but
    // not below 60% of that size.
    const double shown = title.FontSize;
    QCOMPARE(title.X, 0.75 * shown); // its ascent: the letters start at the edge
    if (moved) {
        // Font sizes are single precision: a few parts in 1e7.
        constexpr double tolerance = 1e-4;
        QVERIFY(shown < size && shown >= 0.6 * size - tolerance);
        QVERIFY(std::fabs(shown - 0.6 * size) < tolerance ||
                std::fabs(shown - numbersLeft) < tolerance);
    } else {
        QCOMPARE(shown, size);
        QVERIFY(ascent + descent <= numbersLeft);
    }
    QCOMPARE(title.Y, static_cast<double>(yh(s, 0.5)));
}

QTEST_MAIN(TestAxesTitle)
#include "tst_axestitle.moc"

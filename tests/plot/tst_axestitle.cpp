// The vertical axis title and the tick numbers before the frame: long numbers or a larger
// font must not print over the title.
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
    QTest::newRow("0.015 at +2") << 0.015f << 4 << true;
    QTest::newRow("0.15 at +2") << 0.15f << 4 << true;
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
    // Where there is room, the title keeps its place at the left edge; else it moves just
    // clear of the widest number, and stays in the middle of the frame.
    QVERIFY(title.X + descent <= numbersLeft + 1e-9);
    if (moved) {
        QCOMPARE(title.X + descent, numbersLeft);
    } else {
        QCOMPARE(title.X, ascent);
    }
    QCOMPARE(title.Y, static_cast<double>(yh(s, 0.5)));
}

QTEST_MAIN(TestAxesTitle)
#include "tst_axestitle.moc"

/*
 * Checks the rules behind the windows as plain functions, with no widget built: how Z* text fills
 * the z entries, how ticked radial boxes become the numbered orbital list, how the radius text
 * sets maxx, where the chooser and introduction are placed, and which size row a window size falls
 * in. It also covers the font choice, the about and version text, and whether the plot window
 * paints the hint or curves. Each test starts from setStartValues on a fresh state and compares
 * only the fields the rule fills. The paint test draws into RecordingGraphics and inspects the
 * recorded calls instead of pixels.
 */
#include "RecordingGraphics.h"
#include "nodalux/Version.h"
#include "plot/Geometry.h"
#include "windows/AboutText.h"
#include "windows/Placement.h"
#include "windows/Preferences.h"
#include "windows/RadialSelection.h"
#include "windows/Window1.h"

#include <QTest>

using namespace nodalux;
using nodalux::testing::RecordedCall;
using nodalux::testing::RecordingGraphics;

namespace {

// Start values only, without screen(); tests that need canvas sizes call screen themselves.
PlotState startState() {
    PlotState s;
    setStartValues(s);
    return s;
}

// Copies every z entry in order, so a comparison also checks how many entries z holds.
QStringList entries(const PlotState& s) {
    QStringList list;
    for (const auto& entry : s.z) {
        list << QString::fromStdString(entry);
    }
    return list;
}

} // namespace

class TestWindowRules : public QObject {
    Q_OBJECT

private slots:
    void typingChargesOneKeyAtATime();
    void chargeTexts_data();
    void chargeTexts();
    void tickedOrbitalsFollowIndexOrder();
    void allOrbitalsTicked();
    void radiusField_data();
    void radiusField();
    void chooserPlacement_data();
    void chooserPlacement();
    void introPlacement_data();
    void introPlacement();
    void windowSizeRows_data();
    void windowSizeRows();
    void fontChoiceChangesTheTextSizeAtOnce();
    void aboutTextLines();
    void versionLineFollowsTheAppearance();
    void plotWindowShowsHintOrPlot_data();
    void plotWindowShowsHintOrPlot();
};

void TestWindowRules::typingChargesOneKeyAtATime() {
    PlotState s = startState();
    // 2, then a comma, then 3: each text as the field holds it after the key.
    QVERIFY(takeCharges(s, "2"));
    QCOMPARE(entries(s).first(), QStringLiteral("2"));
    QCOMPARE(s.z.size(), std::size_t(21));
    // A text of two or more characters is split on commas and z then holds exactly the pieces;
    // "2," gives a trailing empty entry.
    QVERIFY(takeCharges(s, "2,"));
    QCOMPARE(entries(s), (QStringList{"2", ""}));
    QVERIFY(takeCharges(s, "2,3"));
    QCOMPARE(entries(s), (QStringList{"2", "3"}));
    // One character replaces only the first entry; z keeps its length.
    QVERIFY(takeCharges(s, "5"));
    QCOMPARE(entries(s), (QStringList{"5", "0"}));
}

// Columns: the text, whether takeCharges reports a repaint, and the z expected; no repaint when
// the first piece is empty, zero, negative or not a number, while "1,,,2" keeps its empty pieces
// and still repaints because its first piece is 1, and spaces are not trimmed.
void TestWindowRules::chargeTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QStringList>("z");
    QTest::newRow("leading comma") << ",3" << false << QStringList{"", "3"};
    QTest::newRow("spaces kept") << "1, 2.5" << true << QStringList{"1", " 2.5"};
    QTest::newRow("zero first") << "0,2" << false << QStringList{"0", "2"};
    QTest::newRow("negative first") << "-1" << false << QStringList{"-1"};
    QTest::newRow("word") << "abc" << false << QStringList{"abc"};
    QTest::newRow("empty pieces") << "1,,,2" << true << QStringList{"1", "", "", "2"};
    // The character takes two bytes in the std::string but counts as one in the QString, so the
    // row checks it is still handled as a single character: z keeps its 21 entries.
    QTest::newRow("two-byte character alone") << "\u00b2" << false << QStringList{"\u00b2"};
}

void TestWindowRules::chargeTexts() {
    QFETCH(QString, text);
    QFETCH(bool, refresh);
    QFETCH(QStringList, z);
    PlotState s = startState();
    QCOMPARE(takeCharges(s, text.toStdString()), refresh);
    // For single-piece rows only the first entry is compared; z keeps its 21 entries for a
    // one-character text and is cut to one entry otherwise, as for "-1" and "abc".
    if (z.size() == 1) {
        // A single character only replaces the first of the 21 entries.
        QCOMPARE(entries(s).first(), z.first());
        QCOMPARE(s.z.size(), std::size_t(text.size() > 1 ? 1 : 21));
    } else {
        QCOMPARE(entries(s), z);
    }
}

void TestWindowRules::tickedOrbitalsFollowIndexOrder() {
    PlotState s = startState();
    // The boxes are ticked out of index order, yet processRadial numbers orbitals by box index:
    // box 1 (2s) becomes orbital 1 and box 11 (3d) orbital 2, with n 3 and L 2, in arrays that
    // start at 1.
    s.radchoice[11] = 1;                 // 3d first
    s.radchoice[1] = 1;                  // then 2s
    QVERIFY(!processRadial(s, "1", "")); // z(0) is still "0": nothing to repaint yet
    QCOMPARE(s.norbit, Integer(2));
    QCOMPARE(s.name[1], std::string("2s"));
    QCOMPARE(s.name[2], std::string("3d"));
    QCOMPARE(s.n[2], Integer(3));
    QCOMPARE(s.L[2], Integer(2));
    QCOMPARE(s.zstore, std::string("1"));
}

void TestWindowRules::allOrbitalsTicked() {
    PlotState s = startState();
    s.radchoice.fill(1);
    // Setting z[0] to "1" first is what lets processRadial report a repaint; all 21 boxes then
    // give norbit 21, the last being 6h with n 6 and L 5.
    takeCharges(s, "1");
    QVERIFY(processRadial(s, "1", "25"));
    QCOMPARE(s.norbit, Integer(21));
    QCOMPARE(s.name[21], std::string("6h"));
    QCOMPARE(s.n[21], Integer(6));
    QCOMPARE(s.L[21], Integer(5));
    QCOMPARE(s.name[7], std::string("2p"));
}

void TestWindowRules::radiusField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("maxx");
    // Empty text leaves the start value 25; "0" gives 0, the value seen on the way to typing 0.5;
    // text that is not a number also gives 0, and values past a single's range, even past a
    // double's, give the largest single.
    QTest::newRow("empty leaves it") << "" << 25.0f;
    QTest::newRow("ten") << "10" << 10.0f;
    QTest::newRow("on the way to 0.5") << "0" << 0.0f;
    QTest::newRow("not a number") << "abc" << 0.0f;
    // Beyond a single's range: the largest single, which reads back as itself.
    QTest::newRow("too large for a single") << "1e39" << std::numeric_limits<float>::max();
    QTest::newRow("too large for a double") << "1e400" << std::numeric_limits<float>::max();
}

void TestWindowRules::radiusField() {
    QFETCH(QString, text);
    QFETCH(float, maxx);
    PlotState s = startState();
    // The charge text "1" is passed alongside, and only maxx is checked.
    processRadial(s, "1", text.toStdString());
    QCOMPARE(s.maxx, maxx);
}

void TestWindowRules::chooserPlacement_data() {
    QTest::addColumn<double>("plotLeft");
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<qint64>("left");
    // Arguments are the plot's left edge, its width 800, the screen width and the chooser width
    // 330: 100 + 800 + 5 = 905; 1200 + 805 = 2005 passes 1920 - 330 = 1590, so 1590; on a 300-wide
    // screen 300 - 330 = -30, with no floor at zero.
    QTest::newRow("beside") << 100.0 << 1920.0 << qint64(905);
    QTest::newRow("kept on the screen") << 1200.0 << 1920.0 << qint64(1590);
    QTest::newRow("narrow screen") << 0.0 << 300.0 << qint64(-30);
}

void TestWindowRules::chooserPlacement() {
    QFETCH(double, plotLeft);
    QFETCH(double, screenWidth);
    QFETCH(qint64, left);
    QCOMPARE(chooserLeft(plotLeft, 800, screenWidth, 330), left);
}

void TestWindowRules::introPlacement_data() {
    QTest::addColumn<double>("plotLeft");
    QTest::addColumn<qint64>("left");
    // 100 + 800 - 370 - 30 = 500; from -700 the same sum is -300, which is raised to 0.
    QTest::newRow("inside the right edge") << 100.0 << qint64(500);
    QTest::newRow("never left of the screen") << -700.0 << qint64(0);
}

void TestWindowRules::introPlacement() {
    QFETCH(double, plotLeft);
    QFETCH(qint64, left);
    QCOMPARE(introLeft(plotLeft, 800, 370, 30), left);
}

void TestWindowRules::windowSizeRows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("row");
    // The width picks the row: 1200 needs a height of at least 700 for row 3 and falls to row 7 at
    // 600, and a dragged 1000x700 takes row 2, the 1024x768 row.
    QTest::newRow("640, any height") << 640 << 700 << 0;
    QTest::newRow("800") << 800 << 600 << 1;
    QTest::newRow("1024") << 1024 << 768 << 2;
    QTest::newRow("1200 x 800") << 1200 << 800 << 3;
    QTest::newRow("1200 x 700") << 1200 << 700 << 3;
    QTest::newRow("1200 x 600") << 1200 << 600 << 7;
    QTest::newRow("1440") << 1440 << 900 << 4;
    QTest::newRow("1280") << 1280 << 720 << 5;
    QTest::newRow("1920") << 1920 << 1080 << 6;
    QTest::newRow("dragged to 1000") << 1000 << 700 << 2;
}

void TestWindowRules::windowSizeRows() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, row);
    QCOMPARE(windowSizeRow(width, height), row);
    // Every row names the size it sets.
    const WindowSize& size = windowSizes[std::size_t(row)];
    QVERIFY(
        QString(size.text).startsWith(QStringLiteral("%1x%2 ").arg(size.width).arg(size.height)));
}

void TestWindowRules::fontChoiceChangesTheTextSizeAtOnce() {
    PlotState s = startState();
    // screen() first gives the text size its base; choice 4 stores ifont 4 and size 19, choice 0
    // stores ifont -4 and size 11, both equal to 15 plus ifont.
    screen(s, 800, 600);
    setFontChoice(s, 4); // "+2"
    QCOMPARE(s.ifont, Integer(4));
    QCOMPARE(s.textfontsize, Integer(19));
    setFontChoice(s, 0); // "-2"
    QCOMPARE(s.ifont, Integer(-4));
    QCOMPARE(s.textfontsize, Integer(11));
}

void TestWindowRules::aboutTextLines() {
    PlotState s = startState();
    const QStringList lines = QString::fromStdString(aboutText(s)).split('\n');
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[3], QStringLiteral("           \u03a8(x,y,z) = \u03a8(r,\u03b8,\u03c6) = R(r) "
                                      "\u0398(\u03b8)\u03a6(\u03c6)."));
    QCOMPARE(lines[6], QStringLiteral("part, \u0398(\u03b8)\u03a6(\u03c6), that determines the "
                                      "orbital shape."));
    QVERIFY(lines[7].isEmpty());
    QCOMPARE(lines[9], QStringLiteral("use menu File/Save Plot or CTRL-S."));
}

void TestWindowRules::versionLineFollowsTheAppearance() {
    PlotState s = startState();
    s.version = programVersion;
    // The second line is compared for both appearances; they differ only by " dark mode" before
    // the final period.
    const QStringList light = QString::fromStdString(versionText(s, false)).split('\n');
    const QStringList dark = QString::fromStdString(versionText(s, true)).split('\n');
    QCOMPARE(light.size(), 2);
    QCOMPARE(light[1], QStringLiteral("Version 1.75 December 31, 2021 (64 bit) HiDPI."));
    QCOMPARE(dark[1], QStringLiteral("Version 1.75 December 31, 2021 (64 bit) HiDPI dark mode."));
}

void TestWindowRules::plotWindowShowsHintOrPlot_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("hint");
    // Columns: the window title, whether 1s is ticked with a charge and radius, and whether the
    // hint is expected; radial titles with nothing ticked show the hint, including the title given
    // at creation, while the angular title with nothing ticked draws curves.
    QTest::newRow("radial, nothing ticked") << "Radial Function" << false << true;
    QTest::newRow("radial, 1s ticked") << "Radial Function" << true << false;
    QTest::newRow("angular, nothing ticked") << "Angular Function" << false << false;
    QTest::newRow("title at creation") << "Radial Distribution Function" << false << true;
}

void TestWindowRules::plotWindowShowsHintOrPlot() {
    QFETCH(QString, title);
    QFETCH(bool, ticked);
    QFETCH(bool, hint);
    PlotState s = startState();
    screen(s, 800, 600);
    if (ticked) {
        s.radchoice[0] = 1;
        // Ticking box 0, charging "1" and processing with radius 25 leaves one orbital to draw.
        takeCharges(s, "1");
        processRadial(s, "1", "25");
    }
    RecordingGraphics g;
    paintPlotWindow(s, g, title.toStdString());
    const auto texts = g.calls(RecordedCall::Op::DrawText);
    // The empty check comes first because texts[0] is read only when some text was drawn.
    const bool hintDrawn = !texts.empty() && texts[0].text == selectOrbitalHint;
    QCOMPARE(hintDrawn, hint);
    if (hint) {
        // The hint is the first text, at (10, 20) in size 15, and no line is drawn at all.
        QCOMPARE(texts[0].args[0], 10.0);
        QCOMPARE(texts[0].args[1], 20.0);
        QCOMPARE(texts[0].fontSize, 15.0f);
        QVERIFY(g.calls(RecordedCall::Op::DrawLine).empty());
    } else {
        QVERIFY(!g.calls(RecordedCall::Op::DrawLine).empty());
    }
}

// No Qt application object is created; these tests build no widget.
QTEST_APPLESS_MAIN(TestWindowRules)
#include "tst_windowrules.moc"

// The plot window among the others: where it starts, that it always shows the plot its
// title names and says why a plot is empty, and the introduction's keyboard.
#include "RecordingGraphics.h"
#include "WindowTestSupport.h"
#include "plot/Display.h"
#include "program/App.h"
#include "windows/Placement.h"
#include "windows/Window1.h"
#include "windows/WindowIntro.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowRadchoice.h"

#include <QCheckBox>
#include <QPushButton>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

bool drawsText(const RecordingGraphics& g, const std::string& text) {
    for (const RecordedCall& call : g.calls(RecordedCall::Op::DrawText)) {
        if (call.text == text) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestPlotWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plotWindowPlacement_data();
    void plotWindowPlacement();
    void switchingThePlotRepaintsIt_data();
    void switchingThePlotRepaintsIt();
    void anEmptyPlotSaysWhyOnTheScreenOnly_data();
    void anEmptyPlotSaysWhyOnTheScreenOnly();
    void tabFollowsTheIntroductionsButtons();
    void enterButtonsLookLikeIt();

private:
    std::unique_ptr<App> m_app;
};

void TestPlotWindow::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

void TestPlotWindow::cleanup() {
    m_app.reset();
    settle();
}

void TestPlotWindow::plotWindowPlacement_data() {
    QTest::addColumn<QRect>("desk");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    // A plot window of 802 x 644 with its frame, the angular chooser 422 x 550 beside it.
    // 1366 x 768: the pair, 1229 wide, fits and is centred; so is the plot window down.
    QTest::newRow("projector") << QRect(0, 0, 1366, 768) << qint64(68) << qint64(62);
    QTest::newRow("below a panel") << QRect(0, 32, 1920, 1048) << qint64(345) << qint64(234);
    // 1024 x 768: the pair does not fit: the plot window at the left edge, so the chooser
    // (kept on the screen) covers the least of it.
    QTest::newRow("too narrow") << QRect(0, 0, 1024, 768) << qint64(0) << qint64(62);
    // 1280 x 600: centred down, the chooser would run off the desk: raised to fit it.
    QTest::newRow("low") << QRect(0, 0, 1280, 600) << qint64(25) << qint64(0);
    QTest::newRow("second screen") << QRect(1920, 0, 1366, 768) << qint64(1988) << qint64(62);
}

void TestPlotWindow::plotWindowPlacement() {
    QFETCH(QRect, desk);
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    const Corner corner = plotWindowCorner(
        {double(desk.x()), double(desk.y()), double(desk.width()), double(desk.height())}, 802, 644,
        422, 550);
    QCOMPARE(corner.left, left);
    QCOMPARE(corner.top, top);
}

void TestPlotWindow::switchingThePlotRepaintsIt_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("Ctrl+A") << "FileAngular"
                            << "Angular Function";
    QTest::newRow("Ctrl+R") << "FileRadial"
                            << "Radial Function";
}

void TestPlotWindow::switchingThePlotRepaintsIt() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    control<QCheckBox>(m_app->radchoice(), "CheckBox1", 0)->setChecked(true);
    // Both choosers open, the other plot shown.
    window1Actions(m_app->window1(), "FileAngular")->trigger();
    window1Actions(m_app->window1(), action == "FileRadial" ? "FileAngular" : "FileRadial")
        ->trigger();
    settle();
    PaintCounter counter;
    QWidget* canvas = m_app->window1().findChild<QWidget*>("Canvas1");
    canvas->installEventFilter(&counter);
    window1Actions(m_app->window1(), qPrintable(action))->trigger();
    settle();
    QCOMPARE(m_app->window1().windowTitle(), title);
    QVERIFY2(counter.paints > 0, "the plot window still shows the other plot");
}

void TestPlotWindow::anEmptyPlotSaysWhyOnTheScreenOnly_data() {
    QTest::addColumn<QString>("radius");
    QTest::newRow("0") << "0";
    QTest::newRow("-5") << "-5";
    QTest::newRow("abc") << "abc";
}

void TestPlotWindow::anEmptyPlotSaysWhyOnTheScreenOnly() {
    QFETCH(QString, radius);
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    WindowRadchoice* chooser = m_app->radchoice();
    control<QCheckBox>(chooser, "CheckBox1", 0)->setChecked(true);
    retype(control<QLineEdit>(chooser, "TextField4"), radius);
    PlotState& s = m_app->state();

    RecordingGraphics screen;
    paintPlotWindow(s, screen, radialTitle);
    QVERIFY(drawsText(screen, badRadiusHint));
    const auto said = screen.calls(RecordedCall::Op::DrawText).back();
    // In the plot area, in the plot's ink.
    QVERIFY(said.args[0] >= 2 * s.bord && said.args[1] > s.bord);
    QVERIFY(said.args[1] < s.canvasheight - 2 * s.bord);
    QCOMPARE(said.color, plotInk);

    // Saved and printed plots are drawn by display alone: nothing is said there.
    RecordingGraphics saved;
    display(s, saved, radialTitle);
    QVERIFY(saved.calls(RecordedCall::Op::DrawText).empty());

    // A good radius again: the plot, and no word of it.
    retype(control<QLineEdit>(chooser, "TextField4"), "25");
    RecordingGraphics good;
    paintPlotWindow(s, good, radialTitle);
    QVERIFY(!drawsText(good, badRadiusHint));
}

void TestPlotWindow::tabFollowsTheIntroductionsButtons() {
    WindowIntro* intro = m_app->intro();
    QApplication::setActiveWindow(intro);
    auto* angular = control<QPushButton>(intro, "PushButton3");
    auto* radial = control<QPushButton>(intro, "PushButton1");
    auto* quit = control<QPushButton>(intro, "PushButton2");
    QCOMPARE(intro->focusWidget(), radial);
    // Left to right as they stand: Angular, Radial, Quit, and round again.
    QCOMPARE(radial->nextInFocusChain(), quit);
    QWidget* after = quit->nextInFocusChain();
    while (after->focusPolicy() == Qt::NoFocus) {
        after = after->nextInFocusChain();
    }
    QCOMPARE(after, angular);
    QCOMPARE(angular->nextInFocusChain(), radial);
}

void TestPlotWindow::enterButtonsLookLikeIt() {
    QVERIFY(control<QPushButton>(m_app->intro(), "PushButton1")->isDefault());
    QVERIFY(!control<QPushButton>(m_app->intro(), "PushButton3")->isDefault());
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    QVERIFY(control<QPushButton>(m_app->radchoice(), "PushButton1")->isDefault());
    m_app->showPreferences();
    QVERIFY(control<QPushButton>(m_app->preferences(), "PushButton1")->isDefault());
}

QTEST_MAIN(TestPlotWindow)
#include "tst_plotwindow.moc"

// The readout over the plot window and the probability table, through the whole program.
#include "WindowTestSupport.h"
#include "output/VectorExport.h"
#include "program/App.h"
#include "windows/Window1.h"
#include "windows/WindowIntro.h"
#include "windows/WindowProbabilities.h"
#include "windows/WindowRadchoice.h"

#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Whether the two pictures differ only inside rect.
bool sameOutside(const QImage& a, const QImage& b, const QRect& rect) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!rect.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

QRect rectOf(const OverlayRect& r) {
    return QRectF(r.x, r.y, r.width, r.height).toAlignedRect();
}

} // namespace

class TestReadoutWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readoutRepaintsOnlyItsOwnPixels();
    void clickPinsAndEscapeOrASecondClickUnpins();
    void readoutIsNotInTheOutputs();
    void tableFollowsTheChooserAndCopiesAsText();

private:
    QWidget* canvas() { return m_app->window1().findChild<QWidget*>("Canvas1"); }
    QImage canvasImage() { return canvas()->grab().toImage(); }
    void openThreeS();
    std::unique_ptr<App> m_app;
};

void TestReadoutWindow::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

void TestReadoutWindow::cleanup() {
    m_app.reset();
    settle();
}

// Enter at the introduction, then 3s ticked at the Z* 1 the chooser starts with.
void TestReadoutWindow::openThreeS() {
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    QTest::mouseClick(control<QCheckBox>(m_app->radchoice(), "CheckBox1", 2), Qt::LeftButton);
    settle();
}

void TestReadoutWindow::readoutRepaintsOnlyItsOwnPixels() {
    openThreeS();
    const QImage before = canvasImage();
    // A colour changed behind the window's back: a repaint of the plot would show it, a
    // repaint of the readout alone does not.
    m_app->state().kolor[1] = Color::RGB(0, 200, 0);
    const QPoint at(qRound(radiusX(m_app->state(), 1.0)), canvas()->height() / 2);
    QTest::mouseMove(canvas(), at);
    settle();
    const Readout& readout = m_app->window1().readout();
    QVERIFY(readout.shown());
    QCOMPARE(readout.lines[0].text, std::string("r = 1.00 a₀"));
    QVERIFY(readout.lines[2].text.rfind("3s, Z* = 1: ", 0) == 0);
    const QImage with = canvasImage();
    QVERIFY(with != before);
    QVERIFY(sameOutside(before, with, rectOf(readout.bounds())));

    // Leaving the plot takes the readout away and gives back the plot as it was.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(canvas(), &leave);
    settle();
    QVERIFY(!m_app->window1().readout().shown());
    QCOMPARE(canvasImage(), before);
}

void TestReadoutWindow::clickPinsAndEscapeOrASecondClickUnpins() {
    openThreeS();
    Window1& window = m_app->window1();
    const int y = canvas()->height() / 2;
    const QPoint at(qRound(radiusX(m_app->state(), 2.0)), y);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    QVERIFY(window.pinned());
    const std::string pinned = window.readout().lines[0].text;
    QTest::mouseMove(canvas(), QPoint(qRound(radiusX(m_app->state(), 5.0)), y));
    settle();
    QCOMPARE(window.readout().lines[0].text, pinned);

    // A live edit redraws the plot; the pinned line stays at its r and reads the new curves.
    retype(control<QLineEdit>(m_app->radchoice(), "TextField3"), "1,2");
    settle();
    window.repaint();
    QCOMPARE(window.readout().lines.size(), std::size_t(4));
    QCOMPARE(window.readout().lines[0].text, pinned);

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.pinned());
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    QVERIFY(window.pinned());
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    QVERIFY(!window.pinned());
    // Outside the plot area a click pins nothing.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!window.pinned());
}

void TestReadoutWindow::readoutIsNotInTheOutputs() {
    openThreeS();
    const QPoint at(qRound(radiusX(m_app->state(), 1.0)), canvas()->height() / 2);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    QVERIFY(m_app->window1().pinned());
    QString error;
    const QByteArray svg = plotSvg(m_app->state(), m_app->window1(), QDateTime(), error);
    QVERIFY(!svg.isEmpty());
    QVERIFY(svg.contains("3s"));
    QVERIFY(!svg.contains("P(r"));
    QVERIFY(!svg.contains("a₀"));
}

void TestReadoutWindow::tableFollowsTheChooserAndCopiesAsText() {
    openThreeS();
    window1Actions(m_app->window1(), "ToolsProbabilities")->trigger();
    settle();
    WindowProbabilities* window = m_app->probabilities();
    QVERIFY(window && window->isVisible());
    auto* table = control<QTableWidget>(window, "ProbabilityTable");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("3s, Z* = 1"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1.902, 7.098"));

    retype(control<QLineEdit>(m_app->radchoice(), "TextField3"), "1,2");
    settle();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("3s, Z* = 2"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("6.750"));

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    control<QPushButton>(window, "CopyTable")->click();
    const QString text = clipboard->text();
    QVERIFY(text.startsWith(QStringLiteral("Curve\tNodes\t")));
    QCOMPARE(text.count('\n'), 3);
    QVERIFY(text.contains(QStringLiteral("3s, Z* = 2\t")));

    // The copy key in the table copies the table, not the plot.
    clipboard->clear();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    settle();
    QCOMPARE(clipboard->text(), text);
    QVERIFY(!clipboard->mimeData()->hasImage());
}

QTEST_MAIN(TestReadoutWindow)
#include "tst_readoutwindow.moc"

// Switching between the orbital plot and the radial or angular one, either way, closes the
// chooser of the plot no longer shown; and Enter in a
// chooser's field answers its default button, Close, in the orbital chooser as in the radial.
#include "WindowTestSupport.h"
#include "program/App.h"
#include "windows/PlotKind.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowRadchoice.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

using namespace nodalux;
using namespace nodalux::testing;

Q_DECLARE_METATYPE(nodalux::PlotKind)

class TestChooserSwitch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchingClosesTheOtherChooser_data();
    void switchingClosesTheOtherChooser();
    void enterInAFieldAnswersClose_data();
    void enterInAFieldAnswersClose();

private:
    std::unique_ptr<App> m_app;
    QWidget* chooser(PlotKind kind) const;
    void switchTo(PlotKind kind);
    void open(PlotKind kind);
};

// A fresh program for each row, stopped at its introduction; open goes on from there.
void TestChooserSwitch::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

void TestChooserSwitch::cleanup() {
    // Settling after the reset lets the deferred deletes of this row's windows run before the next
    // row's program starts.
    m_app.reset();
    settle();
}

// Any kind other than radial or angular gives the orbital chooser, which may be null once closed.
QWidget* TestChooserSwitch::chooser(PlotKind kind) const {
    if (kind == PlotKind::radial) {
        return m_app->radchoice();
    }
    if (kind == PlotKind::angular) {
        return m_app->angchoice();
    }
    return m_app->orbitalChooser();
}

// The plot window's menu item for kind.
void TestChooserSwitch::switchTo(PlotKind kind) {
    const char* item = kind == PlotKind::radial    ? "FileRadial"
                       : kind == PlotKind::angular ? "FileAngular"
                                                   : "ToolsOrbital";
    window1Actions(m_app->window1(), item)->trigger();
    settle();
}

// Enter at the introduction opens the radial plot; the menus go on from there.
void TestChooserSwitch::open(PlotKind kind) {
    // Enter at the introduction opens the radial plot; only the other two kinds need a menu item
    // after it.
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    if (kind != PlotKind::radial) {
        switchTo(kind);
    }
}

void TestChooserSwitch::switchingClosesTheOtherChooser_data() {
    QTest::addColumn<PlotKind>("from");
    QTest::addColumn<PlotKind>("to");
    // Each row switches to the second plot and then back, so both directions of a pair are
    // checked; the plot window's title must match plotTitle for the kind switched to.
    QTest::newRow("radial -> orbital") << PlotKind::radial << PlotKind::orbital;
    QTest::newRow("angular -> orbital") << PlotKind::angular << PlotKind::orbital;
    QTest::newRow("orbital -> radial") << PlotKind::orbital << PlotKind::radial;
    QTest::newRow("orbital -> angular") << PlotKind::orbital << PlotKind::angular;
}

void TestChooserSwitch::switchingClosesTheOtherChooser() {
    QFETCH(PlotKind, from);
    QFETCH(PlotKind, to);
    open(from);
    QVERIFY(chooser(from) && chooser(from)->isVisible());
    switchTo(to);
    QCOMPARE(m_app->window1().windowTitle(), plotTitle(to));
    QVERIFY(chooser(to) && chooser(to)->isVisible());
    // A chooser counts as closed when it is gone or hidden.
    QVERIFY2(!chooser(from) || !chooser(from)->isVisible(), "the old chooser is still open");
    // Back again: the chooser just opened closes in turn.
    switchTo(from);
    QVERIFY(chooser(from) && chooser(from)->isVisible());
    QVERIFY(!chooser(to) || !chooser(to)->isVisible());
}

void TestChooserSwitch::enterInAFieldAnswersClose_data() {
    QTest::addColumn<PlotKind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    // The key is kept as an int and cast back to Qt::Key where it is pressed.
    QTest::newRow("radial Z*") << PlotKind::radial << "TextField3" << int(Qt::Key_Return);
    QTest::newRow("orbital Z*") << PlotKind::orbital << "TextField1" << int(Qt::Key_Return);
    QTest::newRow("orbital Z*, keypad") << PlotKind::orbital << "TextField1" << int(Qt::Key_Enter);
    QTest::newRow("orbital Encloses") << PlotKind::orbital << "SpinBox1" << int(Qt::Key_Return);
}

void TestChooserSwitch::enterInAFieldAnswersClose() {
    QFETCH(PlotKind, kind);
    QFETCH(QString, field);
    QFETCH(int, key);
    open(kind);
    QWidget* window = chooser(kind);
    QVERIFY(window);
    auto* edit = control<QWidget>(window, field.toLatin1().constData());
    QVERIFY(edit);
    // The chooser is made active and the field focused so the key reaches the field as a user's
    // would.
    window->activateWindow();
    edit->setFocus();
    QTest::keyClick(edit, static_cast<Qt::Key>(key));
    settle();
    QVERIFY2(!chooser(kind) || !chooser(kind)->isVisible(), "Enter left the chooser open");
    // Enter closes only the chooser; the plot window stays.
    QVERIFY(m_app->window1().isVisible());
}

QTEST_MAIN(TestChooserSwitch)
#include "tst_chooserswitch.moc"

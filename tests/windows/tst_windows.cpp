// The introduction and both choosers, driven through the whole program as a user would.
#include "WindowTestSupport.h"
#include "program/App.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowIntro.h"
#include "windows/WindowRadchoice.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

using namespace nodalux;
using namespace nodalux::testing;

// Each test runs against a fresh App built by init and destroyed by cleanup, driven through its
// real windows.
class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsOnlyTheIntroduction();
    void enterAtTheIntroductionOpensTheRadialPlot();
    void angularButtonOfTheIntroduction();
    void typingChargesKeyByKey();
    void chargesBeginningWithACommaDoNotRefresh();
    void tickingOrderAndClear();
    void radiusFieldAndBadInput();
    void radialChooserRestoresItselfWhenReopened();
    void angularChooserRestoresItselfWhenReopened();
    void switchButtonsBetweenChoosers();
    void enterPressesTheFocusedButton();
    void reopeningRightAfterClosing();
    void closingTheIntroductionFirstEndsTheProgram();
    void closingThePlotWindowEndsTheProgram();

private:
    std::unique_ptr<App> m_app;
    WindowRadchoice* openRadial();
};

// opening() shows the introduction, and settle() runs before the test body starts.
void TestWindows::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

void TestWindows::cleanup() {
    // Destroying the App takes its windows with it; settle() runs again before the next init
    // builds a new one.
    m_app.reset();
    settle();
}

// Enter at the introduction: the radial plot and its chooser.
WindowRadchoice* TestWindows::openRadial() {
    // Return at the introduction takes the radial path; radchoice() then yields the chooser it
    // opened.
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    return m_app->radchoice();
}

void TestWindows::startShowsOnlyTheIntroduction() {
    PlotState& s = m_app->state();
    QCOMPARE(s.canvaswidth, Integer(800));
    QCOMPARE(s.canvasheight, Integer(600));
    QCOMPARE(s.bord, Integer(30));
    QCOMPARE(s.textfontsize, Integer(15));
    // At start the plot window stays hidden and only the introduction shows, with its version and
    // about labels filled and a pixmap in Canvas1.
    QVERIFY(!m_app->window1().isVisible());
    QVERIFY(m_app->intro() && m_app->intro()->isVisible());
    QCOMPARE(s.version, std::string("1.75 December 31, 2021"));
    const auto* version = m_app->intro()->findChild<QLabel*>("Label3");
    QVERIFY(version->text().endsWith(" (64 bit) HiDPI."));
    const auto* about = m_app->intro()->findChild<QLabel*>("Label2");
    QVERIFY(about->text().startsWith("The Schroedinger equation"));
    QVERIFY(!m_app->intro()->findChild<QLabel*>("Canvas1")->pixmap().isNull());
}

void TestWindows::enterAtTheIntroductionOpensTheRadialPlot() {
    WindowRadchoice* chooser = openRadial();
    QVERIFY(chooser && chooser->isVisible());
    // intro() yields null after Enter, so the introduction is gone rather than hidden.
    QVERIFY(!m_app->intro());
    QVERIFY(m_app->window1().isVisible());
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Radial Function"));
    // Opening put "1" into the Z* field and so into z(0).
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("1"));
    QCOMPARE(m_app->state().z[0], std::string("1"));
    QCOMPARE(control<QLineEdit>(chooser, "TextField4")->text(), QStringLiteral("25"));
    QVERIFY(control<QCheckBox>(chooser, "CheckBox2")->isChecked());
    // Placed 5 points right of the plot window, or at the right edge of the screen, both
    // by their frames; its width is the design's 330 unless the desktop's font needs more.
    const QRect plot = m_app->window1().frameGeometry();
    const QRect frame = chooser->frameGeometry();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    QVERIFY(chooser->width() >= 330);
    // From a plot frame at x 100 and 800 wide this is 905, unless the screen's width minus the
    // chooser's frame width is smaller; a wider font widens the frame and moves that clamp left.
    QCOMPARE(frame.x(), std::min(plot.x() + plot.width() + 5, screenWidth - frame.width()));
    QCOMPARE(frame.y(), plot.y());
}

void TestWindows::angularButtonOfTheIntroduction() {
    // PushButton3 opens the angular plot: the first button of both radio groups and CheckBox1
    // start selected, and no radial chooser exists.
    control<QAbstractButton>(m_app->intro(), "PushButton3")->click();
    settle();
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Angular Function"));
    WindowAngchoice* chooser = m_app->angchoice();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(control<QRadioButton>(chooser, "RadioButton0", 0)->isChecked());
    QVERIFY(control<QRadioButton>(chooser, "RadioButton1", 0)->isChecked());
    QVERIFY(control<QCheckBox>(chooser, "CheckBox1")->isChecked());
    QVERIFY(!m_app->radchoice());
}

void TestWindows::typingChargesKeyByKey() {
    WindowRadchoice* chooser = openRadial();
    auto* field = control<QLineEdit>(chooser, "TextField3");
    // Each keystroke updates z at once: the comma adds an empty entry, and retyping "5" gives "5"
    // and "0", as in the rules tests.
    retype(field, "2");
    QCOMPARE(m_app->state().zstore, std::string("2"));
    QTest::keyClick(field, Qt::Key_Comma);
    QCOMPARE(entries(m_app->state()), (QStringList{"2", ""}));
    QTest::keyClick(field, Qt::Key_3);
    QCOMPARE(entries(m_app->state()), (QStringList{"2", "3"}));
    QCOMPARE(m_app->state().zstore, std::string("2,3"));
    retype(field, "5");
    QCOMPARE(entries(m_app->state()), (QStringList{"5", "0"}));
    QCOMPARE(field->text(), QStringLiteral("5"));
}

void TestWindows::chargesBeginningWithACommaDoNotRefresh() {
    WindowRadchoice* chooser = openRadial();
    auto* field = control<QLineEdit>(chooser, "TextField3");
    // The first piece is empty, which takeCharges reports as nothing to repaint.
    retype(field, ",3");
    // z follows the field, but zstore keeps the last text that led to a repaint.
    QCOMPARE(entries(m_app->state()), (QStringList{"", "3"}));
    QCOMPARE(m_app->state().zstore, std::string("1"));
    // Closing commits the field all the same.
    chooser->close();
    settle();
    QCOMPARE(m_app->state().zstore, std::string(",3"));
}

void TestWindows::tickingOrderAndClear() {
    WindowRadchoice* chooser = openRadial();
    PlotState& s = m_app->state();
    // 3d is clicked before 2s, yet the orbital list follows box index, with 2s first.
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 11), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 1), Qt::LeftButton);
    QCOMPARE(s.norbit, Integer(2));
    QCOMPARE(s.name[1], std::string("2s"));
    QCOMPARE(s.name[2], std::string("3d"));
    // settle() lets the repaint happen before the blue pixels are counted.
    settle();
    // The curve of the first ticked orbital is drawn in blue.
    QVERIFY(pixelsOf(m_app->window1(), qRgb(0, 0, 255)) > 100);

    for (int i = 0; i < 21; ++i) {
        // Each setChecked updates norbit, so after all 21 the last orbital is 6h.
        control<QCheckBox>(chooser, "CheckBox1", i)->setChecked(true);
    }
    QCOMPARE(s.norbit, Integer(21));
    QCOMPARE(s.name[21], std::string("6h"));

    // PushButton4 is Clear: it unticks every box and resets norbit to 0.
    control<QAbstractButton>(chooser, "PushButton4")->click();
    QCOMPARE(s.norbit, Integer(0));
    QCOMPARE(std::count(s.radchoice.begin(), s.radchoice.end(), 1), 0);
    for (int i = 0; i < 21; ++i) {
        QVERIFY(!control<QCheckBox>(chooser, "CheckBox1", i)->isChecked());
    }
    // Clear leaves the other settings alone, and the hint is back.
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("1"));
    QVERIFY(s.rfsquare);
    settle();
    // No blue pixels remain once the hint replaces the curves.
    QCOMPARE(pixelsOf(m_app->window1(), qRgb(0, 0, 255)), 0);
}

void TestWindows::radiusFieldAndBadInput() {
    WindowRadchoice* chooser = openRadial();
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 0), Qt::LeftButton);
    auto* radius = control<QLineEdit>(chooser, "TextField4");
    retype(radius, "");
    QCOMPARE(m_app->state().maxx, 25.0f);
    // Typing ".5" after "0" passes through maxx 0 before reaching 0.5; the settle() in between
    // checks that a zero radius paints without hanging.
    retype(radius, "0");
    QCOMPARE(m_app->state().maxx, 0.0f);
    settle(); // an empty plot, no hang
    QTest::keyClicks(radius, ".5");
    QCOMPARE(m_app->state().maxx, 0.5f);
    retype(radius, "10");
    QCOMPARE(m_app->state().maxx, 10.0f);

    // Pasting a long Z* text at once repaints in bounded time.
    QString many;
    // Appends numbers from 1 to 97 (i % 97 + 1, starting at 2) with commas until the text reaches
    // 10000 characters.
    for (int i = 1; many.size() < 10000; ++i) {
        many += QString::number(i % 97 + 1) + ",";
    }
    auto* field = control<QLineEdit>(chooser, "TextField3");
    // setText delivers the whole text in one change; the timer covers both settle() and a forced
    // repaint.
    field->setText(many);
    QElapsedTimer timer;
    timer.start();
    settle();
    m_app->window1().repaint();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestWindows::radialChooserRestoresItselfWhenReopened() {
    WindowRadchoice* chooser = openRadial();
    // Charges, radius, box 7 and both option boxes are changed before closing; after settle()
    // radchoice() is null, so the reopened chooser must rebuild them from the state.
    retype(control<QLineEdit>(chooser, "TextField3"), "1,2");
    retype(control<QLineEdit>(chooser, "TextField4"), "12.5");
    control<QCheckBox>(chooser, "CheckBox1", 7)->setChecked(true);
    control<QCheckBox>(chooser, "CheckBox2")->setChecked(false);
    control<QCheckBox>(chooser, "CheckBox3")->setChecked(true);
    chooser->close();
    settle();
    QVERIFY(!m_app->radchoice());

    m_app->showRadchoice();
    chooser = m_app->radchoice();
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("1,2"));
    QCOMPARE(control<QLineEdit>(chooser, "TextField4")->text(), QStringLiteral("12.5"));
    QVERIFY(control<QCheckBox>(chooser, "CheckBox1", 7)->isChecked());
    QVERIFY(!control<QCheckBox>(chooser, "CheckBox1", 0)->isChecked());
    QVERIFY(!control<QCheckBox>(chooser, "CheckBox2")->isChecked());
    QVERIFY(control<QCheckBox>(chooser, "CheckBox3")->isChecked());
    // Only box 7 is ticked, so one orbital remains and z holds the two charges typed.
    QCOMPARE(m_app->state().norbit, Integer(1));
    QCOMPARE(entries(m_app->state()), (QStringList{"1", "2"}));
}

void TestWindows::angularChooserRestoresItselfWhenReopened() {
    // The angular chooser opens here directly, without the introduction.
    m_app->showPlotWindow();
    m_app->showAngchoice();
    WindowAngchoice* chooser = m_app->angchoice();
    QTest::mouseClick(control<QRadioButton>(chooser, "RadioButton0", 9), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(chooser, "RadioButton1", 3), Qt::LeftButton);
    // CheckBox1 starts ticked, so this click clears afsquare.
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1"), Qt::LeftButton);
    QCOMPARE(m_app->state().angorbital, Integer(9));
    QCOMPARE(m_app->state().angview, Integer(3));
    QVERIFY(!m_app->state().afsquare);
    // Only one of each group is selected.
    QVERIFY(!control<QRadioButton>(chooser, "RadioButton0", 0)->isChecked());
    chooser->close();
    settle();

    m_app->showAngchoice();
    chooser = m_app->angchoice();
    QVERIFY(control<QRadioButton>(chooser, "RadioButton0", 9)->isChecked());
    QVERIFY(control<QRadioButton>(chooser, "RadioButton1", 3)->isChecked());
    QVERIFY(!control<QRadioButton>(chooser, "RadioButton1", 0)->isChecked());
    QVERIFY(!control<QCheckBox>(chooser, "CheckBox1")->isChecked());
}

void TestWindows::switchButtonsBetweenChoosers() {
    WindowRadchoice* radial = openRadial();
    // PushButton5 on the radial chooser and PushButton4 on the angular one switch over; each
    // closes the chooser it leaves, whose accessor then yields null, and retitles the plot window.
    control<QAbstractButton>(radial, "PushButton5")->click();
    settle();
    QVERIFY(!m_app->radchoice());
    QVERIFY(m_app->angchoice() && m_app->angchoice()->isVisible());
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Angular Function"));
    control<QAbstractButton>(m_app->angchoice(), "PushButton4")->click();
    settle();
    QVERIFY(!m_app->angchoice());
    QVERIFY(m_app->radchoice() && m_app->radchoice()->isVisible());
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Radial Function"));
}

void TestWindows::enterPressesTheFocusedButton() {
    WindowRadchoice* chooser = openRadial();
    // On the Angular button, Enter switches to the angular chooser, not Close.
    auto* angular = control<QAbstractButton>(chooser, "PushButton5");
    angular->setFocus();
    // Return goes to the focused PushButton5, which opens the angular chooser.
    QTest::keyClick(chooser, Qt::Key_Return);
    settle();
    QVERIFY(m_app->angchoice());
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Angular Function"));
    // In a field, Enter answers the default button, Close.
    WindowAngchoice* angularChooser = m_app->angchoice();
    angularChooser->setFocus();
    // With focus on the chooser itself, Return reaches the default button, which closes it.
    QTest::keyClick(angularChooser, Qt::Key_Return);
    settle();
    QVERIFY(!m_app->angchoice());
}

void TestWindows::reopeningRightAfterClosing() {
    WindowRadchoice* chooser = openRadial();
    // The old chooser still exists when showRadchoice runs; after settle() the chooser radchoice()
    // yields must be visible.
    chooser->close(); // deleted only when the event loop runs again
    m_app->showRadchoice();
    settle();
    QVERIFY(m_app->radchoice() && m_app->radchoice()->isVisible());
}

void TestWindows::closingTheIntroductionFirstEndsTheProgram() {
    // The zero-delay timer closes the introduction once exec() runs its loop; the 2000 ms timer
    // ends the loop with 7, so a program that does not quit fails the comparison with 0.
    QTimer::singleShot(0, m_app->intro(), &QWidget::close);
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); }); // in case it does not end
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestWindows::closingThePlotWindowEndsTheProgram() {
    openRadial();
    QVERIFY(m_app->radchoice());
    // The same with the plot window closed while the radial chooser is open.
    QTimer::singleShot(0, &m_app->window1(), &QWidget::close);
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// QTEST_MAIN creates a QApplication, which the App's windows need.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"

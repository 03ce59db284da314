#include "program/App.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowIntro.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace nodalux;

namespace {

template <typename T> T* control(QWidget* window, const char* name, int index = -1) {
    const auto all = window->findChildren<T*>(QString::fromLatin1(name));
    for (T* candidate : all) {
        if (index < 0 || candidate->property("index").toInt() == index) {
            return candidate;
        }
    }
    qFatal("no control %s(%d)", name, index);
}

QAction* window1Actions(QWidget& window, const char* name) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!action) {
        qFatal("no action %s", name);
    }
    return action;
}

// Lets deferred deletes and repaints happen.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Replaces a field's text as a user would: select all, then type.
void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
}

QStringList entries(const PlotState& s) {
    QStringList list;
    for (const auto& entry : s.z) {
        list << QString::fromStdString(entry);
    }
    return list;
}

// A colour of the plot window's picture: how many of its pixels have it.
int pixelsOf(QWidget& window, QRgb colour) {
    const QImage image = window.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return count;
}

} // namespace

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
    void slaterChargeGoesOntoThePlot();
    void landmarksItemMarksTheCurves();
    void menuItemsAndShortcuts();
    void toolsMenuItems();
    void copyKeyCopiesThePlotFromThePlotWindowOnly();
    void preferencesOpeningFollowsTheWindow_data();
    void preferencesOpeningFollowsTheWindow();
    void preferencesChangeThePlotAtOnce();
    void closingTheIntroductionFirstEndsTheProgram();
    void closingThePlotWindowEndsTheProgram();

private:
    std::unique_ptr<App> m_app;
    WindowRadchoice* openRadial();
};

void TestWindows::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

void TestWindows::cleanup() {
    m_app.reset();
    settle();
}

WindowRadchoice* TestWindows::openRadial() {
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
    QVERIFY(!m_app->intro());
    QVERIFY(m_app->window1().isVisible());
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Radial Function"));
    // Opening put "1" into the Z* field and so into z(0).
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("1"));
    QCOMPARE(m_app->state().z[0], std::string("1"));
    QCOMPARE(control<QLineEdit>(chooser, "TextField4")->text(), QStringLiteral("25"));
    QVERIFY(control<QCheckBox>(chooser, "CheckBox2")->isChecked());
    // Placed 5 points right of the plot window, or at the right edge of the screen.
    const QRect plot = m_app->window1().geometry();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    QCOMPARE(chooser->x(), std::min(plot.x() + plot.width() + 5, screenWidth - 330));
    QCOMPARE(chooser->y(), plot.y());
}

void TestWindows::angularButtonOfTheIntroduction() {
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
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 11), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 1), Qt::LeftButton);
    QCOMPARE(s.norbit, Integer(2));
    QCOMPARE(s.name[1], std::string("2s"));
    QCOMPARE(s.name[2], std::string("3d"));
    settle();
    // The curve of the first ticked orbital is drawn in blue.
    QVERIFY(pixelsOf(m_app->window1(), qRgb(0, 0, 255)) > 100);

    for (int i = 0; i < 21; ++i) {
        control<QCheckBox>(chooser, "CheckBox1", i)->setChecked(true);
    }
    QCOMPARE(s.norbit, Integer(21));
    QCOMPARE(s.name[21], std::string("6h"));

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
    QCOMPARE(pixelsOf(m_app->window1(), qRgb(0, 0, 255)), 0);
}

void TestWindows::radiusFieldAndBadInput() {
    WindowRadchoice* chooser = openRadial();
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 0), Qt::LeftButton);
    auto* radius = control<QLineEdit>(chooser, "TextField4");
    retype(radius, "");
    QCOMPARE(m_app->state().maxx, 25.0f);
    retype(radius, "0");
    QCOMPARE(m_app->state().maxx, 0.0f);
    settle(); // an empty plot, no hang
    QTest::keyClicks(radius, ".5");
    QCOMPARE(m_app->state().maxx, 0.5f);
    retype(radius, "10");
    QCOMPARE(m_app->state().maxx, 10.0f);

    // Pasting a long Z* text at once repaints in bounded time.
    QString many;
    for (int i = 1; many.size() < 10000; ++i) {
        many += QString::number(i % 97 + 1) + ",";
    }
    auto* field = control<QLineEdit>(chooser, "TextField3");
    field->setText(many);
    QElapsedTimer timer;
    timer.start();
    settle();
    m_app->window1().repaint();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestWindows::radialChooserRestoresItselfWhenReopened() {
    WindowRadchoice* chooser = openRadial();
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
    QCOMPARE(m_app->state().norbit, Integer(1));
    QCOMPARE(entries(m_app->state()), (QStringList{"1", "2"}));
}

void TestWindows::angularChooserRestoresItselfWhenReopened() {
    m_app->showPlotWindow();
    m_app->showAngchoice();
    WindowAngchoice* chooser = m_app->angchoice();
    QTest::mouseClick(control<QRadioButton>(chooser, "RadioButton0", 9), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(chooser, "RadioButton1", 3), Qt::LeftButton);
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
    QTest::keyClick(chooser, Qt::Key_Return);
    settle();
    QVERIFY(m_app->angchoice());
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Angular Function"));
    // In a field, Enter answers the default button, Close.
    WindowAngchoice* angularChooser = m_app->angchoice();
    angularChooser->setFocus();
    QTest::keyClick(angularChooser, Qt::Key_Return);
    settle();
    QVERIFY(!m_app->angchoice());
}

void TestWindows::reopeningRightAfterClosing() {
    WindowRadchoice* chooser = openRadial();
    chooser->close(); // deleted only when the event loop runs again
    m_app->showRadchoice();
    settle();
    QVERIFY(m_app->radchoice() && m_app->radchoice()->isVisible());
}

void TestWindows::slaterChargeGoesOntoThePlot() {
    m_app->showPlotWindow();
    window1Actions(m_app->window1(), "ToolsSlater")->trigger();
    settle();
    WindowSlater* slater = m_app->slaterWindow();
    QVERIFY(slater && slater->isVisible());
    // Typing the symbol finds potassium, and its outermost orbital is offered first.
    QTest::keyClicks(control<QLineEdit>(slater, "ElementSearch"), "K");
    QCOMPARE(control<QLabel>(slater, "Configuration")->text(), QStringLiteral("[Ar] 4s¹"));
    QVERIFY(control<QLabel>(slater, "EffectiveCharge")->text().endsWith("= 2.20"));
    QCOMPARE(control<QLabel>(slater, "Shielding")->text(),
             QStringLiteral("8 × 0.85 + 10 × 1.00 = 16.80"));
    control<QAbstractButton>(slater, "AddCharge")->click();
    settle();
    WindowRadchoice* chooser = m_app->radchoice();
    QVERIFY(chooser);
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("1,2.2"));
    QVERIFY(control<QCheckBox>(chooser, "CheckBox1", 3)->isChecked()); // 4s
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Radial Function"));

    // Potassium's empty 3d is offered too: one shielding term of 18 at 1.00.
    slater->choose(19, 3, 2);
    QVERIFY(control<QLabel>(slater, "EffectiveCharge")->text().endsWith("= 1.00"));
    control<QAbstractButton>(slater, "AddCharge")->click();
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("1,2.2,1"));
    QVERIFY(control<QCheckBox>(chooser, "CheckBox1", 11)->isChecked()); // 3d
    QCOMPARE(m_app->state().norbit, Integer(2));
    QCOMPARE(entries(m_app->state()), (QStringList{"1", "2.2", "1"}));

    // Other spellings find the element; a name of nothing adds nothing.
    auto* search = control<QLineEdit>(slater, "ElementSearch");
    search->clear();
    QTest::keyClicks(search, "cesium");
    QCOMPARE(control<QLabel>(slater, "Configuration")->text(), QStringLiteral("[Xe] 6s¹"));
    search->clear();
    QTest::keyClicks(search, "Unobtainium");
    QVERIFY(control<QLabel>(slater, "Configuration")->text().isEmpty());
    control<QAbstractButton>(slater, "AddCharge")->click();
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("1,2.2,1"));
}

void TestWindows::landmarksItemMarksTheCurves() {
    WindowRadchoice* chooser = openRadial();
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 1), Qt::LeftButton); // 2s
    settle();
    QAction* landmarks = window1Actions(m_app->window1(), "ToolsLandmarks");
    QVERIFY(landmarks->isCheckable() && !landmarks->isChecked());
    const QImage without = m_app->window1().grab().toImage();
    landmarks->trigger();
    QVERIFY(m_app->state().landmarks);
    settle();
    const QImage with = m_app->window1().grab().toImage();
    QVERIFY(with != without);
    landmarks->trigger();
    QVERIFY(!m_app->state().landmarks);
    settle();
    QCOMPARE(m_app->window1().grab().toImage(), without);
}

void TestWindows::menuItemsAndShortcuts() {
    Window1& window = m_app->window1();
    const QStringList names{"FileRadial",      "FileAngular", "FilePrint", "FileSave",
                            "FilePreferences", "FileUpdate",  "FileAbout", "FileQuit"};
    const QStringList shortcuts{"Ctrl+R", "Ctrl+A", "Ctrl+P", "Ctrl+S", "Ctrl+Y", "", "", "Ctrl+Q"};
    const auto actions = window.menuBar()->findChild<QMenu*>("FileMenu")->actions();
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), names[i]);
        QCOMPARE(actions[i]->shortcut().toString(), shortcuts[i]);
    }
    m_app->showPlotWindow();
    m_app->intro()->close();
    settle();

    // Ctrl+A opens the angular chooser; Ctrl+R then the radial one beside it.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    settle();
    QCOMPARE(window.windowTitle(), QStringLiteral("Angular Function"));
    QVERIFY(m_app->angchoice());
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    settle();
    QCOMPARE(window.windowTitle(), QStringLiteral("Radial Function"));
    QVERIFY(m_app->radchoice() && m_app->angchoice());

    window.findChild<QAction*>("FileAbout")->trigger();
    settle();
    QVERIFY(m_app->intro() && m_app->intro()->isVisible());
}

void TestWindows::toolsMenuItems() {
    Window1& window = m_app->window1();
    const QStringList tools{"ToolsSlater",    "ToolsLandmarks", "",
                            "ToolsExportSvg", "ToolsExportPdf", "ToolsCopy"};
    const QStringList texts{"Z* from Slater's Rules...",
                            "Radial Landmarks",
                            "",
                            "Export SVG…",
                            "Export PDF…",
                            "Copy plot"};
    const auto actions = window.menuBar()->findChild<QMenu*>("ToolsMenu")->actions();
    QCOMPARE(actions.size(), tools.size());
    for (int i = 0; i < tools.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), tools[i]);
        QCOMPARE(actions[i]->text(), texts[i]);
    }
    QCOMPARE(window1Actions(window, "ToolsCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
}

void TestWindows::copyKeyCopiesThePlotFromThePlotWindowOnly() {
    Window1& window = m_app->window1();
    WindowRadchoice* chooser = openRadial();
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 0), Qt::LeftButton); // 1s
    m_app->state().ipf = 1;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();

    // In the chooser's text field the copy key copies the field's text, not the plot.
    chooser->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    QLineEdit* charges = control<QLineEdit>(chooser, "TextField3");
    charges->setFocus();
    charges->selectAll();
    QTest::keyClick(charges, Qt::Key_C, Qt::ControlModifier);
    settle();
    QCOMPARE(clipboard->text(), QStringLiteral("1"));
    QVERIFY(!clipboard->mimeData()->hasImage());
    // Elsewhere in the chooser, a palette of the plot window, the key copies the plot.
    QCheckBox* box = control<QCheckBox>(chooser, "CheckBox1", 1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    settle();
    QVERIFY(clipboard->mimeData()->hasImage());

    // The introduction is a window of its own: there the key does not copy the plot.
    clipboard->clear();
    window.findChild<QAction*>("FileAbout")->trigger();
    settle();
    WindowIntro* intro = m_app->intro();
    intro->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(intro));
    QTest::keyClick(intro, Qt::Key_C, Qt::ControlModifier);
    settle();
    QVERIFY(!clipboard->mimeData() || !clipboard->mimeData()->hasImage());
    intro->close();
    settle();

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    settle();
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied->hasImage());
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), window.plotSize());
    const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
    QVERIFY(svg.contains(">1s</text>") && svg.contains(">Z* = 1</text>"));
    QCOMPARE(m_app->state().pf, 1.0f);
}

void TestWindows::preferencesOpeningFollowsTheWindow_data() {
    QTest::addColumn<QSize>("dragged");
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("after");
    QTest::newRow("1000 x 700") << QSize(1000, 700) << 2 << QSize(1024, 768);
    QTest::newRow("1200 x 700") << QSize(1200, 700) << 3 << QSize(1200, 800);
    QTest::newRow("640 x 700") << QSize(640, 700) << 0 << QSize(640, 700);
    QTest::newRow("800 x 600") << QSize(800, 600) << 1 << QSize(800, 600);
}

void TestWindows::preferencesOpeningFollowsTheWindow() {
    QFETCH(QSize, dragged);
    QFETCH(int, row);
    QFETCH(QSize, after);
    m_app->showPlotWindow();
    m_app->setPlotSize(dragged.width(), dragged.height());
    settle();
    QCOMPARE(m_app->window1().plotSize(), dragged);
    m_app->showPreferences();
    settle();
    auto* popup = control<QComboBox>(m_app->preferences(), "PopupMenu1");
    QCOMPARE(popup->currentIndex(), row);
    QCOMPARE(m_app->window1().plotSize(), after);
    // The plot geometry follows the new size.
    QCOMPARE(m_app->state().canvaswidth, Integer(after.width()));
    QCOMPARE(m_app->state().canvasheight, Integer(after.height()));
}

void TestWindows::preferencesChangeThePlotAtOnce() {
    m_app->showPlotWindow();
    settle();
    m_app->showPreferences();
    QWidget* window = m_app->preferences();
    PlotState& s = m_app->state();
    // The state's values are shown on opening.
    QVERIFY(control<QRadioButton>(window, "RadioButton1", 1)->isChecked());
    QVERIFY(control<QRadioButton>(window, "RadioButton2", 2)->isChecked());
    QVERIFY(control<QRadioButton>(window, "RadioButton4", 4)->isChecked());
    QVERIFY(control<QCheckBox>(window, "CheckBoxTimestamp")->isChecked());

    QTest::mouseClick(control<QRadioButton>(window, "RadioButton1", 4), Qt::LeftButton);
    QCOMPARE(s.linethickness, Integer(5));
    QTest::mouseClick(control<QRadioButton>(window, "RadioButton2", 4), Qt::LeftButton);
    QCOMPARE(s.ifont, Integer(4));
    QCOMPARE(s.textfontsize, Integer(19));
    QTest::mouseClick(control<QRadioButton>(window, "RadioButton4", 0), Qt::LeftButton);
    QCOMPARE(s.ipf, Integer(0));
    QTest::mouseClick(control<QCheckBox>(window, "CheckBoxTimestamp"), Qt::LeftButton);
    QCOMPARE(s.istamp, Integer(0));
    // Each group is a choice of its own.
    QVERIFY(control<QRadioButton>(window, "RadioButton1", 4)->isChecked());
    QVERIFY(control<QRadioButton>(window, "RadioButton2", 4)->isChecked());

    control<QComboBox>(window, "PopupMenu1")->setCurrentIndex(6);
    settle();
    QCOMPARE(m_app->window1().plotSize(), QSize(1920, 1080));
    QCOMPARE(s.canvaswidth, Integer(1920));

    // Reopened, the window shows the state as it now is.
    window->close();
    settle();
    m_app->showPreferences();
    window = m_app->preferences();
    QVERIFY(control<QRadioButton>(window, "RadioButton1", 4)->isChecked());
    QVERIFY(control<QRadioButton>(window, "RadioButton4", 0)->isChecked());
    QVERIFY(!control<QCheckBox>(window, "CheckBoxTimestamp")->isChecked());
    QCOMPARE(control<QComboBox>(window, "PopupMenu1")->currentIndex(), 6);
}

void TestWindows::closingTheIntroductionFirstEndsTheProgram() {
    QTimer::singleShot(0, m_app->intro(), &QWidget::close);
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); }); // in case it does not end
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestWindows::closingThePlotWindowEndsTheProgram() {
    openRadial();
    QVERIFY(m_app->radchoice());
    QTimer::singleShot(0, &m_app->window1(), &QWidget::close);
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"

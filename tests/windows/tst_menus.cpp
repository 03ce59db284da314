// The menus, the Slater window and the preferences, through the whole program.
#include "WindowTestSupport.h"
#include "program/App.h"
#include "windows/Window1.h"
#include "windows/WindowIntro.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>

using namespace nodalux;
using namespace nodalux::testing;

class TestMenus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slaterChargeGoesOntoThePlot();
    void landmarksItemMarksTheCurves();
    void menuItemsAndShortcuts();
    void toolsMenuItems();
    void copyKeyCopiesThePlotFromThePlotWindowOnly();
    void preferencesOpeningFollowsTheWindow_data();
    void preferencesOpeningFollowsTheWindow();
    void preferencesChangeThePlotAtOnce();

private:
    // Owned here and rebuilt for every test by init(), so each test starts from the program's
    // start values.
    std::unique_ptr<App> m_app;
    WindowRadchoice* openRadial();
};

// Runs before every test: a fresh App, whose opening() shows its first windows, and a settle() so
// those windows are in place before the test reads or clicks them.
void TestMenus::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

// Destroying the App after each test, then settling, keeps opened windows, plot sizes and
// preference changes from one test out of the next.
void TestMenus::cleanup() {
    m_app.reset();
    settle();
}

// Enter at the introduction: the radial plot and its chooser.
WindowRadchoice* TestMenus::openRadial() {
    // Return on the introduction is the way into the program; the chooser it opens is handed back
    // for the test to tick curves in.
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    return m_app->radchoice();
}

void TestMenus::slaterChargeGoesOntoThePlot() {
    m_app->showPlotWindow();
    // The Slater window is reached through the Tools action itself, triggered directly rather than
    // by opening the menu.
    window1Actions(m_app->window1(), "ToolsSlater")->trigger();
    settle();
    WindowSlater* slater = m_app->slaterWindow();
    QVERIFY(slater && slater->isVisible());
    // Typing the symbol finds potassium, and its outermost orbital is offered first.
    QTest::keyClicks(control<QLineEdit>(slater, "ElementSearch"), "K");
    // Typing only "K" is enough for the search to settle on potassium, whose configuration is
    // shown with the noble-gas core in brackets.
    QCOMPARE(control<QLabel>(slater, "Configuration")->text(), QStringLiteral("[Ar] 4s¹"));
    // Slater's rules for potassium's 4s, Z = 19: 8 electrons one shell down at 0.85 and 10 further
    // in at 1.00 shield 6.80 + 10.00 = 16.80, so Z* = 19 − 16.80 = 2.20.
    QVERIFY(control<QLabel>(slater, "EffectiveCharge")->text().endsWith("= 2.20"));
    QCOMPARE(control<QLabel>(slater, "Shielding")->text(),
             QStringLiteral("8 × 0.85 + 10 × 1.00 = 16.80"));
    // Added to the untouched start value "1", the charge replaces it, bound to 4s.
    control<QAbstractButton>(slater, "AddCharge")->click();
    settle();
    WindowRadchoice* chooser = m_app->radchoice();
    QVERIFY(chooser);
    // The charge is written as orbital=value with trailing zeros dropped, 2.20 becoming 2.2, and
    // the 4s curve is ticked with it.
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("4s=2.2"));
    QVERIFY(control<QCheckBox>(chooser, "CheckBox1", 3)->isChecked()); // 4s
    QCOMPARE(m_app->window1().windowTitle(), QStringLiteral("Radial Function"));

    // Potassium's empty 3d is offered too: one shielding term of 18 at 1.00.
    slater->choose(19, 3, 2);
    QVERIFY(control<QLabel>(slater, "EffectiveCharge")->text().endsWith("= 1.00"));
    control<QAbstractButton>(slater, "AddCharge")->click();
    // The field no longer holds its start value, so this charge is appended after a comma instead
    // of replacing the first.
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("4s=2.2,3d=1"));
    QVERIFY(control<QCheckBox>(chooser, "CheckBox1", 11)->isChecked()); // 3d
    // The state counts two charge entries, in the order they were added.
    QCOMPARE(m_app->state().norbit, Integer(2));
    QCOMPARE(entries(m_app->state()), (QStringList{"4s=2.2", "3d=1"}));

    // Other spellings find the element; a name of nothing adds nothing.
    auto* search = control<QLineEdit>(slater, "ElementSearch");
    search->clear();
    // The spelling "cesium" still finds the element, whose configuration is [Xe] 6s¹.
    QTest::keyClicks(search, "cesium");
    QCOMPARE(control<QLabel>(slater, "Configuration")->text(), QStringLiteral("[Xe] 6s¹"));
    search->clear();
    // An unknown name empties the configuration, and adding then leaves the charge field as it
    // was.
    QTest::keyClicks(search, "Unobtainium");
    QVERIFY(control<QLabel>(slater, "Configuration")->text().isEmpty());
    control<QAbstractButton>(slater, "AddCharge")->click();
    QCOMPARE(control<QLineEdit>(chooser, "TextField3")->text(), QStringLiteral("4s=2.2,3d=1"));
}

void TestMenus::landmarksItemMarksTheCurves() {
    WindowRadchoice* chooser = openRadial();
    // The 2s is ticked beside the default curve so that there are curves for the landmarks to
    // mark.
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 1), Qt::LeftButton); // 2s
    settle();
    QAction* landmarks = window1Actions(m_app->window1(), "ToolsLandmarks");
    QVERIFY(landmarks->isCheckable() && !landmarks->isChecked());
    // The plot without landmarks is grabbed as the reference the two toggles are compared against.
    const QImage without = m_app->window1().grab().toImage();
    landmarks->trigger();
    QVERIFY(m_app->state().landmarks);
    settle();
    const QImage with = m_app->window1().grab().toImage();
    QVERIFY(with != without);
    landmarks->trigger();
    QVERIFY(!m_app->state().landmarks);
    settle();
    // Toggling off must bring back the very same pixels, so the landmarks leave nothing behind on
    // the plot.
    QCOMPARE(m_app->window1().grab().toImage(), without);
}

void TestMenus::menuItemsAndShortcuts() {
    Window1& window = m_app->window1();
    const QStringList names{"FileRadial",      "FileAngular", "FilePrint", "FileSave",
                            "FilePreferences", "FileUpdate",  "FileAbout", "FileQuit"};
    // Update and About have no shortcut, so their key sequences print as empty strings.
    const QStringList shortcuts{"Ctrl+R", "Ctrl+A", "Ctrl+P", "Ctrl+S", "Ctrl+Y", "", "", "Ctrl+Q"};
    const auto actions = window.menuBar()->findChild<QMenu*>("FileMenu")->actions();
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), names[i]);
        QCOMPARE(actions[i]->shortcut().toString(), shortcuts[i]);
    }
    // With the plot window shown and the introduction closed, the key clicks below reach the plot
    // window's shortcuts.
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
    // Ctrl+R retitles the plot window but leaves the angular chooser open next to the radial one.
    QVERIFY(m_app->radchoice() && m_app->angchoice());

    // About brings the introduction back as a visible window.
    window.findChild<QAction*>("FileAbout")->trigger();
    settle();
    QVERIFY(m_app->intro() && m_app->intro()->isVisible());
}

void TestMenus::toolsMenuItems() {
    Window1& window = m_app->window1();
    // The empty name at index 4 is the separator between the view items and the exports; its text
    // is empty too.
    const QStringList tools{
        "ToolsOrbital",   "ToolsSlater",    "ToolsLandmarks",  "ToolsProbabilities", "",
        "ToolsExportSvg", "ToolsExportPdf", "ToolsExportData", "ToolsExportMesh",    "ToolsCopy"};
    const QStringList texts{"&Orbital...",
                            "&Z* from Slater's Rules...",
                            "Radial &Landmarks",
                            "&Probability Table",
                            "",
                            "Export &SVG…",
                            "Export P&DF…",
                            "&Export Data…",
                            "Export &Mesh…",
                            "&Copy plot"};
    const auto actions = window.menuBar()->findChild<QMenu*>("ToolsMenu")->actions();
    QCOMPARE(actions.size(), tools.size());
    for (int i = 0; i < tools.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), tools[i]);
        QCOMPARE(actions[i]->text(), texts[i]);
    }
    // Copying the plot uses the platform's standard copy key rather than a fixed combination.
    QCOMPARE(window1Actions(window, "ToolsCopy")->shortcut(), QKeySequence(QKeySequence::Copy));

    // Orbital... (Ctrl+3) titles the plot window for the whole orbital and opens its chooser
    // (the cut alone: the tests' screen has no OpenGL for the surface).
    QCOMPARE(window1Actions(window, "ToolsOrbital")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+3")));
    // View 1 selects the cut, so the Orbital item opens its chooser without creating a surface
    // view.
    m_app->state().orbitalview = 1;
    window1Actions(window, "ToolsOrbital")->trigger();
    settle();
    QCOMPARE(window.windowTitle(), QStringLiteral("Orbital"));
    QVERIFY(m_app->orbitalChooser() && m_app->orbitalChooser()->isVisible());
    QVERIFY(!window.surfaceView());
}

void TestMenus::copyKeyCopiesThePlotFromThePlotWindowOnly() {
    Window1& window = m_app->window1();
    WindowRadchoice* chooser = openRadial();
    QTest::mouseClick(control<QCheckBox>(chooser, "CheckBox1", 0), Qt::LeftButton); // 1s
    m_app->state().ipf = 1;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clearing first means every clipboard check below sees only what this test copied.
    clipboard->clear();

    // In the chooser's text field the copy key copies the field's text, not the plot.
    chooser->activateWindow();
    // The key click is only delivered to the chooser once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    QLineEdit* charges = control<QLineEdit>(chooser, "TextField3");
    charges->setFocus();
    charges->selectAll();
    QTest::keyClick(charges, Qt::Key_C, Qt::ControlModifier);
    settle();
    // With text selected in the field, the copy key copies the field's start value "1" as text and
    // puts no image on the clipboard.
    QCOMPARE(clipboard->text(), QStringLiteral("1"));
    QVERIFY(!clipboard->mimeData()->hasImage());
    // Elsewhere in the chooser, a palette of the plot window, the key copies the plot.
    QCheckBox* box = control<QCheckBox>(chooser, "CheckBox1", 1);
    // A check box has no text of its own to copy, so the copy key falls through to the plot
    // window's copy action.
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
    // The clipboard may hold no data at all after clearing, hence the test for a null mimeData
    // before asking for an image.
    QVERIFY(!clipboard->mimeData() || !clipboard->mimeData()->hasImage());
    intro->close();
    settle();

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    settle();
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied->hasImage());
    // The copied image has the plot's own size, and its SVG form carries the curve's label and its
    // Z* as text elements.
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), window.plotSize());
    const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
    QVERIFY(svg.contains(">1s</text>") && svg.contains(">Z* = 1</text>"));
    QCOMPARE(m_app->state().pf, 1.0f);
}

// Each row gives the size the plot is dragged to, the row the size popup shows on opening the
// preferences, and the plot size after opening: 1000 × 700 shows row 2 and becomes 1024 × 768,
// while 640 × 700 shows row 0 and keeps its size.
void TestMenus::preferencesOpeningFollowsTheWindow_data() {
    QTest::addColumn<QSize>("dragged");
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("after");
    QTest::newRow("1000 x 700") << QSize(1000, 700) << 2 << QSize(1024, 768);
    QTest::newRow("1200 x 700") << QSize(1200, 700) << 3 << QSize(1200, 800);
    QTest::newRow("640 x 700") << QSize(640, 700) << 0 << QSize(640, 700);
    QTest::newRow("800 x 600") << QSize(800, 600) << 1 << QSize(800, 600);
}

void TestMenus::preferencesOpeningFollowsTheWindow() {
    QFETCH(QSize, dragged);
    QFETCH(int, row);
    QFETCH(QSize, after);
    m_app->showPlotWindow();
    m_app->setPlotSize(dragged.width(), dragged.height());
    settle();
    // The drag must take effect exactly before the preferences are opened, or the row check would
    // test the wrong size.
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

void TestMenus::preferencesChangeThePlotAtOnce() {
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
    // The line-thickness group writes one more than the button's index: button 4 sets thickness 5.
    QCOMPARE(s.linethickness, Integer(5));
    QTest::mouseClick(control<QRadioButton>(window, "RadioButton2", 4), Qt::LeftButton);
    // Choosing font 4 also sets the text size that goes with it, 19.
    QCOMPARE(s.ifont, Integer(4));
    QCOMPARE(s.textfontsize, Integer(19));
    QTest::mouseClick(control<QRadioButton>(window, "RadioButton4", 0), Qt::LeftButton);
    QCOMPARE(s.ipf, Integer(0));
    QTest::mouseClick(control<QCheckBox>(window, "CheckBoxTimestamp"), Qt::LeftButton);
    QCOMPARE(s.istamp, Integer(0));
    // Each group is a choice of its own.
    QVERIFY(control<QRadioButton>(window, "RadioButton1", 4)->isChecked());
    QVERIFY(control<QRadioButton>(window, "RadioButton2", 4)->isChecked());

    // Row 6 of the size popup resizes the plot to 1920 × 1080 straight away, and the state's
    // canvas width follows.
    control<QComboBox>(window, "PopupMenu1")->setCurrentIndex(6);
    settle();
    QCOMPARE(m_app->window1().plotSize(), QSize(1920, 1080));
    QCOMPARE(s.canvaswidth, Integer(1920));

    // Reopened, the window shows the state as it now is.
    window->close();
    settle();
    m_app->showPreferences();
    // The preferences window is fetched again after reopening, since the one closed above may not
    // be the one shown now.
    window = m_app->preferences();
    QVERIFY(control<QRadioButton>(window, "RadioButton1", 4)->isChecked());
    QVERIFY(control<QRadioButton>(window, "RadioButton4", 0)->isChecked());
    QVERIFY(!control<QCheckBox>(window, "CheckBoxTimestamp")->isChecked());
    QCOMPARE(control<QComboBox>(window, "PopupMenu1")->currentIndex(), 6);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"

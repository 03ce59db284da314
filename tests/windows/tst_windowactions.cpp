// The windows built on their own, with a recording stand-in for the program: each control
// must ask for the right action, in the right order, and nothing more.
#include "WindowTestSupport.h"
#include "plot/Geometry.h"
#include "windows/FileMenu.h"
#include "windows/OrbitalView.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowIntro.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowRadchoice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace nodalux;
using nodalux::testing::control;

namespace {

// Writes a plot kind as the word the recorder puts after "switchPlot" or "openPlot"; any kind
// other than radial or angular is written as "orbital", so every expected string in the tables
// uses these three spellings.
QString kindName(PlotKind kind) {
    return kind == PlotKind::radial    ? QStringLiteral("radial")
           : kind == PlotKind::angular ? QStringLiteral("angular")
                                       : QStringLiteral("orbital");
}

// Writes down every request a window makes of the program.
class RecordingActions : public MenuActions,
                         public ChooserActions,
                         public PreferencesActions,
                         public IntroActions {
public:
    // The ordered log of every request; tests compare it whole, so one extra or reordered request
    // fails, and they clear it after building or showing a window so setup requests do not count.
    QStringList calls;
    // What plotSize answers; it starts at 800x600 and setPlotSize overwrites it, so a later read
    // sees the last size asked for.
    QSize size{800, 600};
    // What plotWindowShown answers; left false, closing the introduction is expected to ask for
    // quit, while the introduction tests set it true so that closing it asks for nothing.
    bool shown = false;

    // Each override only appends one line, so no real program action runs and the tests see just
    // which request was made.
    void switchPlot(PlotKind kind) override { calls << "switchPlot " + kindName(kind); }
    void openPlot(PlotKind kind) override { calls << "openPlot " + kindName(kind); }
    void printer() override { calls << "printer"; }
    void saveplot() override { calls << "saveplot"; }
    void showPreferences() override { calls << "showPreferences"; }
    void showDownload() override { calls << "showDownload"; }
    void about() override { calls << "about"; }
    void quit() override { calls << "quit"; }
    void showSlater() override { calls << "showSlater"; }
    void setLandmarks(bool shownMarks) override {
        // QString::arg takes the bool as an integer, so the line reads "setLandmarks 1" or
        // "setLandmarks 0".
        calls << QStringLiteral("setLandmarks %1").arg(shownMarks);
    }
    void exportSvg() override { calls << "exportSvg"; }
    void exportPdf() override { calls << "exportPdf"; }
    void copyPlot() override { calls << "copyPlot"; }
    void showProbabilities() override { calls << "showProbabilities"; }
    void exportData() override { calls << "exportData"; }
    void exportMesh() override { calls << "exportMesh"; }
    void refreshPlot() override { calls << "refreshPlot"; }
    QSize plotSize() const override { return size; }
    // Logs the request as WIDTHxHEIGHT and stores it, so plotSize reports the new size afterwards.
    void setPlotSize(int width, int height) override {
        calls << QStringLiteral("setPlotSize %1x%2").arg(width).arg(height);
        size = QSize(width, height);
    }
    bool plotWindowShown() const override { return shown; }
};

// The same known state for every window test: start values, then screen() for an 800x600 canvas,
// before any window is built on it.
PlotState screenState() {
    PlotState s;
    setStartValues(s);
    screen(s, 800, 600);
    return s;
}

} // namespace

class TestWindowActions : public QObject {
    Q_OBJECT

private slots:
    void menuItemsAskForTheirAction_data();
    void menuItemsAskForTheirAction();
    void closingThePlotWindowQuits();
    void orbitalPlotShowsWithoutOpenGL();
    void radialChooserCommitsBeforeItSwitches();
    void angularChooserCommitsBeforeItSwitches();
    void introductionOpensThePlotItNames_data();
    void introductionOpensThePlotItNames();
    void introductionClosedFirstQuits();
    void preferencesSetThePlotSize();
    void preferencesChooseColoursAndLineStyles();
};

// Each row pairs a QAction's object name with the one request its trigger must make; FileRadial,
// FileAngular and ToolsOrbital ask for switchPlot, never openPlot, and one trigger of
// ToolsLandmarks must pass true.
void TestWindowActions::menuItemsAskForTheirAction_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("call");
    const struct {
        const char* item;
        const char* call;
    } rows[] = {
        {"FileRadial", "switchPlot radial"},
        {"FileAngular", "switchPlot angular"},
        {"FilePrint", "printer"},
        {"FileSave", "saveplot"},
        {"FilePreferences", "showPreferences"},
        {"FileUpdate", "showDownload"},
        {"FileAbout", "about"},
        {"FileQuit", "quit"},
        {"ToolsSlater", "showSlater"},
        {"ToolsLandmarks", "setLandmarks 1"},
        {"ToolsExportSvg", "exportSvg"},
        {"ToolsExportPdf", "exportPdf"},
        {"ToolsProbabilities", "showProbabilities"},
        {"ToolsExportData", "exportData"},
        {"ToolsOrbital", "switchPlot orbital"},
        {"ToolsExportMesh", "exportMesh"},
        {"ToolsCopy", "copyPlot"},
    };
    for (const auto& row : rows) {
        // Naming each row after its item makes a failure report name the menu action.
        QTest::newRow(row.item) << QString::fromLatin1(row.item) << QString::fromLatin1(row.call);
    }
}

// Builds the plot window on the state and recorder, finds the action by object name, triggers it
// and requires exactly one recorded call; QVERIFY stops the row first if no action carries that
// name.
void TestWindowActions::menuItemsAskForTheirAction() {
    QFETCH(QString, item);
    QFETCH(QString, call);
    PlotState s = screenState();
    RecordingActions actions;
    Window1 window(s, actions);
    auto* action = window.findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(actions.calls, QStringList{call});
}

// Closing a shown plot window must ask for quit and nothing else.
void TestWindowActions::closingThePlotWindowQuits() {
    PlotState s = screenState();
    RecordingActions actions;
    Window1 window(s, actions);
    window.show();
    window.close();
    QCOMPARE(actions.calls, QStringList{"quit"});
}

void TestWindowActions::orbitalPlotShowsWithoutOpenGL() {
    // The offscreen display offers no OpenGL, like a school machine without its drivers: the
    // cut is still drawn, and the surface's place says why it stays empty.
    if (openGLAvailable()) {
        // With OpenGL present the fallback note would not appear, so the test has nothing to
        // check.
        QSKIP("this display offers OpenGL");
    }
    PlotState s = screenState();
    s.orbitalview = 2; // surface and cut
    RecordingActions actions;
    Window1 window(s, actions);
    window.setPlotTitle(QStringLiteral("Orbital"));
    window.show();
    // Refreshing after show draws with the orbital view setting, and waiting for exposure makes
    // the visibility checks and grab see a painted window.
    window.refresh();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // OrbitalViewBox is the label in the surface's place; its text must mention OpenGL, while
    // Canvas1 staying visible shows the cut is still drawn.
    auto* note = window.findChild<QLabel*>(QStringLiteral("OrbitalViewBox"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("OpenGL")));
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("Canvas1"))->isVisible());
    QVERIFY(!window.grab().isNull());
}

void TestWindowActions::radialChooserCommitsBeforeItSwitches() {
    PlotState s = screenState();
    RecordingActions actions;
    QWidget plot;
    // QPointer is set to null by Qt if the chooser object is destroyed.
    QPointer<WindowRadchoice> chooser = new WindowRadchoice(s, plot, actions);
    chooser->show();
    // Showing the chooser may itself ask for requests; clearing here keeps them out of the
    // comparisons.
    actions.calls.clear();

    // Ticking box 0 writes 1 into radchoice[0] of the shared state at once and asks for exactly
    // one repaint.
    control<QCheckBox>(chooser, "CheckBox1", 0)->setChecked(true);
    QCOMPARE(s.radchoice[0], 1);
    QCOMPARE(actions.calls, QStringList{"refreshPlot"});
    actions.calls.clear();
    // PushButton2 and PushButton3 ask for printer and saveplot, in click order and with no
    // repaint.
    control<QAbstractButton>(chooser, "PushButton2")->click();
    control<QAbstractButton>(chooser, "PushButton3")->click();
    QCOMPARE(actions.calls, (QStringList{"printer", "saveplot"}));
    actions.calls.clear();
    // "Angular": the chooser closes, committing its edits, and only then asks for the switch.
    control<QAbstractButton>(chooser, "PushButton5")->click();
    // The commit's refreshPlot must come before the switch, and the chooser must be hidden
    // afterwards.
    QCOMPARE(actions.calls, (QStringList{"refreshPlot", "switchPlot angular"}));
    QVERIFY(chooser->isHidden());
}

void TestWindowActions::angularChooserCommitsBeforeItSwitches() {
    PlotState s = screenState();
    RecordingActions actions;
    QWidget plot;
    QPointer<WindowAngchoice> chooser = new WindowAngchoice(s, plot, actions);
    chooser->show();
    actions.calls.clear();

    // Button 9 of the RadioButton0 group stores 9 in angorbital and asks for one repaint.
    control<QRadioButton>(chooser, "RadioButton0", 9)->click();
    QCOMPARE(s.angorbital, Integer(9));
    QCOMPARE(actions.calls, QStringList{"refreshPlot"});
    actions.calls.clear();
    // PushButton4 on the angular chooser switches back to radial; as on the radial side, the
    // commit's repaint comes first.
    control<QAbstractButton>(chooser, "PushButton4")->click();
    QCOMPARE(actions.calls, (QStringList{"refreshPlot", "switchPlot radial"}));
    QVERIFY(chooser->isHidden());
}

void TestWindowActions::introductionOpensThePlotItNames_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("call");
    // Each row names an introduction button and the one request it must make; PushButton2 is Quit.
    QTest::newRow("Radial") << QStringLiteral("PushButton1") << QStringLiteral("openPlot radial");
    QTest::newRow("Angular") << QStringLiteral("PushButton3") << QStringLiteral("openPlot angular");
    QTest::newRow("Quit") << QStringLiteral("PushButton2") << QStringLiteral("quit");
}

void TestWindowActions::introductionOpensThePlotItNames() {
    QFETCH(QString, button);
    QFETCH(QString, call);
    RecordingActions actions;
    actions.shown = true; // the plot window is up: closing the introduction ends nothing
    QWidget plot;
    plot.setGeometry(100, 50, 800, 600);
    // With the plot at x 100 and 800 wide, a width of 370 and a margin of 30, the expected left
    // edge is 100 + 800 - 370 - 30 = 500, the same value introLeft gives in the rules tests.
    QPointer<WindowIntro> intro = new WindowIntro(plot, 30, actions);
    // Right edge one margin unit inside the plot window's.
    QCOMPARE(intro->x(), 100 + 800 - 370 - 30);
    intro->show();
    control<QAbstractButton>(intro, button.toLatin1().constData())->click();
    // QList::value(0) yields an empty string when nothing was recorded, so the first check fails
    // cleanly instead of indexing past the end; the size check then rules out a second request.
    QCOMPARE(actions.calls.value(0), call);
    QCOMPARE(actions.calls.size(), 1);
    delete intro;
}

// The recorder reports no plot window shown, so closing the introduction must ask for quit.
void TestWindowActions::introductionClosedFirstQuits() {
    RecordingActions actions;
    QWidget plot;
    QPointer<WindowIntro> intro = new WindowIntro(plot, 30, actions);
    intro->show();
    intro->close();
    QCOMPARE(actions.calls, QStringList{"quit"});
    delete intro;
}

void TestWindowActions::preferencesSetThePlotSize() {
    PlotState s = screenState();
    RecordingActions actions;
    actions.size = QSize(1000, 700); // dragged to a size the popup does not offer
    QWidget plot;
    QPointer<WindowPreferences> window = new WindowPreferences(s, plot, actions);
    // Building the preferences window alone picks the size row for the dragged 1000x700, row 2,
    // and asks for that row's 1024x768 at once.
    QCOMPARE(actions.calls, QStringList{"setPlotSize 1024x768"});
    QCOMPARE(control<QComboBox>(window, "PopupMenu1")->currentIndex(), 2);
    actions.calls.clear();

    // Button 4 of the RadioButton1 group stores 5 in linethickness, one more than its index.
    control<QRadioButton>(window, "RadioButton1", 4)->click();
    QCOMPARE(s.linethickness, Integer(5));
    control<QComboBox>(window, "PopupMenu1")->setCurrentIndex(6);
    // The thickness change asks for one repaint; choosing popup row 6 then asks for 1920x1080, in
    // that order.
    QCOMPARE(actions.calls, (QStringList{"refreshPlot", "setPlotSize 1920x1080"}));
}

void TestWindowActions::preferencesChooseColoursAndLineStyles() {
    PlotState s = screenState();
    RecordingActions actions;
    actions.size = QSize(800, 600);
    QWidget plot;
    QPointer<WindowPreferences> window = new WindowPreferences(s, plot, actions);
    // A fresh start state opens with the Classic colours and no line styles.
    QCOMPARE(control<QComboBox>(window, "PopupMenu2")->currentText(), QStringLiteral("Classic"));
    QVERIFY(!control<QCheckBox>(window, "CheckBoxLineStyles")->isChecked());
    actions.calls.clear();

    control<QComboBox>(window, "PopupMenu2")->setCurrentIndex(1);
    QCOMPARE(s.colours, Integer(1));
    control<QCheckBox>(window, "CheckBoxLineStyles")->click();
    QVERIFY(s.linestyles);
    // Each change writes the state at once and asks for one repaint each.
    QCOMPARE(actions.calls, (QStringList{"refreshPlot", "refreshPlot"}));
    delete window;

    // Opened again, it shows the choices the state holds.
    window = new WindowPreferences(s, plot, actions);
    // The second window reads its choices from the state the first one wrote.
    QCOMPARE(control<QComboBox>(window, "PopupMenu2")->currentText(),
             QStringLiteral("Colour-blind safe"));
    QVERIFY(control<QCheckBox>(window, "CheckBoxLineStyles")->isChecked());
    delete window;
}

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TestWindowActions)
#include "tst_windowactions.moc"

// The Lesson menu in the running program: a lesson made from the plots shown, saved,
// opened again and stepped through; the choosers that are open follow each view, and a
// bad lesson changes nothing.
#include "FakeDesktop.h"
#include "WindowTestSupport.h"
#include "lessons/LessonFile.h"
#include "program/App.h"
#include "program/RecentLessons.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowIntro.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowRadchoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace nodalux;
using namespace nodalux::testing;

class TestLessonWindow : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at folders kept apart from the user's, so the recent-lessons
    // list and anything else the App stores there stay out of real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void lessonMenuStandsBetweenFileAndTools();
    void lessonMadeSavedAndSteppedThrough();
    void openChoosersFollowTheView();
    void orbitalViewComesBackWhole();
    void badLessonsChangeNothing_data();
    void badLessonsChangeNothing();
    void viewOutOfRangeIsNotAdded();
    void emptyLessonIsNotSaved();
};

namespace {

// Reads the i-th "CheckBox1" of the radial chooser; the tests treat that index as an orbital, e.g.
// index 0 ticked for the view named "1s; Z* = 1".
bool ticked(WindowRadchoice* chooser, int i) {
    return control<QCheckBox>(chooser, "CheckBox1", i)->isChecked();
}

// Looks an action up by its object name through window1Actions, not by the text shown in the menu.
QAction* lessonAction(App& app, const char* name) {
    return window1Actions(app.window1(), name);
}

} // namespace

// This App has no FakeDesktop, since nothing here opens a dialog; only the menu bar and the Lesson
// actions are inspected.
void TestLessonWindow::lessonMenuStandsBetweenFileAndTools() {
    App app;
    QStringList menus;
    for (QAction* action : app.window1().menuBar()->actions()) {
        menus << action->text();
    }
    // Only the first three menus are compared, so menus after Tools can change without failing
    // this test.
    QCOMPARE(menus.mid(0, 3), (QStringList{"&File", "&Lesson", "&Tools"}));
    // The File menu is pinned at eight actions: moving a lesson action into it, or adding any
    // other action, fails here.
    QCOMPARE(app.window1().menuBar()->findChild<QMenu*>("FileMenu")->actions().size(), 8);
    const QStringList names{"LessonOpen", "LessonSave", "LessonAdd", "LessonNext",
                            "LessonPrevious"};
    const QStringList texts{"&Open Lesson…", "&Save Lesson…", "&Add This View", "&Next View",
                            "&Previous View"};
    // An empty string means no shortcut: Save and Add have none, while Next and Previous use Page
    // Down and Page Up.
    const QStringList keys{"Ctrl+O", "", "", "PgDown", "PgUp"};
    for (int i = 0; i < names.size(); ++i) {
        QAction* action = lessonAction(app, qPrintable(names[i]));
        QCOMPARE(action->text(), texts[i]);
        QCOMPARE(action->shortcut().toString(), keys[i]);
    }
    QVERIFY(app.window1().menuBar()->findChild<QMenu*>("LessonRecent"));
}

// Three views added from the choosers, saved, then opened as from the desktop and stepped
// through with Page Down and Page Up.
void TestLessonWindow::lessonMadeSavedAndSteppedThrough() {
    QTemporaryDir dir;
    const QString path = dir.filePath("class.nodalux");
    {
        FakeDesktop desktop;
        App app(&desktop);
        app.opening();
        // Enter leaves the introduction; the radial chooser it leads to is used on the next line.
        QTest::keyClick(app.intro(), Qt::Key_Return);
        settle();
        control<QCheckBox>(app.radchoice(), "CheckBox1", 0)->click();
        lessonAction(app, "LessonAdd")->trigger();
        control<QPushButton>(app.radchoice(), "PushButton5")->click(); // "Angular"
        settle();
        // Index 7 of the angular choices is the orbital the read-back name calls "d x2-y2".
        control<QRadioButton>(app.angchoice(), "RadioButton0", 7)->click();
        lessonAction(app, "LessonAdd")->trigger();
        window1Actions(app.window1(), "FileRadial")->trigger();
        settle();
        // Index 6 is ticked beside 1s and 3.5 typed as Z*; the name read back, "1s, 2p; Z* = 3.5",
        // shows index 6 is 2p.
        control<QCheckBox>(app.radchoice(), "CheckBox1", 6)->click();
        retype(control<QLineEdit>(app.radchoice(), "TextField3"), "3.5");
        lessonAction(app, "LessonAdd")->trigger();
        // Each LessonAdd appended exactly one view; the count is a std::size_t, hence the cast on
        // the expected value.
        QCOMPARE(app.lesson().views.size(), std::size_t(3));
        // The FakeDesktop answers the save dialog with this path instead of asking a user.
        desktop.saveFile = path;
        lessonAction(app, "LessonSave")->trigger();
        QCOMPARE(desktop.problems, QStringList());
        // The save dialog was asked to default to the "nodalux" suffix.
        QCOMPARE(desktop.lastDefaultSuffix, QStringLiteral("nodalux"));
    }
    // Events left over from the destroyed App are run before the file is read.
    settle();
    // readLesson gives either a lesson or a problem text; QVERIFY2 prints that text if reading
    // failed.
    const LessonRead read = readLesson(path);
    QVERIFY2(read.lesson, qPrintable(read.problem));
    // Each view's name is built from the plot it was added from: its orbitals, then its Z* values,
    // or for an angular view its orbital, plane and whether it is squared.
    QCOMPARE(read.lesson->views[0].name, std::string("1s; Z* = 1"));
    QCOMPARE(read.lesson->views[1].name, std::string("d x2-y2, xy plane, squared"));
    QCOMPARE(read.lesson->views[2].name, std::string("1s, 2p; Z* = 3.5"));

    FakeDesktop desktop;
    App app(&desktop);
    // Opening with a lesson skips the introduction and shows the first view, as when the desktop
    // starts the program with the file.
    app.openingWithLesson(path);
    settle();
    QVERIFY(!app.intro());
    QVERIFY(app.window1().isVisible());
    QCOMPARE(app.window1().windowTitle(), QStringLiteral("Radial Function"));
    // Only 1s is ticked: 2p was ticked after the first view was added, so it is not part of that
    // view.
    QVERIFY(app.radchoice() && ticked(app.radchoice(), 0) && !ticked(app.radchoice(), 6));
    QCOMPARE(app.state().norbit, Integer(1));
    QCOMPARE(app.state().z[0], std::string("1"));
    // Previous is disabled at the first view, so Page Up there does nothing.
    QVERIFY(!lessonAction(app, "LessonPrevious")->isEnabled());

    // Page Down is the Next View shortcut; settle lets the window switch before the title is
    // checked.
    QTest::keyClick(&app.window1(), Qt::Key_PageDown);
    settle();
    QCOMPARE(app.window1().windowTitle(), QStringLiteral("Angular Function"));
    QCOMPARE(app.state().angorbital, Integer(7));
    QTest::keyClick(&app.window1(), Qt::Key_PageDown);
    settle();
    QCOMPARE(app.window1().windowTitle(), QStringLiteral("Radial Function"));
    // With norbit 2 the second orbital's name sits at name[2], so the state's name array is read
    // from index 1.
    QCOMPARE(app.state().norbit, Integer(2));
    QCOMPARE(app.state().name[2], std::string("2p"));
    QCOMPARE(app.state().z[0], std::string("3.5"));
    // The LessonPosition action shows the one-based position, the count and the view's name.
    QCOMPARE(lessonAction(app, "LessonPosition")->text(),
             QStringLiteral("View 3 of 3: 1s, 2p; Z* = 3.5"));
    QVERIFY(!lessonAction(app, "LessonNext")->isEnabled());
    // At the last view Next is disabled, so the key is ignored and viewIndex stays at 2, counting
    // from 0.
    QTest::keyClick(&app.window1(), Qt::Key_PageDown); // past the last view: stays
    QCOMPARE(app.viewIndex(), 2);
    QTest::keyClick(&app.window1(), Qt::Key_PageUp);
    settle();
    QCOMPARE(app.viewIndex(), 1);
    QCOMPARE(app.window1().windowTitle(), QStringLiteral("Angular Function"));
    // Opening a lesson records its absolute path in the recent-lessons list kept in the test-mode
    // folders.
    QVERIFY(readRecentLessons().contains(QFileInfo(path).absoluteFilePath()));
}

// Both choosers are already open when the lesson is opened, so the test checks that they take each
// view's settings while still open.
void TestLessonWindow::openChoosersFollowTheView() {
    QTemporaryDir dir;
    ViewSettings first;
    first.orbitals[2] = true;
    first.charges = "2,3";
    first.maxx = 12.5f;
    first.plusminus = true;
    first.angorbital = 3;
    first.landmarks = true;
    // The second view starts as a copy of the first, so only the fields set below differ between
    // the two.
    ViewSettings second = first;
    // The orbitals are cleared before orbital 20 is ticked, so that orbital is the only one in the
    // second view.
    second.orbitals = {};
    second.orbitals[20] = true;
    second.distribution = false;
    second.angular = true;
    second.angorbital = 12;
    second.squared = false;
    second.landmarks = false;
    second.linethickness = 4;
    const QString path = dir.filePath("l.nodalux");
    QString error;
    // The lesson is a list of name and settings pairs; writeLesson returns false and fills error
    // when it fails.
    QVERIFY(writeLesson(path, Lesson{{{"a", first}, {"b", second}}}, error));

    FakeDesktop desktop;
    App app(&desktop);
    app.opening();
    QTest::keyClick(app.intro(), Qt::Key_Return);
    settle();
    control<QCheckBox>(app.radchoice(), "CheckBox1", 0)->click();
    // Opening the angular chooser leaves the radial one open, so both must follow the lesson.
    window1Actions(app.window1(), "FileAngular")->trigger(); // both choosers open
    settle();
    desktop.openChoice = path;
    // Ctrl+O is Open Lesson, and the FakeDesktop answers its dialog with openChoice.
    QTest::keyClick(&app.window1(), Qt::Key_O, Qt::ControlModifier);
    settle();
    QCOMPARE(desktop.problems, QStringList());
    WindowRadchoice* radial = app.radchoice();
    QVERIFY(radial && radial->isVisible());
    // The 1s ticked by hand is replaced by the first view's orbital 2, not added to it.
    QVERIFY(!ticked(radial, 0) && ticked(radial, 2));
    QCOMPARE(control<QLineEdit>(radial, "TextField3")->text(), QStringLiteral("2,3"));
    QCOMPARE(control<QLineEdit>(radial, "TextField4")->text(), QStringLiteral("12.5"));
    QVERIFY(control<QCheckBox>(radial, "CheckBox3")->isChecked());
    // The landmarks setting reaches both the Tools menu check mark and the plot state.
    QVERIFY(window1Actions(app.window1(), "ToolsLandmarks")->isChecked());
    QVERIFY(app.state().landmarks);
    QVERIFY(app.angchoice() &&
            control<QRadioButton>(app.angchoice(), "RadioButton0", 3)->isChecked());

    QTest::keyClick(&app.window1(), Qt::Key_PageDown);
    settle();
    radial = app.radchoice();
    QVERIFY(!ticked(radial, 2) && ticked(radial, 20));
    // distribution = false clears the radial chooser's CheckBox2.
    QVERIFY(!control<QCheckBox>(radial, "CheckBox2")->isChecked());
    QVERIFY(control<QRadioButton>(app.angchoice(), "RadioButton0", 12)->isChecked());
    // squared = false clears the angular chooser's CheckBox1.
    QVERIFY(!control<QCheckBox>(app.angchoice(), "CheckBox1")->isChecked());
    QVERIFY(!window1Actions(app.window1(), "ToolsLandmarks")->isChecked());
    QCOMPARE(app.state().linethickness, Integer(4));
    // Orbital 20 alone gives one orbital, named "6h".
    QCOMPARE(app.state().norbit, Integer(1));
    QCOMPARE(app.state().name[1], std::string("6h"));
}

void TestLessonWindow::orbitalViewComesBackWhole() {
    // The cut alone: the 3-D view needs OpenGL, which the tests' screen does not have.
    ViewSettings view;
    view.orbital = true;
    view.orbitaln = 4;
    view.orbitalang = 13;
    view.orbitalz = 1.5f;
    view.orbitalprob = 70;
    view.orbitalview = 1;
    view.orbitalplane = 2;
    QTemporaryDir dir;
    const QString path = dir.filePath("f.nodalux");
    QString error;
    QVERIFY(writeLesson(path, Lesson{{{"4f", view}}}, error));

    FakeDesktop desktop;
    App app(&desktop);
    app.openingWithLesson(path);
    settle();
    QCOMPARE(desktop.problems, QStringList());
    QCOMPARE(app.window1().windowTitle(), QStringLiteral("Orbital"));
    WindowOrbital* chooser = app.orbitalChooser();
    QVERIFY(chooser && chooser->isVisible());
    // orbitaln shows as the combo box text, orbitalz as the field text and orbitalprob as the spin
    // box value.
    QCOMPARE(control<QComboBox>(chooser, "PopupMenu1")->currentText(), QStringLiteral("4"));
    QVERIFY(control<QRadioButton>(chooser, "RadioButton0", 13)->isChecked());
    QCOMPARE(control<QLineEdit>(chooser, "TextField1")->text(), QStringLiteral("1.5"));
    QCOMPARE(control<QSpinBox>(chooser, "SpinBox1")->value(), 70);
    // orbitalview and orbitalplane select the button at that index in the RadioButton1 and
    // RadioButton2 groups.
    QVERIFY(control<QRadioButton>(chooser, "RadioButton1", 1)->isChecked());
    QVERIFY(control<QRadioButton>(chooser, "RadioButton2", 2)->isChecked());

    // Kept again as it stands: the same view.
    window1Actions(app.window1(), "LessonAdd")->trigger();
    // The lesson now holds the opened view and the one just added.
    QCOMPARE(app.lesson().views.size(), std::size_t(2));
    // The added view's settings compare equal to the ones written, so every field of the orbital
    // view survived being opened and kept again.
    QVERIFY(app.lesson().views[1].settings == view);
}

void TestLessonWindow::badLessonsChangeNothing_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem");
    // Each row gives the raw bytes of the file and a fragment that the reported problem must
    // contain.
    QTest::newRow("not a lesson") << QByteArray("hello") << "not a lesson";
    // The version number is one the reader does not take, so the problem names a newer Nodalux.
    QTest::newRow("newer") << QByteArray(
                                  R"({"format": "nodalux-lesson", "version": 7, "views": [{}]})")
                           << "newer Nodalux";
    // The text stops in the middle of a key, so the file is cut short.
    QTest::newRow("cut") << QByteArray(
                                R"({"format": "nodalux-lesson", "version": 1, "views": [{"na)")
                         << "cut short";
    // The first view is valid and the second has a negative maximum radius; the whole lesson is
    // refused and the problem names view 2.
    QTest::newRow("out of range")
        << QByteArray(R"({"format": "nodalux-lesson", "version": 1, "views": [{"name": "ok"},
                      {"radial": {"maxRadius": -3}}]})")
        << "View 2 cannot be shown";
}

void TestLessonWindow::badLessonsChangeNothing() {
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.nodalux");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();

    FakeDesktop desktop;
    App app(&desktop);
    app.opening();
    QTest::keyClick(app.intro(), Qt::Key_Return);
    settle();
    // A view with orbital 4 is ticked and added first, so there is both a state and a one-view
    // lesson that the bad file must leave alone.
    control<QCheckBox>(app.radchoice(), "CheckBox1", 4)->click();
    lessonAction(app, "LessonAdd")->trigger();
    const PlotState before = app.state();
    const Lesson lessonBefore = app.lesson();
    desktop.openChoice = path;
    lessonAction(app, "LessonOpen")->trigger();
    settle();
    // Exactly one problem is reported, and it begins with the file's path followed by ": ".
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY2(desktop.problems[0].contains(path + ": "), qPrintable(desktop.problems[0]));
    QVERIFY2(desktop.problems[0].contains(problem), qPrintable(desktop.problems[0]));
    // The view captured from the state and the charges, compared apart from it, are as they were
    // before the open.
    QVERIFY(captureView(app.state(), false) == captureView(before, false));
    QCOMPARE(app.state().z, before.z);
    QVERIFY(app.lesson() == lessonBefore);
    // The chooser still shows the hand-made choice.
    QVERIFY(ticked(app.radchoice(), 4));
}

void TestLessonWindow::viewOutOfRangeIsNotAdded() {
    FakeDesktop desktop;
    App app(&desktop);
    app.opening();
    QTest::keyClick(app.intro(), Qt::Key_Return);
    settle();
    // A maximum radius of 0 is refused when the view is added, not only when a file is read.
    retype(control<QLineEdit>(app.radchoice(), "TextField4"), "0");
    lessonAction(app, "LessonAdd")->trigger();
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY2(desktop.problems[0].contains("maximum radius 0"), qPrintable(desktop.problems[0]));
    // The refused view is not appended.
    QVERIFY(app.lesson().views.empty());
}

// The introduction is left open here: saving needs no view on screen.
void TestLessonWindow::emptyLessonIsNotSaved() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    desktop.saveFile = dir.filePath("x.nodalux");
    App app(&desktop);
    app.opening();
    lessonAction(app, "LessonSave")->trigger();
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY(desktop.problems[0].contains("no views"));
    // The refusal comes before the file is created, so nothing is left at the chosen path.
    QVERIFY(!QFile::exists(dir.filePath("x.nodalux")));
}

QTEST_MAIN(TestLessonWindow)
#include "tst_lessonwindow.moc"

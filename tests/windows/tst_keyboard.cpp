// The program without a mouse: Tab walks each window in the order it reads, Escape closes
// the tool windows, Alt with a menu's key and F10 open the menus.
#include "OpenWindow.h"
#include "plot/Geometry.h"
#include "program/App.h"
#include "update/WindowDownload.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowProbabilities.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

#include <QMenuBar>
#include <QRadioButton>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// A control with an "index" property is named as "Name(index)", others by object name alone.
QString nameOf(const QWidget* w) {
    const QVariant index = w->property("index");
    return index.isValid() ? QStringLiteral("%1(%2)").arg(w->objectName()).arg(index.toInt())
                           : w->objectName();
}

// The controls Tab reaches, in order, from the first control that takes the focus: each
// name as "Name" or "Name(index)", until Tab comes round to the first again.
QStringList tabOrder(QWidget* window) {
    // The window is made active so that focus and Tab reach it under the test platform.
    QApplication::setActiveWindow(window);
    QWidget* first = window->nextInFocusChain();
    // Controls that take no Tab focus or are hidden within the window are passed over to find the
    // first stop.
    while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisibleTo(window)) {
        first = first->nextInFocusChain();
    }
    first->setFocus(Qt::TabFocusReason);
    QStringList order;
    // At most 100 names are taken, so a chain that never comes round to the first still ends.
    for (QWidget* w = QApplication::focusWidget(); w && order.size() < 100;) {
        order << nameOf(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        // Coming round to the first ends the walk; the first is listed once.
        if (w == first) {
            break;
        }
    }
    return order;
}

QStringList orbitalBoxes() {
    // Row by row: 1s; 2s 2p; 3s 3p 3d; ...; 6s 6p 6d 6f 6g 6h.
    const int rows[6][6] = {
        {0}, {1, 6}, {2, 7, 11}, {3, 8, 12, 15}, {4, 9, 13, 16, 18}, {5, 10, 14, 17, 19, 20}};
    QStringList boxes;
    for (int n = 0; n < 6; ++n) {
        for (int l = 0; l <= n; ++l) {
            boxes << QStringLiteral("CheckBox1(%1)").arg(rows[n][l]);
        }
    }
    return boxes;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void focusOrder_data();
    void focusOrder();
    void escapeClosesToolWindows_data();
    void escapeClosesToolWindows();
    void altAndTheKeyOpenAMenu_data();
    void altAndTheKeyOpenAMenu();
    void arrowsChooseInARadioGroup();
    void f10OpensTheMenuBar();
    void fileMenuKeepsItsItems();

private:
    QWidget* open(const QString& window);
    std::unique_ptr<App> m_app;
    QuietActions m_quiet;
};

void TestKeyboard::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

void TestKeyboard::cleanup() {
    m_app.reset();
    settle();
}

// intro is returned as the program starts; any other name goes past the introduction first, and a
// name with no menu item gives the radial chooser.
QWidget* TestKeyboard::open(const QString& window) {
    if (window == "intro") {
        return m_app->intro();
    }
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    const std::pair<const char*, const char*> viaMenu[] = {
        {"angular", "FileAngular"}, {"preferences", "FilePreferences"},
        {"slater", "ToolsSlater"},  {"probabilities", "ToolsProbabilities"},
        {"update", "FileUpdate"},   {"about", "FileAbout"}};
    // At most one name matches; radial and orbital trigger no item.
    for (const auto& [name, action] : viaMenu) {
        if (window == name) {
            window1Actions(m_app->window1(), action)->trigger();
        }
    }
    settle();
    if (window == "angular") {
        return m_app->angchoice();
    }
    if (window == "preferences") {
        return m_app->preferences();
    }
    if (window == "slater") {
        return m_app->slaterWindow();
    }
    if (window == "probabilities") {
        return m_app->probabilities();
    }
    if (window == "orbital") {
        // The orbital chooser is made by itself with the quiet actions, as OpenWindow does.
        auto* chooser = new WindowOrbital(m_app->state(), m_app->window1(), m_quiet, [] {});
        chooser->show();
        return chooser;
    }
    if (window == "update") {
        return m_app->download();
    }
    if (window == "about") {
        // About shows the introduction window again.
        return m_app->intro();
    }
    return m_app->radchoice();
}

void TestKeyboard::focusOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("introduction") << "intro"
                                  << QStringList{"PushButton3", "PushButton1", "PushButton2"};
    QTest::newRow("radial chooser")
        << "radial"
        << QStringList{"TextField3", "PushButton4"} + orbitalBoxes() +
               QStringList{"TextField4",  "CheckBox2",   "CheckBox3",  "PushButton1",
                           "PushButton2", "PushButton3", "PushButton5"};
    // A group of radio buttons is one stop, its first button; the arrow keys choose in it.
    QTest::newRow("angular chooser")
        << "angular"
        << QStringList{"RadioButton0(0)", "RadioButton1(0)", "CheckBox1",  "PushButton1",
                       "PushButton2",     "PushButton3",     "PushButton4"};
    QTest::newRow("preferences") << "preferences"
                                 << QStringList{"RadioButton1(0)",   "RadioButton2(0)",
                                                "PopupMenu1",        "RadioButton4(0)",
                                                "PopupMenu2",        "CheckBoxLineStyles",
                                                "CheckBoxTimestamp", "PushButton1"};
    // The real atom's subshells are reached once it is ticked.
    QTest::newRow("Slater") << "slater"
                            << QStringList{"ElementSearch", "ElementList", "OrbitalChoice",
                                           "RealAtom",      "PlotCharge",  "AddCharge",
                                           "CloseSlater"};
    QTest::newRow("probabilities")
        << "probabilities"
        << QStringList{"ProbabilityTable", "CopyTable", "ExportData", "CloseTable"};
}

void TestKeyboard::focusOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QWidget* shown = open(window);
    QVERIFY(shown);
    QVERIFY2(tabOrder(shown) == order, qPrintable(tabOrder(shown).join(" ")));
}

void TestKeyboard::escapeClosesToolWindows_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"radial", "angular", "preferences", "slater", "probabilities",
                               "update", "about", "orbital"}) {
        QTest::newRow(window) << window;
    }
}

void TestKeyboard::escapeClosesToolWindows() {
    QFETCH(QString, window);
    // Held by QPointer because Escape may delete the window; a null pointer then counts as closed.
    QPointer<QWidget> shown = open(window);
    QVERIFY(shown && shown->isVisible());
    QApplication::setActiveWindow(shown);
    // Escape goes to the control with the focus, or to the window when none has it.
    QWidget* focus = shown->focusWidget() ? shown->focusWidget() : shown.data();
    QTest::keyClick(focus, Qt::Key_Escape);
    settle();
    QVERIFY(!shown || !shown->isVisible());
    QVERIFY(m_app->window1().isVisible());
}

void TestKeyboard::altAndTheKeyOpenAMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "FileMenu";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << "LessonMenu";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "ToolsMenu";
}

void TestKeyboard::altAndTheKeyOpenAMenu() {
    QFETCH(int, key);
    QFETCH(QString, menu);
    open("radial");
    Window1& window = m_app->window1();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
    settle();
    auto* shown = window.menuBar()->findChild<QMenu*>(menu);
    QVERIFY(shown);
    // The menu may show only after further events, so its visibility is waited for; closing it
    // keeps it from staying open into the next row.
    QTRY_VERIFY(shown->isVisible());
    shown->close();
}

void TestKeyboard::arrowsChooseInARadioGroup() {
    QWidget* angular = open("angular");
    QApplication::setActiveWindow(angular);
    auto* first = control<QRadioButton>(angular, "RadioButton0", 0);
    first->setFocus(Qt::TabFocusReason);
    // Two Downs from the first button move the choice from index 0 to index 2, and the state's
    // angorbital follows it.
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(m_app->state().angorbital, Integer(2));
    QVERIFY(control<QRadioButton>(angular, "RadioButton0", 2)->isChecked());
}

void TestKeyboard::f10OpensTheMenuBar() {
    open("radial");
    Window1& window = m_app->window1();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F10);
    settle();
    auto* file = window.menuBar()->findChild<QMenu*>("FileMenu");
    // F10 makes the File menu the menu bar's active item.
    QCOMPARE(window.menuBar()->activeAction(), file->menuAction());
    // Down the File menu with the arrow keys and Enter: the second item, Angular.
    QTRY_VERIFY(file->isVisible());
    // In the order fileMenuKeepsItsItems checks, the first Down reaches Radial and the second
    // Angular.
    QTest::keyClick(file, Qt::Key_Down);
    QTest::keyClick(file, Qt::Key_Down);
    QTest::keyClick(file, Qt::Key_Return);
    settle();
    QCOMPARE(m_app->window1().plotTitle(), std::string("Angular Function"));
}

void TestKeyboard::fileMenuKeepsItsItems() {
    // Texts are compared with their '&' mnemonic marks, in order and number, so any item added,
    // moved or removed fails here; the introduction need not be passed.
    const QStringList texts{"&Radial",
                            "&Angular",
                            "&Print...",
                            "&Save Plot",
                            "Pr&eferences",
                            "&Check for updates...",
                            "A&bout this program",
                            "&Quit"};
    const auto actions = m_app->window1().menuBar()->findChild<QMenu*>("FileMenu")->actions();
    QCOMPARE(actions.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(actions[i]->text(), texts[i]);
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

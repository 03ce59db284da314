// The orbital chooser: each control writes its value of the plot state and asks for a
// redraw; what cannot be drawn is refused.
#include "WindowTestSupport.h"
#include "plot/Geometry.h"
#include "windows/WindowOrbital.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace nodalux;
using nodalux::testing::control;

namespace {

// Counts each call to refreshPlot so a test can tell whether a control asked for a redraw; the
// other chooser actions do nothing.
class CountingActions : public ChooserActions {
public:
    int refreshes = 0;
    void refreshPlot() override { ++refreshes; }
    void switchPlot(PlotKind) override {}
    void printer() override {}
    void saveplot() override {}
};

// The program's start values on an 800 × 600 screen; the first rows of the handler table rest on
// them: 2p z at Z* = 1, 90 %, view 2, plane 1, mesh 0.
PlotState startState() {
    PlotState s;
    setStartValues(s);
    screen(s, 800, 600);
    return s;
}

// The state's orbital settings as one line, to compare a whole row at once.
QString orbitalLine(const PlotState& s) {
    // Z* and the probability are cast to double so that whole values print bare, Z* = 1 as "1" and
    // 2.5 as "2.5", matching the expected lines.
    return QStringLiteral("n=%1 ang=%2 Z=%3 p=%4 view=%5 plane=%6 mm=%7")
        .arg(s.orbitaln)
        .arg(s.orbitalang)
        .arg(static_cast<double>(s.orbitalz))
        .arg(static_cast<double>(s.orbitalprob))
        .arg(s.orbitalview)
        .arg(s.orbitalplane)
        .arg(s.orbitalmm);
}

} // namespace

class TestOrbitalChooser : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheState();
    void handlersWriteTheState_data();
    void handlersWriteTheState();
    void functionsNeedLBelowN();
    void allowedAngular_data();
    void allowedAngular();
    void exportButtonAsksForTheMesh();
};

void TestOrbitalChooser::opensWithTheState() {
    PlotState s = startState();
    s.orbitaln = 4;
    s.orbitalang = 12;
    s.orbitalz = 2.5f;
    s.orbitalprob = 75;
    s.orbitalview = 0;
    s.orbitalplane = 3;
    QWidget plot;
    CountingActions actions;
    // The empty last argument is the mesh-export callback, which this test never calls.
    WindowOrbital window(s, plot, actions, {});
    // The popup shows n as text, while the angular, view and plane buttons are found by the index
    // the state holds.
    QCOMPARE(control<QComboBox>(&window, "PopupMenu1")->currentText(), QStringLiteral("4"));
    QVERIFY(control<QRadioButton>(&window, "RadioButton0", 12)->isChecked());
    QCOMPARE(control<QLineEdit>(&window, "TextField1")->text(), QStringLiteral("2.5"));
    QCOMPARE(control<QSpinBox>(&window, "SpinBox1")->value(), 75);
    QVERIFY(control<QRadioButton>(&window, "RadioButton1", 0)->isChecked());
    QVERIFY(control<QRadioButton>(&window, "RadioButton2", 3)->isChecked());
    // Opening the chooser only reads the state: every setting, the mesh size 0 among them, is left
    // as it was.
    QCOMPARE(orbitalLine(s), QStringLiteral("n=4 ang=12 Z=2.5 p=75 view=0 plane=3 mm=0"));
}

void TestOrbitalChooser::handlersWriteTheState_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("redraws");
    // From the start values: 2p z at Z* = 1, 90 %, both, the xz plane.
    const struct {
        const char* name;
        const char* control;
        int index;
        const char* input;
        const char* expected;
        bool redraws;
    } rows[] = {
        {"n 3 keeps p z", "PopupMenu1", -1, "3", "n=3 ang=1 Z=1 p=90 view=2 plane=1 mm=0", true},
        {"n 1 leaves only s", "PopupMenu1", -1, "1", "n=1 ang=0 Z=1 p=90 view=2 plane=1 mm=0",
         true},
        {"p x", "RadioButton0", 2, "", "n=2 ang=2 Z=1 p=90 view=2 plane=1 mm=0", true},
        {"Z* 2.5", "TextField1", -1, "2.5", "n=2 ang=1 Z=2.5 p=90 view=2 plane=1 mm=0", true},
        {"Z* a word", "TextField1", -1, "abc", "n=2 ang=1 Z=1 p=90 view=2 plane=1 mm=0", false},
        {"Z* 0", "TextField1", -1, "0", "n=2 ang=1 Z=1 p=90 view=2 plane=1 mm=0", false},
        {"Z* negative", "TextField1", -1, "-2", "n=2 ang=1 Z=1 p=90 view=2 plane=1 mm=0", false},
        {"Z* too large", "TextField1", -1, "5000", "n=2 ang=1 Z=1 p=90 view=2 plane=1 mm=0", false},
        {"probability 50", "SpinBox1", -1, "50", "n=2 ang=1 Z=1 p=50 view=2 plane=1 mm=0", true},
        {"surface", "RadioButton1", 0, "", "n=2 ang=1 Z=1 p=90 view=0 plane=1 mm=0", true},
        {"cut", "RadioButton1", 1, "", "n=2 ang=1 Z=1 p=90 view=1 plane=1 mm=0", true},
        {"plane x = y", "RadioButton2", 3, "", "n=2 ang=1 Z=1 p=90 view=2 plane=3 mm=0", true},
        {"mesh 80 mm", "SpinBox2", -1, "80", "n=2 ang=1 Z=1 p=90 view=2 plane=1 mm=80", false},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.control) << row.index
                                << QString::fromLatin1(row.input)
                                << QString::fromLatin1(row.expected) << row.redraws;
    }
}

void TestOrbitalChooser::handlersWriteTheState() {
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, redraws);
    PlotState s = startState();
    QWidget plot;
    CountingActions actions;
    WindowOrbital window(s, plot, actions, {});
    window.show();
    // The count is reset after construction and show(), so only the change made below is counted.
    actions.refreshes = 0;
    const QByteArray name = control.toLatin1();
    if (control == "PopupMenu1") {
        auto* box = nodalux::testing::control<QComboBox>(&window, name.constData());
        // The popup is set through the index of the row whose text is the wanted n.
        box->setCurrentIndex(box->findText(input));
    } else if (control.startsWith("RadioButton")) {
        nodalux::testing::control<QRadioButton>(&window, name.constData(), index)->click();
    } else if (control == "TextField1") {
        // setText emits textChanged but not textEdited or editingFinished, so this row passes only
        // if the chooser answers textChanged.
        nodalux::testing::control<QLineEdit>(&window, name.constData())->setText(input);
    } else {
        nodalux::testing::control<QSpinBox>(&window, name.constData())->setValue(input.toInt());
    }
    QCOMPARE(orbitalLine(s), expected);
    // Only whether any redraw was asked for is compared; more than one refresh still counts as a
    // redraw.
    QCOMPARE(actions.refreshes > 0, redraws);
}

void TestOrbitalChooser::functionsNeedLBelowN() {
    PlotState s = startState();
    QWidget plot;
    CountingActions actions;
    WindowOrbital window(s, plot, actions, {});
    auto* n = control<QComboBox>(&window, "PopupMenu1");
    // n = 2: s and p only.
    QVERIFY(control<QRadioButton>(&window, "RadioButton0", 3)->isEnabled());
    QVERIFY(!control<QRadioButton>(&window, "RadioButton0", 4)->isEnabled());
    // The popup's rows start at n = 1, so index 4 is n = 5, where the f function at index 12 may
    // be chosen.
    n->setCurrentIndex(4); // n = 5
    control<QRadioButton>(&window, "RadioButton0", 12)->click();
    QCOMPARE(s.orbitalang, Integer(12));
    // Down to 3: f xyz gives way to the first d function, and the f buttons go grey.
    n->setCurrentIndex(2);
    QCOMPARE(s.orbitaln, Integer(3));
    QCOMPARE(s.orbitalang, Integer(4));
    QVERIFY(control<QRadioButton>(&window, "RadioButton0", 4)->isChecked());
    QVERIFY(!control<QRadioButton>(&window, "RadioButton0", 9)->isEnabled());
}

// A function the given n does not allow falls back to the first function of the highest l that n
// does allow: d at n = 2 becomes p z (1), f at n = 3 becomes d z² (4); allowed functions are kept.
void TestOrbitalChooser::allowedAngular_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("ang");
    QTest::addColumn<int>("allowed");
    QTest::newRow("1s stays") << 1 << 0 << 0;
    QTest::newRow("p at n 1: s") << 1 << 3 << 0;
    QTest::newRow("d at n 2: p z") << 2 << 6 << 1;
    QTest::newRow("f at n 3: d z2") << 3 << 15 << 4;
    QTest::newRow("f at n 4 stays") << 4 << 15 << 15;
    QTest::newRow("d at n 6 stays") << 6 << 8 << 8;
}

void TestOrbitalChooser::allowedAngular() {
    QFETCH(int, n);
    QFETCH(int, ang);
    QFETCH(int, allowed);
    QCOMPARE(nodalux::allowedAngular(n, ang), Integer(allowed));
}

void TestOrbitalChooser::exportButtonAsksForTheMesh() {
    PlotState s = startState();
    QWidget plot;
    CountingActions actions;
    int exports = 0;
    // The callback given to the chooser counts its calls, so the test can see the export button
    // call it exactly once.
    WindowOrbital window(s, plot, actions, [&exports] { ++exports; });
    control<QPushButton>(&window, "PushButton4")->click();
    QCOMPARE(exports, 1);
}

QTEST_MAIN(TestOrbitalChooser)
#include "tst_orbitalchooser.moc"

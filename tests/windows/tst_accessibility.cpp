// What a screen reader finds: a name for every control a user can reach in every window,
// and the plot told in words, for a table of plots and anew after a change in a chooser.
// (That a screen reader hears of the change is checked over AT-SPI, in tests/e2e.)
#include "OpenWindow.h"
#include "orbitals/RadialOrbitals.h"
#include "platform/QPainterGraphics.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "windows/PlotSummary.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <memory>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// The roles of the controls a user operates.
bool operated(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::ProgressBar:
        return true;
    default:
        return false;
    }
}

// The controls below iface that a user operates and that have no name, as "role objectName";
// counts those it looks at.
void unnamed(QAccessibleInterface* iface, QStringList& found, int& looked) {
    // An interface that is null or invisible ends its branch, children included: a hidden control
    // cannot be reached, so it needs no name.
    if (!iface || iface->state().invisible) {
        return;
    }
    // Every operated control is counted, named or not, so the test's minimum shows the walk
    // reached the controls and did not pass on a tree it never entered.
    looked += operated(iface->role()) ? 1 : 0;
    // A name of blanks alone counts as no name.
    if (operated(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        // An interface with no object behind it is reported as "?".
        const QObject* object = iface->object();
        found << QStringLiteral("%1 %2")
                     .arg(iface->role())
                     .arg(object ? object->objectName() : QStringLiteral("?"));
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        unnamed(iface->child(i), found, looked);
    }
}

// The state with these orbitals ticked, as the radial chooser leaves it.
PlotState radialState(std::initializer_list<std::string_view> orbitals, const char* z, float maxx) {
    PlotState s;
    setStartValues(s);
    screen(s, 800, 600);
    // The walk follows radialOrbitals in its own order, so slots n, L and name are filled in table
    // order, not in the order the caller lists the orbitals.
    for (const auto& orbital : radialOrbitals) {
        const bool ticked =
            std::find(orbitals.begin(), orbitals.end(), orbital.name) != orbitals.end();
        // radchoice is indexed by the orbital's own index; the pre-increment below puts each
        // ticked orbital in the slot after the current norbit, so norbit ends on the last slot
        // filled.
        s.radchoice[static_cast<std::size_t>(orbital.index)] = ticked ? 1 : 0;
        if (ticked) {
            const auto k = static_cast<std::size_t>(++s.norbit);
            s.n[k] = orbital.n;
            s.L[k] = orbital.l;
            s.name[k] = std::string(orbital.name);
        }
    }
    // zstore keeps the text as typed and z its pieces: "1,2" gives z = {"1", "2"}, the two charges
    // of the "two charges" row.
    s.zstore = z;
    s.z.clear();
    for (const QString& piece : QString::fromLatin1(z).split(QLatin1Char(','))) {
        s.z.push_back(piece.toStdString());
    }
    s.maxx = maxx;
    return s;
}

} // namespace

// Lets a whole PlotState be a column of test data.
Q_DECLARE_METATYPE(PlotState)

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void orbitalChooserControlsHaveNames();
    void radialSummary_data();
    void radialSummary();
    void angularSummary_data();
    void angularSummary();
    void summaryFollowsTheChooser();
    void cleanup();

private:
    // Shared by every test function; cleanup closes it after each row, and open closes it again
    // first.
    OpenWindow m_windows;
};

void TestAccessibility::cleanup() {
    m_windows.close();
}

void TestAccessibility::everyControlHasAName_data() {
    QTest::addColumn<QString>("window");
    // A lower bound on the operated controls looked at; the plot window's 0 leaves only the naming
    // and window checks.
    QTest::addColumn<int>("minimum"); // controls there are at least to look at
    QTest::newRow("intro") << "intro" << 3;
    QTest::newRow("radial") << "radial" << 21 + 2 + 2 + 5;
    QTest::newRow("angular") << "angular" << 16 + 5 + 1 + 4;
    QTest::newRow("preferences") << "preferences" << 5 + 5 + 6 + 2 + 2 + 1;
    QTest::newRow("slater") << "slater" << 5;
    QTest::newRow("probabilities") << "probabilities" << 3;
    QTest::newRow("plot") << "plot" << 0;
}

void TestAccessibility::everyControlHasAName() {
    QFETCH(QString, window);
    QFETCH(int, minimum);
    QWidget* shown = m_windows.open(window);
    QVERIFY(shown);
    QStringList found;
    int looked = 0;
    unnamed(QAccessible::queryAccessibleInterface(shown), found, looked);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    QVERIFY(looked >= minimum);
    // A window to a screen reader, with its title as its name.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(shown);
    // The window's own interface, asked afresh, must be a Window named by its title.
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), shown->windowTitle());
}

void TestAccessibility::orbitalChooserControlsHaveNames() {
    // Made on its own: opened through the program it starts the 3-D view, which needs
    // OpenGL that the headless platform does not give.
    QuietActions actions;
    PlotState s;
    setStartValues(s);
    QWidget plot;
    // The plot window is a bare QWidget and the callback empty; declared after actions, s and
    // plot, the chooser is destroyed before the things it refers to.
    WindowOrbital window(s, plot, actions, {});
    window.show();
    settle();
    QStringList found;
    int looked = 0;
    unnamed(QAccessible::queryAccessibleInterface(&window), found, looked);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    QVERIFY(looked >= 16 + 3 + 4 + 4);
}

void TestAccessibility::radialSummary_data() {
    QTest::addColumn<PlotState>("state");
    QTest::addColumn<QString>("summary");
    // Nodes scale as 1/Z*: the 2s node at 2.00 for Z* = 1 is at 1.00 for Z* = 2, as the "two
    // charges" row expects.
    QTest::newRow("1s and 2s") << radialState({"1s", "2s"}, "1", 25)
                               << "Radial distribution, 1s and 2s at Z* = 1, r from 0 to 25 "
                                  "Bohr radii; 2s has a node at 2.00";
    PlotState function = radialState({"3s"}, "2", 10);
    // rfsquare off with plusminus on gives the radial function itself, over r from -maxx to maxx.
    function.rfsquare = false;
    function.plusminus = true;
    QTest::newRow("R of 3s, +/-")
        << function
        << "Radial function, 3s at Z* = 2, r from -10 to 10 Bohr radii; 3s has nodes at 0.95 and "
           "3.55";
    // maxx 1.5 falls short of the 2s node at 2.00, so the node clause is left out.
    QTest::newRow("a node beyond the plot") << radialState({"2s"}, "1", 1.5)
                                            << "Radial distribution, 2s at Z* = 1, r from 0 to "
                                               "1.5 Bohr radii";
    QTest::newRow("two charges") << radialState({"1s", "2s"}, "1,2", 25)
                                 << "Radial distribution, 1s and 2s at Z* = 1,2, r from 0 to 25 "
                                    "Bohr radii; 2s at Z* = 1 has a node at 2.00; 2s at Z* = 2 "
                                    "has a node at 1.00";
    PlotState marked = radialState({"1s"}, "1", 25);
    marked.landmarks = true;
    QTest::newRow("landmarks") << marked
                               << "Radial distribution, 1s at Z* = 1, r from 0 to 25 Bohr radii; "
                                  "1s is most probable at 1.00, its mean radius is 1.50";
    // Nothing ticked leaves norbit as setStartValues set it.
    QTest::newRow("nothing ticked")
        << radialState({}, "1", 25) << "Radial plot: no orbital is ticked";
}

void TestAccessibility::radialSummary() {
    QFETCH(PlotState, state);
    QFETCH(QString, summary);
    QCOMPARE(plotSummary(state, QStringLiteral("Radial Function")), summary);
}

void TestAccessibility::angularSummary_data() {
    QTest::addColumn<int>("orbital");
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("squared");
    QTest::addColumn<QString>("summary");
    // orbital goes to angorbital, view to angview and squared to afsquare; view 0 reads as the xy
    // plane and view 1 as the xz plane.
    QTest::newRow("d x2-y2") << 7 << 0 << true
                             << "Angular function d (x²-y²)/r², sin²(θ) cos(2φ), in the xy plane, "
                                "squared";
    QTest::newRow("p x, by sign")
        << 2 << 1 << false
        << "Angular function p x/r, sin(θ) cos(φ), in the xz plane, lobes "
           "coloured by sign";
    QTest::newRow("p z in its nodal plane")
        << 1 << 0 << true
        << "Angular function p z/r, cos(θ), in the xy plane, squared; a nodal plane: the function "
           "is zero here";
}

void TestAccessibility::angularSummary() {
    QFETCH(int, orbital);
    QFETCH(int, view);
    QFETCH(bool, squared);
    QFETCH(QString, summary);
    PlotState s = radialState({}, "1", 25);
    s.angorbital = orbital;
    s.angview = view;
    s.afsquare = squared;
    // The nodal plane is what the drawing found.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainterGraphics g(image);
    // plotSummary is asked only after display has drawn into an 800 x 600 image, so the "p z in
    // its nodal plane" row can find its nodal plane.
    display(s, g, angularTitle);
    QCOMPARE(plotSummary(s, QStringLiteral("Angular Function")), summary);
}

void TestAccessibility::summaryFollowsTheChooser() {
    m_windows.open("radial");
    Window1& plot = m_windows.app().window1();
    QWidget* canvas = plot.findChild<QWidget*>(QStringLiteral("Canvas1"));
    QVERIFY(canvas);

    // Index 1 of the orbital boxes is 2s; with Z* = 1 its node is at 2.00.
    control<QCheckBox>(m_windows.app().radchoice(), "CheckBox1", 1)->setChecked(true); // 2s
    // The name is read only after a repaint and settle, since the summary follows the drawn plot.
    plot.repaint();
    settle();
    // The same interface is asked again after the change: it must report the new text, not only a
    // fresh interface.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(canvas);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QVERIFY2(iface->text(QAccessible::Name).contains(QStringLiteral("2s has a node at 2.00")),
             qPrintable(iface->text(QAccessible::Name)));

    // Typing 2 into Z* halves the node's radius, 2.00 becoming 1.00.
    retype(control<QLineEdit>(m_windows.app().radchoice(), "TextField3"), QStringLiteral("2"));
    plot.repaint();
    settle();
    QVERIFY2(iface->text(QAccessible::Name).contains(QStringLiteral("2s has a node at 1.00")),
             qPrintable(iface->text(QAccessible::Name)));
    QVERIFY(!iface->text(QAccessible::Description).isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

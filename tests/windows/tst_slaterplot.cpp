// The Slater window's two actions on a running program, and the Z* field's answer to a
// charge bound to an orbital or a piece it does not understand.

#include "WindowTestSupport.h"
#include "plot/ChargedCurves.h"
#include "program/App.h"
#include "windows/Window1.h"
#include "windows/WindowIntro.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

QStringList ticked(WindowRadchoice* chooser) {
    QStringList names;
    for (int i = 0; i < 21; ++i) {
        auto* box = control<QCheckBox>(chooser, "CheckBox1", i);
        if (box->isChecked()) {
            names << box->text();
        }
    }
    return names;
}

QStringList legendOf(const PlotState& s) {
    QStringList lines;
    for (const LegendEntry& entry : legendEntries(s)) {
        lines << QString::fromStdString(entry.text);
    }
    return lines;
}

} // namespace

class TestSlaterPlot : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void potassiumFourSAndThreeD();
    void boundChargeTicksItsOrbital();
    void piecesNotUnderstoodAreShown();

private:
    std::unique_ptr<App> m_app;
    WindowSlater* openSlater();
};

void TestSlaterPlot::init() {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
}

void TestSlaterPlot::cleanup() {
    m_app.reset();
    settle();
}

WindowSlater* TestSlaterPlot::openSlater() {
    m_app->showPlotWindow();
    window1Actions(m_app->window1(), "ToolsSlater")->trigger();
    settle();
    return m_app->slaterWindow();
}

void TestSlaterPlot::potassiumFourSAndThreeD() {
    // A student's path: the radial chooser with 1s, then potassium by its symbol.
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    WindowRadchoice* chooser = m_app->radchoice();
    control<QCheckBox>(chooser, "CheckBox1", 0)->setChecked(true);
    WindowSlater* slater = openSlater();
    QTest::keyClicks(control<QLineEdit>(slater, "ElementSearch"), "K");
    auto* field = control<QLineEdit>(chooser, "TextField3");

    // Plot: the field holds 4s's charge alone, and only 4s is ticked.
    control<QAbstractButton>(slater, "PlotCharge")->click();
    settle();
    QCOMPARE(field->text(), QStringLiteral("4s=2.2"));
    QCOMPARE(ticked(chooser), QStringList{"4s"});

    // 3d is empty in potassium: worked with the 4s electron moved into it.
    slater->choose(19, 3, 2);
    const QString configuration = control<QLabel>(slater, "Configuration")->text();
    QVERIFY2(configuration.startsWith(QStringLiteral("[Ar] 3d¹\n")), qPrintable(configuration));
    QVERIFY(configuration.contains(QStringLiteral("Excited")));
    QVERIFY(configuration.contains(QStringLiteral("4s")));

    // Add: 3d at its own charge beside 4s; exactly two curves, each named in the legend.
    control<QAbstractButton>(slater, "AddCharge")->click();
    settle();
    QCOMPARE(field->text(), QStringLiteral("4s=2.2,3d=1"));
    QCOMPARE(ticked(chooser), (QStringList{"4s", "3d"}));
    const PlotState& s = m_app->state();
    QCOMPARE(plannedCurves(s).size(), std::size_t(2));
    QCOMPARE(legendOf(s), (QStringList{"4s, Z* = 2.2", "3d, Z* = 1"}));
    // The plot window shows both colours: 4s in kolor 1, 3d in kolor 2.
    QVERIFY(pixelsOf(m_app->window1(), s.kolor[1].value()) > 50);
    QVERIFY(pixelsOf(m_app->window1(), s.kolor[2].value()) > 50);

    // Adding it again adds nothing; Plot starts over with 3d alone.
    control<QAbstractButton>(slater, "AddCharge")->click();
    QCOMPARE(field->text(), QStringLiteral("4s=2.2,3d=1"));
    control<QAbstractButton>(slater, "PlotCharge")->click();
    settle();
    QCOMPARE(field->text(), QStringLiteral("3d=1"));
    QCOMPARE(ticked(chooser), QStringList{"3d"});
    QCOMPARE(legendOf(s), QStringList{"3d"});
}

void TestSlaterPlot::boundChargeTicksItsOrbital() {
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    WindowRadchoice* chooser = m_app->radchoice();
    control<QCheckBox>(chooser, "CheckBox1", 0)->setChecked(true);
    auto* field = control<QLineEdit>(chooser, "TextField3");
    retype(field, QStringLiteral("2,3d:1.5"));
    settle();
    QVERIFY(control<QCheckBox>(chooser, "CheckBox1", 11)->isChecked());
    QCOMPARE(m_app->state().zstore, std::string("2,3d:1.5"));
    QCOMPARE(legendOf(m_app->state()), (QStringList{"1s, Z* = 2", "3d, Z* = 1.5"}));
}

void TestSlaterPlot::piecesNotUnderstoodAreShown() {
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    WindowRadchoice* chooser = m_app->radchoice();
    control<QCheckBox>(chooser, "CheckBox1", 0)->setChecked(true);
    auto* field = control<QLineEdit>(chooser, "TextField3");
    const QString calm = field->styleSheet();

    // The live edit goes on: 2 is drawn, the bad piece is named and skipped.
    retype(field, QStringLiteral("2,4x=2"));
    settle();
    QVERIFY(field->styleSheet() != calm);
    QVERIFY2(field->toolTip().contains(QStringLiteral("4x=2")), qPrintable(field->toolTip()));
    QCOMPARE(m_app->state().zstore, std::string("2,4x=2"));
    QCOMPARE(plannedCurves(m_app->state()).size(), std::size_t(1));
    QVERIFY(pixelsOf(m_app->window1(), m_app->state().kolor[1].value()) > 50);

    retype(field, QStringLiteral("2,4s=2"));
    settle();
    QCOMPARE(field->styleSheet(), calm);
    QVERIFY(!field->toolTip().contains(QStringLiteral("4x=2")));
}

QTEST_MAIN(TestSlaterPlot)
#include "tst_slaterplot.moc"

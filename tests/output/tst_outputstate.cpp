/*
 * Runs each output command (save, print, SVG, PDF and copy) through a FakeDesktop and FakeView,
 * and checks that the PlotState it is given ends as it started. It also checks that the state is
 * unchanged at the moment a save or print dialog opens, since the window repaints from it then.
 * The state is painted once through display beforehand, so values that display works out are
 * already in the snapshot. changedBy wraps stateDifferences but ignores psettings, which printing
 * stores.
 */
#include "FakeDesktop.h"
#include "RecordingGraphics.h"
#include "StateDifferences.h"
#include "output/Output.h"
#include "output/VectorExport.h"
#include "plot/Display.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace nodalux;
using nodalux::testing::FakeDesktop;
using nodalux::testing::FakeView;
using nodalux::testing::plotOf1s;
using nodalux::testing::stateDifferences;

namespace {

using Output = std::function<void(PlotState&, Desktop&, PlotView&)>;

// The differences between the state an output started from and the state now, leaving
// out the page setup that printing keeps.
QStringList changedBy(const PlotState& before, const PlotState& now) {
    // Copying before's psettings into a copy of now makes that member equal, so a stored page
    // setup never counts as a change.
    PlotState compared = now;
    compared.psettings = before.psettings;
    return stateDifferences(before, compared);
}

} // namespace

// Lets std::function values serve as a QTest data column.
Q_DECLARE_METATYPE(Output)

class TestOutputState : public QObject {
    Q_OBJECT

private slots:
    void outputsLeaveTheSharedStateAlone_data();
    void outputsLeaveTheSharedStateAlone();
};

void TestOutputState::outputsLeaveTheSharedStateAlone_data() {
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("chooseFile");
    const QString radial = QString::fromUtf8(radialTitle.data(), radialTitle.size());
    const QString angular = QString::fromUtf8(angularTitle.data(), angularTitle.size());
    const Output save = [](PlotState& s, Desktop& d, PlotView& v) { saveplot(s, d, v); };
    const Output print = [](PlotState& s, Desktop& d, PlotView& v) { printer(s, d, v); };
    // Rows with chooseFile false leave saveFile unset, and their dialog-time state is not checked.
    QTest::newRow("save") << save << radial << true;
    QTest::newRow("save, angular") << save << angular << true;
    QTest::newRow("save cancelled") << save << radial << false;
    QTest::newRow("print") << print << radial << true;
    QTest::newRow("print, angular") << print << angular << true;
    QTest::newRow("SVG") << Output([](PlotState& s, Desktop& d, PlotView& v) {
        exportSvg(s, d, v);
    }) << radial << true;
    QTest::newRow("PDF") << Output([](PlotState& s, Desktop& d, PlotView& v) {
        exportPdf(s, d, v);
    }) << radial << true;
    QTest::newRow("copy") << Output([](PlotState& s, Desktop& d, PlotView& v) {
        copyPlot(s, d, v);
    }) << radial << false;
}

void TestOutputState::outputsLeaveTheSharedStateAlone() {
    QFETCH(Output, output);
    QFETCH(QString, title);
    QFETCH(bool, chooseFile);
    QTemporaryDir dir;
    FakeDesktop desktop;
    if (chooseFile) {
        desktop.saveFile = dir.filePath("plot");
    }
    FakeView view;
    view.title = title.toStdString();
    PlotState s = plotOf1s(view.size);
    s.angorbital = 6;
    // The window has painted the plot, so what display works out is in the state too.
    testing::RecordingGraphics screen(view.size.width(), view.size.height());
    // The snapshot is taken after this paint, so only changes made by the output itself are
    // reported.
    display(s, screen, view.plotTitle());
    const PlotState before = s;

    // Behind the dialogs the window paints from the state: it must be the screen's.
    QStringList atDialog{QStringLiteral("no dialog seen")};
    // atDialog starts at a non-empty marker, so a row that expects a dialog fails if no hook ever
    // ran.
    desktop.onSaveDialog = [&] { atDialog = changedBy(before, s); };
    // Print rows send the page to a PDF in dir, so no real printer is involved.
    desktop.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("plot.pdf"));
        atDialog = changedBy(before, s);
    };
    output(s, desktop, view);

    QCOMPARE(desktop.problems, QStringList());
    if (chooseFile) {
        QCOMPARE(atDialog, QStringList());
    }
    QCOMPARE(changedBy(before, s), QStringList());
    QVERIFY(view.refreshes > 0);
    // Busy while it draws and writes, never while a dialog waits for the user.
    QVERIFY(desktop.busyPeriods > 0);
    QCOMPARE(desktop.busy, 0);
    QCOMPARE(desktop.dialogsWhileBusy, 0);
}

QTEST_MAIN(TestOutputState)
#include "tst_outputstate.moc"

// The Slater window's "Real atom" choice: atoms solved off the event thread and kept for
// the run, their ticked subshells drawn on the radial plot beside the hydrogen-like ones,
// and a solve that fails reported without a curve.

#include "WindowTestSupport.h"
#include "orbitals/Slater.h"
#include "output/SavedPlot.h"
#include "output/VectorExport.h"
#include "platform/Picture.h"
#include "plot/ChargedCurves.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "program/App.h"
#include "windows/AtomCache.h"
#include "windows/RealAtomPanel.h"
#include "windows/Window1.h"
#include "windows/WindowIntro.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

#include "RecordingGraphics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>

#include <atomic>
#include <semaphore>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Returns the legend texts in the order legendEntries gives them, so a test can compare the whole
// legend, order included.
QStringList legendOf(const PlotState& s) {
    QStringList lines;
    for (const LegendEntry& entry : legendEntries(s)) {
        lines << QString::fromStdString(entry.text);
    }
    return lines;
}

// Returns the first exact match in the RealSubshells list, or nullptr when there is none, so a
// caller can QVERIFY on it before use.
QListWidgetItem* subshell(QWidget* slater, const QString& text) {
    auto* list = control<QListWidget>(slater, "RealSubshells");
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// Returns -1 when savedPicture gives no picture. Otherwise it counts pixels whose RGB equals the
// colour's, ignoring the top byte through the 0xFFFFFF mask. Blended edge pixels do not match, so
// the count is only compared against another count.
int savedPixelsOf(const PlotState& s, const PlotView& view, Color colour) {
    QString error;
    const std::unique_ptr<Picture> picture = savedPicture(s, view, QDateTime(), error);
    if (!picture) {
        return -1;
    }
    const QImage& image = picture->image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour.value() & 0xFFFFFF);
        }
    }
    return count;
}

// A solver for AtomCache that never solves. For any Z and configuration it returns the input with
// NotConverged and a fixed message, which drives the window's failure path without a real solve.
AtomResult failed(int Z, const std::vector<Subshell>& configuration) {
    AtomResult result;
    result.Z = Z;
    result.configuration = configuration;
    result.status = AtomStatus::NotConverged;
    result.message = "no convergence in 300 iterations";
    return result;
}

} // namespace

class TestRealAtom : public QObject {
    Q_OBJECT

private slots:
    void solvedOffTheEventThreadOnce();
    void failedSolveDrawsNothing();
    void potassiumRealAndHydrogenLike();
    void keptWhenTheWindowIsReopened();
    void realCurvesAloneAreDrawn();
};

// The solver lambda blocks on the semaphore until the test releases it. request therefore returns
// while the solve is still pending, which shows it runs away from this thread. calls counts solver
// invocations.
void TestRealAtom::solvedOffTheEventThreadOnce() {
    std::binary_semaphore go(0);
    std::atomic<int> calls = 0;
    AtomCache cache([&](int Z, const std::vector<Subshell>& configuration) {
        ++calls;
        go.acquire();
        return solveAtom(Z, configuration, AtomOptions{});
    });
    QSignalSpy solved(&cache, &AtomCache::solved);
    const std::vector<Subshell> helium = groundState(2);
    // The solver waits for the test: request returned, so it did not run here.
    cache.request(2, helium);
    // A second request for the same key while the solve is still pending must not start another
    // one. This is confirmed later by calls staying at 1.
    cache.request(2, helium);
    QVERIFY(cache.solving(2, helium));
    QVERIFY(!cache.result(2, helium));
    go.release();
    QTRY_VERIFY(cache.result(2, helium) != nullptr);
    QCOMPARE(solved.count(), 1);
    QCOMPARE(solved.front().front().toInt(), 2);
    QVERIFY(!cache.solving(2, helium));
    QCOMPARE(cache.result(2, helium)->status, AtomStatus::Converged);
    // Kept: asking again solves nothing.
    cache.request(2, helium);
    // The 50 ms wait gives any wrongly started second solve time to run and signal before the
    // counts are checked.
    QTest::qWait(50);
    QCOMPARE(calls.load(), 1);
    QCOMPARE(solved.count(), 1);
    // Another configuration of the same atom is another solve.
    QVERIFY(!cache.result(2, {{1, 0, 1}, {2, 0, 1}}));
}

// shown starts with one entry, so finding it empty afterwards proves the curve callback ran and
// handed over no curves. The charge-use callback does nothing.
void TestRealAtom::failedSolveDrawsNothing() {
    QWidget plot;
    AtomCache cache(failed);
    std::vector<RealOrbital> shown{RealOrbital{}};
    int showings = 0;
    WindowSlater slater(
        plot, [](WindowSlater::ChargeUse, const QString&, int, int) {}, &cache,
        [&](std::vector<RealOrbital> curves) {
            shown = std::move(curves);
            ++showings;
        });
    // Choosing Z 19, 4, 0 and then ticking RealAtom ticks 4s at once, which sends the request to
    // the failing cache.
    slater.choose(19, 4, 0);
    control<QGroupBox>(&slater, "RealAtom")->setChecked(true);
    QVERIFY(subshell(&slater, "4s")->checkState() == Qt::Checked);
    auto* status = control<QLabel>(&slater, "RealAtomStatus");
    QTRY_VERIFY2(status->text().contains(QStringLiteral("not converged")),
                 qPrintable(status->text()));
    QVERIFY(status->text().contains(QStringLiteral("no convergence in 300 iterations")));
    QVERIFY(showings > 0);
    QVERIFY(shown.empty());
    QTRY_VERIFY(control<QLabel>(&slater, "RealAtomCharge")->text().contains("not converged"));
}

// Goes through the whole program: Enter at the introduction, the plot window, the Slater tool,
// then a search for "K" plotted through PlotCharge.
void TestRealAtom::potassiumRealAndHydrogenLike() {
    App app;
    app.opening();
    QTest::keyClick(app.intro(), Qt::Key_Return);
    settle();
    app.showPlotWindow();
    window1Actions(app.window1(), "ToolsSlater")->trigger();
    settle();
    WindowSlater* slater = app.slaterWindow();
    QTest::keyClicks(control<QLineEdit>(slater, "ElementSearch"), "K");
    control<QAbstractButton>(slater, "PlotCharge")->click();
    settle();

    // The real atom: 4s ticked at once, drawn when its solve comes back.
    control<QGroupBox>(slater, "RealAtom")->setChecked(true);
    const PlotState& s = app.state();
    // The 10 s timeout allows for a real solve. realorbitals gains a single entry, potassium's 4s.
    QTRY_COMPARE_WITH_TIMEOUT(s.realorbitals.size(), std::size_t(1), 10000);
    QCOMPARE(s.realorbitals[0].element, std::string("K"));
    QCOMPARE(s.realorbitals[0].n, Integer(4));
    QCOMPARE(s.realorbitals[0].L, Integer(0));
    // The values of the reference tables, to the four decimals shown.
    const QString charge = control<QLabel>(slater, "RealAtomCharge")->text();
    // The label text is compared as shown, to four decimals.
    QVERIFY2(charge.contains(QStringLiteral("ε = -0.0888 Ha")), qPrintable(charge));
    QVERIFY2(charge.contains(QStringLiteral("Z from ⟨r⟩ = 4.88")), qPrintable(charge));

    // 3d, empty in potassium, at Slater's Z* and solved with the 4s electron moved into it.
    slater->choose(19, 3, 2);
    // AddCharge adds the hydrogen-like 3d curve. The list then offers "3d (excited)", and ticking
    // it adds a second real orbital.
    control<QAbstractButton>(slater, "AddCharge")->click();
    settle();
    QListWidgetItem* d = subshell(slater, QStringLiteral("3d (excited)"));
    QVERIFY(d);
    d->setCheckState(Qt::Checked);
    QTRY_COMPARE_WITH_TIMEOUT(s.realorbitals.size(), std::size_t(2), 10000);
    // The hydrogen-like curves come first with their Z*, then the real ones named by element and
    // subshell with "(SCF)".
    QCOMPARE(legendOf(s), (QStringList{"4s, Z* = 2.2", "3d, Z* = 1", "K 4s (SCF)", "K 3d (SCF)"}));
    QTRY_VERIFY(control<QLabel>(slater, "RealAtomCharge")->text().contains("Z from ⟨r⟩ = 1.33"));
    // Real curves in the orbitals' colours: more of them than the solid curves alone give,
    // on the screen and in a saved picture; the vector export names them.
    settle();
    // Counts of kolor[2] are taken with the real curves on, both on screen and in a saved picture.
    // Unticking RealAtom empties realorbitals, and both counts must then fall.
    const int withReal = pixelsOf(app.window1(), s.kolor[2].value());
    QString error;
    const QByteArray svg = plotSvg(s, app.window1(), QDateTime(), error);
    QVERIFY2(svg.contains("K 3d (SCF)"), qPrintable(error));
    const int savedWithReal = savedPixelsOf(s, app.window1(), s.kolor[2]);
    control<QGroupBox>(slater, "RealAtom")->setChecked(false);
    QVERIFY(s.realorbitals.empty());
    settle();
    QVERIFY(pixelsOf(app.window1(), s.kolor[2].value()) < withReal);
    QVERIFY(savedPixelsOf(s, app.window1(), s.kolor[2]) < savedWithReal);
}

// The solved ground state of Z 11 lives in the App's cache. After the Slater window is closed and
// destroyed, a new window must show ε at once, with no QTRY wait.
void TestRealAtom::keptWhenTheWindowIsReopened() {
    App app;
    app.opening();
    app.showPlotWindow();
    window1Actions(app.window1(), "ToolsSlater")->trigger();
    settle();
    app.slaterWindow()->choose(11, 3, 0);
    QTRY_VERIFY(app.atoms().result(11, groundState(11)) != nullptr);
    app.slaterWindow()->close();
    settle();
    QVERIFY(!app.slaterWindow());
    window1Actions(app.window1(), "ToolsSlater")->trigger();
    settle();
    app.slaterWindow()->choose(11, 3, 0);
    // No second solve: the numbers are there at once.
    const QString charge = control<QLabel>(app.slaterWindow(), "RealAtomCharge")->text();
    QVERIFY2(charge.contains(QStringLiteral("ε = ")), qPrintable(charge));
}

// No hydrogen-like orbital is ticked; only one real orbital is given. The lambda captures the
// shared_ptr, so the solved atom lives as long as the curve does. The plot must drop the
// select-an-orbital hint and label the curve "H 1s (SCF)".
void TestRealAtom::realCurvesAloneAreDrawn() {
    PlotState s;
    setStartValues(s);
    screen(s, 800, 600);
    s.maxx = 10;
    AtomResult hydrogen = solveAtom(1);
    const auto atom = std::make_shared<const AtomResult>(std::move(hydrogen));
    s.realorbitals = {
        {"H", 1, 0, atom->orbitals[0].meanRadius, [atom](double r) { return atom->radial(0, r); }}};
    RecordingGraphics g;
    paintPlotWindow(s, g, radialTitle);
    for (const auto& call : g.calls(RecordedCall::Op::DrawText)) {
        QVERIFY(call.text != selectOrbitalHint);
    }
    bool named = false;
    for (const auto& call : g.calls(RecordedCall::Op::DrawText)) {
        named = named || call.text == "H 1s (SCF)";
    }
    QVERIFY(named);
}

QTEST_MAIN(TestRealAtom)
#include "tst_realatom.moc"

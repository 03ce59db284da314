/*
 * Qt Test cases run saveplot, exportSvg and exportPdf against a FakeDesktop and FakeView, then
 * read what the fake recorded: the folder and name each dialog was given, the busy periods and the
 * problems reported. One FakeDesktop lives through each test, so the folder it remembers carries
 * from one call to the next, and the folder case depends on that order of calls. The last case
 * uses the real QtDesktop instead and answers its modal QFileDialog from a zero-delay timer that
 * fires once the dialog's own event loop runs.
 */
#include "FakeDesktop.h"
#include "output/Output.h"
#include "output/VectorExport.h"
#include "plot/Display.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string_view>
#include <utility>

using namespace nodalux;
using nodalux::testing::FakeDesktop;
using nodalux::testing::FakeView;
using nodalux::testing::plotOf1s;

// Where the save and export dialogs open, what they suggest, and the busy cursor around them.
class TestSaveDialog : public QObject {
    Q_OBJECT

private slots:
    void dialogStartsInTheFolderUsedLast();
    void suggestedNameFollowsThePlot();
    void busyOnlyWhileDrawingAndWriting_data();
    void busyOnlyWhileDrawingAndWriting();
    void desktopDialogOpensInTheFolderWithTheName();
};

void TestSaveDialog::dialogStartsInTheFolderUsedLast() {
    QTemporaryDir pictures;
    QTemporaryDir elsewhere;
    QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("plots")));
    FakeDesktop desktop;
    FakeView view;
    PlotState s = plotOf1s(view.size);
    // Saving size 0 writes half the window, so each picture this test writes stays small.
    s.ipf = 0;

    // Without a pictures folder: the home folder, not the working folder.
    desktop.pictures = pictures.filePath(QStringLiteral("missing"));
    // No saveFile is set, so the fake cancels; only the folder the dialog was opened in is
    // checked.
    saveplot(s, desktop, view);
    QCOMPARE(desktop.lastFolder, QDir::homePath());
    desktop.pictures = pictures.path();
    saveplot(s, desktop, view);
    QCOMPARE(desktop.lastFolder, pictures.path());

    // The folder of the file chosen last, by saving or exporting, for the rest of the run.
    desktop.saveFile = elsewhere.filePath(QStringLiteral("plots/first.png"));
    // A file chosen outside the pictures folder; it is really written, and the next, cancelled
    // call must open beside it.
    saveplot(s, desktop, view);
    QVERIFY(QFile::exists(*desktop.saveFile));
    desktop.saveFile.reset();
    saveplot(s, desktop, view);
    QCOMPARE(desktop.lastFolder, elsewhere.filePath(QStringLiteral("plots")));
    // The suggestion comes from the plot, not from the name chosen last.
    QCOMPARE(desktop.lastSuggestedName, QStringLiteral("radial.png"));
    // Exporting reads the same remembered folder as saving.
    exportSvg(s, desktop, view);
    QCOMPARE(desktop.lastFolder, elsewhere.filePath(QStringLiteral("plots")));

    // A folder that has gone since: the pictures folder again.
    QVERIFY(QDir(elsewhere.filePath(QStringLiteral("plots"))).removeRecursively());
    saveplot(s, desktop, view);
    QCOMPARE(desktop.lastFolder, pictures.path());
    // Falling back from a vanished folder reports nothing to the user.
    QCOMPARE(desktop.problems, QStringList());
}

void TestSaveDialog::suggestedNameFollowsThePlot() {
    FakeDesktop desktop;
    FakeView view;
    PlotState s = plotOf1s(view.size);
    s.ipf = 0;
    const std::pair<std::string_view, QString> plots[] = {{radialTitle, "radial"},
                                                          {angularTitle, "angular"}};
    // view.title decides which plot is being saved, and so the base of every suggested name.
    for (const auto& [title, base] : plots) {
        view.title = std::string(title);
        saveplot(s, desktop, view);
        QCOMPARE(desktop.lastSuggestedName, base + ".png");
        exportSvg(s, desktop, view);
        QCOMPARE(desktop.lastSuggestedName, base + ".svg");
        exportPdf(s, desktop, view);
        QCOMPARE(desktop.lastSuggestedName, base + ".pdf");
    }
}

void TestSaveDialog::busyOnlyWhileDrawingAndWriting_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("busyPeriods");
    QTest::addColumn<int>("problems");
    // A written or unwritable file gives two busy periods, drawing and writing, with the dialog
    // between them; a cancel never writes. A 40000-pixel-wide picture at saving size 1 is refused
    // before any dialog, so it has one period and one problem.
    QTest::newRow("written") << "plot.png" << QSize(800, 600) << 2 << 0;
    QTest::newRow("cancelled") << QString() << QSize(800, 600) << 1 << 0;
    QTest::newRow("not writable") << "missing/plot.png" << QSize(800, 600) << 2 << 1;
    QTest::newRow("picture too large") << "plot.png" << QSize(40000, 100) << 1 << 1;
}

void TestSaveDialog::busyOnlyWhileDrawingAndWriting() {
    QFETCH(QString, file);
    QFETCH(QSize, window);
    QFETCH(int, busyPeriods);
    QFETCH(int, problems);
    QTemporaryDir dir;
    FakeDesktop desktop;
    // An empty file leaves saveFile unset, which makes the fake cancel the dialog.
    if (!file.isEmpty()) {
        desktop.saveFile = dir.filePath(file);
    }
    FakeView view;
    view.size = window;
    PlotState s = plotOf1s(view.size);
    s.ipf = 1;
    saveplot(s, desktop, view);
    QCOMPARE(desktop.problems.size(), problems);
    QCOMPARE(desktop.busyPeriods, busyPeriods);
    // busy back at 0 shows every busy start was ended; the two counts after it show no dialog or
    // message appeared under a busy cursor.
    QCOMPARE(desktop.busy, 0);
    QCOMPARE(desktop.dialogsWhileBusy, 0);
    QCOMPARE(desktop.problemsWhileBusy, 0);
}

void TestSaveDialog::desktopDialogOpensInTheFolderWithTheName() {
    QTemporaryDir dir;
    QtDesktop desktop;
    QString folder;
    QString name;
    // The user looks at the dialog, then chooses file, or cancels where file is empty.
    const auto answer = [&](const QString& file) {
        // The timer is queued before the dialog opens and fires inside its modal loop; file is
        // copied into the lambda because answer's parameter is gone by then, while folder and name
        // outlive the call.
        QTimer::singleShot(0, [&, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            folder = dialog->directory().absolutePath();
            // Before any choice, the dialog's first selected file carries the suggested name.
            name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                // QFileDialog's accept is protected; calling it through QDialog still reaches the
                // override.
                static_cast<QDialog*>(dialog)->accept();
            }
        });
    };
    // The first one of the run opens in the pictures folder, or at home where there is none.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    answer(dir.filePath("first.png"));
    const auto chosen = desktop.chooseSaveFile("image/png", "radial.png", QString());
    QCOMPARE(folder, QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    QCOMPARE(name, QStringLiteral("radial.png"));
    QCOMPARE(chosen, std::optional<QString>(dir.filePath("first.png")));
    answer(QString());
    // After one chosen file the next dialog opens in that file's folder with the new name;
    // cancelling returns an empty optional.
    QVERIFY(!desktop.chooseSaveFile("image/png", "angular.png", QString()));
    QCOMPARE(folder, dir.path());
    QCOMPARE(name, QStringLiteral("angular.png"));
}

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"

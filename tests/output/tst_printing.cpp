/*
 * Prints a 1s plot through printer with a FakeDesktop whose hooks choose A4 and a PDF file, then
 * checks the outcome. The page is rendered to PNG by pdftoppm and scanned for where ink and blue
 * pixels lie. Other tests cover the page setup kept in psettings for the next print, cancelled
 * dialogs, an unopenable file and a file-size limit reached mid-write. printToPdf must install the
 * hooks before printer is called. Most tests also check that the scale and canvas width are back
 * at the screen's values.
 */
#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "output/Output.h"
#include "platform/Process.h"
#include "plot/Geometry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace nodalux;
using nodalux::testing::FakeDesktop;
using nodalux::testing::FakeView;
using nodalux::testing::plotOf1s;

namespace {

// The printed page as a picture, rendered from the PDF at 40 dots per inch.
QImage renderPage(const QString& pdf) {
    // With -singlefile, pdftoppm writes exactly base + ".png". Its exit code is not checked; a
    // missing PNG loads as a null image.
    const QString base = pdf + ".page";
    QProcess::execute("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, base});
    // Setting NODALUX_KEEP_PAGES copies the PNG into the working directory so it can be looked at.
    if (qEnvironmentVariableIsSet("NODALUX_KEEP_PAGES")) {
        QFile::copy(base + ".png", QDir::current().filePath(QFileInfo(pdf).fileName() + ".png"));
    }
    return QImage(base + ".png");
}

// How the ink of the page is spread: its bounding box as fractions of the page.
QRectF inkBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Gray below 200 of 255 counts as ink; the white page and light anti-aliased edges do
            // not.
            if (qGray(page.pixel(x, y)) < 200) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    // Fractions of the page size: on a 331-pixel-wide page, a box from x 33 that is 265 pixels
    // wide gives left 0.1 and width 0.8.
    return QRectF(double(box.left()) / page.width(), double(box.top()) / page.height(),
                  double(box.width()) / page.width(), double(box.height()) / page.height());
}

// A user who chooses A4 in the given orientation and prints to a PDF file.
void printToPdf(FakeDesktop& desktop, const QString& pdf, QPageLayout::Orientation orientation) {
    // The hooks only adjust the QPrinter that printer hands to each dialog, so they act when those
    // dialogs open.
    desktop.onPageSetup = [orientation](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
    };
    desktop.onPrinter = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageOrientationDecidesWhereThePlotGoes_data();
    void pageOrientationDecidesWhereThePlotGoes();
    void pageSetupIsKeptForTheNextPrint();
    void cancellingEitherDialogPrintsNothing_data();
    void cancellingEitherDialogPrintsNothing();
    void unopenablePrinterIsReported();
    void aFullDiskLeavesTheOldFileAndIsReported();
};

void TestPrinting::initTestCase() {
    // As the program does when it starts: a full disk is then an error, not the end.
    ignoreFileSizeSignal();
}

void TestPrinting::pageOrientationDecidesWhereThePlotGoes_data() {
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait: the upper half") << false;
    QTest::newRow("landscape: the whole page") << true;
}

void TestPrinting::pageOrientationDecidesWhereThePlotGoes() {
    QFETCH(bool, landscape);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plot.pdf");
    FakeDesktop desktop;
    printToPdf(desktop, pdf, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    FakeView view;
    PlotState s = plotOf1s();
    printer(s, desktop, view);
    QVERIFY2(desktop.problems.isEmpty(), qPrintable(desktop.problems.join('\n')));

    const QImage page = renderPage(pdf);
    QVERIFY(!page.isNull());
    QCOMPARE(page.width() > page.height(), landscape);
    const QRectF ink = inkBox(page);
    if (landscape) {
        // Landscape: ink from within the top 15 % to below 85 % of the height, so the plot fills
        // the page.
        QVERIFY2(ink.bottom() > 0.85 && ink.top() < 0.15,
                 qPrintable(QString::number(ink.bottom())));
    } else {
        // Nothing below the middle of the page but the time stamp's line.
        QVERIFY2(ink.bottom() < 0.55 && ink.top() < 0.1, qPrintable(QString::number(ink.bottom())));
    }
    QVERIFY(ink.width() > 0.8);
    // The curve of 1s shows in blue on the page.
    int blue = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            // A strongly blue pixel: blue above 180, red and green both under 100.
            blue += qBlue(p) > 180 && qRed(p) < 100 && qGreen(p) < 100;
        }
    }
    QVERIFY(blue > 20);
    // After printing, the scale, width and font size are the screen's values of 1, 800 and 15.
    QCOMPARE(s.pf, 1.0f);
    QCOMPARE(s.canvaswidth, Integer(800));
    QCOMPARE(s.textfontsize, Integer(15));
    QVERIFY(view.refreshes > 0);
}

void TestPrinting::pageSetupIsKeptForTheNextPrint() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    printToPdf(desktop, dir.filePath("first.pdf"), QPageLayout::Landscape);
    FakeView view;
    PlotState s = plotOf1s();
    printer(s, desktop, view);
    QVERIFY(!s.psettings.empty());

    // The second page setup opens with the first one's choices.
    QPageLayout::Orientation seen = QPageLayout::Portrait;
    // With acceptPrinter false, the second print stops after the page setup, which is enough to
    // see the orientation it started with.
    desktop.onPageSetup = [&](QPrinter& printer) { seen = printer.pageLayout().orientation(); };
    desktop.acceptPrinter = false;
    printer(s, desktop, view);
    QCOMPARE(seen, QPageLayout::Landscape);
}

void TestPrinting::cancellingEitherDialogPrintsNothing_data() {
    QTest::addColumn<bool>("acceptPageSetup");
    QTest::newRow("page setup cancelled") << false;
    QTest::newRow("printer dialog cancelled") << true;
}

void TestPrinting::cancellingEitherDialogPrintsNothing() {
    QFETCH(bool, acceptPageSetup);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plot.pdf");
    FakeDesktop desktop;
    printToPdf(desktop, pdf, QPageLayout::Landscape);
    desktop.acceptPageSetup = acceptPageSetup;
    desktop.acceptPrinter = false;
    FakeView view;
    PlotState s = plotOf1s();
    // Starting from an empty psettings shows whether the page setup's choice was stored.
    s.psettings = "";
    printer(s, desktop, view);
    QVERIFY(!QFile::exists(pdf));
    // The printer dialog opens only after an accepted page setup.
    QCOMPARE(desktop.printerDialogs, acceptPageSetup ? 1 : 0);
    // An accepted page setup is kept even when the printing itself is cancelled.
    QCOMPARE(s.psettings.empty(), !acceptPageSetup);
    QCOMPARE(s.pf, 1.0f);
    QCOMPARE(s.canvaswidth, Integer(800));
}

void TestPrinting::unopenablePrinterIsReported() {
    QTemporaryDir dir;
    // The folder does not exist, so the PDF cannot be opened; the single problem must name the
    // path.
    const QString pdf = dir.filePath("no such folder/plot.pdf");
    FakeDesktop desktop;
    printToPdf(desktop, pdf, QPageLayout::Portrait);
    FakeView view;
    PlotState s = plotOf1s();
    printer(s, desktop, view);
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY(desktop.problems[0].contains(pdf));
    QCOMPARE(s.pf, 1.0f);
}

void TestPrinting::aFullDiskLeavesTheOldFileAndIsReported() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("old.pdf");
    FakeDesktop desktop;
    printToPdf(desktop, pdf, QPageLayout::Portrait);
    FakeView view;
    PlotState s = plotOf1s();
    printer(s, desktop, view);
    QCOMPARE(desktop.problems, QStringList());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // A full PDF of over 8 KiB ending in its %%EOF marker, so the 4096-byte limit below is smaller
    // than a whole page.
    QVERIFY2(old.size() > 8192 && old.endsWith("%%EOF\n"), qPrintable(QString::number(old.size())));

    // The disk fills up before the new page is written.
    printToPdf(desktop, pdf, QPageLayout::Landscape);
    {
        // The new print is landscape, so it could not pass for the old file; the limit is lifted
        // when the block ends.
        testing::FileSizeLimit limit(4096);
        printer(s, desktop, view);
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"old.pdf"});
    QCOMPARE(desktop.problems.size(), 1);
    const QString& problem = desktop.problems[0];
    QVERIFY2(problem.startsWith("The plot was not printed.\n") && problem.contains(pdf) &&
                 problem.contains("File too large"),
             qPrintable(problem));
    // The problem is reported only after the busy period has ended.
    QCOMPARE(desktop.problemsWhileBusy, 0);
    QCOMPARE(desktop.busy, 0);
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"

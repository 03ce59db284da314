/*
 * Tests of the PNG that saveplot writes: its size for each saving size and window shape, the time
 * stamp in its corner, what a cancelled or failing save leaves behind, and the message for a
 * picture too large to make. Each case points FakeDesktop.saveFile at a path in a QTemporaryDir so
 * the fake answers the dialog with it, runs saveplot on a PlotState from plotOf1s, and reads the
 * file back with QImage or QImageReader beside what the fake recorded. Hooks on the fake catch the
 * plot state at the moment a dialog or a message appears.
 */
#include "FakeDesktop.h"
#include "output/Output.h"
#include "plot/Geometry.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace nodalux;
using nodalux::testing::checkScreenRestored;
using nodalux::testing::FakeDesktop;
using nodalux::testing::FakeView;
using nodalux::testing::plotOf1s;

namespace {

// Dark pixels (text or lines) in a rectangle given as fractions of the image.
int inkIn(const QImage& image, QRectF fraction) {
    // Fractions scale and truncate to pixels: the stamp corner 0.75, 0.93, 0.25, 0.07 of an 800 x
    // 600 picture covers x 600 to 799 and y 558 to 599, as QRect's right and bottom are inclusive.
    const QRect area(int(fraction.left() * image.width()), int(fraction.top() * image.height()),
                     int(fraction.width() * image.width()),
                     int(fraction.height() * image.height()));
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A grey below 128 counts as ink; the comparison adds 0 or 1.
            ink += qGray(image.pixel(x, y)) < 128;
        }
    }
    return ink;
}

} // namespace

class TestSaving : public QObject {
    Q_OBJECT

private slots:
    void pictureSize_data();
    void pictureSize();
    void timeStampAtTheBottomRight();
    void cancelWritesNothing();
    void unwritableTargetIsReported();
    void fontPreferenceLeavesTheSavedTextAlone();
    void pictureTooLargeIsReported();
    void pictureTooLargeNamesASizeThatFits_data();
    void pictureTooLargeNamesASizeThatFits();
};

void TestSaving::pictureSize_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<qint64>("ipf");
    QTest::addColumn<QSize>("picture");
    // Saving size n of 1 or more multiplies each side by n and 0 halves it, truncating 801 x 601
    // to 400 x 300; a window taller than wide first loses half its height, so 600 x 800 at 4 gives
    // 2400 x 1600, while a square is left whole.
    QTest::newRow("800 x 600 at 4") << QSize(800, 600) << qint64(4) << QSize(3200, 2400);
    QTest::newRow("portrait halved") << QSize(600, 800) << qint64(4) << QSize(2400, 1600);
    QTest::newRow("at 1/2") << QSize(800, 600) << qint64(0) << QSize(400, 300);
    QTest::newRow("odd size at 1/2") << QSize(801, 601) << qint64(0) << QSize(400, 300);
    QTest::newRow("square keeps its height") << QSize(500, 500) << qint64(1) << QSize(500, 500);
    QTest::newRow("1920 x 1080 at 5") << QSize(1920, 1080) << qint64(5) << QSize(9600, 5400);
}

void TestSaving::pictureSize() {
    QFETCH(QSize, window);
    QFETCH(qint64, ipf);
    QFETCH(QSize, picture);
    QTemporaryDir dir;
    FakeDesktop desktop;
    desktop.saveFile = dir.filePath("plot.png");
    FakeView view;
    view.size = window;
    PlotState s = plotOf1s(window);
    s.ipf = ipf;
    saveplot(s, desktop, view);
    QVERIFY2(desktop.problems.isEmpty(), qPrintable(desktop.problems.join('\n')));
    QCOMPARE(desktop.lastFileType, QStringLiteral("image/png"));
    QCOMPARE(desktop.lastSuggestedName, QStringLiteral("radial.png"));
    QImageReader reader(*desktop.saveFile);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), picture);
    checkScreenRestored(s, view);
}

void TestSaving::timeStampAtTheBottomRight() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    FakeView view;
    PlotState s = plotOf1s(view.size);
    s.ipf = 1;
    // The right quarter of the bottom 7% of the picture.
    const QRectF corner(0.75, 0.93, 0.25, 0.07);
    QImage images[2];
    for (const Integer stamp : {0, 1}) {
        s.istamp = stamp;
        desktop.saveFile = dir.filePath(QStringLiteral("plot%1.png").arg(stamp));
        saveplot(s, desktop, view);
        images[stamp] = QImage(*desktop.saveFile);
    }
    QCOMPARE(inkIn(images[0], corner), 0);
    QVERIFY(inkIn(images[1], corner) > 20);
    // The stamp ends at the picture's right edge: its last ink is close to it.
    int rightmost = 0;
    const QImage& stamped = images[1];
    // Scans the whole width of the bottom band; the last column is width - 1, so rightmost ink at
    // 794 in an 800-wide picture passes and 793 fails.
    for (int y = int(0.93 * stamped.height()); y < stamped.height(); ++y) {
        for (int x = 0; x < stamped.width(); ++x) {
            if (qGray(stamped.pixel(x, y)) < 128) {
                rightmost = std::max(rightmost, x);
            }
        }
    }
    QVERIFY2(rightmost >= stamped.width() - 6, qPrintable(QString::number(rightmost)));
}

void TestSaving::cancelWritesNothing() {
    QTemporaryDir dir;
    FakeDesktop desktop; // the dialog is cancelled
    desktop.pictures = dir.path();
    FakeView view;
    PlotState s = plotOf1s(view.size);
    // Behind the dialog the window repaints at the screen's scale, not the picture's.
    Single pfAtDialog = 0;
    Integer widthAtDialog = 0;
    // The hook runs while the fake's dialog is open, so it samples pf and canvaswidth at that
    // moment.
    desktop.onSaveDialog = [&] {
        pfAtDialog = s.pf;
        widthAtDialog = s.canvaswidth;
    };
    saveplot(s, desktop, view);
    QCOMPARE(pfAtDialog, 1.0f);
    QCOMPARE(widthAtDialog, Integer(800));
    // The dialog opened in dir; nothing appeared there.
    QCOMPARE(desktop.lastFolder, dir.path());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Hidden entries count too, so no hidden temporary file may be left.
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(desktop.problems.isEmpty());
    checkScreenRestored(s, view);
}

void TestSaving::unwritableTargetIsReported() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    // The folder in the path does not exist, so writing must fail.
    desktop.saveFile = dir.filePath("vanished folder/plot.png");
    FakeView view;
    PlotState s = plotOf1s(view.size);
    s.ipf = 1;
    saveplot(s, desktop, view);
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY(desktop.problems[0].contains(*desktop.saveFile));
    QVERIFY(!QFile::exists(*desktop.saveFile));
    // Nothing, hidden or not, is left in the parent folder either.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    checkScreenRestored(s, view);
}

void TestSaving::fontPreferenceLeavesTheSavedTextAlone() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    FakeView view;
    PlotState s = plotOf1s(view.size);
    s.ipf = 1;
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        // Two font preferences; screen applies each to the window's state before saving, so any
        // effect of the preference on the saved text would show as a difference in pixels.
        s.ifont = i == 0 ? 0 : 4;
        screen(s, 800, 600);
        desktop.saveFile = dir.filePath(QStringLiteral("plot%1.png").arg(i));
        saveplot(s, desktop, view);
        images[i] = QImage(*desktop.saveFile);
    }
    QCOMPARE(images[0], images[1]);
    QCOMPARE(s.textfontsize, Integer(19)); // the screen keeps the preference
}

void TestSaving::pictureTooLargeIsReported() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    desktop.saveFile = dir.filePath("plot.png");
    FakeView view;
    // At saving size 5 the picture would be 40000 x 30000, the width the message must name.
    view.size = QSize(8000, 6000);
    PlotState s = plotOf1s(view.size);
    s.ipf = 5;
    // The message shows over a window that repaints at its own scale.
    Single pfAtMessage = 0;
    desktop.onProblem = [&] { pfAtMessage = s.pf; };
    saveplot(s, desktop, view);
    QCOMPARE(pfAtMessage, 1.0f);
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY2(desktop.problems[0].contains("40000"), qPrintable(desktop.problems[0]));
    QVERIFY(!QFile::exists(*desktop.saveFile));
    checkScreenRestored(s, view);
}

void TestSaving::pictureTooLargeNamesASizeThatFits_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<qint64>("ipf");
    QTest::addColumn<QString>("advice");
    const QString advice = QStringLiteral(" Choose the saving size %1 or smaller in Preferences.");
    // These rows bound the limit: widths of 32000 (8000 at 4) and 20000 fit, while 40000 and 35000
    // (70000 at 1/2) do not. The advice names the largest smaller saving size that fits, and there
    // is none when even 1/2 fails; the last row is already at 1/2.
    QTest::newRow("5 is too large, 4 fits") << QSize(8000, 6000) << qint64(5) << advice.arg("4");
    QTest::newRow("3 and 2 too large, 1 fits") << QSize(20000, 600) << qint64(3) << advice.arg("1");
    QTest::newRow("only 1/2 fits") << QSize(40000, 100) << qint64(1) << advice.arg("1/2");
    QTest::newRow("nothing fits") << QSize(70000, 100) << qint64(1) << QString();
    QTest::newRow("1/2 too large") << QSize(70000, 100) << qint64(0) << QString();
}

void TestSaving::pictureTooLargeNamesASizeThatFits() {
    QFETCH(QSize, window);
    QFETCH(qint64, ipf);
    QFETCH(QString, advice);
    FakeDesktop desktop;
    FakeView view;
    view.size = window;
    PlotState s = plotOf1s(view.size);
    s.ipf = ipf;
    saveplot(s, desktop, view);
    // Without saveFile the fake would cancel a dialog, but the size is refused before one opens.
    QCOMPARE(desktop.problems.size(), 1);
    const QString& problem = desktop.problems[0];
    QVERIFY2(problem.startsWith(QStringLiteral("A picture of ")), qPrintable(problem));
    if (advice.isEmpty()) {
        QVERIFY2(!problem.contains(QStringLiteral("Choose")), qPrintable(problem));
    } else {
        // The advice follows the sentence that ends with the pixel count.
        QVERIFY2(problem.endsWith(QStringLiteral("pixels.") + advice), qPrintable(problem));
    }
    QCOMPARE(desktop.lastFileType, QString()); // no dialog for a picture there is not
}

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
